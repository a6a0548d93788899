#pragma once
// The rules of the measurements step without its widgets: reading the boxes' texts, the layout
// for each family of standards, the display formats and the rule that enables Next.
#include <QString>
#include <QStringList>

#include "ui/wizard/logic/MaterialsList.h"

#include <optional>

namespace zq {

// The text's number: the whole text in the user's locale (either separator). nullopt when the
// text is empty or not a number.
std::optional<double> TextNumber(const QString& text);
// The leading number: an optional sign, digits and one decimal point (either separator) from the
// start, blanks skipped; 0 for an empty or non-numeric start ("3/4" gives 3, " 32" 32, "-1" -1).
double LeadingNumber(const QString& text);
// A value counts as missing when its text is empty, is not a number, or its number is 0 -
// whatever the decimal separator ("0.", "0,", "0", "0.000" are all missing).
bool IsMissingValue(const QString& text);
// A text made of a lone decimal separator ("." or ","): an entry just begun.
bool IsLoneSeparator(const QString& text);

// Display of a length in the measurement units: "##0.###" in millimetres, "##0.####" in inches
// (the stored millimetres divided by 25.4).
QString LengthDisplay(double millimetres, bool metricUnits);
// A number typed in the measurement units, in millimetres.
double ToMillimetres(double typed, bool metricUnits);
// What a length box shows when the step is entered: the value in the display format, unless
// the format would cut it and the box already reads it (a typed 20.0004 stays as typed).
QString EntryLengthText(const QString& boxText, double millimetres, bool metricUnits);

// The four families of standards, each with its own layout of the measurements frame.
enum class MeasureFamily {
    OtherConical,   // "OTHER CONICAL": typed pitch, Do, Di, length and taper
    Conical,        // NPT, NPTF, BSPT: pitch list and nominal size list
    OtherParallel,  // "OTHER": typed pitch, Do, Di, length
    Parallel,       // every other standard: pitch list, Do, length
};
MeasureFamily MeasureFamilyOf(const QString& standard, bool taper);

struct MeasureLayout {
    bool pitchList;        // cboPitch shown (else the typed-pitch box)
    bool ntsList;          // cboNTS shown in place of txtD0
    bool extraUnitBoxes;   // txtUM(1), txtUM(4), txtUM(5) shown (txtUM(1) also for Parallel)
    QString doCaption;     // lblDefn(4)
    int row3TextId;        // lblDefn(1): 0 means the fixed "Di", else a text id (1284 "Length")
    int row4TextId;        // lblDefn(5): -1 unchanged, 1284 "Length"
    int lengthTop;         // twips
    int diTop;
    int frameHeight;       // 1680 rows 1-3, 2150 rows 1-4, 2580 all rows
};
MeasureLayout LayoutOf(MeasureFamily family);

// What the Next rule of the measurements step looks at.
struct NextRuleInput {
    bool pitchChosen = false;        // an entry of the pitch list is chosen
    bool pitchListVisible = true;
    bool conical = false;            // the thread record's taper flag
    QString typedPitch;
    QString majorDia;                // the Do box
    QString minorDia;                // the Di box
    QString length;
    int materialRow = -1;
    bool nominalSizeChosen = false;  // an entry of cboNTS is chosen
};
bool NextRuleAllows(const NextRuleInput& input);

// How a box is written back after a refused entry.
enum class BoxReset {
    None,
    Zero,   // the zero of the display format
    Empty,
};

// What an entry in the Do box of a listed standard decided, in the order the page carries it
// out: the Next rule first, then the message, the box written back, the Next rule again, and
// the major diameter stored.
struct MajorDiaOutcome {
    bool updateNextFirst = false;
    int messageId = 0;            // 0: no message
    bool productTitle = false;    // the message box carries the product name (else no title)
    BoxReset reset = BoxReset::None;
    bool updateNextAfter = false;
    std::optional<double> majorDiaMm;  // the major diameter to store
};
struct MajorDiaInput {
    QString doText;
    bool pitchChosen = false;  // an entry of the pitch list is chosen
    QString chosenPitch;       // its text ("" when none is chosen)
    QString pitchListText;     // the list's shown text
    QString typedPitch;        // the pitch box
    bool taper = false;
    bool metric = true;
};
MajorDiaOutcome MajorDiaRule(const MajorDiaInput& input);

// What an entry in the Di box decided: the minor diameter of OTHER and OTHER CONICAL to store,
// or the message 1081 (titled with text 1110) and the box back to zero when it is not below Do.
struct MinorDiaOutcome {
    bool refused = false;              // message 1081, box to zero, nothing more
    std::optional<double> minorDiaMm;  // OTHER / OTHER CONICAL only
};
MinorDiaOutcome MinorDiaRule(double typed, const QString& doText, const QString& standard, bool metric);

// The typed major diameter of OTHER and OTHER CONICAL in millimetres; nullopt when the text is
// not a number.
std::optional<double> OtherMajorDiaMm(const QString& doText, bool metric);

// The typed length in millimetres; nullopt when the text is not a number or its number is 0 at
// single precision.
std::optional<double> LengthMm(const QString& text, bool metric);

// Whether a standard takes its Do and Di typed (OTHER and OTHER CONICAL).
bool IsTypedStandard(const QString& standard);

// Leaving the step is refused (message 1167) while OTHER CONICAL has no positive taper.
bool TaperMissing(double taperValue, const QString& standard);
// The taper as the data summary shows it: a blank before a value that is not negative.
QString TaperSummaryText(double taperValue);

class CatalogueConnection;

// The catalogue look-ups of the measurements step. Each runs on the job's catalogue as it is
// when called, unless a catalogue was given.
class MeasurementRules {
public:
    explicit MeasurementRules(CatalogueConnection* catalogue = nullptr) : m_catalogue(catalogue) {}

    // The nominal thread sizes of a conical standard for a pitch (written with a period) and a
    // thread side; none without a catalogue.
    QStringList NominalSizes(const QString& standard, const QString& periodPitch, const QString& ei) const;
    // The materials table in the shown language (the local one when it is in use). Throws
    // CatalogueError when no catalogue is open.
    MaterialsTable Materials() const;

private:
    CatalogueConnection* Catalogue() const;
    CatalogueConnection* m_catalogue;
};

} // namespace zq
