/*
 * The operation step's rules, kept in m_state as the page's box texts. LoadCuttingSpeeds builds
 * the query for the tool code and loads the grid, and ChooseSpeedsRow fills carbide, speed,
 * recommended feed, retraction and spindle speed from the chosen row. Each box setter normalises
 * its text, writes a nonzero number into the operation record and drops a generated program
 * through m_reset, which may be null. EnterPage chooses the row first and only then writes the
 * feed and retraction boxes from the record. CheckLeave checks the boxes in a fixed order and, for
 * Finish, writes their numbers back into the records.
 */
#include "ui/wizard/logic/OperationRules.h"

#include "core/ILanguageManager.h"
#include "core/SummarySink.h"
#include "core/JobState.h"
#include "core/NumberText.h"
#include "core/ProgramConstants.h"
#include "core/VbNumbers.h"
#include "model/RetractionHeight.h"
#include "model/ValueRefused.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/wizard/logic/FeedRecommendation.h"
#include "ui/wizard/logic/ProgramReset.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace zq {

namespace {

// Divides a typed inch speed into metres: 328.0839895 typed gives a stored cutting speed of 100.
constexpr double kFeetPerMetre = 3.280839895;
// The recommended retraction in millimetres; ShowRecommendedFeed divides it by kMmPerInch for inch
// units.
constexpr double kDefaultRetractionMM = 200;

// Read from the job on every call, so a change of units counts from the next call on.
bool Metric()
{
    return Job().MeasurementUnits == kMetric;
}

// A box's number; text that is not a number counts as 0.
double BoxNumber(const QString& text)
{
    // Blanks are trimmed first; unreadable, infinite or NaN text all give 0, so callers treat such
    // text like an empty box.
    double v = 0.0;
    if (!TryParseLocaleNumber(text.trimmed(), &v) || !std::isfinite(v))
        v = 0.0;
    return v;
}

bool IsLoneSeparator(const QString& text)
{
    // "." always counts, whatever the locale's separator; the locale's separator counts too when
    // it is not empty.
    return text == QStringLiteral(".") || (!GetDecimalSeparator().isEmpty() && text == GetDecimalSeparator());
}

} // namespace

SpeedsQuery SpeedsQueryFor(const QString& toolCode, const QString& measurementUnits, const QString& material,
                           const QString& holder)
{
    const bool metric = measurementUnits == kMetric;
    const QString base = metric ? QStringLiteral("Get Cutting Speeds Metric") : QStringLiteral("Get Cutting Speeds Inch");
    const QString materialParameter =
        metric ? QStringLiteral("Set Workpiece Material") : QStringLiteral("Set Workpiece Material US");
    SpeedsQuery query;
    query.parameters = {{materialParameter, material}};
    // Only the first letter picks the query. "Default" also starts with D but gets the base query
    // with no suffix and no holder parameter.
    const QString first = toolCode.left(1);
    if (first == QStringLiteral("S")) {
        query.name = base + QStringLiteral("-Solid");
    } else if (first == QStringLiteral("H")) {
        query.name = base + QStringLiteral("-Helical");
    } else if (first == QStringLiteral("D") && toolCode != QStringLiteral("Default")) {
        query.name = base + QStringLiteral("-VX3VX1");
        // Only this case adds a second parameter: the holder code's first three letters, so holder
        // "ABCDE" gives holdFamily "ABC".
        query.parameters.append({QStringLiteral("holdFamily"), holder.left(3)});
    } else {
        query.name = base;
    }
    return query;
}

QString RecommendedFeedLabel(double minimum, double maximum, const QString& unit)
{
    const QString crlf = QStringLiteral("\r\n");
    // With minimum 0.05 the second line ends in "0.0500"; both numbers always show four decimals,
    // whatever the unit.
    return GetText(1153) + unit + QStringLiteral(":") + crlf + GetText(1004) + FormatNumber(minimum, u"0.0000")
        + crlf + GetText(1003) + FormatNumber(maximum, u"0.0000") + crlf;
}

bool ValidateEntranceFeed(const QString& text)
{
    int refusal = 0;
    double v = 0.0;
    // Checked in this order, so an empty box gives 1223 before any parse. A box reading 0 also
    // gives 1223, and exactly 100 passes.
    if (text.isEmpty())
        refusal = 1223;
    else if (!TryParseLocaleNumber(text, &v) || !std::isfinite(v))
        refusal = 1116;
    else if (v == 0)
        refusal = 1223;
    else if (v < 0)
        refusal = 1224;
    else if (v > 100)
        refusal = 1225;
    if (refusal == 0)
        return true;
    ShowWarning(GetText(refusal));
    return false;
}

MinutesSeconds SplitCuttingTime(double minutes)
{
    // Out-of-range input gives 0 minutes and 0 seconds. The 1e15 bound keeps minutes times 60 well
    // inside the qint64 range before the casts.
    if (!std::isfinite(minutes) || std::fabs(minutes) > 1e15)
        return {};
    MinutesSeconds result;
    result.minutes = static_cast<qint64>(Fix(minutes));
    // The seconds are the whole seconds left after the whole minutes: 2.5 minutes gives 2 minutes
    // and floor(150 - 120) = 30 seconds.
    result.seconds = static_cast<qint64>(std::floor(minutes * 60 - static_cast<double>(result.minutes) * 60));
    return result;
}

void OperationRules::EnterPage(const QString& toolCode, const QString& toolingNotice)
{
    // Runs first because choosing a row writes the recommended feed and retraction. The lines
    // below then write those boxes from the operation record.
    LoadCuttingSpeeds(toolCode);
    const clsOperation& operation = OperationData();
    if (Metric()) {
        m_state.speedCaption = GetText(1066);
        m_state.feedFrameCaption = GetText(1091);
        m_state.retractionFrameCaption = GetText(1157);
        SetFeedText(FormatNumber(operation.F_FeedPerTooth(), u"###0.###"));
    } else {
        m_state.speedCaption = GetText(1067);
        m_state.feedFrameCaption = GetText(1090);
        m_state.retractionFrameCaption = GetText(1156);
        SetFeedText(FormatNumber(operation.F_FeedPerTooth() / kMmPerInch, u"0.0000"));
    }
    SetRetractionText(FormatNumber(operation.Zr_ZAxisRetraction(), u"###0.##"));
    SetDefaultEntranceFeed();
    // Without a reset hook the finish caption is left as it is.
    if (m_reset)
        m_reset->ShowFinishCaption();
    m_state.noticeVisible = Job().FinePitchNotice;
    // The notice text is cleared whenever the job has no fine-pitch notice, so an old notice never
    // shows.
    m_state.noticeText = Job().FinePitchNotice ? toolingNotice : QString();
}

OperationRules::Basis OperationRules::CurrentBasis() const
{
    const clsTooling& tooling = ToolingData();
    const clsThread& thread = ThreadData();
    const JobState& job = Job();
    // Every field takes part in Basis's defaulted ==, so any change to tool, material, thread or
    // units stops RestoreTyped.
    Basis b;
    b.holder = tooling.Holder();
    b.insert = tooling.Insert();
    b.d2 = tooling.D2();
    b.flutes = tooling.NumberOfInserts();
    b.material = m_material;
    b.side = thread.EI();
    b.hand = thread.RL();
    b.standard = thread.Standard();
    b.pitch = thread.pitch();
    b.pitchUnit = thread.PitchUM();
    b.size = thread.NTS();
    b.majorDia = thread.MajorDia();
    b.minorDia = thread.MinorDia();
    b.length = thread.Length();
    b.taper = thread.Taper();
    b.taperValue = job.TaperValue;
    b.measurementUnits = job.MeasurementUnits;
    b.toolingUnits = job.ToolingUnits;
    return b;
}

OperationRules::Kept OperationRules::Keep() const
{
    return Kept{m_state, CurrentBasis()};
}

bool OperationRules::RestoreTyped(const Kept& kept)
{
    // A feed settled for one tool is no feed for another, even where both list the same speeds.
    if (!(kept.basis == CurrentBasis()))
        return false;
    const State& typed = kept.state;
    // Both the column list and the row data must match exactly; a grid with even one other value
    // keeps the entry's own choices.
    if (m_state.speeds.fields() != typed.speeds.fields() || m_state.speeds.rowsList() != typed.speeds.rowsList())
        return false;
    // The row is chosen before the typed boxes are written back, because ChooseSpeedsRow
    // overwrites speed, feed and retraction with its own values.
    if (typed.currentRow != m_state.currentRow)
        ChooseSpeedsRow(typed.currentRow);
    if (typed.speedText != m_state.speedText)
        SetSpeedText(typed.speedText);
    SetFeedText(typed.feedText);
    SetRetractionText(typed.retractionText);
    SetEntranceFeedText(typed.entranceFeedText);
    return true;
}

void OperationRules::LoadCuttingSpeeds(const QString& toolCode)
{
    const QString first = toolCode.left(1);
    // Solid tools start on the grid's first row, all other tools on its last row.
    const bool solid = first == QStringLiteral("S") || first == QStringLiteral("H")
        || (first == QStringLiteral("D") && toolCode != QStringLiteral("Default"));
    const SpeedsQuery query = SpeedsQueryFor(toolCode, Job().MeasurementUnits, m_material, ToolingData().Holder());
    QueryRows rows;
    if (CatalogueConnection* db = Job().CatalogueDatabase) {
        try {
            rows = db->RunStoredQuery(query.name, query.parameters);
        } catch (const CatalogueError&) {
            // A query error leaves the grid empty, and a job with no catalogue does the same.
            rows = QueryRows();  // an empty grid; the entry goes on
        }
    }
    // For an empty grid the last row is -1, and LoadSpeeds turns any row of an empty grid into -1.
    LoadSpeeds(rows, solid ? 0 : static_cast<int>(rows.size()) - 1);
}

void OperationRules::LoadSpeeds(const QueryRows& rows, int row)
{
    m_state.speeds = rows;
    // A row outside the grid is clamped to its nearest end, so 7 in a 3-row grid chooses row 2.
    m_state.currentRow = rows.isEmpty() ? -1 : std::clamp(row, 0, static_cast<int>(rows.size()) - 1);
    ChooseSpeedsRow(m_state.currentRow);
}

void OperationRules::ChooseSpeedsRow(int row)
{
    // A -1 or out-of-range row changes nothing, not even the boxes, so ShowRecommendedFeed never
    // reads a row that does not exist.
    if (row < 0 || row >= m_state.speeds.size())
        return;
    m_state.currentRow = row;
    const QVariantList& cells = m_state.speeds.row(row);
    SetCarbideText(cells.value(0).toString());
    // The speed cell is rounded half to even and clamped to the qint16 range before the cast, so
    // "2.5" shows 2 and "40000" shows 32767.
    const double speed = RoundHalfEven(BoxNumber(cells.value(1).toString()));
    const double speed16 = std::clamp(speed, double(std::numeric_limits<qint16>::min()),
                                      double(std::numeric_limits<qint16>::max()));
    SetSpeedText(QString::number(static_cast<qint16>(speed16)));
    ShowRecommendedFeed();
    ShowSpindleSpeed();
    InvalidateProgram(m_reset);
}

void OperationRules::ShowRecommendedFeed()
{
    const QString material = m_material.trimmed();
    const QString carbide = m_state.speeds.row(m_state.currentRow).value(0).toString().trimmed();
    double minimum = 0;
    double maximum = 0;
    // Looks up the feed range for the trimmed material and carbide. The minimum becomes the feed
    // box, the default retraction becomes the retraction box, and both are converted to inches for
    // inch units.
    GetFeedRange(material, carbide, minimum, maximum);
    double retraction = kDefaultRetractionMM;
    QString unit = GetText(1291);
    if (!Metric()) {
        minimum /= kMmPerInch;
        maximum /= kMmPerInch;
        retraction /= kMmPerInch;
        unit = GetText(1292);
    }
    SetFeedText(FormatNumber(minimum, u"0.0000"));
    SetRetractionText(FormatNumber(retraction, u"####"));
    m_state.feedUnitText = unit;
    m_state.feedLabel = RecommendedFeedLabel(minimum, maximum, unit);
}

void OperationRules::ShowSpindleSpeed()
{
    double n = 0.0;
    try {
        // A speed the operation record refuses counts as 0 rather than stopping the page.
        n = OperationData().N_SpindleSpeed();
    } catch (const ValueRefused&) {
        n = 0.0;
    }
    // The page shows the speed the program writes: the whole number below N, except for an
    // external cylindrical thread, whose program writes N rounded.
    const clsThread& thread = ThreadData();
    const bool rounded = thread.EI() == QStringLiteral("E") && !thread.Taper();
    // Written as the summary writes its whole number, so that both show the same figure however
    // large it is (from 1E+15 on in the exponent form).
    const double whole = rounded ? Val(FormatNumber(n, u"0", u".")) : Int(n);
    m_state.rpmText = NumberText(whole);
}

void OperationRules::SetCarbideText(const QString& text)
{
    m_state.carbideText = text;
    ToolingData().SetCarbide(text);
    // Before any program is generated, a carbide change only updates the tooling record.
    if (Job().ProgramGenerated)
        KillOperation(m_reset);  // the Next caption is not touched
}

void OperationRules::SetSpeedText(const QString& text)
{
    m_state.speedText = text;
    if (text.isEmpty()) {
        m_state.rpmText.clear();
        // No speed: no spindle speed line from the one before (a program made keeps its lines).
        if (!Job().ProgramGenerated)
            ClearResultLines();
        return;
    }
    // A box holding only "." or "-" counts as an empty box.
    if (text == QStringLiteral(".") || text == QStringLiteral("-")) {
        SetSpeedText(QString());
        return;
    }
    const double v = BoxNumber(text);
    // A speed of 0 or unreadable text leaves the stored cutting speed unchanged. Inch boxes hold
    // feet per minute and are stored as metres.
    if (v != 0)
        OperationData().SetV_CuttingSpeed(Metric() ? v : v / kFeetPerMetre);
    InvalidateGeneratedProgram(m_reset);
    // A box that holds no speed ("0", a letter) shows no spindle speed: none would be used.
    if (v > 0) {
        ShowSpindleSpeed();
    } else {
        m_state.rpmText.clear();
        ClearResultLines();
    }
}

template <typename Store>
void OperationRules::StoreValueBox(QString& boxText, const QString& text, Store store)
{
    boxText = NormalizeNumericText(text);
    // Returns before the program is invalidated, so typing just a separator keeps a generated
    // program.
    if (IsLoneSeparator(boxText))
        return;
    const double v = BoxNumber(boxText);  // unreadable text counts as 0 and stores nothing
    // An empty box still drops a generated program on the line below, even though it stores no
    // number.
    if (!boxText.isEmpty() && v != 0)
        store(v);
    InvalidateGeneratedProgram(m_reset);
}

void OperationRules::SetFeedText(const QString& text)
{
    StoreValueBox(m_state.feedText, text, [](double v) { OperationData().SetF_FeedPerTooth(v); });
}

void OperationRules::SetRetractionText(const QString& text)
{
    StoreValueBox(m_state.retractionText, text, [](double v) { OperationData().SetZr_ZAxisRetraction(v); });
}

void OperationRules::SetEntranceFeedText(const QString& text)
{
    StoreValueBox(m_state.entranceFeedText, text, [](double v) { OperationData().SetApproach(v); });
    StoreEntranceFeedPercent();
}

void OperationRules::StoreEntranceFeedPercent() const
{
    // The cutting time's entry feed is the box as it reads; a box it cannot read gives no number.
    double percent = 0.0;
    // An unreadable box stores NaN, not 0, so the cutting time gets no number rather than a zero
    // entry feed.
    if (!TryParseLocaleNumber(m_state.entranceFeedText, &percent))
        percent = std::numeric_limits<double>::quiet_NaN();
    OperationData().SetEntranceFeedPercent(percent);
}

namespace {

// The number of a value box when it is one above 0.
std::optional<double> PositiveNumber(const QString& text)
{
    double v = 0.0;
    // Zero, negative, infinite and unreadable texts all give nullopt.
    if (!TryParseLocaleNumber(text.trimmed(), &v) || !std::isfinite(v) || v <= 0)
        return std::nullopt;
    return v;
}

void ShowFieldProblem(int fieldTextId)
{
    ShowWarning(GetText(1185) + QStringLiteral("\n") + GetText(fieldTextId) + QStringLiteral("\n") + GetText(1143));
}

} // namespace

OperationBox OperationRules::CheckLeave(int direction, bool finishCaption)
{
    // The entry feed is checked for every direction and before the finish-caption test, so Back is
    // refused on a bad entry feed too.
    if (!ValidateEntranceFeed(m_state.entranceFeedText))
        return OperationBox::EntranceFeed;
    StoreEntranceFeedPercent();
    if (!finishCaption)
        return OperationBox::None;
    const std::optional<double> feed = PositiveNumber(m_state.feedText);
    if (!feed) {
        ShowWarning(GetText(1226));
        // The refused feed box is reset to 0.1 through SetFeedText, so the record stores 0.1 as
        // well.
        SetFeedText(NumberText(0.1));
        return OperationBox::Feed;
    }
    // Back stops after the feed; only Finish checks the speed and the retraction.
    if (direction < 0)
        return OperationBox::None;
    // A typed speed obeys the arrows' range.
    const std::optional<double> speed = PositiveNumber(m_state.speedText);
    if (!speed || *speed > kSpeedSpinner.maximum) {
        ShowFieldProblem(1261);
        return OperationBox::Speed;
    }
    // A typed retraction too: a rapid move past the arrows' top is no retraction a machine makes,
    // and neither is one so small that the program writes it as zero.
    const std::optional<double> retraction = PositiveNumber(m_state.retractionText);
    if (!retraction || *retraction > kRetractionSpinner.maximum
        || !RetractionWrittenAboveZero(*retraction, !Metric(), ThreadData().Taper())) {
        ShowFieldProblem(1264);
        return OperationBox::Retraction;
    }
    // The program is made from these numbers, whatever an earlier box text left in the records.
    clsOperation& operation = OperationData();
    operation.SetV_CuttingSpeed(Metric() ? *speed : *speed / kFeetPerMetre);
    operation.SetF_FeedPerTooth(*feed);
    operation.SetZr_ZAxisRetraction(*retraction);
    double entranceFeed = 0.0;
    // An unreadable entry feed leaves the stored approach unchanged; ValidateEntranceFeed has
    // already refused empty, zero and out-of-range values above.
    if (TryParseLocaleNumber(m_state.entranceFeedText, &entranceFeed))
        operation.SetApproach(entranceFeed);
    ShowSpindleSpeed();
    return OperationBox::None;
}

void OperationRules::StepFeed(int spinnerValue)
{
    if (spinnerValue == 0)
        return;
    const bool metric = Metric();
    // One spinner unit is 0.01 mm in metric units and 0.001 inch in inch units. The sum is done in
    // float.
    const float step = static_cast<float>(metric ? spinnerValue / 100.0 : spinnerValue / 1000.0);
    // An empty or unreadable box steps from 0 and is then held within the limits.
    const float current = static_cast<float>(BoxNumber(m_state.feedText));
    float next = current + step;
    QString text;
    if (metric) {
        // Metric feeds are held between 0.005 and 0.3. A box reading 0.295 pressed up gives 0.305,
        // capped to 0.3 and shown as "0.30".
        if (next > 0.3)
            next = 0.3f;
        if (next < 0.005)
            next = 0.005f;
        text = FormatNumber(static_cast<double>(next), u"#0.00#");
    } else {
        if (next > 0.012)
            next = 0.012f;
        if (next < 0.0002)
            next = 0.0002f;
        text = FormatNumber(static_cast<double>(next), u"#0.0000");
    }
    SetFeedText(text);
}

void OperationRules::StepSpeed(int steps)
{
    // The box's number is rounded and clamped before stepping, so "9999.6" becomes 10000 and a
    // further step up stays at 10000. Unreadable text steps from 0.
    const double from = std::clamp(RoundHalfEven(BoxNumber(m_state.speedText)), double(kSpeedSpinner.minimum),
                                   double(kSpeedSpinner.maximum));
    const double to = std::clamp(from + steps * kSpeedSpinner.step, double(kSpeedSpinner.minimum),
                                 double(kSpeedSpinner.maximum));
    SetSpeedText(QString::number(static_cast<int>(to)));
}

void OperationRules::StepRetraction(int steps)
{
    // Works like StepSpeed but within the retraction spinner's range.
    const double from = std::clamp(RoundHalfEven(BoxNumber(m_state.retractionText)),
                                   double(kRetractionSpinner.minimum), double(kRetractionSpinner.maximum));
    const double to = std::clamp(from + steps * kRetractionSpinner.step, double(kRetractionSpinner.minimum),
                                 double(kRetractionSpinner.maximum));
    SetRetractionText(QString::number(static_cast<int>(to)));
}

} // namespace zq
