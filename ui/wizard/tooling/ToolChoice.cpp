/*
 * Turns the chosen tool-grid row into tooling-record values and a ToolChoiceView for the tooling
 * page. Choose sends the special row to ChooseSpecialRow, which zeroes D2 and Le, derives L1 from
 * the thread and takes the flute count from the manual box. For a catalogue row it runs one stored
 * query chosen by family and copies D2, L1, Le and the insert count from the first row. It then
 * picks pictures by tool family and insert family, and notices by thread and codes. Both paths
 * write the preset path type into the job state, and a WRV row also stores the plug insert code
 * that the page reads back.
 */
#include "ui/wizard/tooling/ToolChoice.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/VbNumbers.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/wizard/tooling/ToolGrid.h"
#include "ui/wizard/tooling/ToolLookups.h"

#include <cmath>
#include <limits>

namespace zq {

namespace {

// Reads only the first row; a missing field, a null value or text that is not a number gives
// nullopt, so the caller leaves the record's value unchanged.
std::optional<double> FieldNumber(const QueryRows& rows, const QString& field)
{
    if (rows.isEmpty() || rows.fieldIndex(field) < 0)
        return std::nullopt;
    const QVariant value = rows.value(0, field);
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (value.isNull() || !ok)
        return std::nullopt;
    return number;
}

QString FieldText(const QueryRows& rows, const QString& field)
{
    if (rows.isEmpty() || rows.fieldIndex(field) < 0)
        return QString();
    const QVariant value = rows.value(0, field);
    return value.isNull() ? QString() : value.toString();
}

} // namespace

// Trims the text, parses it in the local number format, rounds half to even, checks the qint16
// range, then raises anything below 1 to 1. For example, "2.5" gives 2, "3.5" gives 4, "0" and
// "-7" give 1, and "40000" gives nullopt because the range check comes before the raise.
std::optional<qint16> FluteCount(const QString& text)
{
    double number = 0.0;
    if (!TryParseLocaleNumber(text.trimmed(), &number) || !std::isfinite(number))
        return std::nullopt;
    const double whole = RoundHalfEven(number);
    if (whole > std::numeric_limits<qint16>::max() || whole < std::numeric_limits<qint16>::min())
        return std::nullopt;
    return static_cast<qint16>(whole < 1 ? 1 : whole);
}

ToolChoiceView ToolChoice::Choose(const ToolRowCells& row, const QString& flutesBox)
{
    // The special row carries kSpecialToolRow in its holder cell, column 1, as FormatToolsGrid and
    // SpecialOnlyGrid build it.
    if (row.holder == kSpecialToolRow)
        return ChooseSpecialRow(flutesBox);

    clsThread& thread = ThreadData();
    clsTooling& tooling = ToolingData();
    JobState& job = Job();
    ToolChoiceView view;
    // Interrupted is the preset unless a family branch below sets kPathContinues.
    view.pathType = kPathInterrupted;
    view.familyLabel = GetFamilyDisplayName(row.family);

    // The tool's data; a query that fails counts as no row.
    QueryRows data;
    // The ZQO family has its own stored query; both queries take the insert and holder ordering
    // codes as parameters.
    try {
        const QString query = row.family == QLatin1String("ZQO") ? QStringLiteral("Get Tooling Data - ZQO")
                                                                  : QStringLiteral("Get Tooling Data - Other");
        data = m_catalogue.RunStoredQuery(query, {{QStringLiteral("Set Insert Ordering Code"), row.insert},
                                                  {QStringLiteral("Set Holder Ordering Code"), row.holder}});
    } catch (const CatalogueError&) {
        data = QueryRows();
    }
    // An empty answer, including one from a caught CatalogueError, leaves D2, L1, Le and both
    // insert counts as they were, while the holder and insert codes below are still written.
    if (!data.isEmpty()) {
        if (const auto v = FieldNumber(data, QStringLiteral("D2")))
            tooling.SetD2(*v);
        if (const auto v = FieldNumber(data, QStringLiteral("L1")))
            tooling.SetL1(*v);
        if (const auto v = FieldNumber(data, QStringLiteral("Le")))
            tooling.SetLe(*v);
        // The catalogue's Inserts value sets both the insert count and the effective count.
        const std::optional<qint16> inserts = FluteCount(FieldText(data, QStringLiteral("Inserts")));
        if (inserts) {
            tooling.SetNumberOfInserts(*inserts);
            tooling.SetEffectiveInserts(*inserts);
        }
    }
    tooling.SetHolder(row.holder);
    tooling.SetInsert(row.insert);
    // With no data these three texts are empty, so mini is false and the insert family takes the
    // empty branch below.
    const QString sizeCode = FieldText(data, QStringLiteral("IC"));
    const QString toolStandard = FieldText(data, QStringLiteral("Standard"));
    const QString insertFamily = FieldText(data, QStringLiteral("IFamily"));
    const bool mini = sizeCode == QLatin1String("6.0mm");

    // Holder picture and path preset by the tool family.
    const QString& f = row.family;
    if (f == QLatin1String("Standard") || f == QLatin1String("Coarse Pitch")) {
        view.holderPicture = mini ? QStringLiteral("Cutters-Pellax.wmf") : QStringLiteral("Cutters-Standard.wmf");
    } else if (f == QLatin1String("ZQ2") || f == QLatin1String("ZQL") || f == QLatin1String("ZQN") ||
               f == QLatin1String("ZQO") || f == QLatin1String("Shell Mill")) {
        // Example: family "ZQL" gives "Cutters-ZQL.wmf".
        view.holderPicture = QStringLiteral("Cutters-") + f + QStringLiteral(".wmf");
    } else if (f == QLatin1String("Solid")) {
        view.holderPicture = QStringLiteral("Zq_solid.jpg");
    } else if (f == QLatin1String("Helical")) {
        view.holderPicture = QStringLiteral("ZQ_Helical.jpg");
    } else if (f == QLatin1String("VX3")) {
        view.holderPicture = QStringLiteral("vx3.jpg");
        view.pathType = kPathInterrupted;
    } else if (f == QLatin1String("VX1")) {
        view.holderPicture = QStringLiteral("vx1.jpg");
        view.pathType = kPathContinues;
    } else if (f == QLatin1String("WRV")) {
        // A WRV holder's picture comes from the catalogue and its plug insert code is kept for
        // plugInsertCode(); the insert picture follows the taper. A family matching no branch
        // leaves holderPicture empty, which clears the image.
        view.holderPicture = LookupPictureByHolder(m_catalogue, row.holder);
        m_plugInsertCode = GetPlugInsertCode(row.holder);
        view.insertPicture = thread.Taper() ? QStringLiteral("WRVinsCon.jpg") : QStringLiteral("WRVinsPar.jpg");
        view.insertBorder = true;
        view.insertLeftTwips = 6000;
        view.pathType = kPathContinues;
    } else if (f == QLatin1String("WPK")) {
        view.holderPicture = QStringLiteral("WPK.jpg");
        view.pathType = kPathContinues;
    } else if (f == QLatin1String("WPT")) {
        view.holderPicture = QStringLiteral("WPT.jpg");
        view.pathType = kPathContinues;
    } else if (f == QLatin1String("WP")) {
        view.holderPicture = IsConicalStandard(toolStandard) ? QStringLiteral("WPConic.jpg") : QStringLiteral("WP.jpg");
    }

    // Insert picture and image borders by the insert family.
    const QString& i = insertFamily;
    // For these three insert families the 6.0mm size is tested first, then ACME or TR, then a
    // conical standard; anything else gets the plain picture.
    if (i == QLatin1String("Standard") || i == QLatin1String("Coarse Pitch") || i == QLatin1String("ZQ2")) {
        if (mini)
            view.insertPicture = QStringLiteral("Insert Standard Mini.wmf");
        else if (toolStandard == QLatin1String("ACME") || toolStandard == QLatin1String("TR"))
            view.insertPicture = QStringLiteral("Insert Standard Square.wmf");
        else if (IsConicalStandard(toolStandard))
            view.insertPicture = QStringLiteral("Insert Conical.JPG");
        else
            view.insertPicture = QStringLiteral("Insert Standard.wmf");
        view.holderBorder = view.insertBorder = true;
    } else if (i == QLatin1String("YLB")) {
        view.insertPicture = mini ? QStringLiteral("Insert YLB.wmf") : QStringLiteral("Insert Standard Mini.wmf");
        view.holderBorder = view.insertBorder = true;
    } else if (i == QLatin1String("Solid") || i == QLatin1String("Helical") || i == QLatin1String("VX3") ||
               i == QLatin1String("VX1") || i == QLatin1String("WP") || i == QLatin1String("WPK") ||
               i == QLatin1String("WPT")) {
        // Single-piece families show no separate insert image, only a bordered holder.
        view.insertPicture.clear();
        view.holderBorder = true;
        view.insertBorder = false;
        view.showInsertImage = false;
    } else if (i.isEmpty()) {
        // An empty insert family clears the picture and both borders. An unknown non-empty family
        // keeps whatever picture and borders were set above.
        view.insertPicture.clear();
        view.holderBorder = view.insertBorder = false;
    }

    // Notices.
    job.FinePitchNotice = false;
    const bool conical = thread.Taper();
    // For solid and helical inserts only the conical notice applies; the shell mill, fine-pitch,
    // left-hand and WRV checks are skipped.
    if (i == QLatin1String("Solid") || i == QLatin1String("Helical")) {
        if (conical) {
            view.comment0 = GetText(1184);
            view.timerOn = true;
        }
    } else {
        if (f == QLatin1String("Shell Mill")) {
            view.comment0 = GetText(job.MeasurementUnits == kMetric ? 1121 : 1120);
        } else if (conical) {
            view.comment0 = GetText(1184);
            view.timerOn = true;
        }
        // comment1 can be assigned up to three times, and the last matching check wins: a conical
        // thread with an LH holder replaces the fine-pitch text, and the WRV diameter check
        // replaces either.
        if (row.insert.endsWith(u'F')) {
            view.comment1 = GetText(1205) + QStringLiteral("\r\n") + GetText(1095);
            job.FinePitchNotice = true;
        }
        if (conical && row.holder.endsWith(QLatin1String("LH"))) {
            view.comment1 = GetText(1198) + GetText(1232);
            view.timerOn = true;
        }
        // The ratio uses D2 as the record holds it now, and a MinorDia of 0 skips the test before
        // dividing. Example: D2 8 over minor diameter 10 is 0.8, above 0.7, so the notice shows.
        if (f == QLatin1String("WRV") && thread.MinorDia() != 0 && tooling.D2() / thread.MinorDia() > 0.7)
            view.comment1 = GetText(1062);
    }

    // A shank diameter is stored only when the lookup finds one; otherwise the record keeps its
    // earlier value.
    if (const std::optional<double> shank = LookupShankDiameter(m_catalogue, row.holder))
        tooling.SetShankDiameter(*shank);
    // The grid's count wins over the catalogue's.
    if (const std::optional<qint16> flutes = FluteCount(row.flutes))
        tooling.SetNumberOfInserts(*flutes);
    // The grid's flutes above replace only NumberOfInserts, so EffectiveInserts keeps the
    // catalogue's count; the path type goes into the job state for the path step.
    job.PathType = view.pathType;
    return view;
}

// Uses no catalogue data: the manual row shows the standard pictures with an insert border and
// presets the interrupted path.
ToolChoiceView ToolChoice::ChooseSpecialRow(const QString& flutesBox)
{
    ToolChoiceView view;
    view.manual = true;
    view.holderPicture = QStringLiteral("Cutters-Standard.wmf");
    view.insertPicture = QStringLiteral("Insert Standard.wmf");
    view.insertBorder = true;
    view.pathType = kPathInterrupted;
    clsTooling& tooling = ToolingData();
    const clsThread& thread = ThreadData();
    tooling.SetD2(0.0);
    // D2 and Le are zeroed for manual entry. In the L1 line below, a 20 mm thread with a 1.5 mm
    // pitch gives 21.5.
    tooling.SetLe(0.0);
    // The reach covers the thread and one pitch, both in millimetres.
    tooling.SetL1(thread.Length() + thread.PitchMM());
    // An unreadable flutes box leaves both insert counts as they were, and "0" sets both to 1.
    if (const std::optional<qint16> flutes = FluteCount(flutesBox)) {
        tooling.SetNumberOfInserts(*flutes);
        tooling.SetEffectiveInserts(*flutes);
    }
    Job().PathType = view.pathType;
    return view;
}

} // namespace zq

