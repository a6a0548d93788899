#pragma once
// What every step of the wizard receives: the job and its records, the shared path and chamfer
// rules, the catalogue, the notifier, the data summary, and the few services of the wizard
// window a step uses (the Next and Back buttons, moving to another step, the blink timer). A
// step never reaches another step and sends none of them orders: it writes what it chooses into
// the job, and when entered rebuilds itself from the job and from the job as the other steps
// hold it (StepFacts), as the window gathers it. Only the window tells every step of a change
// of its own (StepNews: units, load, language, notice, Restart).
#include "core/CatalogueLookups.h"
#include "core/JobState.h"
#include "core/Notifier.h"
#include "core/SummarySink.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/wizard/logic/ChamferRules.h"
#include "ui/wizard/logic/ChosenTool.h"
#include "ui/wizard/logic/PathTypeRules.h"
#include "ui/wizard/logic/ProgramReset.h"
#include "ui/wizard/tooling/ToolingStep.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace zq {

// The captions of the Next button (texts 1019, 1014, 1023).
enum class NextCaption { Next, Finish, Restart };

// What the standard chosen on step 1 offers step 2, as one value: step 2 shows it when it is
// entered (its pitch list, the pitch unit, the Do box and the pitch and nominal size chosen
// again), so that nothing reaches step 2 while step 1 is being chosen.
struct StandardOffer {
    // Counts the choices of a standard (0: none yet); a choice of the same standard again is
    // shown afresh.
    int choice = 0;
    // The standard's code, its pitch list ("OTHER" last in special-tooling mode) and its unit.
    QString code;
    QStringList pitches;
    StandardPitchUnit unit;
    // The pitch list and the Do box are shown (the nominal sizes hidden); the Do box is emptied.
    bool showsPitchAndDo = false;
    bool emptiesDo = false;
    // The pitch chosen before the standard was chosen, when the new list holds it ("OTHER"
    // never): it is chosen again. The nominal size a conical thread keeps when its standard is
    // chosen again with the same pitch (-1: none).
    QString pitch;
    int nominalSize = -1;
};

// The job as the steps hold it beyond the records: the choices shown in the steps' controls
// that another step, the window or Finish reads.
struct StepFacts {
    // Step 0: counts the choices of a thread type (the method step chooses afresh after one).
    int threadTypeChoices = 0;
    // Step 1: the chosen entry of the standard list ("" when none), and what the chosen
    // standard offers step 2.
    QString standardText;
    StandardOffer standardOffer;
    // Step 2: the pitch list's text and whether the list (not the typed pitch) is shown, the
    // typed pitch, the minor diameter box, the Next rule, and the chosen material's grid row.
    QString pitchListText;
    bool pitchListShown = false;
    QString pitchBoxText;
    QString minorDiaText;
    bool measurementsComplete = true;
    // The standard offer (its choice count) step 2 shows.
    int standardOfferShown = 0;
    int materialRow = -1;
    // Step 4: the chosen tool (nullopt: no catalogue row chosen), its family code ("" for a tool
    // described by hand), whether the manual fields are shown and what they hold, the plug
    // insert of a multi-pocket holder and the fine-pitch notice.
    std::optional<ChosenTool> tool;
    QString toolFamily;
    bool manualToolShown = false;
    ManualToolBoxes manualTool;
    QString plugInsertCode;
    QString toolingNotice;
    // Step 8: the entry feed box.
    QString entranceFeedText;
    // The length boxes the units commands rewrite, by UnitsBox (Do, length, Le, D2, Di).
    std::array<QString, 5> unitsBoxTexts;
};

// What the wizard window tells every step at once: the units commands of the main window, the
// window's load, a language's materials list, a notice, Restart. Steps never send each other
// news: each rebuilds itself from the job and the others' facts when it is entered.
struct StepNews {
    enum class Kind {
        UnitBox,              // unit box number shows text with the unit code `code`
        UnitsBoxRewritten,    // a length box (number: UnitsBox) shows text, without its handler
        MaterialRowChosen,    // material row number is chosen as a click would
        ChamferGapDefault,    // the chamfer gap gets its default in the units in force
        MaterialsRefill,      // the materials list is filled again in the language in force
        OperationNotice,      // step 8's notice shows text
        WizardLoaded,         // the window's load: the feed and retraction boxes are emptied
        Restarted,            // Restart: the steps show the job as it stands, typed values and all
    };
    StepNews(Kind what, int n = 0, QString t = QString(), QString c = QString())
        : kind(what), number(n), text(std::move(t)), code(std::move(c)) {}
    Kind kind;
    int number = 0;
    QString text;
    QString code;
};

// The services of the wizard window a step uses.
class IStepServices : public IProgramReset {
public:
    ~IStepServices() override = default;
    virtual void SetNextEnabled(bool enabled) = 0;
    virtual void SetBackEnabled(bool enabled) = 0;
    // Next follows the Next rule of step `page` (the measurements step's; any other page
    // simply enables Next).
    virtual void UpdateNextButton(int page) = 0;
    // Next as its button does it, also while the button is disabled.
    virtual void PressNext() = 0;
    // Makes another step current and runs its entry.
    virtual void ShowStep(int index) = 0;
    virtual NextCaption NextCaptionState() const = 0;
    virtual void SetNextCaption(NextCaption caption) = 0;
    // The blink timer of the notices on or off.
    virtual void SetBlinking(bool on) = 0;
    // The menu check marks of the main window (the job's units and "on" without one).
    virtual bool InchUnitsChecked() const = 0;
    virtual bool ToolTipsChecked() const = 0;
    // The job as the steps hold it now.
    virtual StepFacts Facts() const = 0;
};

// The context a step is built with.
class StepContext {
public:
    StepContext(IStepServices& wizard, PathTypeRules& pathRules, ChamferRules& chamferRules)
        : m_wizard(&wizard), m_pathRules(&pathRules), m_chamferRules(&chamferRules) {}

    IStepServices& Wizard() const { return *m_wizard; }
    // The job's path type and radial passes as chosen: the path step shows them, and the
    // chamfer step's rules change them (a chamfer is milled on the interrupted path).
    PathTypeRules& PathRules() const { return *m_pathRules; }
    // The job's chamfer choice: the measurements step's entry starts it again "Without
    // chamfer", the path step's entry runs its option rule before the path rule, the chamfer
    // step shows and changes it.
    ChamferRules& Chamfer() const { return *m_chamferRules; }
    // The job and its three records.
    JobState& Job() const { return zq::Job(); }
    clsThread& Thread() const { return ThreadData(); }
    clsTooling& Tooling() const { return ToolingData(); }
    clsOperation& Operation() const { return OperationData(); }
    // The catalogue (null while none is open).
    CatalogueConnection* Catalogue() const { return zq::Job().CatalogueDatabase; }
    // A message box through the notifier; an empty title is the application's own.
    void Notify(const QString& text, MessageIcon icon, const QString& title = QString()) const
    {
        ShowMessage(text, icon, title);
    }
    // A line of the data summary.
    void WriteSummary(const SummaryKey& key, const QString& information, SummaryToDo toDo, int places) const
    {
        WriteSummaryLine(key, information, toDo, places);
    }

private:
    IStepServices* m_wizard;
    PathTypeRules* m_pathRules;
    ChamferRules* m_chamferRules;
};

} // namespace zq
