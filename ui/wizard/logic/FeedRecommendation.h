#pragma once
// The recommended feed per tooth (mm) for a material and carbide grade: a catalogue range, or
// for the coolant-through solid tools a geometric rule scaled by the catalogue's percentage and
// the insert's cutting-length type.
#include <QString>

#include <optional>

namespace zq {

// The catalogue answers the rule needs. Each returns nullopt (or "") when the catalogue has none.
class IFeedCatalogue {
public:
    virtual ~IFeedCatalogue() = default;
    struct Range {
        double minimum = 0.0;
        double maximum = 0.0;
    };
    // "GetFeedsByCarbideMaterial": the first row's MinimumFeed and MaximumFeed.
    virtual std::optional<Range> Feeds(const QString& carbide, const QString& material, const QString& family) = 0;
    // "GetFeedPercentage": the first row's FeedPercentage.
    virtual std::optional<double> FeedPercentage(const QString& carbide, const QString& material,
                                                 const QString& family) = 0;
    // The insert's cutting-length type ("1.5D", "2.0D" ...).
    virtual QString LeType(const QString& insert) = 0;
    // The family code of a catalogue holder or solid cutter; "" for a tool the catalogue does not
    // list.
    virtual QString HolderFamily(const QString&) { return QString(); }
    // "GetCutterFeedsByDiameter": the range of a solid-carbide cutter family for its cutting
    // diameter (mm); nullopt when the catalogue holds no row for the family.
    virtual std::optional<Range> CutterFeeds(const QString&, const QString&, const QString&, double)
    {
        return std::nullopt;
    }
};

// The job's catalogue (Job().CatalogueDatabase); a failed query counts as no answer.
class JobFeedCatalogue : public IFeedCatalogue {
public:
    std::optional<Range> Feeds(const QString& carbide, const QString& material, const QString& family) override;
    std::optional<double> FeedPercentage(const QString& carbide, const QString& material,
                                         const QString& family) override;
    QString LeType(const QString& insert) override;
    QString HolderFamily(const QString& holder) override;
    std::optional<Range> CutterFeeds(const QString& carbide, const QString& material, const QString& family,
                                     double d2) override;
};

// The arc cosine in radians as arctan(-x / sqrt(1 - x * x)) + 2 * arctan(1); nullopt unless x is
// strictly between -1 and 1.
std::optional<double> ArcCos(double x);

// The tool and thread the rule reads (millimetres).
struct FeedRuleInput {
    QString holder;
    QString insert;
    double d2 = 0.0;
    double majorDia = 0.0;
    double minorDia = 0.0;
    bool external = false;  // an external thread: the coolant-tool rule's geometry is a tool inside the thread
};
// The records' values.
FeedRuleInput FeedRuleInputFromRecords();

// The coolant-tool rule: the range, or nullopt ("no recommendation") when the rule gives none
// (its caller asks it for internal threads only):
// D2 below 1 mm, a zero diameter, a zero ring area, an arc cosine outside (-1, 1), a zero
// divisor, no feed percentage, or a cutting-length type other than "2.0D" and "1.5D".
std::optional<IFeedCatalogue::Range> CalcCoolantToolFeed(const FeedRuleInput& input, const QString& material,
                                                         const QString& carbide, IFeedCatalogue& catalogue);

// The range for the material and carbide grade; `minimum` and `maximum` keep what the caller put
// in them when nothing is found. A solid-carbide cutter of the catalogue (a family with rows of
// its own: straight and helical flutes, miniature, deep-thread and the coolant-through cutters
// when their rule gives nothing) takes the row of its family for its diameter, asked with the
// grade and then with "*"; every other tool the rows asked by grade and "*" family.
void GetFeedRange(const FeedRuleInput& input, const QString& material, const QString& carbide, double& minimum,
                  double& maximum, IFeedCatalogue& catalogue);
// The same with the records and the job's catalogue.
void GetFeedRange(const QString& material, const QString& carbide, double& minimum, double& maximum);

} // namespace zq
