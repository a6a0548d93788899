/*
 * Turns the page widgets of steps 5 to 8 into pages of the wizard window. StepPage puts the widget
 * under the usual heading and logos and passes on the UI strings, and each step passes Enter and
 * Leave to its widget, turning a bool result into LeaveResult. InputsOf gives every widget
 * closures that read pages 1 and 4 and the wizard at the moment they are called, through a
 * QPointer, so they answer empty once the wizard is gone. Page 5 has to be created before page 7,
 * because the chamfer widget looks up the path widget of page 5 when it is built. Leaving step 8
 * with Next makes the program and keeps the wizard on that page.
 */
#include "ui/wizard/pages/StepAdapters.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "generate/finish/FinishRoad.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/wizard/WizardPage.h"
#include "ui/wizard/frmZQWizard.h"
#include "ui/wizard/logic/ManualToolCheck.h"
#include "ui/wizard/logic/StepHost.h"
#include "ui/wizard/pages/ChamferPage.h"
#include "ui/wizard/pages/EffectiveInsertsPage.h"
#include "ui/wizard/pages/MeasurementsPage.h"
#include "ui/wizard/pages/OperationPage.h"
#include "ui/wizard/pages/PathTypePage.h"
#include "ui/wizard/pages/PageFrame.h"
#include "ui/wizard/pages/StandardPage.h"
#include "ui/wizard/pages/ToolingPage.h"
#include "ui/wizard/pages/ToolingWizardPage.h"
#include "ui/wizard/tooling/ToolingStep.h"

#include <QPointer>
#include <QVBoxLayout>

namespace zq {

namespace {

// The steps reach the wizard's Next caption and the summary's clearing through the wizard.
class WizardStepHost : public IStepHost {
public:
    // The QPointer empties itself when the wizard is destroyed, so later calls from the steps do
    // nothing.
    explicit WizardStepHost(frmZQWizard* wizard) : m_wizard(wizard) {}
    void KillOperation() override
    {
        if (m_wizard)
            m_wizard->KillOperation();
    }
    // The caption text passed in is ignored: whatever it says, the wizard is given
    // NextCaption::Finish.
    void SetNextCaption(const QString&) override
    {
        if (m_wizard)
            m_wizard->SetNextCaption(NextCaption::Finish);  // the steps only ever ask for "&Finish"
    }

private:
    QPointer<frmZQWizard> m_wizard;
};

// Each closure captures the QPointer, not the pages, so it sees the current choice on pages 1 and
// 4 every time it is called, and returns nullopt or an empty string when the wizard or the page is
// missing.
StepInputs InputsOf(frmZQWizard* wizard)
{
    QPointer<frmZQWizard> w(wizard);
    StepInputs inputs;
    // There is no chosen tool when page 4 does not exist or reports an empty family code.
    inputs.chosenTool = [w]() -> std::optional<ChosenTool> {
        if (!w || !w->Page(4))
            return std::nullopt;
        const QString family = w->Page(4)->ToolFamilyCode();
        if (family.isEmpty())
            return std::nullopt;
        // Holder, insert and pocket count from the chosen grid row. The pocket count is never
        // taken from the record's Pockets: the inserts step writes that, so it still holds the
        // previous tool's count when another tool was chosen since. D2 comes from the record,
        // in millimetres (the grid shows it in inches in inch mode); the tool choice wrote it.
        const clsTooling& tooling = ToolingData();
        // When page 4 is not a ToolingWizardPage, or wraps no ToolingPage, the holder, insert and
        // flutes come from the tooling record instead of the grid row.
        const auto* step = dynamic_cast<const ToolingWizardPage*>(w->Page(4));
        const ToolingPage* page = step ? step->Tooling() : nullptr;
        const QString holder = page ? page->ToolCell(1) : tooling.Holder();
        const QString insert = page ? page->ToolCell(2) : tooling.Insert();
        const QString flutes = page ? page->ToolCell(8) : QString::number(tooling.NumberOfInserts());
        // D2 is written with up to 15 significant digits in the shortest form, so 12.7 gives
        // "12.7" and not "12.700000".
        return ChosenTool{family, holder, insert, QString::number(tooling.D2(), 'g', 15), flutes};
    };
    inputs.standardListText = [w]() -> QString {
        const auto* standard = w ? qobject_cast<const StandardPage*>(w->Page(1)) : nullptr;
        return standard ? standard->StandardText() : QString();
    };
    inputs.materialName = [w]() -> QString { return w ? w->GetMaterialName(w->MaterialRow + 1) : QString(); };
    inputs.toolingNotice = [w]() -> QString {
        const auto* step = w ? dynamic_cast<const ToolingWizardPage*>(w->Page(4)) : nullptr;
        const ToolingPage* page = step ? step->Tooling() : nullptr;
        return page ? page->NoticeText() : QString();
    };
    inputs.plugInsertCode = [w]() -> QString { return w ? w->PlugInsertCode : QString(); };
    return inputs;
}

template <typename Inner>
class StepPage : public WizardPage {
public:
    // The static_cast relies on the page's own layout being a QVBoxLayout. The inner widget is
    // reparented to this page, so it is deleted with it, and zero margins let it fill the space
    // under the heading.
    StepPage(frmZQWizard* wizard, int index, const char* titleName, Inner* inner)
        : WizardPage(wizard, index), m_inner(inner)
    {
        // The step's heading (the wizard's caption table fills it) and logos, as on every page.
        AddPageFrame(this, QString::fromLatin1(titleName));
        auto* layout = static_cast<QVBoxLayout*>(this->layout());
        layout->setContentsMargins(0, 0, 0, 0);
        inner->setParent(this);
        layout->addWidget(inner);
    }
    // Gives access to the wrapped widget; the *PageOf functions and the other steps reach it
    // through this.
    Inner* Inner_() const { return m_inner; }
    void SetUIStrings() override { m_inner->SetUIStrings(); }

protected:
    Inner* m_inner;
};

// Pages 5 and 7 share the path rules; page 5 owns the step host of the later steps.
class PathStep : public StepPage<PathTypePage> {
public:
    // The step host is installed before the widget's FormLoad runs, and the host lives as a member
    // of this page.
    explicit PathStep(frmZQWizard* wizard)
        : StepPage(wizard, 5, "lbl(6)", new PathTypePage(InputsOf(wizard))), m_host(wizard)
    {
        SetStepHost(&m_host);
        m_inner->FormLoad();
    }
    // The host is removed only while it is still this page's own, so a host that was installed
    // later is left alone. m_host is destroyed with this object.
    ~PathStep() override
    {
        if (StepHost() == &m_host)
            SetStepHost(nullptr);
    }
    void Enter() override { m_inner->Enter(); }
    // The widget answers true to let the wizard move and false to keep it on this page.
    LeaveResult Leave(int direction) override
    {
        return m_inner->Leave(direction) ? LeaveResult::Move : LeaveResult::Stay;
    }

private:
    WizardStepHost m_host;
};

class InsertsStep : public StepPage<EffectiveInsertsPage> {
public:
    explicit InsertsStep(frmZQWizard* wizard) : StepPage(wizard, 6, "lbl(7)", new EffectiveInsertsPage(InputsOf(wizard))) {}
    // A fill that finds no number or no pockets throws WizardTypeMismatch out of Enter. Any other
    // result enters the page normally.
    void Enter() override
    {
        const auto result = m_inner->Enter();
        if (result == EffectiveInsertsRules::FillResult::NotANumber
            || result == EffectiveInsertsRules::FillResult::NoPockets)
            throw WizardTypeMismatch();
    }
};

class ChamferStep : public StepPage<ChamferPage> {
public:
    // The chamfer widget gets the path widget when it is constructed. If page 5 is not yet a
    // PathStep it gets null, so page 5 must be created first for the two to share the path rules.
    explicit ChamferStep(frmZQWizard* wizard)
        : StepPage(wizard, 7, "lbl(5)", new ChamferPage(InputsOf(wizard), PathPageOf(wizard)))
    {
        m_inner->FormLoad();
    }
    void Enter() override { m_inner->Enter(); }
    LeaveResult Leave(int direction) override
    {
        return m_inner->Leave(direction) ? LeaveResult::Move : LeaveResult::Stay;
    }

private:
    static PathTypePage* PathPageOf(frmZQWizard* wizard)
    {
        // dynamic_cast yields null when page 5 is some other kind of page or the wizard is null.
        auto* path = dynamic_cast<PathStep*>(wizard ? wizard->Page(5) : nullptr);
        return path ? path->Inner_() : nullptr;
    }
};

class OperationStep : public StepPage<OperationPage> {
public:
    explicit OperationStep(frmZQWizard* wizard) : StepPage(wizard, 8, "lbl(8)", new OperationPage(InputsOf(wizard)))
    {
        m_inner->FormLoad();
    }
    void Enter() override
    {
        // When the manual-tool checks fail, ManualToolUsable has already told the user and sent
        // the wizard back to step 4, so this page does not enter.
        if (!ManualToolUsable())
            return;
        m_inner->Enter();
        // Once the page has entered, the manual-tool fields of page 4 are hidden.
        if (WizardPage* tooling = Wizard() ? Wizard()->Page(4) : nullptr)
            tooling->HideManualToolFields();
    }
    // Back leaves when the checks pass; Next is Finish: the program is made here and the
    // wizard stays on the page, its Next button now reading "&Restart".
    LeaveResult Leave(int direction) override
    {
        frmZQWizard* wizard = Wizard();
        // With no wizard the widget is checked as though the caption already read Finish.
        const bool finishCaption = !wizard || wizard->NextCaptionState() == NextCaption::Finish;
        if (!m_inner->Leave(direction, finishCaption))
            return LeaveResult::Stay;
        // Back leaves as soon as the checks pass; only Next goes on to make the program.
        if (direction < 0)
            return LeaveResult::Move;
        FinishOptions options;
        const auto* path = wizard ? dynamic_cast<const PathStep*>(wizard->Page(5)) : nullptr;
        // Two passes are used only when page 5 is a PathStep and "1 pass" is not chosen there.
        // Without that step the program is made with a full pass.
        options.twoPasses = path && !path->Inner_()->FullPassChecked();
        options.incremental = m_inner->IncrementalTicked();
        WizardFinishView own(wizard);
        // The wizard's own finish view is used when it has one. Otherwise the local view on the
        // stack is used, and it lives only while FinishWizard runs.
        IFinishView* view = wizard && wizard->FinishView() ? wizard->FinishView() : &own;
        FinishWizard(*view, options);
        // After Finish the wizard stays on this page whether or not the program was made.
        return LeaveResult::Stay;
    }
    void BlinkNotice() override { BlinkNoticeColours(m_inner->BlinkingNotice()); }

private:
    // The checks of a tool described by hand. A failure is told and the wizard goes back to the
    // tooling step; a usable tool is stored once more from the boxes, so the records hold the
    // tool the user sees there and never one chosen earlier.
    bool ManualToolUsable()
    {
        frmZQWizard* wizard = Wizard();
        WizardPage* tooling = wizard ? wizard->Page(4) : nullptr;
        // Without a tooling page there is nothing to check, so the tool counts as usable.
        if (!tooling)
            return true;
        const auto* step = dynamic_cast<const ToolingWizardPage*>(tooling);
        const ToolingPage* page = step ? step->Tooling() : nullptr;
        const ManualToolBoxes boxes = page ? page->Boxes() : ManualToolBoxes{QString(), QString(), {}, {}, QString()};
        // The wizard cannot be null here, because the tooling page was obtained from it.
        const MeasurementsPage* measurements = wizard->Measurements();
        const clsThread& thread = ThreadData();
        // NeedsManualToolChecks decides from the pitch list text, the standard, the holder and
        // whether the manual fields are shown. When it says no, the tool is usable without further
        // checks.
        if (!NeedsManualToolChecks(measurements ? measurements->PitchListText() : QString(), thread.Standard(),
                                   ToolingData().Holder(), tooling->ManualToolShown()))
            return true;
        ManualToolInput input;
        input.cutterName = boxes.cutterName;
        input.insertName = boxes.insertName;
        input.d2 = boxes.d2;
        input.le = boxes.le;
        input.flutes = boxes.flutes;
        input.pitchListShown = measurements && measurements->PitchListShown();
        input.standard = thread.Standard();
        input.minorDiaText = measurements ? measurements->MinorDiaText() : QString();
        input.internal = thread.EI() == QLatin1String("I");
        // A pitch that cannot be converted to millimetres is passed on as 0.0 instead of ending
        // the check.
        try {
            input.pitchMM = thread.PitchMM();
        } catch (const std::exception&) {
            input.pitchMM = 0.0;
        }
        input.minorDiaMM = thread.MinorDia();
        input.metric = Job().MeasurementUnits == kMetric;
        const ManualToolVerdict verdict = CheckManualTool(input);
        if (verdict.ok()) {
            // The five box values are stored once more, so the records hold what the boxes show at
            // this moment.
            ToolingStep::CutterNameChanged(input.cutterName);
            ToolingStep::InsertNameChanged(input.insertName);
            ToolingStep::D2Changed(input.d2);
            ToolingStep::LeChanged(input.le);
            ToolingStep::FlutesChanged(input.flutes);
            return true;
        }
        // The verdict chooses whether the manual fields are hidden before or after the switch to
        // tab 4. The page returns false, so it is not entered.
        ShowWarning(GetText(verdict.textId));
        if (verdict.hideFieldsBefore)
            tooling->HideManualToolFields();
        wizard->SetTab(4);
        if (verdict.hideFieldsAfter)
            tooling->HideManualToolFields();
        return false;
    }

    // Finish without result windows: only what the wizard holds.
    class WizardFinishView : public IFinishView {
    public:
        // Only the Next caption and the blinking notice reach the wizard; the program text, the
        // captions and the actions are dropped.
        explicit WizardFinishView(frmZQWizard* wizard) : m_wizard(wizard) {}
        void ShowProgram(const QString&) override {}
        void SetCaptions(const QString&, const QString&) override {}
        void ShowActions() override {}
        void SetNextCaption(const QString& caption) override
        {
            if (m_wizard)
                m_wizard->SetNextCaption(frmZQWizard::NextCaptionOf(caption));
        }
        void ShowLeftHandNotice(const QString& text) override
        {
            if (m_wizard)
                m_wizard->ShowBlinkingNotice(text);
        }

    private:
        frmZQWizard* m_wizard;
    };
};

} // namespace

PathTypePage* PathTypePageOf(WizardPage* page)
{
    // dynamic_cast returns null for any page that is not a PathStep, so callers can pass any page.
    auto* step = dynamic_cast<PathStep*>(page);
    return step ? step->Inner_() : nullptr;
}

ChamferPage* ChamferPageOf(WizardPage* page)
{
    auto* step = dynamic_cast<ChamferStep*>(page);
    return step ? step->Inner_() : nullptr;
}

OperationPage* OperationPageOf(WizardPage* page)
{
    auto* step = dynamic_cast<OperationStep*>(page);
    return step ? step->Inner_() : nullptr;
}

// Only indices 5 to 8 make a page, and any other index gives null. The caller takes ownership of
// the page that is returned.
WizardPage* CreateStepPage(int index, frmZQWizard* wizard)
{
    switch (index) {
    case 5: return new PathStep(wizard);
    case 6: return new InsertsStep(wizard);
    case 7: return new ChamferStep(wizard);
    case 8: return new OperationStep(wizard);
    default: return nullptr;
    }
}

} // namespace zq
