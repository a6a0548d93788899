/*
 * Keeps the thread-type and standard tables as function-local statics built on first use, and
 * derives picture names and list texts from them. Thread types are looked up by position,
 * standards by exact list text, so the texts in StandardListEntries must match the entry texts in
 * Standards() for FindStandardEntry to find them.
 */
#include "ui/wizard/logic/ThreadChoices.h"

#include "core/VbNumbers.h"

#include <array>

namespace zq {

namespace {

const std::array<ThreadType, kThreadTypeCount>& ThreadTypes()
{
    // The array order is the index used by ThreadTypeAt: 0 internal right up to 3 external left.
    static const std::array<ThreadType, kThreadTypeCount> types{{
        {1300, QStringLiteral("I"), QStringLiteral("R"), QStringLiteral("Internal Right Hand")},
        {1301, QStringLiteral("I"), QStringLiteral("L"), QStringLiteral("Internal Left Hand")},
        {1302, QStringLiteral("E"), QStringLiteral("R"), QStringLiteral("External Right Hand")},
        {1303, QStringLiteral("E"), QStringLiteral("L"), QStringLiteral("External Left Hand")},
    }};
    return types;
}

const QList<StandardEntry>& Standards()
{
    // These shared picture names are only read while the static list below is being built the
    // first time.
    const QString unIso = QStringLiteral("Standard - UN-UNJ-ISO.wmf");
    const QString nptPicture = QStringLiteral("Standard - NPT-NPTF.wmf");
    // Lookups go by entry text, so this order does not need to match the list order; the two
    // special entries store the codes "OTHER" and "OTHER CONICAL".
    static const QList<StandardEntry> entries{
        {QStringLiteral("ISO Metric"), QStringLiteral("ISO"), -1, unIso, true, true},
        {QStringLiteral("American UN"), QStringLiteral("UN"), -1, unIso, false, true},
        {QStringLiteral("American UNJ"), QStringLiteral("UNJ"), -1, unIso, false, false},
        {QStringLiteral("W (for BSW, BSP)"), QStringLiteral("W"), -1, QStringLiteral("Standard - W.wmf"), false, true},
        {QStringLiteral("British BSPT"), QStringLiteral("BSPT"), 32, QStringLiteral("Standard - BSPT.wmf"), false, false},
        {QStringLiteral("NPT"), QStringLiteral("NPT"), 32, nptPicture, false, false},
        {QStringLiteral("NPTF"), QStringLiteral("NPTF"), 32, nptPicture, false, false},
        {QStringLiteral("Pg (DIN 40430)"), QStringLiteral("Pg"), -1, QStringLiteral("Standard - Pg.wmf"), false, true},
        {QStringLiteral("TR (Trapez DIN 103)"), QStringLiteral("TR"), -1, QStringLiteral("Standard - TR.wmf"), false, false},
        {QStringLiteral("ACME"), QStringLiteral("ACME"), -1, QStringLiteral("Standard - ACME.wmf"), false, false},
        {QStringLiteral("NPS"), QStringLiteral("NPS"), -1, QStringLiteral("Standard - NPS.wmf"), false, false},
        {QStringLiteral("OTHER PARALLEL"), QStringLiteral("OTHER"), -1, unIso, false, false},
        {QStringLiteral("OTHER CONICAL"), QStringLiteral("OTHER CONICAL"), 32, nptPicture, false, false},
    };
    return entries;
}

} // namespace

const ThreadType& ThreadTypeAt(int index)
{
    // at() checks bounds: an index outside 0 to 3, including -1 once converted to a huge size_t,
    // throws std::out_of_range.
    return ThreadTypes().at(static_cast<size_t>(index));
}

QString ThreadTypePicture(int index)
{
    // For example, index 1 gives "Internal Left Hand.wmf".
    return ThreadTypeAt(index).pictureName + QStringLiteral(".wmf");
}

std::optional<StandardEntry> FindStandardEntry(const QString& entry)
{
    // Linear, case-sensitive search that returns a copy of the first exact match.
    for (const StandardEntry& standard : Standards()) {
        if (standard.entry == entry)
            return standard;
    }
    return std::nullopt;
}

QStringList StandardListEntries(bool metricUnits, bool specialToolingMode)
{
    QStringList list;
    if (metricUnits) {
        // Both orders hold the same eleven entries; only their order differs, and the two special
        // entries are added only below.
        list = {QStringLiteral("ISO Metric"), QStringLiteral("American UN"), QStringLiteral("American UNJ"),
                QStringLiteral("W (for BSW, BSP)"), QStringLiteral("British BSPT"), QStringLiteral("NPT"),
                QStringLiteral("NPTF"), QStringLiteral("NPS"), QStringLiteral("Pg (DIN 40430)"),
                QStringLiteral("TR (Trapez DIN 103)"), QStringLiteral("ACME")};
    } else {
        list = {QStringLiteral("American UN"), QStringLiteral("American UNJ"), QStringLiteral("ISO Metric"),
                QStringLiteral("NPT"), QStringLiteral("NPTF"), QStringLiteral("NPS"), QStringLiteral("Pg (DIN 40430)"),
                QStringLiteral("W (for BSW, BSP)"), QStringLiteral("British BSPT"), QStringLiteral("ACME"),
                QStringLiteral("TR (Trapez DIN 103)")};
    }
    if (specialToolingMode)
        list << QStringLiteral("OTHER PARALLEL") << QStringLiteral("OTHER CONICAL");
    return list;
}

QString TaperBoxText(double taperValue)
{
    const QString text = NumberText(taperValue);
    // Zero is not negative, so it also gets the blank: " 0".
    return taperValue < 0 ? text : QStringLiteral(" ") + text;
}

QString MethodPicture(const QString& ei, const QString& rl, int methodIndex)
{
    // For example ("E", "R", 0) gives "Methods-ER Climb.wmf".
    return QStringLiteral("Methods-") + ei + rl + QStringLiteral(" ") + MethodCode(methodIndex)
        + QStringLiteral(".wmf");
}

QString MethodCode(int methodIndex)
{
    // Every index other than 0, not only 1, gives "Conventional".
    return methodIndex == 0 ? QStringLiteral("Climb") : QStringLiteral("Conventional");
}

} // namespace zq
