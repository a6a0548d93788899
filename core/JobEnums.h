#pragma once
// The text values that the records hold as enumerations ("I"/"E", "R"/"L", "Climb"/"Conventional",
// "Metric"/"Inch", the helix path modes, the chamfer path choice) as types, for code that branches on them. The records keep their texts; these
// are read from them at the edge.
#include <QString>

#include <optional>

namespace zq {

// The helix path modes. Note the three r's of "PathInterrrupted": every reader compares with it.
inline const QString kPathContinues = QStringLiteral("PathContinues");
inline const QString kPathInterrupted = QStringLiteral("PathInterrrupted");

enum class ThreadSide { Internal, External };
enum class ThreadHand { Right, Left };
enum class MillingMethod { Climb, Conventional };
enum class UnitSystem { Metric, Inch };
// The two program languages: ISO G-code, and the conversational code of the Heidenhain controllers.
enum class Dialect { Iso, Heidenhain };
// Strict readers: nullopt for a text that is neither value.
inline std::optional<UnitSystem> UnitsOf(const QString& text)
{
    if (text == QLatin1String("Metric"))
        return UnitSystem::Metric;
    if (text == QLatin1String("Inch"))
        return UnitSystem::Inch;
    return std::nullopt;
}

inline std::optional<ThreadHand> HandOf(const QString& text)
{
    if (text == QLatin1String("R"))
        return ThreadHand::Right;
    if (text == QLatin1String("L"))
        return ThreadHand::Left;
    return std::nullopt;
}

inline std::optional<MillingMethod> MethodOf(const QString& text)
{
    if (text == QLatin1String("Climb"))
        return MillingMethod::Climb;
    if (text == QLatin1String("Conventional"))
        return MillingMethod::Conventional;
    return std::nullopt;
}

// The chamfer path choice of the tooling record: exactly "With Chamfer" switches it on; "Without
// Chamfer" and the record's empty start value leave it off.
enum class ChamferPathChoice { Without, With };
inline const QString kWithChamfer = QStringLiteral("With Chamfer");
inline const QString kWithoutChamfer = QStringLiteral("Without Chamfer");

inline std::optional<ChamferPathChoice> ChamferPathOf(const QString& text)
{
    if (text == kWithChamfer)
        return ChamferPathChoice::With;
    if (text == kWithoutChamfer || text.isEmpty())
        return ChamferPathChoice::Without;
    return std::nullopt;
}

} // namespace zq
