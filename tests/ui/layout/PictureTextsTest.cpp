// The pictures read the same in every language: their texts are the letters of quantities
// (Do, Di, P, L, D2, L1, h ...), numbers, angles and units, and the names of standards, tool
// families and machine words (G02, M3), never English words.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// A token passes when it is one of the listed names or the whole of it reads as a number; the
// check is case-sensitive, so "iso" or "l" fail.
bool IsSymbol(const QString& token)
{
    // Built once, on the first call, and shared by every later call.
    static const QSet<QString> symbols = {
        // quantities and units
        QStringLiteral("D2"), QStringLiteral("L1"), QStringLiteral("Do"), QStringLiteral("Di"), QStringLiteral("P"),
        QStringLiteral("L"), QStringLiteral("Le"), QStringLiteral("Lc"), QStringLiteral("Dc"), QStringLiteral("h"),
        QStringLiteral("r"), QStringLiteral("H"), QStringLiteral("Z"), QStringLiteral("mm"), QStringLiteral("Ø"),
        QStringLiteral("/"),
        // standards, hands, machine words
        QStringLiteral("ACME"), QStringLiteral("BSPT"), QStringLiteral("NPS"), QStringLiteral("NPT"),
        QStringLiteral("NPTF"), QStringLiteral("Pg"), QStringLiteral("TR"), QStringLiteral("UN"), QStringLiteral("UNJ"),
        QStringLiteral("ISO"), QStringLiteral("W"), QStringLiteral("BSW"), QStringLiteral("BSF"), QStringLiteral("BSP"),
        QStringLiteral("R"), QStringLiteral("Rc"), QStringLiteral("DIN"), QStringLiteral("LH"), QStringLiteral("RH"),
        QStringLiteral("G02"), QStringLiteral("G03"), QStringLiteral("M3"),
        // tool families and brands
        QStringLiteral("WP"), QStringLiteral("WPK"), QStringLiteral("WPT"), QStringLiteral("WRV"), QStringLiteral("ZQ"),
        QStringLiteral("ZQ2"), QStringLiteral("ZQL"), QStringLiteral("ZQN"), QStringLiteral("ZQO"), QStringLiteral("VX1"),
        QStringLiteral("VX3"), QStringLiteral("YLB"), QStringLiteral("ORMATH"), QStringLiteral("ZELVANE"),
        QStringLiteral("CNC"), QStringLiteral("Generator")};
    // Anchored at both ends, so the whole token must match: a number with an optional dot or comma
    // part and optional degree sign ("1.5", "60°"), a ratio ("1:16"), or a slash form with
    // optional digits and capital ("3/4", "1B/8").
    static const QRegularExpression number(QStringLiteral("^(\\d+([.,]\\d+)?°?|\\d+:\\d+|\\d*[A-Z]?/\\d+)$"));
    return symbols.contains(token) || number.match(token).hasMatch();
}

} // namespace

TEST(PictureTexts, NoPictureCarriesAWord)
{
    const QDir folder(QStringLiteral(ZQ_PICTURE_DIR));
    const QStringList pictures = folder.entryList({QStringLiteral("*.svg")}, QDir::Files);
    // More than 40 files, so a wrong or empty folder fails instead of passing with nothing
    // checked.
    ASSERT_GT(pictures.size(), 40);
    // Runs of letters in any script, digits, °, dot, slash and colon; spaces, commas and hyphens
    // split them, so "Do, Di, P, L" yields four tokens.
    static const QRegularExpression tokens(QStringLiteral("[\\p{L}\\d°./:]+"));
    int texts = 0;
    for (const QString& name : pictures) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QXmlStreamReader svg(&file);
        while (!svg.atEnd()) {
            if (svg.readNext() != QXmlStreamReader::StartElement || svg.name() != QStringLiteral("text"))
                continue;
            // Joins the text of nested elements such as tspans and leaves the reader after the
            // closing tag.
            const QString text = svg.readElementText(QXmlStreamReader::IncludeChildElements);
            ++texts;
            for (auto it = tokens.globalMatch(text); it.hasNext();) {
                QString token = it.next().captured();
                // A trailing colon marks a label ("L:" checks as "L"); an inner colon stays for
                // the ratio form.
                if (token.endsWith(u':'))
                    token.chop(1);
                EXPECT_TRUE(IsSymbol(token)) << name.toStdString() << ": \"" << text.toStdString() << "\"";
            }
        }
        // Checked after the loop, because a parse error also ends it through atEnd.
        EXPECT_FALSE(svg.hasError()) << name.toStdString();
    }
    // Counts text elements across all files, so pictures that lost their texts fail here.
    EXPECT_GT(texts, 100);
}

// The measurement sketch names its quantities by their letters only.
TEST(PictureTexts, TheMeasurementSketchesNameTheLengthL)
{
    for (const char* name : {"Diameter-Pitch and Length - Internal.svg", "Diameter-Pitch and Length - External.svg"}) {
        QFile file(QStringLiteral(ZQ_PICTURE_DIR "/") + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Plain text search on the raw file, without parsing.
        const QString svg = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(svg.contains(QStringLiteral(">L</text>"))) << name;
        EXPECT_TRUE(svg.contains(QStringLiteral(">Do, Di, P, L</text>"))) << name;
        EXPECT_FALSE(svg.contains(QStringLiteral("Length<"))) << name;
    }
}
