#pragma once
// The text values that the records hold as enumerations ("I"/"E", "R"/"L", "Climb"/"Conventional",
// "Metric"/"Inch") as types, for code that branches on them. The records keep their texts; these
// are read from them at the edge.
#include <QString>

namespace zq {

enum class ThreadSide { Internal, External };
enum class ThreadHand { Right, Left };
enum class MillingMethod { Climb, Conventional };
enum class UnitSystem { Metric, Inch };
// The two program languages: ISO G-code, and the conversational code of the Heidenhain controllers.
enum class Dialect { Iso, Heidenhain };

// Readers of the record texts; nullopt-free: anything but the second value gives the first.
inline ThreadSide SideFromText(const QString& ei) { return ei == QLatin1String("E") ? ThreadSide::External : ThreadSide::Internal; }
inline ThreadHand HandFromText(const QString& rl) { return rl == QLatin1String("L") ? ThreadHand::Left : ThreadHand::Right; }
inline UnitSystem UnitsFromText(const QString& units) { return units == QLatin1String("Inch") ? UnitSystem::Inch : UnitSystem::Metric; }

} // namespace zq
