#include "core/Controllers.h"

namespace zq {

const std::array<ControllerRow, kControllerCount>& ControllerTable()
{
    static const std::array<ControllerRow, kControllerCount> table{{
        {"Fanuc 11M", "Fanuc", Dialect::Iso, "(", " - Fanuc 11M Controller.)", "H10", "R"},
        {"Mazatrol", "Mazatrol", Dialect::Iso, "(", " - Mazatrol Controller. Use the ISO routine on your machine.)",
         "H10", "R"},
        {"Siemens 810M", "Siemens", Dialect::Iso, "(", " - Siemens 810M Controller.)", "D10", "U-"},
        {"Heidenhain Hor.", "Heidenhain", Dialect::Heidenhain, ";", " - Heidenhain Horizontal Controller.", "H10", "R"},
        {"Heidenhain Vert.", "Heidenhain-Vertical", Dialect::Heidenhain, ";", " - Heidenhain Vertical Controller.",
         "H10", "R"},
        {"Mitsubishi", "Mitsubishi", Dialect::Iso, "(", " - Mitsubishi Controller.)", "H10", "R"},
        {"Sinumeric 840D", "Sinumeric840D", Dialect::Iso, "MSG (\"", " - Sinumeric 840D Controller.\")", "D10", "CR="},
    }};
    return table;
}

int ControllerIndexOf(const QString& name)
{
    const auto& table = ControllerTable();
    for (int i = 0; i < kControllerCount; ++i)
        if (name == QLatin1String(table[i].name))
            return i;
    return -1;
}

bool IsConversationalController(int index)
{
    return index >= 0 && index < kControllerCount && ControllerTable()[index].dialect == Dialect::Heidenhain;
}

QString LengthOffsetWord(int index)
{
    if (index < 0 || index >= kControllerCount)
        return QStringLiteral("H10");
    return QString::fromLatin1(ControllerTable()[index].lengthOffsetWord);
}

bool IsVerticalSpindleController(const QString& name)
{
    return name == QLatin1String(ControllerTable()[4].name);
}

} // namespace zq
