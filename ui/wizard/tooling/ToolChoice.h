#pragma once
// Choosing a row of the tool grid: the tool's catalogue data go into the tooling record, and the
// step learns which pictures, family label, notices and path preset go with the tool. The special
// row "OTHER D2 and L1" opens the manual tool fields instead.
#include "ui/wizard/tooling/ToolCatalogue.h"

#include <optional>

namespace zq {

// The cells of the chosen grid row the choice reads.
struct ToolRowCells {
    QString family;   // column 0
    QString holder;   // column 1
    QString insert;   // column 2
    QString flutes;   // column 8
};

// What the tooling page shows after a choice.
struct ToolChoiceView {
    bool manual = false;           // the special row: show the manual tool fields
    QString holderPicture;         // "" clears the holder image
    QString insertPicture;         // "" clears the insert image
    bool holderBorder = false;
    bool insertBorder = false;
    bool showInsertImage = true;
    int insertLeftTwips = 4560;    // 6000 for a multi-pocket holder
    QString familyLabel;           // the family's display name
    QString comment0;              // notice above the grid ("" hidden)
    QString comment1;              // notice under the grid ("" hidden)
    bool timerOn = false;          // the notice above the grid blinks
    QString pathType;              // the preset path type (kPathInterrupted or kPathContinues)
};

// The pocket or flute count of a number text: nullopt when it is not a whole number of the
// record's range; a count below 1 is taken as 1.
std::optional<qint16> FluteCount(const QString& text);

class ToolChoice {
public:
    explicit ToolChoice(IToolCatalogue& catalogue) : m_catalogue(catalogue) {}

    // Chooses a catalogue row (or the special row) and fills the tooling record. `flutesBox`
    // is the manual flutes box, read for the special row only.
    ToolChoiceView Choose(const ToolRowCells& row, const QString& flutesBox = QStringLiteral("1"));

    // The plug insert of the last multi-pocket holder chosen.
    const QString& plugInsertCode() const { return m_plugInsertCode; }

private:
    ToolChoiceView ChooseSpecialRow(const QString& flutesBox);
    IToolCatalogue& m_catalogue;
    QString m_plugInsertCode;
};

} // namespace zq
