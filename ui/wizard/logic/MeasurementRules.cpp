/*
 * Holds the measurement step's rules as functions on box texts and flags. They cover parsing and
 * unit conversion, the layout for each standard family, whether Next may be used, and the outcomes
 * of editing the major and minor diameters; the page carries those outcomes out. MeasurementRules
 * adds the catalogue reads, the nominal sizes of a conical thread and the materials table. It uses
 * an injected connection, or else the job's.
 */
#include "ui/wizard/logic/MeasurementRules.h"

#include "core/CatalogueConnection.h"
#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/ProgramMessages.h"
#include "core/NumberText.h"
#include "core/ProgramConstants.h"
#include "core/VbNumbers.h"

namespace zq {

// Blank text is no number. The parse gets the text untrimmed, and the result is not checked for
// finiteness here.
std::optional<double> TextNumber(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    double value = 0.0;
    if (!TryParseLocaleNumber(text, &value))
        return std::nullopt;
    return value;
}

double LeadingNumber(const QString& text)
{
    // Either separator is taken as the decimal point; a sign is read, as the taper's -1 needs.
    QString period = text;
    period.replace(QLatin1Char(','), QLatin1Char('.'));
    return Val(period);
}

// Blank, unparsable and zero all count as missing, so a typed 0 never fills a required box.
bool IsMissingValue(const QString& text)
{
    const std::optional<double> value = TextNumber(text);
    return !value || *value == 0.0;
}

bool IsLoneSeparator(const QString& text)
{
    const QString t = text.trimmed();
    return t == QStringLiteral(".") || t == QStringLiteral(",");
}

QString LengthDisplay(double millimetres, bool metricUnits)
{
    // Millimetres show up to three decimals and inches up to four.
    if (metricUnits)
        return FormatNumber(millimetres, u"##0.###");
    return FormatNumber(millimetres / kMmPerInch, u"##0.####");
}

double ToMillimetres(double typed, bool metricUnits)
{
    return metricUnits ? typed : typed * kMmPerInch;
}

QString EntryLengthText(const QString& boxText, double millimetres, bool metricUnits)
{
    const QString display = LengthDisplay(millimetres, metricUnits);
    const std::optional<double> displayed = TextNumber(display);
    // The formatted value wins when it converts back to exactly the stored millimetres: 25.4 mm in
    // inches shows "1".
    if (displayed && ToMillimetres(*displayed, metricUnits) == millimetres)
        return display;
    const std::optional<double> shown = TextNumber(boxText);
    // Otherwise the box text is kept when it gives the stored value exactly, so 10.12345 typed in
    // millimetres stays instead of becoming "10.123". A stored 0 always shows the formatted value.
    if (millimetres != 0 && shown && ToMillimetres(*shown, metricUnits) == millimetres)
        return boxText;
    return display;
}

MeasureFamily MeasureFamilyOf(const QString& standard, bool taper)
{
    if (standard == QStringLiteral("OTHER CONICAL"))
        return MeasureFamily::OtherConical;
    if (standard == QStringLiteral("OTHER"))
        return MeasureFamily::OtherParallel;
    // Only the two typed standards have families of their own; every catalogue standard is split
    // by its taper.
    return taper ? MeasureFamily::Conical : MeasureFamily::Parallel;
}

MeasureLayout LayoutOf(MeasureFamily family)
{
    switch (family) {
    case MeasureFamily::OtherConical:
        return {false, false, true, QStringLiteral("Do"), 0, 1284, 1680, 1245, 2580};
    case MeasureFamily::Conical:
        return {true, true, false, QStringLiteral("N.T.S."), 1284, -1, 1245, 1800, 1680};
    case MeasureFamily::OtherParallel:
        return {false, false, true, QStringLiteral("Do"), 0, 1284, 1700, 1250, 2150};
    case MeasureFamily::Parallel:
        break;
    }
    return {true, false, false, QStringLiteral("Do"), 1284, -1, 1245, 1680, 1680};
}

bool NextRuleAllows(const NextRuleInput& in)
{
    // Without a chosen pitch, a visible pitch list blocks Next. With no list, the typed pitch,
    // both diameters, the length and a material row must all be given.
    if (!in.pitchChosen) {
        if (in.pitchListVisible)
            return false;
        return !(IsMissingValue(in.typedPitch) || IsMissingValue(in.majorDia) || IsMissingValue(in.minorDia)
                 || IsMissingValue(in.length) || in.materialRow == -1);
    }
    // With a chosen pitch, the length and a material are required. Then a parallel thread also
    // needs its major diameter, and a conical one needs a chosen nominal size instead.
    if (IsMissingValue(in.length) || in.materialRow == -1)
        return false;
    if (!in.conical)
        return !IsMissingValue(in.majorDia);
    return in.nominalSizeChosen;
}

namespace {

const QString kOtherPitch = QStringLiteral("OTHER");

// The number at single precision is 0.
bool SingleIsZero(double value)
{
    // Values too small for single precision count as zero: 1e-50 becomes 0.0f.
    return static_cast<float>(value) == 0.0f;
}

} // namespace

MajorDiaOutcome MajorDiaRule(const MajorDiaInput& input)
{
    MajorDiaOutcome outcome;
    // An empty typed pitch ends the rule at once, with message 1296, productTitle set and the box
    // reset to zero.
    if (input.typedPitch.isEmpty()) {
        outcome.messageId = 1296;
        outcome.productTitle = true;
        outcome.reset = BoxReset::Zero;
        return outcome;
    }
    // A lone "." or "," is an entry still being typed and changes nothing. From here on the Next
    // state is refreshed first.
    if (IsLoneSeparator(input.doText))
        return outcome;
    outcome.updateNextFirst = true;
    // A non-empty Do needs a pitch. The chosen "OTHER" needs a typed pitch, any other chosen pitch
    // must itself be a number, and with no pitch chosen the box is emptied with 1096.
    if (!input.doText.isEmpty()) {
        if (IsMissingValue(input.doText))
            return outcome;
        if (input.pitchChosen && input.chosenPitch == kOtherPitch) {
            if (IsMissingValue(input.typedPitch)) {
                outcome.messageId = 1297;
                outcome.reset = BoxReset::Zero;
                outcome.updateNextAfter = true;
                return outcome;
            }
        } else if (input.pitchChosen) {
            if (IsMissingValue(input.chosenPitch)) {
                outcome.messageId = 1096;
                outcome.updateNextAfter = true;
                return outcome;
            }
        } else {
            outcome.messageId = 1096;
            outcome.reset = BoxReset::Empty;
            return outcome;
        }
    }
    // Only a parallel thread with pitch-list text gets its major diameter stored, and a value that
    // is zero at single precision is not stored.
    if (input.typedPitch.isEmpty() || input.pitchListText.isEmpty() || input.taper)
        return outcome;
    const std::optional<double> value = TextNumber(input.doText.trimmed());
    if (!value || SingleIsZero(*value))
        return outcome;
    outcome.majorDiaMm = input.metric ? *value : *value * kMmPerInch;
    return outcome;
}

MinorDiaOutcome MinorDiaRule(double typed, const QString& doText, const QString& standard, bool metric)
{
    MinorDiaOutcome outcome;
    if (!IsTypedStandard(standard))
        return outcome;
    const std::optional<double> outer = TextNumber(doText);
    // Do and the typed minor diameter are compared in the box's own units. A minor diameter equal
    // to or above a numeric Do is refused, while a Do that is not a number lets any value through.
    if (!outer || *outer > typed)
        outcome.minorDiaMm = ToMillimetres(typed, metric);
    else
        outcome.refused = true;
    return outcome;
}

std::optional<double> OtherMajorDiaMm(const QString& doText, bool metric)
{
    // Unlike LengthMm, a zero is converted and returned.
    const std::optional<double> value = TextNumber(doText);
    if (!value)
        return std::nullopt;
    return ToMillimetres(*value, metric);
}

std::optional<double> LengthMm(const QString& text, bool metric)
{
    const std::optional<double> value = TextNumber(text);
    if (!value || SingleIsZero(*value))
        return std::nullopt;
    return ToMillimetres(*value, metric);
}

bool IsTypedStandard(const QString& standard)
{
    return standard == QStringLiteral("OTHER CONICAL") || standard == QStringLiteral("OTHER");
}

bool TaperMissing(double taperValue, const QString& standard)
{
    // Only "OTHER CONICAL" requires a taper, and there zero or a negative value counts as none.
    return taperValue <= 0 && standard == QStringLiteral("OTHER CONICAL");
}

QString TaperSummaryText(double taperValue)
{
    // Values of zero and above get a leading space; negative values get none.
    return (taperValue < 0 ? QString() : QStringLiteral(" ")) + NumberText(taperValue, u".");
}

CatalogueConnection* MeasurementRules::Catalogue() const
{
    // An injected connection takes the place of the job's.
    return m_catalogue ? m_catalogue : Job().CatalogueDatabase;
}

QStringList MeasurementRules::NominalSizes(const QString& standard, const QString& periodPitch, const QString& ei) const
{
    QStringList sizes;
    CatalogueConnection* catalogue = Catalogue();
    if (!catalogue)
        return sizes;
    // No catalogue error is caught here. The list holds one size per row, in the order the query
    // returns them.
    const QueryRows rows = catalogue->RunStoredQuery(QStringLiteral("Taper - Get NTS"),
                                                     {{QStringLiteral("Set Standard"), standard},
                                                      {QStringLiteral("Set Pitch_Disp"), periodPitch},
                                                      {QStringLiteral("Set EI"), ei}});
    for (qsizetype r = 0; r < rows.size(); ++r)
        sizes << rows.value(r, QStringLiteral("Nominal Thread Size")).toString();
    return sizes;
}

MaterialsTable MeasurementRules::Materials() const
{
    CatalogueConnection* catalogue = Catalogue();
    // Unlike NominalSizes, a missing catalogue is an error here rather than an empty result.
    if (!catalogue)
        throw CatalogueError(Message(Msg::CatalogueNotOpen));
    ILanguageManager* language = Job().LanguageManager;
    // The language id is 0 unless the local language is in use and a language manager exists.
    const int languageId = Job().UseLocalLanguage && language ? language->GetLanguageID() : 0;
    return LoadMaterialsTable(*catalogue, languageId);
}

} // namespace zq
