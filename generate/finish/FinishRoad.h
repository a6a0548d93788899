#pragma once
// The road from the wizard's Finish button to a program on the screen: one radial pass, or two
// (the first cut to a share of the profile height, the second to full depth) merged into one
// program, the chamfer path, the cutting time, the generation stamp and the closing message.
//
// Finish reads the job once into its values and checks them; each pass works on a copy of them and
// comes back as a value; Finish alone writes the results into the records and the summary. What
// the windows show goes through IFinishView; messages through the notifier (core/Notifier.h).
#include "generate/straight/ControllerAdaptation.h"
#include "generate/straight/StraightGenerators.h"
#include "generate/taper/TaperDispatch.h"
#include "model/CuttingData.h"
#include "model/JobValues.h"
#include "transform/Incremental.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace zq {

// What Finish shows. The program window, the summary window and the wizard implement it.
class IFinishView {
public:
    virtual ~IFinishView() = default;
    // Puts the finished program into the program view and shows the program window (not modal).
    virtual void ShowProgram(const QString& program) = 0;
    // The two window captions: "Data Summary <stamp>" and "CNC Program <stamp>".
    virtual void SetCaptions(const QString& summaryCaption, const QString& programCaption) = 0;
    // Shows the program window's save, print and copy buttons.
    virtual void ShowActions() = 0;
    // The caption of the wizard's Next button.
    virtual void SetNextCaption(const QString& caption) = 0;
    // The blinking notice of the operation page (a left-hand holder).
    virtual void ShowLeftHandNotice(const QString& text) = 0;
};

// One radial pass as it was generated and written. Finish builds one per pass and hands the merge
// and the chamfer what the pass was actually written with, not what the records hold once the pass
// is over (a coolant-through tool, for one, is written with a cutting length of its own). A taper
// pass fills the same value.
struct PassProgram {
    QString program;            // after every stage of the pass
    bool firstPass = false;     // cut to the first-pass percentage of the profile height
    bool taper = false;
    // What the generator was given (mm): the diameters of the pass and the cutting length.
    double majorDia = 0.0;
    double minorDia = 0.0;
    double ro1Dia = 0.0;
    double le = 0.0;
    // What it wrote.
    qint32 cycles = 0;          // the helix cycles of the program
    double cuttingTime = 0.0;   // minutes
    double startZ = 0.0;        // the height of the first move after the tool call (program units)
    taper::TaperXValues xValues;  // the job's taper X values after the pass (a taper pass)
    TaperLoops loops;           // the loops of a taper program
    // Why the pass stopped (an empty text: it stopped without a message).
    Refusal refusal;
    // The summary lines the pass's reads refreshed, in order, and the notices it has for the user
    // (a tool that cannot enter): Finish writes and shows them.
    std::vector<SummaryLine> summaryLines;
    std::vector<Refusal> notices;
};

// The pass's own values, from the job's values (with the catalogue facts read): the diameter the
// tool path is built on, the first pass's share of the profile height (`firstPass`) and the
// cutting length of a coolant-through tool. Nullopt for a first-pass percentage outside (0, 100].
// Reads of the cutting data hand their summary lines to `lines`; a tool that cannot enter the
// thread adds its notice to `notices` (when given).
std::optional<JobValues> PassValues(const JobValues& job, bool firstPass, const SummaryLineSink& lines,
                                    std::vector<Refusal>* notices);

// What the controller adaptation needs of the job: its controller, units, thread kind and tool.
ControllerAdaptationInputs AdaptationInputsOf(const JobValues& job);

// The stages a generated pass program goes through, in this order: the controller adaptation,
// commas to periods, incremental coordinates (a conical thread of a job in incremental
// coordinates; `loops` are those of the taper program), the vertical spindle (Heidenhain vertical).
void TransformPassProgram(QString& program, const JobValues& job, const TaperLoops& loops);

// One radial pass into `pass` (its program empty on entry), from the job's values `job` (with the
// catalogue facts read): PassValues, the generator, then TransformPassProgram. `firstPass` true
// cuts it to the first-pass percentage of the profile height (the single pass of a one-pass job is
// such a pass, at 100 %). `xBefore` holds the taper X values before the pass (those pass 1 left). Returns false when generation stopped: a zero percentage, a refused
// taper or straight thread, or a value the generator cannot work with; `pass.refusal` then says
// why. Nothing is shown and nothing is written.
bool GeneratePass(PassProgram& pass, bool firstPass, const JobValues& job, const taper::TaperXValues& xBefore = {});

// Refuses, with the wizard pages' own messages, a job that no page would have let through:
// typed conical diameters or taper that cannot be used (TypedConical.h), a value of the job that
// is not a finite number in its range or not a known choice (JobCheck.h), a first-pass percentage
// outside the path page's range, a cutting length shorter than one pitch, and the chamfer page's
// rules: a chamfer path only on an internal thread and, for a catalogue tool, only with one of the
// chamfering family; a chamfer diameter not below the minor diameter; a gap not negative; neither
// above the largest the page works out from the tool's shank (the catalogue's for its holder, or
// the shank given with a tool described by hand; no limit when no shank is known); room for the
// tool between the thread axis and the bore. A tool described by hand (a holder the catalogue does
// not know) may take the chamfer path: its edge is the user's to know.
// `job` receives the job's values as read, with the catalogue's facts about the tool, which are
// read before the checks. Returns false after the message; throws CatalogueError when the
// catalogue cannot answer.
bool CheckFinishInputs(JobValues& job);

// The height at which the tool path starts: the "Z" word of the line after the first line that
// holds "H10"; 0 for an empty text, a text without such a line or with no line after it.
double GetStartZ(const QString& program);

// The closing message for a cutting time in minutes and a tool diameter in millimetres, in the
// current language and the user's decimal separator.
QString ClosingMessage(double cuttingTime, double toolDiameterMM, bool inch);

// The warning Finish shows before the closing message when the total cutting time is exactly 0;
// nothing for any other time.
std::optional<Refusal> ZeroTimeWarning(double cuttingTime);

// The generation stamp "ddhhmmss" of a moment.
QString GenerationStamp(const QDateTime& moment);

// How a Finish run ended.
enum class FinishOutcome {
    Shown,    // the program is shown and the closing message was given
    Stopped,  // generation stopped; the view keeps what it showed, the cutting time is 0
};

struct FinishResult {
    FinishOutcome outcome = FinishOutcome::Stopped;
    QString program;  // the program shown (empty when stopped)
    // Stopped because the catalogue could not answer for the tool (its message was shown).
    bool catalogueUnreadable = false;
};

// The Finish button. `now` gives the moment of the stamp (the clock when empty).
FinishResult FinishWizard(IFinishView& view, const std::function<QDateTime()>& now = {});

} // namespace zq
