#pragma once
// The operation step: cutting speeds of the material per carbide grade, the feed per tooth with
// its recommended range, the tool entry feed and the Z retraction. Every value settled here is
// written at once into the job records.
#include "ui/wizard/logic/ProgramReset.h"
#include "core/CatalogueConnection.h"
#include "core/ProgramConstants.h"

#include <QString>

namespace zq {

// The cutting-speeds query for the chosen tool: its code (insert column of the tool grid), the
// measurement units, the catalogue's material name and the holder code.
struct SpeedsQuery {
    QString name;
    QueryParameters parameters;
};
SpeedsQuery SpeedsQueryFor(const QString& toolCode, const QString& measurementUnits, const QString& material,
                           const QString& holder);

// The spinners of the step: range and step of the speed, retraction and feed spinners.
struct SpinnerLimits {
    int minimum;
    int maximum;
    int step;
};
inline constexpr SpinnerLimits kSpeedSpinner{0, 10000, 1};
inline constexpr SpinnerLimits kRetractionSpinner{0, static_cast<int>(kLargestRetraction), 1};
inline constexpr SpinnerLimits kFeedSpinner{-10, 10, 1};

// The recommended-feed label: heading with the unit, minimum and maximum, each line ending in CR LF.
QString RecommendedFeedLabel(double minimum, double maximum, const QString& unit);

// Whether the entry-feed text is usable; otherwise shows message 1223, 1116, 1224 or 1225. An
// entry feed of 0 is refused like an empty box (1223): the tool would enter without moving.
bool ValidateEntranceFeed(const QString& text);

// The value boxes of the step, for the checks made when it is left.
enum class OperationBox { None, EntranceFeed, Feed, Speed, Retraction };

// The whole minutes and seconds of a cutting time in minutes, without any 16-bit limit.
struct MinutesSeconds {
    qint64 minutes = 0;
    qint64 seconds = 0;
};
MinutesSeconds SplitCuttingTime(double minutes);

class OperationRules {
public:
    struct State {
        QueryRows speeds;          // the speeds grid's data rows: carbide, speed, a third column
        int currentRow = -1;
        QString carbideText;
        QString speedText;
        QString rpmText;
        QString feedText;
        QString feedUnitText;      // txtUNfeed
        QString feedLabel;         // lblFeed
        QString retractionText;
        QString entranceFeedText;
        QString speedCaption;      // lblDesc(0)
        QString feedFrameCaption;  // fraDesc(1)
        QString retractionFrameCaption;  // fraDesc(3)
        bool noticeVisible = false;
        QString noticeText;        // lblComment(2)
    };

    const State& state() const { return m_state; }

    // The wizard's side of forgetting a generated program when an input changes (may stay null).
    void SetProgramReset(IProgramReset* reset) { m_reset = reset; }

    // The catalogue's name of the chosen material (the material parameter of the queries).
    void SetMaterialName(const QString& material) { m_material = material; }

    // Page entry, after the manual-tool checks: loads the speeds for the tool code, chooses a row,
    // shows the stored feed and retraction, sets the captions, the entry feed and the notice.
    // `toolingNotice` is the tooling step's notice label (shown when the insert is a fine-pitch one).
    void EnterPage(const QString& toolCode, const QString& toolingNotice);

    // Loads the speeds for the tool code from the job's catalogue and runs the row choice (insert
    // tools: the last row; solid tools: the first). A failing query leaves the grid empty.
    void LoadCuttingSpeeds(const QString& toolCode);
    // Loads given speeds rows (the query's answer) and chooses `row`.
    void LoadSpeeds(const QueryRows& rows, int row);
    // The row choice of the speeds grid.
    void ChooseSpeedsRow(int row);

    // The boxes' change handling (typed or written by the program).
    void SetCarbideText(const QString& text);
    void SetSpeedText(const QString& text);
    void SetFeedText(const QString& text);
    void SetRetractionText(const QString& text);
    void SetEntranceFeedText(const QString& text);
    // Writes the entry-feed box's number into the operation record (the cutting time reads it).
    void StoreEntranceFeedPercent() const;
    void SetDefaultEntranceFeed() { SetEntranceFeedText(QStringLiteral("30.0")); }
    // What the step's values are worked out from: the tool (holder, insert, D2 and flutes), the
    // material, the thread, and the units the boxes show them in.
    struct Basis {
        QString holder;
        QString insert;
        double d2 = 0.0;
        qint16 flutes = 0;
        QString material;
        QString side;
        QString hand;
        QString standard;
        QString pitch;
        QString pitchUnit;
        QString size;
        double majorDia = 0.0;
        double minorDia = 0.0;
        double length = 0.0;
        bool taper = false;
        double taperValue = 0.0;
        QString measurementUnits;
        QString toolingUnits;
        bool operator==(const Basis&) const = default;
    };
    // The step as it stands, with what its values were worked out from.
    struct Kept {
        State state;
        Basis basis;
    };
    Kept Keep() const;
    // After Restart: the speeds row and the typed speed, feed, retraction and entry feed of
    // `kept` again, while everything they were worked out from is unchanged and the grid offers
    // the same speeds. False otherwise: the entry's own choices stand (the speeds row the step
    // chooses, the recommended minimum feed).
    bool RestoreTyped(const Kept& kept);

    // The checks made when the step is left with Back (-1) or Finish (+1), first failure wins:
    // the entry feed (ValidateEntranceFeed); then, only while the Next button reads "&Finish",
    // the feed per tooth (no number above 0: message 1226 and 0.1 put into the box); then, for
    // Finish, the cutting speed and the retraction (no number above 0, one above the arrows'
    // range, or a retraction the program would write as zero: the "problem with one of the
    // fields" message naming the value). Returns the box to
    // put the focus in, or None when the step may be left. For Finish the records then hold
    // exactly the numbers the boxes show.
    OperationBox CheckLeave(int direction, bool finishCaption);

    // One press of the feed spinner (its value after the press, -10 to 10); 0 does nothing.
    void StepFeed(int spinnerValue);
    // Presses of the speed or retraction spinner: `steps` spinner steps up (> 0) or down (< 0),
    // from the number in the box, held within the spinner's range.
    void StepSpeed(int steps);
    void StepRetraction(int steps);

private:
    Basis CurrentBasis() const;

    IProgramReset* m_reset = nullptr;
    void ShowRecommendedFeed();
    void ShowSpindleSpeed();
    // Stores the number of a feed, retraction or entry-feed box when it is not 0; a box holding
    // only a decimal separator does nothing else.
    template <typename Store>
    void StoreValueBox(QString& boxText, const QString& text, Store store);

    State m_state;
    QString m_material;
};

} // namespace zq
