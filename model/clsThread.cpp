/*
 * Implements the job's single shared thread record: each setter stores its value and rewrites its
 * data-summary line, with lengths converted to summary units. Setting the standard decides the
 * taper flag and which summary lines exist, so it must come before the diameter writes that read
 * that flag. Setting the major diameter or the nominal size recomputes the minor and adjusted
 * major diameters. Conical threads take their diameters and length from a stored catalogue query;
 * cylindrical ones use per-standard formulas on the pitch in millimetres. A combination without a
 * formula leaves the minor diameter at the 9999 mark, which blanks its line.
 */
#include "model/clsThread.h"

#include "core/CatalogueConnection.h"
#include "core/CatalogueText.h"
#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/NumberText.h"
#include "core/ProgramConstants.h"
#include "core/ProgramMessages.h"
#include "core/VbNumbers.h"
#include "model/CuttingData.h"
#include "model/RecordSupport.h"

#include <cmath>

namespace zq {

using record::InSummaryUnits;
using record::Line;

namespace {

// SetStandard compares against this name to show the job's own taper value instead of the
// catalogue text.
const QString& kOtherConical = kOtherConicalStandard;

// Throws CatalogueError when the job has no open catalogue, so the stored query below never runs
// on a null connection.
CatalogueConnection& Catalogue()
{
    CatalogueConnection* db = Job().CatalogueDatabase;
    if (!db)
        throw CatalogueError(Message(Msg::CatalogueNotOpen));
    return *db;
}

// Pi as the thread formulas write it.
constexpr double kPi = kPiSevenDecimals;

// NPS thread depth per side (mm) by threads per inch; 0 when the pitch is not in the table.
// The pitch text is compared with each count written as a number, either decimal separator.
double NpsDepth(const QString& pitchText)
{
    struct Row {
        double tpi;
        double depth;
    };
    // Rows are matched on the thread count written as text. A count of 11.5 matches only after
    // LocalToPeriodDecimal has turned the user's text into period-decimal form.
    static const Row rows[] = {
        {27, 0.654068613}, {18, 1.001854821}, {14, 1.321187995}, {11.5, 1.628604182}, {8, 2.404050691},
    };
    const QString pitch = LocalToPeriodDecimal(pitchText);
    for (const Row& row : rows) {
        if (pitch == NumberText(row.tpi, u"."))
            return row.depth;
    }
    return 0.0;
}

// The legacy fixed number form: a leading blank for a value that is not negative, "." as point.
QString FixedForm(double value)
{
    const QString text = NumberText(value, u".");
    // A negative value keeps its sign in the first column; any other value gets a blank there, so
    // signed and unsigned values line up.
    return value < 0 ? text : QStringLiteral(" ") + text;
}

// A minor-diameter mark for a standard and thread type without a formula. CalculateThreadDiameters
// tests for it to leave the line blank.
constexpr double kNotDeveloped = 9999.0;

} // namespace

// A function-local static, built on the first call; every caller then shares this one record.
clsThread& ThreadData()
{
    static clsThread record;
    return record;
}

// Takes the minor diameter as given, with no formula. It is shown to 5 decimals in summary units.
void clsThread::SetDiOTHER(double di)
{
    m_minorDia = di;
    WriteDiameterLine(1239, di, 5);
}

void clsThread::SetDiOTHERCONICAL(double di)
{
    m_minorDia = di;
    WriteDiameterLine(1239, di, 5);
}

// With no formula for the special standards, the adjusted major diameter simply equals the major
// diameter.
void clsThread::SetDoOTHER(double dOuter)
{
    m_majorDia = dOuter;
    m_ro1Dia = dOuter;
    WriteDiameterLine("Do", dOuter);
    WriteDiameterLine(1240, dOuter, 5);
}

void clsThread::SetDoOTHERCONICAL(double dOuter)
{
    m_majorDia = dOuter;
    m_ro1Dia = dOuter;
    // Unlike the cylindrical setter, no adjusted-diameter line is written: SetStandard removes
    // that line for conical standards.
    WriteDiameterLine("Do", dOuter);
}

void clsThread::SetEI(const QString& value)
{
    m_ei = value;
    Line("EI", value, SummaryToDo::NoChange, 0);
}

void clsThread::SetRL(const QString& value)
{
    m_rl = value;
    Line("RL", value, SummaryToDo::NoChange, 0);
}

// The taper flag set here picks the conical or cylindrical path in CalculateThreadDiameters. EI()
// is read here, so the thread type must already be set for the internal-only line to be added.
void clsThread::SetStandard(const QString& value)
{
    m_standard = value;
    const QString anyDoc = QStringLiteral("AnyDoc");
    const QString openFolder = QStringLiteral("OpenFolder");
    if (!IsConicalStandard(value)) {
        m_taper = false;
        if (EI() == QStringLiteral("I"))
            AddSummaryLine(SummaryKey::Text(1236), SummaryKey::Text(1240), anyDoc, openFolder);
        AddSummaryLine(SummaryKey::Text(1270), SummaryKey::Text(1272), anyDoc, openFolder);
        // A cylindrical thread has no nominal-size line; SetNTS writes that line under the same
        // key.
        RemoveSummaryLine(SummaryKey::Text(1282));
        Line(1237, GetText(1327), SummaryToDo::NoChange, 0);
    } else {
        m_taper = true;
        AddSummaryLine(SummaryKey::Text(1235), SummaryKey::Text(1282), anyDoc, openFolder);
        RemoveSummaryLine(SummaryKey::Text(1240));
        RemoveSummaryLine(SummaryKey::Text(1272));
        // The special conical standard shows the job's own taper value in the fixed form; every
        // other conical standard shows text 1328.
        const QString taper = value == kOtherConical ? FixedForm(Job().TaperValue) : GetText(1328);
        Line(1237, taper, SummaryToDo::NoChange, 0);
    }
    Line(1279, value, SummaryToDo::NoChange, 0);
}

void clsThread::SetPitch(const QString& value)
{
    m_pitch = value;
    Line(1280, value, SummaryToDo::NoChange, 0);
}

void clsThread::SetPitchUM(const QString& value)
{
    m_pitchUM = value;
    Line(1281, value, SummaryToDo::NoChange, 0);
}

double clsThread::PitchInMM() const
{
    double p = 0.0;
    double number = 0.0;
    // An empty pitch short-circuits before parsing, so every unit case then reads p = 0.
    const bool isNumber = !m_pitch.isEmpty() && TryParseLocaleNumber(m_pitch, &number);
    if (m_pitchUM == QStringLiteral("mm")) {
        if (isNumber)
            p = number;
    } else if (m_pitchUM == QStringLiteral("tpi")) {
        // A thread count of 0 has no pitch.
        if (isNumber && number != 0.0)
            p = kMmPerInch / number;
    } else if (m_pitchUM == QStringLiteral("in")) {
        // Inches are converted only for the special standards; for any other standard the number
        // passes through unchanged.
        if (isNumber)
            p = IsOtherStandard(m_standard) ? number * kMmPerInch : number;
    }
    return p;
}

// Declared const, yet it refreshes the "Pitch Actual" summary line through WriteSummaryLine on
// every call.
double clsThread::PitchMM() const
{
    const double p = PitchInMM();
    WriteSummaryLine(PitchActualLine(p, Job().MeasurementUnits));
    return p;
}

std::optional<Refusal> clsThread::SetNTS(const QString& value)
{
    m_nts = value;
    // Recomputes before the nominal-size line is written. Any refusal from an NPS pitch outside
    // the table is handed back to the caller.
    std::optional<Refusal> refusal = CalculateThreadDiameters();
    Line(1282, value, SummaryToDo::NoChange, 0);
    return refusal;
}

double clsThread::NTSDec() const
{
    double value = 0.0;
    // The text comes from the catalogue's "NTS Dec" field and is parsed on every read. A failed
    // parse gives 0.
    if (!TryParseLocaleNumber(m_ntsDecText, &value))
        return 0.0;
    return value;
}

std::optional<Refusal> clsThread::SetMajorDia(double value)
{
    m_majorDia = value;
    // Clears the minor diameter so that a path that assigns none leaves 0, not the previous
    // thread's value. Clearing the length serves the same purpose for a catalogue row without
    // "Length".
    m_minorDia = 0.0;
    if (m_taper)
        m_length = 0.0;
    std::optional<Refusal> refusal = CalculateThreadDiameters();
    WriteDiameterLine("Do", m_majorDia);
    return refusal;
}

void clsThread::SetLength(double value)
{
    m_length = value;
    Line(1284, NumberText(InSummaryUnits(value)), SummaryToDo::Change, 5);
}

void clsThread::SetMaterial(const QString& value)
{
    m_material = value;
    Line(1129, value, SummaryToDo::NoChange, 0);
}

void clsThread::WriteDiameterLine(const char* fixedKey, double value) const
{
    Line(fixedKey, NumberText(InSummaryUnits(value)), SummaryToDo::Change, 5);
}

void clsThread::WriteDiameterLine(int textId, double value, int decimals) const
{
    Line(textId, NumberText(InSummaryUnits(value)), SummaryToDo::Change, decimals);
}

std::optional<Refusal> clsThread::CalculateThreadDiameters()
{
    std::optional<Refusal> refusal;
    if (m_taper)
        CalculateConicalDiameters();
    else
        refusal = CalculateCylindricalDiameters();
    // The mark of a thread without a formula, or a diameter worked out of no major diameter,
    // is no value: the line shows its label alone.
    if (m_minorDia == kNotDeveloped || m_majorDia == 0)
        Line(1239, QString(), SummaryToDo::NoChange, 0);
    else
        WriteDiameterLine(1239, m_minorDia, 5);
    return refusal;
}

void clsThread::CalculateConicalDiameters()
{
    // The special standards, or an empty pitch, skip the look-up and keep the diameters their own
    // setters wrote.
    if (!IsOtherStandard(m_standard) && !m_pitch.isEmpty()) {
        (void)PitchMM(); // refreshes the "Pitch Actual" line
        const QueryRows rows = Catalogue().RunStoredQuery(
            QStringLiteral("Taper - Get Thread Data"),
            {{QStringLiteral("Set Nominal Thread Size"), m_nts},
             {QStringLiteral("Set Standard"), m_standard},
             {QStringLiteral("Set Pitch_Disp"), LocalToPeriodDecimal(m_pitch)},
             {QStringLiteral("Set EI"), EI()}});
        // Field by field: a missing row or field leaves the value as it was.
        const auto field = [&rows](const char* name, QVariant* out) {
            // Only the first returned row is read; any further rows are ignored.
            if (rows.isEmpty())
                return false;
            const qsizetype index = rows.fieldIndex(QString::fromLatin1(name));
            // Checks the index against the first row's width as well, so a field named in the
            // header but missing from the row is treated as absent.
            if (index < 0 || index >= rows.row(0).size())
                return false;
            *out = rows.value(0, index);
            return true;
        };
        QVariant v;
        double number = 0.0;
        if (field("NTS Dec", &v))
            m_ntsDecText = record::FieldText(v);
        // The catalogue gives radii, so they are doubled: Ro = 10 gives a major diameter of 20.
        if (field("Ri", &v) && record::FieldNumber(v, &number))
            m_minorDia = 2 * number;
        if (field("Ro", &v) && record::FieldNumber(v, &number))
            m_majorDia = 2 * number;
        if (field("Length", &v) && record::FieldNumber(v, &number))
            m_length = number;
        // Copied even when no "Ro" field came back; the adjusted diameter then equals the major
        // diameter that was already set.
        m_ro1Dia = m_majorDia;
    }
    WriteDiameterLine("Do", m_majorDia);
}

std::optional<Refusal> clsThread::CalculateCylindricalDiameters()
{
    std::optional<Refusal> refusal;
    const double P = PitchMM();
    const double Do = m_majorDia;
    // H30 is the fundamental triangle height for 60° flanks. For M10 × 1.5, H30 = 0.75 / tan 30° ≈
    // 1.2990, so the internal minor diameter is 10 − 10 × 1.2990 / 8 ≈ 8.376.
    const double H30 = (0.5 * P) / std::tan(kPi / 6);
    // The same triangle height for a flank half-angle of 27.5°, which the W formulas use.
    const double H27 = (0.5 * P) / std::tan(kPi * 27.5 / 180);
    const QString& standard = m_standard;
    const QString ei = EI();

    // The trapezoidal crest clearance; none above 44 mm, where TR has no formula.
    double ac = 0.0;
    bool trDeveloped = true;
    // Crest clearance by pitch: P = 1.5 gives 0.15, P = 5 gives 0.25, P = 44 gives 1, and P = 45
    // leaves TR without a formula.
    if (P < 2)
        ac = 0.15;
    else if (P < 6)
        ac = 0.25;
    else if (P < 14)
        ac = 0.5;
    else if (P <= 44)
        ac = 1;
    else
        trDeveloped = false;

    // An NPS pitch outside the table: refused for an external thread (plain box, the
    // application's title), silently for an internal one.
    const auto npsDepth = [&]() -> double {
        const double h = NpsDepth(m_pitch);
        if (h == 0.0 && ei == QStringLiteral("E"))
            refusal = Refusal{GetText(1108) + m_pitch, MessageIcon::None, QString(), 1108};
        return h;
    };

    // When EI is neither "I" nor "E", no branch runs and both diameters keep their current values.
    if (ei == QStringLiteral("I")) {
        if (standard == QStringLiteral("ISO") || standard == QStringLiteral("UN")) {
            m_minorDia = Do - (10 * H30) / 8;
            m_ro1Dia = Do + (P / 8) * (1 / std::cos(kPi / 6) - std::tan(kPi / 6));
        } else if (standard == QStringLiteral("UNJ")) {
            m_minorDia = Do - 2 * (0.48714 * P);
            m_ro1Dia = Do + 2 * (0.03608439 * P);
        } else if (standard == QStringLiteral("W")) {
            m_minorDia = Do - (4 * H27) / 3;
            m_ro1Dia = Do;
        } else if (standard == QStringLiteral("Pg")) {
            m_minorDia = Do - 2 * (0.8 * 0.595875 * P);
            m_ro1Dia = Do;
        } else if (standard == QStringLiteral("NPS")) {
            const double h = npsDepth();
            if (h != 0.0) {
                m_minorDia = Do - 2 * h;
                m_ro1Dia = Do;
            } else {
                m_minorDia = kNotDeveloped;
            }
        } else if (standard == QStringLiteral("TR")) {
            if (trDeveloped) {
                // Example: Do = 20, P = 4 gives a minor diameter of 16 and, with clearance 0.25,
                // an adjusted diameter of 20.5.
                m_minorDia = Do - P;
                m_ro1Dia = Do + 2 * ac;
            } else {
                m_minorDia = kNotDeveloped;
            }
        } else if (standard == QStringLiteral("ACME")) {
            m_minorDia = Do - P;
            // The adjusted-diameter allowance doubles once the pitch reaches a tenth of an inch.
            if (P < kMmPerInch / 10)
                m_ro1Dia = Do + 0.01 * kMmPerInch;
            else
                m_ro1Dia = Do + 0.02 * kMmPerInch;
        } else {
            m_minorDia = kNotDeveloped;
        }
    } else if (ei == QStringLiteral("E")) {
        // Apart from Pg and NPS, the external formulas leave the adjusted diameter as it was.
        if (standard == QStringLiteral("ISO") || standard == QStringLiteral("UN")) {
            m_minorDia = Do - (17 * H30) / 12;
        } else if (standard == QStringLiteral("UNJ")) {
            m_minorDia = Do - 2 * (0.57735 * P);
        } else if (standard == QStringLiteral("W")) {
            m_minorDia = Do - (4 * H27) / 3;
        } else if (standard == QStringLiteral("Pg")) {
            m_minorDia = Do - 2 * (0.8 * 0.595875 * P);
            m_ro1Dia = Do;
        } else if (standard == QStringLiteral("NPS")) {
            const double h = npsDepth();
            if (h != 0.0) {
                m_minorDia = Do - 2 * h;
                m_ro1Dia = Do;
            } else {
                m_minorDia = kNotDeveloped;
            }
        } else if (standard == QStringLiteral("TR")) {
            // Example: Do = 20, P = 4, ac = 0.25 gives 20 − 0.5 − 4 = 15.5.
            m_minorDia = trDeveloped ? Do - 2 * ac - P : kNotDeveloped;
        } else {
            m_minorDia = kNotDeveloped;
        }
    }
    // The adjusted-diameter line shows 4 decimals and is blank while no major diameter is set.
    if (Do == 0)
        Line(1240, QString(), SummaryToDo::NoChange, 0);
    else
        WriteDiameterLine(1240, m_ro1Dia, 4);
    return refusal;
}

} // namespace zq
