#pragma once
// The rules of the measurements step without its widgets: reading the boxes' texts, the layout
// for each family of standards, the display formats and the rule that enables Next.
#include <QString>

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

} // namespace zq
