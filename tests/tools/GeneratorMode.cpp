// zqcnc-job --generator ARGSFILE [--state]
//
// ARGSFILE is INI text with either
//   [Generator]  name = <member name>   args = <numbers, comma-separated>
//                internal members: t, s, Rmin, Rmaj, pitch, T, N, approach feed, feed, Rt, Q, teeth,
//                Zr, cycles (14 numbers); external members: the same without t and s (12 numbers)
// or
//   [Dispatch]   MeasurementUnits, side (internal/external), RL, Method, IsHeidenhain (True/False),
//                MinorDia, MajorDia, PitchMM, D2 (millimetres), TaperValue, N_SpindleSpeed, Q, TEETH,
//                CYCLES, F2_FeedAtToolCentre, F2_ApproachFeedAtToolCenter, Zr_ZAxisRetraction
// and optionally
//   [JobState]   TaperExitX1, TaperExitX2, TaperEntryX1, TaperEntryX2 (0 when left out)
//
// Numbers use "." and are read exactly. The program goes to standard output byte for byte; with
// --state the four taper X values after the call go to standard error, one "Name=value" line each
// in the shortest form that reads back to the same double. Exit status 0 written, 1 refused (the
// message on standard error), 2 a file that cannot be read, or standard output that cannot be
// written (a full disk).
#include "GeneratorMode.h"
#include "EnglishTexts.h"
#include "InputFile.h"
#include "StandardOutput.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/NumberText.h"
#include "generate/taper/TaperDispatch.h"
#include "generate/taper/TaperMember.h"

#include <QFile>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Section = std::map<std::string, std::string>;
using IniFile = std::map<std::string, Section>;

// Strips spaces, tabs and carriage returns from both ends, so CRLF lines read like LF lines; a
// text of only those characters gives an empty string.
std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Splits the file into sections of trimmed key=value pairs, where a key given twice keeps its last
// value. A non-blank, non-comment line without "=", or with "=" first, makes the whole file
// Unreadable, which the caller reports with exit status 2.
InputFileRead ReadIni(const QString& path, IniFile* ini)
{
    QByteArray bytes;
    const InputFileRead read = ReadInputFile(path, &bytes);
    if (read != InputFileRead::Read)
        return read;
    const std::string content = bytes.toStdString();
    std::string section;
    size_t start = 0;
    // Runs while start <= size so a last line without a newline is still read; for "a\n" the
    // passes read "a" and then an empty line that is skipped.
    while (start <= content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        const std::string line = Trim(content.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = Trim(line.substr(1, line.size() - 2));
            (*ini)[section];
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0)
            return InputFileRead::Unreadable;
        (*ini)[section][Trim(line.substr(0, eq))] = Trim(line.substr(eq + 1));
    }
    return InputFileRead::Read;
}

// A whole text as one number, read exactly ("." as the decimal point).
std::optional<double> ParseNumber(const std::string& text)
{
    std::string s = Trim(text);
    // from_chars takes no leading "+", so it is dropped here; leading spaces are already gone
    // after Trim.
    if (!s.empty() && s[0] == '+')
        s.erase(0, 1);
    double value = 0;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, value);
    // Refuses an empty text, trailing characters as in "1.5mm", a value out of double's range, and
    // "inf" or "nan", which from_chars reads but isfinite rejects.
    if (s.empty() || ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

template <typename Whole>
std::optional<Whole> ParseWhole(const std::string& text)
{
    // "3.0" and "3e0" count as whole 3 while "3.5" fails trunc; the limit check keeps the cast
    // defined, so 40000 fails for qint16, whose maximum is 32767.
    const auto value = ParseNumber(text);
    if (!value || std::trunc(*value) != *value || *value < std::numeric_limits<Whole>::min()
        || *value > std::numeric_limits<Whole>::max())
        return std::nullopt;
    return static_cast<Whole>(*value);
}

void PrintError(const std::string& text)
{
    // All standard-error text of this mode goes through here, one line per call.
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
}

void PrintError(const QString& text)
{
    PrintError(text.toStdString());
}

std::string Shortest(double value)
{
    char buffer[64];
    // With no precision, to_chars writes the shortest text that reads back to the same double, so
    // 0.1 prints as "0.1"; "nan" is returned only when to_chars reports an error.
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("nan");
}

// Thrown by the readers of the file's sections and caught once in RunGeneratorModeIfAsked, which
// prints the message and exits with 2.
struct Failure {
    std::string message;
};

// The member's numbers of a [Generator] section.
zq::taper::TaperArgs GeneratorArgs(const zq::taper::TaperMember& member, const std::string& list)
{
    // Splitting keeps empty items, so "1,,2" gives three items whose empty middle ParseNumber
    // refuses, and a trailing comma adds an item that fails the count.
    std::vector<std::string> items;
    size_t start = 0;
    while (true) {
        const size_t comma = list.find(',', start);
        items.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    const bool internal = member.side == zq::ThreadSide::Internal;
    // t and s exist only for internal members: 14 numbers there and 12 for external ones, so 13
    // given for an internal member throws "args: 14 numbers expected, 13 given".
    const size_t expected = internal ? 14 : 12;
    if (items.size() != expected)
        throw Failure{"args: " + std::to_string(expected) + " numbers expected, " + std::to_string(items.size())
                      + " given"};
    // Both lambdas advance i, so the calls below must stay in the order of the args list; the
    // count check above keeps i within items.
    size_t i = 0;
    auto number = [&](const char* what) {
        const auto v = ParseNumber(items[i++]);
        if (!v)
            throw Failure{std::string("args: ") + what + " is not a number"};
        return *v;
    };
    auto whole16 = [&](const char* what) {
        const auto v = ParseWhole<qint16>(items[i++]);
        if (!v)
            throw Failure{std::string("args: ") + what + " is not a whole number of 16 bits"};
        return *v;
    };
    zq::taper::TaperArgs a;
    if (internal) {
        a.t = number("t");
        a.s = number("s");
    }
    a.Rmin = number("Rmin");
    a.Rmaj = number("Rmaj");
    a.pitch = number("pitch");
    a.T = number("T");
    {
        // Any whole number, as the dispatch hands the whole part of the speed however large.
        const auto n = ParseNumber(items[i++]);
        // N has no range check, unlike Q and teeth; only a fractional part is refused.
        if (!n || std::trunc(*n) != *n)
            throw Failure{"args: N is not a whole number"};
        a.N = *n;
    }
    a.approachFeed = number("approach feed");
    a.feed = number("feed");
    a.Rt = number("Rt");
    a.Q = whole16("Q");
    a.teeth = whole16("teeth");
    a.Zr = number("Zr");
    a.cycles = number("cycles");
    return a;
}

zq::taper::TaperRecordValues DispatchValues(const Section& section)
{
    auto text = [&](const char* key) {
        const auto it = section.find(key);
        return it == section.end() ? std::string() : it->second;
    };
    // An absent or empty number key gives 0, so a missing MinorDia or Q reaches PrepareTaperCall
    // as 0; only text that is present and unreadable throws.
    auto number = [&](const char* key) {
        const std::string t = text(key);
        if (t.empty())
            return 0.0;
        const auto v = ParseNumber(t);
        if (!v)
            throw Failure{std::string("[Dispatch] ") + key + " is not a number"};
        return *v;
    };
    zq::taper::TaperRecordValues v;
    // side is the one key that must be given; any value other than these two lower-case words is
    // refused.
    const std::string side = text("side");
    if (side == "internal")
        v.side = zq::ThreadSide::Internal;
    else if (side == "external")
        v.side = zq::ThreadSide::External;
    else
        throw Failure{"[Dispatch] side must be internal or external"};
    v.MeasurementUnits = QString::fromStdString(text("MeasurementUnits"));
    v.RL = QString::fromStdString(text("RL"));
    v.Method = QString::fromStdString(text("Method"));
    const std::string heidenhain = text("IsHeidenhain");
    // Matching is exact: "true" or "TRUE" is refused, while an absent key means false.
    if (heidenhain == "True")
        v.IsHeidenhain = true;
    else if (heidenhain == "False" || heidenhain.empty())
        v.IsHeidenhain = false;
    else
        throw Failure{"[Dispatch] IsHeidenhain must be True or False"};
    v.MinorDia = number("MinorDia");
    v.MajorDia = number("MajorDia");
    v.PitchMM = number("PitchMM");
    v.D2 = number("D2");
    v.TaperValue = number("TaperValue");
    v.N_SpindleSpeed = number("N_SpindleSpeed");
    v.Q = number("Q");
    // TEETH and CYCLES keep the values TaperRecordValues starts with when absent; CYCLES takes the
    // full 32-bit range, TEETH only 16 bits.
    if (!text("TEETH").empty()) {
        const auto teeth = ParseWhole<qint16>(text("TEETH"));
        if (!teeth)
            throw Failure{"[Dispatch] TEETH is not a whole number of 16 bits"};
        v.TEETH = *teeth;
    }
    if (!text("CYCLES").empty()) {
        const auto cycles = ParseWhole<qint32>(text("CYCLES"));
        if (!cycles)
            throw Failure{"[Dispatch] CYCLES is not a whole number"};
        v.CYCLES = *cycles;
    }
    v.F2_FeedAtToolCentre = number("F2_FeedAtToolCentre");
    v.F2_ApproachFeedAtToolCenter = number("F2_ApproachFeedAtToolCenter");
    v.Zr_ZAxisRetraction = number("Zr_ZAxisRetraction");
    return v;
}

zq::taper::TaperXValues StartState(const IniFile& ini)
{
    zq::taper::TaperXValues state;
    const auto it = ini.find("JobState");
    if (it == ini.end())
        return state;
    // Each key must be one of the four names; unlike [Dispatch], where unknown keys are ignored,
    // any other key here is refused.
    for (const auto& [key, value] : it->second) {
        const auto v = ParseNumber(value);
        if (!v)
            throw Failure{"[JobState] " + key + " is not a number"};
        if (key == "TaperEntryX1")
            state.TaperEntryX1 = *v;
        else if (key == "TaperExitX1")
            state.TaperExitX1 = *v;
        else if (key == "TaperEntryX2")
            state.TaperEntryX2 = *v;
        else if (key == "TaperExitX2")
            state.TaperExitX2 = *v;
        else
            throw Failure{"[JobState] " + key + " is not a taper X value"};
    }
    return state;
}

} // namespace

int RunGeneratorModeIfAsked(const QStringList& arguments)
{
    // -1 tells the caller to go on as the job runner; only the presence of "--generator" anywhere
    // in the arguments decides.
    if (!arguments.contains(QLatin1String("--generator")))
        return -1;
    QString path;
    bool printState = false;
    // Starts at 1 to skip the program name. "--generator" as the last argument, with no path after
    // it, falls to the usage branch, and a second "--generator" replaces the first path.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--generator") && i + 1 < arguments.size())
            path = arguments[++i];
        else if (arguments[i] == QLatin1String("--state"))
            printState = true;
        else {
            PrintError(std::string("usage: zqcnc-job --generator ARGSFILE [--state]"));
            return 2;
        }
    }
    IniFile ini;
    const InputFileRead read = ReadIni(path, &ini);
    // A too-large file gets its own message; an unreadable file or an empty path gets the usage
    // text instead, and both exit with 2.
    if (read == InputFileRead::TooLarge) {
        PrintError(InputFileTooLargeText(path));
        return 2;
    }
    if (read != InputFileRead::Read) {
        PrintError(QStringLiteral("usage: zqcnc-job --generator ARGSFILE [--state]: the file %1 cannot be read")
                       .arg(path));
        return 2;
    }

    // The members write "." whatever the locale; the job state starts as the file says.
    zq::SetDecimalSeparatorOverride(QStringLiteral("."));
    EnglishTexts english;
    // A language manager already set is kept; otherwise the local table is lent to the job for the
    // call.
    if (!zq::Job().LanguageManager)
        zq::Job().LanguageManager = &english;

    zq::taper::TaperXValues state;
    zq::taper::TaperOutcome outcome;
    try {
        state = StartState(ini);
        const auto generator = ini.find("Generator");
        const auto dispatch = ini.find("Dispatch");
        // Comparing the two "missing" results refuses both a file with neither section and one
        // with both.
        if ((generator == ini.end()) == (dispatch == ini.end()))
            throw Failure{"the file needs one section [Generator] or [Dispatch]"};
        if (generator != ini.end()) {
            const Section& section = generator->second;
            const auto name = section.find("name");
            const zq::taper::TaperMember* member =
                name == section.end() ? nullptr : zq::taper::FindTaperMember(QString::fromStdString(name->second));
            if (!member)
                throw Failure{"[Generator] name is not a member of the table"};
            const auto args = section.find("args");
            if (args == section.end())
                throw Failure{"[Generator] args is missing"};
            // The values --state prints are read from state after this call.
            outcome = zq::taper::RunTaperMember(*member, GeneratorArgs(*member, args->second), state);
        } else {
            const zq::taper::TaperCall call = zq::taper::PrepareTaperCall(DispatchValues(dispatch->second));
            outcome = zq::taper::RunTaperCall(call, state);
        }
    } catch (const Failure& failure) {
        PrintError(failure.message);
        return 2;
    }
    // Cleared before english, a local, is destroyed, so the job keeps no pointer to it once the
    // function returns.
    if (zq::Job().LanguageManager == &english)
        zq::Job().LanguageManager = nullptr;

    // A refusal exits with 1 and writes nothing to standard output.
    if (!outcome.written) {
        PrintError(outcome.refusal);
        return 1;
    }
    // A write that fails, as on a full disk, prints the returned message and exits with 2, so the
    // --state lines are not printed.
    if (const QString failed = WriteProgramToStandardOutput(outcome.program.toUtf8()); !failed.isEmpty()) {
        PrintError(failed);
        return 2;
    }
    if (printState) {
        // The order, exit values before entry values, is fixed whatever the order of keys in the
        // file.
        PrintError("TaperExitX1=" + Shortest(state.TaperExitX1));
        PrintError("TaperExitX2=" + Shortest(state.TaperExitX2));
        PrintError("TaperEntryX1=" + Shortest(state.TaperEntryX1));
        PrintError("TaperEntryX2=" + Shortest(state.TaperEntryX2));
    }
    return 0;
}
