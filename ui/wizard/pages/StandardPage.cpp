#include "ui/wizard/pages/StandardPage.h"

#include "core/JobState.h"
#include "model/clsThread.h"
#include "resources/Pictures.h"
#include "ui/wizard/frmZQWizard.h"
#include "ui/wizard/logic/ThreadChoices.h"
#include "ui/wizard/pages/MeasurementsPage.h"
#include "ui/wizard/pages/PageFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zq {

StandardPage::StandardPage(frmZQWizard* wizard) : WizardPage(wizard, 1)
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
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { Wizard()->cmdChangeTab_Click(1); });
}

void StandardPage::Enter()
{
    QString remembered;
    if (m_list->currentRow() < 0) {
        Wizard()->SetNextEnabled(false);
    } else {
        Wizard()->SetNextEnabled(true);
        remembered = m_list->currentItem()->text();
    }
    {
        const QSignalBlocker blocker(m_list);
        m_list->clear();
        m_list->addItems(StandardListEntries(Job().MeasurementUnits == kMetric, Job().SpecialToolingMode));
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
        lstStandard_Click();
    }
    Wizard()->SetBackEnabled(true);
    m_list->setFocus();
}

LeaveResult StandardPage::Leave(int direction)
{
    (void)direction;
    MeasurementsPage* measurements = Wizard()->Measurements();
    if (measurements && measurements->NtsList()->currentIndex() != ThreadData().NTSIndx()) {
        try {
            measurements->SelectNominalSize(ThreadData().NTSIndx());
        } catch (const std::exception&) {
        }
    }
    return LeaveResult::Move;
}

void StandardPage::lstStandard_Click()
{
    QListWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    MeasurementsPage* measurements = Wizard()->Measurements();
    QComboBox* pitchList = measurements ? measurements->PitchList() : nullptr;
    const QString rememberedPitch =
        pitchList && pitchList->currentIndex() >= 0 ? pitchList->currentText() : QString();

    clsThread& thread = ThreadData();
    const QString previousStandard = thread.Standard();
    const int previousSize = thread.NTSIndx();
    thread.SetStandard(item->text());
    Job().TaperValue = -1;
    thread.SetNTSIndx(-1);
    thread.SetMajorDia(0);
    thread.SetMinorDia(0);
    const std::optional<StandardEntry> entry = FindStandardEntry(item->text());
    if (!entry)
        return;
    thread.SetStandard(entry->code);

    if (measurements) {
        if (entry->showsPitchAndDo)
            measurements->ShowPitchAndMajorDiameter();
        if (entry->emptiesDo)
            measurements->WriteBox(measurements->MajorDiaBox(), QString());
    }
    if (entry->taperValue > 0)
        Job().TaperValue = entry->taperValue;
    m_picture->setPixmap(LoadPicture(entry->picture));
    m_picture->setProperty("pictureName", entry->picture);
    if (measurements) {
        if (!rememberedPitch.isEmpty() && rememberedPitch != QStringLiteral("OTHER"))
            measurements->SelectPitch(rememberedPitch);
        measurements->WriteBox(measurements->TaperBox(), TaperBoxText(Job().TaperValue));
    }
    thread.SetLength(0);
    // The same conical standard again (the step entered anew, as after Restart) with its pitch
    // still chosen keeps the nominal size the thread had: the list and the summary show it.
    if (measurements && pitchList && thread.Taper() && entry->code == previousStandard && previousSize >= 0
        && !rememberedPitch.isEmpty() && pitchList->currentText() == rememberedPitch) {
        try {
            measurements->SelectNominalSize(previousSize);
        } catch (const std::exception&) {
        }
    }
    Wizard()->SetNextEnabled(true);
}

QString StandardPage::StandardText() const
{
    return m_list->currentItem() ? m_list->currentItem()->text() : QString();
}

} // namespace zq
