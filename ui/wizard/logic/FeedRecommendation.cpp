/*
 * Finds the recommended feed range. GetFeedRange tries three sources in order and stops at the
 * first answer: the coolant-tool rule for internal threads on holders whose first three letters
 * contain "WP", then the cutter family's rows by diameter, then the general rows by grade and
 * family. JobFeedCatalogue answers each catalogue question from the job's database through stored
 * queries. It turns a missing database, an empty answer, a non-numeric field or a CatalogueError
 * into no answer.
 */
#include "ui/wizard/logic/FeedRecommendation.h"

#include "core/CatalogueConnection.h"
#include "core/CatalogueLookups.h"
#include "core/JobState.h"
#include "core/ProgramConstants.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"

#include <cmath>

namespace zq {

namespace {

// These are the three parameters every feed query takes; CutterFeeds appends the diameter to them.
QueryParameters FeedParameters(const QString& carbide, const QString& material, const QString& family)
{
    return {{QStringLiteral("Set Carbide"), carbide},
            {QStringLiteral("Set Workpiece Material"), material},
            {QStringLiteral("holdFamly"), family}};
}

std::optional<double> NumberOf(const QVariant& value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    // A field counts only if it converts, is not null and is finite. A null field is rejected even
    // where its conversion reports success.
    if (!ok || value.isNull() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

std::optional<IFeedCatalogue::Range> JobFeedCatalogue::Feeds(const QString& carbide, const QString& material,
                                                              const QString& family)
{
    CatalogueConnection* db = Job().CatalogueDatabase;
    if (!db)
        return std::nullopt;
    try {
        const QueryRows rows = db->RunStoredQuery(QStringLiteral("GetFeedsByCarbideMaterial"),
                                                  FeedParameters(carbide, material, family));
        if (rows.isEmpty())
            return std::nullopt;
        const auto minimum = NumberOf(rows.value(0, QStringLiteral("MinimumFeed")));
        const auto maximum = NumberOf(rows.value(0, QStringLiteral("MaximumFeed")));
        // Only the first row is read, and a row with either bound missing gives no range rather
        // than half of one.
        if (!minimum || !maximum)
            return std::nullopt;
        return Range{*minimum, *maximum};
    } catch (const CatalogueError&) {
        return std::nullopt;
    }
}

std::optional<double> JobFeedCatalogue::FeedPercentage(const QString& carbide, const QString& material,
                                                       const QString& family)
{
    CatalogueConnection* db = Job().CatalogueDatabase;
    if (!db)
        return std::nullopt;
    try {
        const QueryRows rows =
            db->RunStoredQuery(QStringLiteral("GetFeedPercentage"), FeedParameters(carbide, material, family));
        if (rows.isEmpty())
            return std::nullopt;
        return NumberOf(rows.value(0, QStringLiteral("FeedPercentage")));
    } catch (const CatalogueError&) {
        return std::nullopt;
    }
}

QString JobFeedCatalogue::LeType(const QString& insert)
{
    return LookupInsertLeType(insert);
}

QString JobFeedCatalogue::HolderFamily(const QString& holder)
{
    try {
        // A lookup error is treated as an unlisted tool, which sends GetFeedRange on to the
        // general rows.
        return LookupHolderFamily(holder);
    } catch (const CatalogueError&) {
        return QString();
    }
}

std::optional<IFeedCatalogue::Range> JobFeedCatalogue::CutterFeeds(const QString& carbide, const QString& material,
                                                                    const QString& family, double d2)
{
    CatalogueConnection* db = Job().CatalogueDatabase;
    if (!db || !std::isfinite(d2))
        return std::nullopt;
    try {
        QueryParameters parameters = FeedParameters(carbide, material, family);
        parameters.append({QStringLiteral("Set D2"), d2});
        const QueryRows rows = db->RunStoredQuery(QStringLiteral("GetCutterFeedsByDiameter"), parameters);
        if (rows.isEmpty())
            return std::nullopt;
        const auto minimum = NumberOf(rows.value(0, QStringLiteral("MinimumFeed")));
        const auto maximum = NumberOf(rows.value(0, QStringLiteral("MaximumFeed")));
        if (!minimum || !maximum)
            return std::nullopt;
        return Range{*minimum, *maximum};
    } catch (const CatalogueError&) {
        return std::nullopt;
    }
}

std::optional<double> ArcCos(double x)
{
    // The bounds are open because at ±1 the square root is 0 and the quotient divides by zero; NaN
    // fails the test too. Since 2·atan(1) is π/2, x = 0 gives π/2.
    if (!(x > -1.0 && x < 1.0))
        return std::nullopt;
    return std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
}

FeedRuleInput FeedRuleInputFromRecords()
{
    const clsTooling& tooling = ToolingData();
    const clsThread& thread = ThreadData();
    // external is true only for EI exactly "E"; every other code is taken as internal.
    return {tooling.Holder(), tooling.Insert(), tooling.D2(), thread.MajorDia(), thread.MinorDia(),
            thread.EI() == QLatin1String("E")};
}

std::optional<IFeedCatalogue::Range> CalcCoolantToolFeed(const FeedRuleInput& input, const QString& material,
                                                         const QString& carbide, IFeedCatalogue& catalogue)
{
    const double D2 = input.d2;
    const double Do = input.majorDia;
    const double Di = input.minorDia;
    // a counts tenths of a millimetre above 1 mm. D2 = 1 gives a = 0 and t = 0.0013; D2 = 10 gives
    // a = 90 and t ≈ 0.0013 · 2.643 ≈ 0.00344. A D2 below 1, or NaN, ends the rule.
    const double a = (D2 - 1) * 10;
    if (!(a >= 0))
        return std::nullopt;
    const double t = 0.0013 * std::pow(2.71828182845905, 0.0108 * a);
    const double R = Do / 2;
    const double r = Di / 2;
    const double rt = D2 / 2;
    if (rt == 0 || r == 0 || R == 0)
        return std::nullopt;
    const double A = (R * R - r * r) * kPiSevenDecimals;
    const double d = R - rt;
    if (d == 0)
        return std::nullopt;  // the tool as large as the thread: no triangle
    // This is the law of cosines in the triangle with sides d, rt and r. Example: Do 20, Di 16 and
    // D2 10 give R 10, r 8, rt 5 and d 5, so c = (25 + 25 − 64) / 50 = −0.28 and theta ≈ 1.855
    // rad.
    const double c = (d * d + rt * rt - r * r) / (d * 2 * rt);
    const std::optional<double> theta = ArcCos(c);
    if (!theta)
        return std::nullopt;
    // theta is turned into degrees before the subtraction. In the example, 106.26° gives beta ≈
    // 73.74°, and then L = 5 · 2π · 73.74 / 360 ≈ 6.44 mm.
    const double beta = 180 - *theta * 360 / kTwoPiSevenDecimals;
    const double L = rt * 2 * kPiSevenDecimals * beta / 360;
    const double h = L * t;
    if (A == 0)
        return std::nullopt;
    // In the example, h ≈ 6.44 · 0.00344 ≈ 0.0221, A = 36π ≈ 113.1, and F ≈ 10 · 2π · 0.0221 /
    // 113.1 ≈ 0.0123 mm per tooth before the percentage is applied.
    const double F = R * kTwoPiSevenDecimals * h / A;
    // The percentage is always asked for family "WP", whatever the holder's own family code is.
    const std::optional<double> p = catalogue.FeedPercentage(carbide, material, QStringLiteral("WP"));
    if (!p)
        return std::nullopt;
    const double Fp = F * *p / 100;
    if (!std::isfinite(Fp))
        return std::nullopt;
    const QString leType = catalogue.LeType(input.insert);
    // A 2.0D insert spans Fp to 1.5 Fp. A 1.5D insert is first raised by 1.3 and so spans 1.3 Fp
    // to 1.95 Fp.
    if (leType == QStringLiteral("2.0D"))
        return IFeedCatalogue::Range{Fp, Fp * 1.5};
    if (leType == QStringLiteral("1.5D"))
        return IFeedCatalogue::Range{Fp * 1.3, Fp * 1.3 * 1.5};
    return std::nullopt;  // another or an unknown cutting-length type: the catalogue range serves
}

void GetFeedRange(const FeedRuleInput& input, const QString& material, const QString& carbide, double& minimum,
                  double& maximum, IFeedCatalogue& catalogue)
{
    // A holder shorter than three characters gives a shorter prefix. The contains test matches
    // "WP" at either of the prefix's first two positions.
    const QString prefix = input.holder.left(3).toUpper();
    // The rule measures the arc a tool inside the thread engages; a cutter outside an external
    // thread engages another arc (a 16 mm cutter on a 16.5 mm thread would be fed 0.6 mm a tooth),
    // so an external thread takes the cutter's rows below.
    if (prefix.contains(QStringLiteral("WP")) && !input.external) {
        if (const auto range = CalcCoolantToolFeed(input, material, carbide, catalogue)) {
            minimum = range->minimum;
            maximum = range->maximum;
            return;
        }
    }
    // A solid-carbide cutter's teeth break long before an insert's: its family's rows follow its
    // diameter. The indexable families have no rows of their own and keep the rows below.
    const QString family = catalogue.HolderFamily(input.holder);
    if (!family.isEmpty()) {
        auto range = catalogue.CutterFeeds(carbide, material, family, input.d2);
        // The retry with "*" is skipped when the grade is already "*", so the same query never
        // runs twice.
        if (!range && carbide != QStringLiteral("*"))
            range = catalogue.CutterFeeds(QStringLiteral("*"), material, family, input.d2);
        if (range) {
            minimum = range->minimum;
            maximum = range->maximum;
            return;
        }
    }
    const bool familyCarbide = prefix == QStringLiteral("VX3") || prefix == QStringLiteral("VX1")
        || prefix == QStringLiteral("WP");
    // The grade is kept only for NQX, NQB and the listed carbide prefixes; every other grade asks
    // the "*" rows. Only VX1 and VX3 ask rows of their own family.
    const QString carbideValue =
        (carbide == QStringLiteral("NQX") || carbide == QStringLiteral("NQB") || familyCarbide) ? carbide
                                                                                              : QStringLiteral("*");
    const QString familyValue =
        (prefix == QStringLiteral("VX1") || prefix == QStringLiteral("VX3")) ? prefix : QStringLiteral("*");
    // When this last query also gives nothing, minimum and maximum keep the caller's values.
    if (const auto range = catalogue.Feeds(carbideValue, material, familyValue)) {
        minimum = range->minimum;
        maximum = range->maximum;
    }
}

void GetFeedRange(const QString& material, const QString& carbide, double& minimum, double& maximum)
{
    // The records are read at each call, so the tooling and thread records must already hold the
    // chosen tool and thread.
    JobFeedCatalogue catalogue;
    GetFeedRange(FeedRuleInputFromRecords(), material, carbide, minimum, maximum, catalogue);
}

} // namespace zq
