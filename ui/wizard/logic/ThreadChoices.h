#pragma once
// The fixed tables of the type, standard and method steps: the four thread types, the standard
// entries with their codes, taper values and pictures, and the method pictures.
#include <QString>
#include <QStringList>

#include <optional>

namespace zq {

struct ThreadType {
    int textId;            // the entry's language text
    QString ei;            // "I" or "E"
    QString rl;            // "R" or "L"
    QString pictureName;   // fixed English name, the same in every language
};
// Index 0 Internal Right Hand .. 3 External Left Hand.
const ThreadType& ThreadTypeAt(int index);
constexpr int kThreadTypeCount = 4;
// The type picture's file name ("Internal Left Hand.wmf").
QString ThreadTypePicture(int index);

struct StandardEntry {
    QString entry;        // the text of the list entry
    QString code;         // what the thread record stores
    double taperValue;    // -1 parallel, 32 conical
    QString picture;      // picture file name
    bool showsPitchAndDo; // shows the pitch list and the Do box, hides the nominal sizes
    bool emptiesDo;       // empties the Do box
};
// The entry of a list text; nullopt for a text that is no standard entry.
std::optional<StandardEntry> FindStandardEntry(const QString& entry);
// The standard list: metric or inch order, the two special entries last in special-tooling mode.
QStringList StandardListEntries(bool metricUnits, bool specialToolingMode);

// The taper box's text: the number with one leading blank when it is not negative (" 32", "-1").
QString TaperBoxText(double taperValue);

// The method picture: "Methods-" + EI + RL + " Climb.wmf" / " Conventional.wmf".
QString MethodPicture(const QString& ei, const QString& rl, int methodIndex);
// "Climb" for index 0, "Conventional" for 1.
QString MethodCode(int methodIndex);

} // namespace zq
