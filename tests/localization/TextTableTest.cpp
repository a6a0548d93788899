// The text tables: the reader of the file format, and every language's table checked against
// the English one.
#include "core/ProgramMessages.h"
#include "localization/text/TextTable.h"
#include "tests/localization/LocalizationFixtures.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

namespace zq::test {
namespace {

using lang::ParseTextTable;

// Raw file bytes, the number to look up, and the text it must give.
struct ReadCase {
    const char* name;
    QByteArray input;
    int id;
    QString expected;
};
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class TextTableRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TextTableRead, ReadsTheText)
{
    const ReadCase& c = GetParam();
    const lang::TextTable table = ParseTextTable(c.input);
    EXPECT_TRUE(table.errors.isEmpty()) << qPrintable(table.errors.join(QLatin1Char('\n')));
    // contains is checked apart from the text, because text() gives an empty string both for an
    // empty entry ("empty_entry") and for a missing one.
    EXPECT_TRUE(table.texts.contains(c.id));
    EXPECT_EQ(table.text(c.id), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TextTableRead,
    ::testing::Values(
        ReadCase{"blanks_kept", "1003\t\" Maximum: \"\n", 1003, QStringLiteral(" Maximum: ")},
        ReadCase{"escapes", "7\t\"a\\\"b\\\\c\\nd\"\n", 7, QStringLiteral("a\"b\\c\nd")},
        ReadCase{"empty_entry", "5\t\"\"\n", 5, QString()},
        ReadCase{"comments_and_crlf", "# heading\r\n\r\n12\t\"x\"\r\n", 12, QStringLiteral("x")},
        ReadCase{"no_final_newline", "1\t\"A\"\n2\t\"B\"", 2, QStringLiteral("B")},
        ReadCase{"utf8", "1299\t\"Русский\"\n", 1299, QStringLiteral("Русский")},
        ReadCase{"ampersands", "1039\t\"Carbide && Cutting Speed\"\n", 1039, QStringLiteral("Carbide && Cutting Speed")}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

struct FaultCase {
    const char* name;
    QByteArray input;
    const char* reason; // a piece of the message
};
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class TextTableFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(TextTableFault, ReportsTheLineAndKeepsTheRest)
{
    const FaultCase& c = GetParam();
    const lang::TextTable table = ParseTextTable("1\t\"first\"\n" + c.input + "\n3\t\"third\"\n");
    ASSERT_EQ(table.errors.size(), 1) << qPrintable(table.errors.join(QLatin1Char('\n')));
    EXPECT_TRUE(table.errors[0].startsWith(QLatin1String("line 2: "))) << qPrintable(table.errors[0]);
    EXPECT_TRUE(table.errors[0].contains(QLatin1String(c.reason))) << qPrintable(table.errors[0]);
    EXPECT_EQ(table.text(1), QStringLiteral("first"));
    EXPECT_EQ(table.text(3), QStringLiteral("third"));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TextTableFault,
    ::testing::Values(FaultCase{"no_tab", "2 \"x\"", "TAB"},
                      FaultCase{"no_number", "x\t\"x\"", "no text number"},
                      FaultCase{"negative_number", "-2\t\"x\"", "no text number"},
                      FaultCase{"unquoted", "2\tx", "double quote"},
                      FaultCase{"unclosed", "2\t\"x", "closing double quote is missing"},
                      FaultCase{"after_quote", "2\t\"x\" y", "after the closing"},
                      FaultCase{"bad_escape", "2\t\"a\\tb\"", "unknown escape"},
                      FaultCase{"dangling_backslash", "2\t\"a\\", "backslash"},
                      FaultCase{"duplicate", "1\t\"again\"", "appears twice"},
                      FaultCase{"not_utf8", "2\t\"\xff\xfe\"", "UTF-8"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST(TextTable, MissingNumberAnswersEmptyText)
{
    const lang::TextTable table = ParseTextTable("1001\t\" cycles.\"\n");
    // Both numbers fall just outside the entry 1001, and a missing number gives an empty string,
    // not an error.
    EXPECT_EQ(table.text(1000), QString());
    EXPECT_EQ(table.text(1330), QString());
}

// ---- The ten tables ----

bool IsBlank(QChar c) { return c == QLatin1Char(' '); }

// Counts only spaces, not tabs; " Maximum: " has one leading and one trailing blank.
QString LeadingBlanks(const QString& text)
{
    qsizetype n = 0;
    while (n < text.size() && IsBlank(text[n]))
        ++n;
    return text.left(n);
}

QString TrailingBlanks(const QString& text)
{
    qsizetype n = 0;
    // Steps from the last character backwards; n counts the blanks already seen, so text.size() -
    // 1 - n is the next one to test.
    while (n < text.size() && IsBlank(text[text.size() - 1 - n]))
        ++n;
    return text.right(n);
}

class LanguageTable : public ::testing::TestWithParam<LanguageFacts> {
protected:
    QString code() const { return QString::fromLatin1(GetParam().code); }
};

TEST_P(LanguageTable, ReadsWithoutFaults)
{
    const lang::TextTable& table = SourceTable(code());
    EXPECT_TRUE(table.errors.isEmpty()) << qPrintable(TablePath(code())) << "\n"
                                        << qPrintable(table.errors.join(QLatin1Char('\n')));
}

bool IsProgramMessage(int id)
{
    // Casts the number to Msg and searches kProgramMessages linearly.
    return std::find(kProgramMessages.begin(), kProgramMessages.end(), static_cast<Msg>(id)) != kProgramMessages.end();
}

TEST_P(LanguageTable, HoldsExactlyTheInterfaceLicenceAndMessageNumbers)
{
    const lang::TextTable& table = SourceTable(code());
    QStringList missing;
    auto check = [&](int first, int last) {
        for (int id = first; id <= last; ++id) {
            // An empty entry counts as missing, since text() cannot tell the two apart.
            if (table.text(id).isEmpty())
                missing << QString::number(id);
        }
    };
    check(1001, 1329);
    check(2001, 2026);
    EXPECT_TRUE(missing.isEmpty()) << "missing or empty: " << qPrintable(missing.join(QLatin1Char(' ')));
    // Every number in the table must belong to one of the two blocks or be a program message, so
    // stray numbers are reported.
    for (auto it = table.texts.cbegin(); it != table.texts.cend(); ++it) {
        const int id = it.key();
        EXPECT_TRUE((id >= 1001 && id <= 1329) || (id >= 2001 && id <= 2026) || IsProgramMessage(id))
            << "unexpected number " << id;
    }
}

// The placeholders of a text (%1, %2 ...), each once, in order of number.
QStringList Placeholders(const QString& text)
{
    // Only %1 to %9 are matched, one digit each. Sorting and removing duplicates give the set in
    // numeric order: "%2 of %1 (%2)" gives ["%1", "%2"].
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

TEST_P(LanguageTable, HoldsEveryProgramMessageWithTheEnglishPlaceholders)
{
    const lang::TextTable& english = SourceTable(QStringLiteral("eng"));
    const lang::TextTable& table = SourceTable(code());
    for (const Msg message : kProgramMessages) {
        const int id = static_cast<int>(message);
        // Program messages must lie in 3001–3999, clear of both text blocks.
        EXPECT_GE(id, 3001) << id;
        EXPECT_LE(id, 3999) << id;
        EXPECT_FALSE(table.text(id).trimmed().isEmpty()) << "message " << id << " is missing or empty";
        EXPECT_EQ(Placeholders(table.text(id)), Placeholders(english.text(id)))
            << "message " << id << ": " << qPrintable(table.text(id));
    }
    // The English placeholders run from %1 without a gap, as QString::arg fills them.
    for (const Msg message : kProgramMessages) {
        const QStringList found = Placeholders(english.text(static_cast<int>(message)));
        // Position i must hold %(i+1), so ["%1", "%3"] fails at i = 1; QString::arg fills the
        // lowest-numbered marker, so "%%1".arg(2) gives "%2".
        for (qsizetype i = 0; i < found.size(); ++i)
            EXPECT_EQ(found[i], QStringLiteral("%%1").arg(i + 1)) << static_cast<int>(message);
    }
}

TEST_P(LanguageTable, KeepsTheBlanksAndAccessKeysOfEnglish)
{
    const lang::TextTable& english = SourceTable(QStringLiteral("eng"));
    const lang::TextTable& table = SourceTable(code());
    for (auto it = english.texts.cbegin(); it != english.texts.cend(); ++it) {
        // The presence test reports missing numbers, so this test skips them instead of failing
        // twice.
        if (!table.texts.contains(it.key()))
            continue; // reported by the presence test
        const QString& reference = it.value();
        const QString text = table.text(it.key());
        EXPECT_EQ(LeadingBlanks(text), LeadingBlanks(reference)) << it.key() << ": \"" << qPrintable(text) << '"';
        EXPECT_EQ(TrailingBlanks(text), TrailingBlanks(reference)) << it.key() << ": \"" << qPrintable(text) << '"';
        // The ampersand count must match English, so "&Next>>" needs exactly one and "Carbide &&
        // Cutting Speed" exactly two.
        EXPECT_EQ(text.count(QLatin1Char('&')), reference.count(QLatin1Char('&')))
            << it.key() << ": \"" << qPrintable(text) << '"';
    }
}

TEST_P(LanguageTable, NamesItsOwnLanguage)
{
    EXPECT_EQ(SourceTable(code()).text(1299), QString::fromUtf8(GetParam().ownName));
}

// The text numbers the program's sources ask for: every number written in a GetText call, every
// number of the interface and licence blocks written anywhere in the program (the caption
// tables), and every program message.
QSet<int> TextNumbersTheProgramAsksFor()
{
    // call captures everything from "GetText(" up to the next semicolon; number matches four-digit
    // numbers starting with 1, 2 or 3 that stand alone as words.
    static const QRegularExpression call(QStringLiteral("GetText\\(([^;]*)"));
    static const QRegularExpression number(QStringLiteral("\\b([123]\\d{3})\\b"));
    auto inTextBlocks = [](int id) { return (id >= 1001 && id <= 1329) || (id >= 2001 && id <= 2026); };
    QSet<int> asked;
    for (const char* folder : {"core", "model", "generate", "transform", "resources", "ui"}) {
        QDirIterator files(QDir(SourceFolder()).filePath(QString::fromLatin1(folder)),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            // Files that cannot be opened are skipped without a failure.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString source = QString::fromUtf8(file.readAll());
            // Within a GetText call, every matched number is taken, whatever block it falls in.
            for (const QRegularExpressionMatch& match : call.globalMatch(source))
                for (const QRegularExpressionMatch& id : number.globalMatch(match.captured(1)))
                    asked.insert(id.captured(1).toInt());
            // Across the whole source, only numbers inside the two text blocks are taken, which
            // catches caption tables holding numbers outside any GetText call; numbers in comments
            // count too.
            for (const QRegularExpressionMatch& id : number.globalMatch(source))
                if (inTextBlocks(id.captured(1).toInt()))
                    asked.insert(id.captured(1).toInt());
        }
    }
    for (const Msg message : kProgramMessages)
        asked.insert(static_cast<int>(message));
    return asked;
}

// Every text the program asks for, and every text of the English table, is present and not
// empty in each table, with the placeholders of English: no language shows an empty message box
// or drops a value the English text shows.
TEST_P(LanguageTable, HoldsEveryTextTheProgramAsksForWithTheEnglishPlaceholders)
{
    const lang::TextTable& english = SourceTable(QStringLiteral("eng"));
    const lang::TextTable& table = SourceTable(code());
    QSet<int> numbers = TextNumbersTheProgramAsksFor();
    // Requiring more than 300 numbers makes a scan that finds no sources fail, instead of passing
    // on the English numbers alone.
    ASSERT_GT(numbers.size(), 300);
    for (auto it = english.texts.cbegin(); it != english.texts.cend(); ++it)
        numbers.insert(it.key());
    for (const int id : numbers) {
        // English must hold every number found, including those that appear only in the sources.
        EXPECT_FALSE(english.text(id).trimmed().isEmpty()) << "English lacks text " << id;
        EXPECT_FALSE(table.text(id).trimmed().isEmpty()) << "text " << id << " is missing or empty";
        EXPECT_EQ(Placeholders(table.text(id)), Placeholders(english.text(id))) << id << ": " << qPrintable(table.text(id));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTable, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<LanguageFacts>& info) { return std::string(info.param.code); });

struct EnglishCase {
    int id;
    const char* text;
};
void PrintTo(const EnglishCase& c, std::ostream* out) { *out << c.id; }

class EnglishTable : public ::testing::TestWithParam<EnglishCase> {};

TEST_P(EnglishTable, HoldsTheReferenceText)
{
    EXPECT_EQ(SourceTable(QStringLiteral("eng")).text(GetParam().id), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EnglishTable,
    ::testing::Values(EnglishCase{1001, " cycles."}, EnglishCase{1003, " Maximum: "},
                      EnglishCase{1004, " Minimum: "}, EnglishCase{1019, "&Next>>"},
                      EnglishCase{1039, "Carbide && Cutting Speed"},
                      EnglishCase{1167, "Taper value should be more than zero."},
                      EnglishCase{1177, "The recommended feed per tooth is between 0.0002\" - 0.012\"."},
                      EnglishCase{1299, "English"}, EnglishCase{2001, "Zelvane"}),
    [](const ::testing::TestParamInfo<EnglishCase>& info) { return std::to_string(info.param.id); });

} // namespace
} // namespace zq::test
