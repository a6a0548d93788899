#include "ui/wizard/pages/StandardPage.h"

#include "core/CatalogueLookups.h"
#include "resources/Pictures.h"
#include "ui/wizard/logic/MeasurementRules.h"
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

void StandardPage::lstStandard_Click()
{
    QListWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    m_keepJob = false;

    // The pitch and nominal size chosen now: as step 2 shows them once it has shown the last
    // offer, else what that offer asks it to choose.
    clsThread& thread = Context().Thread();
    const StepFacts facts = Wizard().Facts();
    const bool offerShown = facts.standardOfferShown == m_offer.choice;
    const QString chosenPitch = offerShown ? facts.pitchListText : m_offer.pitch;
    const int chosenSize = offerShown ? thread.NTSIndx() : m_offer.nominalSize;
    const QString chosenStandard = thread.Standard();

    // The standard is written twice, as the entry chosen and then as its code; each write looks
    // up what that standard offers. A catalogue that cannot be read stops the choice there,
    // leaving step 2 an empty pitch list.
    JobState& job = Context().Job();
    StandardOffer offer;
    offer.choice = m_offer.choice + 1;
    const auto writeStandard = [&](const QString& standard) {
        thread.SetStandard(standard);
        offer.code = standard;
        offer.pitches.clear();
        m_offer = offer;
        offer.pitches = StandardPitchList(Context().Catalogue(), standard, job.SpecialToolingMode);
        offer.unit = PitchUnitOfStandard(Context().Catalogue(), standard, job.MeasurementUnits == kMetric);
        m_offer = offer;
    };

    m_appliedSide = thread.EI();
    writeStandard(item->text());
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
    writeStandard(entry->code);
    offer.showsPitchAndDo = entry->showsPitchAndDo;
    offer.emptiesDo = entry->emptiesDo;
    // The pitch chosen before stays chosen when the new list holds it; the same conical standard
    // again with its pitch kept keeps its nominal size too.
    if (!chosenPitch.isEmpty() && chosenPitch != QStringLiteral("OTHER") && offer.pitches.contains(chosenPitch)) {
        offer.pitch = chosenPitch;
        if (thread.Taper() && entry->code == chosenStandard && chosenSize >= 0)
            offer.nominalSize = chosenSize;
    }
    m_offer = offer;

    // The thread's pitch follows the choice at once, as step 2 shows it when entered: the pitch
    // chosen again, or none where the Do box is emptied below a shown pitch list.
    const QString pitchUnit = offer.unit.code.isEmpty() ? thread.PitchUM() : offer.unit.code;
    const bool pitchListShown = offer.showsPitchAndDo || (offerShown ? facts.pitchListShown : true);
    if (!offer.pitch.isEmpty() || (offer.emptiesDo && pitchListShown)) {
        thread.SetPitch(offer.pitch);
        thread.SetPitchUM(pitchUnit);
    }

    if (entry->taperValue > 0)
        job.TaperValue = entry->taperValue;
    // The special conical standard's taper line shows the taper set.
    if (entry->code == QStringLiteral("OTHER CONICAL"))
        Context().WriteSummary(SummaryKey::Text(1237), TaperSummaryText(job.TaperValue), SummaryToDo::NoChange, 0);
    m_picture->setPixmap(LoadPicture(entry->picture));
    m_picture->setProperty("pictureName", entry->picture);
    thread.SetLength(0);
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
    facts.standardOffer = m_offer;
}

} // namespace zq
