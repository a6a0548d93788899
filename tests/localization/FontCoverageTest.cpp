// The Chinese, Japanese, Korean, Russian and Polish texts show on screen: laid out in the
// application's font, with the system's font fallback, no character is left without a glyph.
#include "tests/localization/LocalizationFixtures.h"

#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace zq::test {
namespace {

class FontCoverage : public ::testing::TestWithParam<const char*> {};

// The texts of the table whose layout holds a glyph the fonts do not have.
QStringList TextsWithoutGlyphs(const lang::TextTable& table)
{
    QStringList faulty;
    const QFont font = QGuiApplication::font();
    for (auto it = table.texts.cbegin(); it != table.texts.cend(); ++it) {
        for (const QString& line : it.value().split(QLatin1Char('\n'))) {
            QTextLayout layout(line, font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            bool missing = false;
            for (const QGlyphRun& run : layout.glyphRuns()) {
                for (const quint32 glyph : run.glyphIndexes())
                    missing = missing || glyph == 0;
            }
            if (missing)
                faulty << QStringLiteral("%1 \"%2\"").arg(it.key()).arg(line);
        }
    }
    return faulty;
}

TEST_P(FontCoverage, EveryTextHasAGlyphForEachCharacter)
{
    const QStringList faulty = TextsWithoutGlyphs(SourceTable(QString::fromLatin1(GetParam())));
    EXPECT_TRUE(faulty.isEmpty()) << "no glyph in:\n" << qPrintable(faulty.join(QLatin1Char('\n')));
}

INSTANTIATE_TEST_SUITE_P(Scripts, FontCoverage, ::testing::Values("chi", "jap", "kor", "rus", "pol"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
} // namespace zq::test
