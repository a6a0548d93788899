// The plain-text rendering of the summary tree, line by line.
#include "tests/ui/ResultViewsFixture.h"

#include "core/JobState.h"
#include "model/clsThread.h"

namespace zq::test {
namespace {

using SummaryTextTest = ResultViewsTest;

// The summary text uses CR LF line endings throughout.
const QString kCrLf = QStringLiteral("\r\n");

// Because the text ends with CR LF, the last element of the split is always an empty string.
QStringList Lines(const QString& text)
{
    return text.split(kCrLf);
}

QString Line(const char* prefix, const QString& text, const char* suffix = "")
{
    return QString::fromLatin1(prefix) + text + QString::fromLatin1(suffix);
}

// The rendering of a freshly built English metric tree, written out from the table of lines.
QStringList FreshEnglishMetricText()
{
    // Each indent level has its own prefix: two spaces for a section, "   ** " plus a closing "
    // **" for a group, and "      * " for a plain line.
    const QString section = QStringLiteral("  ");
    const QString rule = QStringLiteral("  ----------------------");
    auto group = [](const char* name) { return Line("   ** ", QString::fromLatin1(name), " **"); };
    auto line = [](const char* name) { return Line("      * ", QString::fromLatin1(name)); };
    // A fresh tree has no values yet, so every line is its label alone, with no " = value" part.
    return {
        QStringLiteral("V-9.0.1 [Build 80]"),
        QStringLiteral("Ormath Thread Metric Data"),
        QStringLiteral("-------------------------"),
        section + QStringLiteral("Thread"),
        rule,
        group("Input Thread Data"),
        line("EI"), line("RL"), line("Standard"), line("Pitch Display"), line("Pitch Units"),
        line("Nominal Thread Size (N.T.S.)"), line("Do"), line("Length"), line("Material"),
        group("Calculated Thread Data"),
        line("Taper"), line("Pitch Actual"), line("Di - Minor Diameter"), line("Do1 - Adjusted Major Diameter"),
        section + QStringLiteral("Tooling"),
        rule,
        group("Input Tooling Data"),
        line("Insert"), line("Carbide"), line("Cutter"), line("Plug Inserts"),
        group("Derived Tooling Data"),
        line("Total Flutes"), line("Effective Inserts"), line("Le"), line("L1"), line("D2"), line("D"),
        line("Chamfer path"), line("Dc - Chamfer dia."), line("Gap from Di to D2"), line("Lc-Dc to front of tool"),
        section + QStringLiteral("Operation"),
        rule,
        group("Input Operation Data"),
        line("Method"), line("V - Cutting speed"), line("f - Feed per Tooth"), line("Approach"),
        line("Zr - Z axis retraction"), line("Coordinates type"), line("Path type"), line("Passes radial"),
        line("First pass of profile height h"), line("Second pass of profile height h"),
        group("Calculated Operation Data"),
        line("Cutting Time"), line("CL - Clearance"), line("Cycles"), line("F1 - Feed At Cutting Edge"),
        line("F2 - Feed At Tool Centre"), line("N - Spindle Speed"), line("Approach At Tool Centre"),
    };
}

TEST_F(SummaryTextTest, AFreshTreeRendersEveryLabelLineByLine)
{
    const QString text = tree->CreateText();
    ASSERT_TRUE(text.endsWith(kCrLf));
    QStringList lines = Lines(text);
    // Dropping this empty element leaves exactly the rendered lines to compare.
    ASSERT_TRUE(lines.last().isEmpty());  // the last line ends with CR LF too
    lines.removeLast();
    const QStringList expected = FreshEnglishMetricText();
    ASSERT_EQ(lines.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    // No line break other than CR LF.
    EXPECT_EQ(text.count(QLatin1Char('\n')), text.count(kCrLf));
    EXPECT_EQ(text.count(QLatin1Char('\r')), text.count(kCrLf));
}

TEST_F(SummaryTextTest, TheBeginningMatchesTheDocumentedExample)
{
    const QStringList lines = Lines(tree->CreateText());
    EXPECT_EQ(lines[0], QStringLiteral("V-9.0.1 [Build 80]"));
    EXPECT_EQ(lines[1], QStringLiteral("Ormath Thread Metric Data"));
    // The title underline is 25 dashes, the length of "Ormath Thread Metric Data".
    EXPECT_EQ(lines[2], QString(25, QLatin1Char('-')));
    EXPECT_EQ(lines[3], QStringLiteral("  Thread"));
    // The section rule is the two-space indent followed by 22 dashes.
    EXPECT_EQ(lines[4], QStringLiteral("  ") + QString(22, QLatin1Char('-')));
    EXPECT_EQ(lines[5], QStringLiteral("   ** Input Thread Data **"));
    EXPECT_EQ(lines[6], QStringLiteral("      * EI"));
}

TEST_F(SummaryTextTest, ValuesRemovedAndReaddedLinesAndUnitsShowAsTheTreeShowsThem)
{
    ThreadData().SetEI(QStringLiteral("I"));
    {
        // The comma separator holds only inside this block, so the value is set while "," is
        // active.
        ScopedDecimalSeparator comma{QStringLiteral(",")};
        // The value keeps its comma even after the "." separator comes back, and the line later
        // shows a " mm" suffix after the value.
        tree->SetLine({SummaryKey::Fixed(QStringLiteral("Do")), QStringLiteral("20,5"), SummaryToDo::Change, 5});
    }
    // Removing CL and adding it back under the same parent moves it to the end of that group.
    tree->RemoveLine(SummaryKey::Text(1272));
    tree->AddLine(SummaryKey::Text(1270), SummaryKey::Text(1272), QStringLiteral("AnyDoc"), QStringLiteral("OpenFolder"));
    Job().MeasurementUnits = kInch;
    // The root title is rebuilt only here, so the units change shows up as "Inch" in the second
    // line.
    tree->RefreshRootText();

    const QStringList lines = Lines(tree->CreateText());
    EXPECT_EQ(lines[1], QStringLiteral("Ormath Thread Inch Data"));
    EXPECT_EQ(lines[6], QStringLiteral("      * EI = I"));
    EXPECT_EQ(lines[12], QStringLiteral("      * Do = 20,5 mm"));
    // CL - Clearance now closes its group, after Approach At Tool Centre.
    EXPECT_EQ(lines[lines.size() - 3], QStringLiteral("      * Approach At Tool Centre"));
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("      * CL - Clearance"));
}

} // namespace
} // namespace zq::test
