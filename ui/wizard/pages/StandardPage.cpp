#include "ui/wizard/pages/StandardPage.h"

#include "resources/Pictures.h"
#include "ui/wizard/logic/ThreadChoices.h"
#include "ui/wizard/pages/PageFrame.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zq {

StandardPage::StandardPage(const StepContext& context) : WizardPage(context, 1)
{
    AddPageFrame(this, QStringLiteral("lbl(1)"));
    auto* prompt = new QLabel(this);
    prompt->setObjectName(QStringLiteral("lblDefn(3)"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstStandard"));
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("imgStandard"));
    m_picture->setScaledContents(true);
    m_picture->setFixedSize(160, 120);
    auto* box = static_cast<QVBoxLayout*>(layout());
    box->addWidget(prompt);
    auto* row = new QHBoxLayout;
    row->addWidget(m_list, 1);
    row->addWidget(m_picture);
    box->addLayout(row, 1);

    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0)
            return;
        try {
            lstStandard_Click();
        } catch (const std::exception&) {
            // A catalogue failure leaves the standard as far as it got.
        }
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { Wizard().PressNext(); });
}

void StandardPage::Enter()
{
    QString remembered;
    if (m_list->currentRow() < 0) {
        Wizard().SetNextEnabled(false);
    } else {
        Wizard().SetNextEnabled(true);
        remembered = m_list->currentItem()->text();
    }
    {
        const QSignalBlocker blocker(m_list);
        m_list->clear();
        const JobState& job = Context().Job();
        m_list->addItems(StandardListEntries(job.MeasurementUnits == kMetric, job.SpecialToolingMode));
    }
    int row = 0;
    if (!remembered.isEmpty()) {
        const QList<QListWidgetItem*> found = m_list->findItems(remembered, Qt::MatchExactly);
        row = found.isEmpty() ? -1 : m_list->row(found.first());
    }
    if (row >= 0) {
        {
            const QSignalBlocker blocker(m_list);
            m_list->setCurrentRow(row);
        }
        // After Restart the thread keeps its standard and everything measured for it, as long
        // as it is the same standard on the same side of the thread.
        const std::optional<StandardEntry> entry = FindStandardEntry(remembered);
        const clsThread& thread = Context().Thread();
        const bool keep = m_keepJob && entry && entry->code == thread.Standard() && thread.EI() == m_appliedSide;
        if (!keep)
            lstStandard_Click();
    }
    Wizard().SetBackEnabled(true);
    m_list->setFocus();
}

LeaveResult StandardPage::Leave(int direction)
{
    (void)direction;
    Wizard().Announce({StepNews::Kind::StandardLeft});
    return LeaveResult::Move;
}

void StandardPage::lstStandard_Click()
{
    QListWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    m_keepJob = false;
    Wizard().Announce({StepNews::Kind::StandardChoosing});

    clsThread& thread = Context().Thread();
    m_appliedSide = thread.EI();
    JobState& job = Context().Job();
    Context().WriteStandard(item->text());
    job.TaperValue = -1;
    thread.SetNTSIndx(-1);
    // Clearing Do recomputes the diameters with the pitch still held: an external NPS thread
    // whose pitch is not one of its own is refused as when a diameter is typed.
    if (const std::optional<Refusal> refusal = thread.SetMajorDia(0))
        Context().Notify(refusal->text, refusal->icon, refusal->title);
    thread.SetMinorDia(0);
    const std::optional<StandardEntry> entry = FindStandardEntry(item->text());
    if (!entry)
        return;
    Context().WriteStandard(entry->code);

    Wizard().Announce({StepNews::Kind::StandardChosen, (entry->showsPitchAndDo ? 1 : 0) | (entry->emptiesDo ? 2 : 0)});
    if (entry->taperValue > 0)
        job.TaperValue = entry->taperValue;
    m_picture->setPixmap(LoadPicture(entry->picture));
    m_picture->setProperty("pictureName", entry->picture);
    Wizard().Announce({StepNews::Kind::StandardTaperSet});
    thread.SetLength(0);
    // Settled: the measurements step may choose again the nominal size a conical thread had.
    Wizard().Announce({StepNews::Kind::StandardSettled});
    Wizard().SetNextEnabled(true);
}

QString StandardPage::StandardText() const
{
    return m_list->currentItem() ? m_list->currentItem()->text() : QString();
}

void StandardPage::Hear(const StepNews& news)
{
    if (news.kind == StepNews::Kind::Restarted)
        m_keepJob = true;
}

void StandardPage::Tell(StepFacts& facts) const
{
    facts.standardText = StandardText();
}

} // namespace zq
