/*
 * Keeps the controller table as one static array, built on the first call, and answers every
 * question about a controller by index or name from it. ControllerAt checks the index against the
 * table's bounds. The other look-ups therefore give a fixed default for an index or name outside
 * the table.
 */
#include "core/Controllers.h"

namespace zq {

const std::array<ControllerRow, kControllerCount>& ControllerTable()
{
    // The rows must stay in the index order the header lists, because ControllerIndex and the
    // look-ups use the position.
    static const std::array<ControllerRow, kControllerCount> table{{
        {"Fanuc 11M", "Fanuc", Dialect::Iso, "(", " - Fanuc 11M Controller.)", "H10", "R", ProgramPlane::XY, "D60", 5},
        {"Mazatrol", "Mazatrol", Dialect::Iso, "(", " - Mazatrol Controller. Use the ISO routine on your machine.)",
         "H10", "R", ProgramPlane::XY, "D60", 6},
        {"Siemens 810M", "Siemens", Dialect::Iso, "(", " - Siemens 810M Controller.)", "D10", "U-", ProgramPlane::XY,
         "D10", 4},
        {"Heidenhain Hor.", "Heidenhain", Dialect::Heidenhain, ";", " - Heidenhain Horizontal Controller.", "H10", "R",
         ProgramPlane::ZX, "", 6},
        {"Heidenhain Vert.", "Heidenhain-Vertical", Dialect::Heidenhain, ";", " - Heidenhain Vertical Controller.",
         "H10", "R", ProgramPlane::XY, "", 6},
        {"Mitsubishi", "Mitsubishi", Dialect::Iso, "(", " - Mitsubishi Controller.)", "H10", "R", ProgramPlane::XY,
         "D60", 5},
        {"Sinumeric 840D", "Sinumeric840D", Dialect::Iso, "MSG (\"", " - Sinumeric 840D Controller.\")", "D10", "CR=",
         ProgramPlane::XY, "D10", 4},
    }};
    return table;
}

const ControllerRow* ControllerAt(int index)
{
    return index >= 0 && index < kControllerCount ? &ControllerTable()[index] : nullptr;
}

int ControllerIndexOf(const QString& name)
{
    const auto& table = ControllerTable();
    // This compares with the name column, case-sensitive, not with the caption: "Heidenhain" gives
    // 3, and "Heidenhain Hor." gives -1.
    for (int i = 0; i < kControllerCount; ++i)
        if (name == QLatin1String(table[i].name))
            return i;
    return -1;
}

bool IsConversationalController(int index)
{
    const ControllerRow* row = ControllerAt(index);
    return row && row->dialect == Dialect::Heidenhain;
}

QString LengthOffsetWord(int index)
{
    const ControllerRow* row = ControllerAt(index);
    return row ? QString::fromLatin1(row->lengthOffsetWord) : QStringLiteral("H10");
}

bool IsVerticalSpindleController(const QString& name)
{
    // The conversational programs are written for a horizontal spindle and turned for this one.
    const ControllerRow* row = ControllerAt(ControllerIndexOf(name));
    return row && row->dialect == Dialect::Heidenhain && row->plane == ProgramPlane::XY;
}

} // namespace zq
