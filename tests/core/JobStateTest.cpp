/*
 * Checks the start values of a freshly built JobState, then checks that SetController fills the
 * shared Job() state's controller name, index and conversational flag from each choice. The final
 * case shows that a later choice overwrites the flag an earlier one set.
 */
#include "core/JobState.h"

#include <gtest/gtest.h>

using namespace zq;

TEST(JobStateTest, StartValues)
{
    // A local default-built JobState, not Job(), so other tests' SetController calls cannot affect
    // these values.
    const JobState fresh;
    EXPECT_TRUE(fresh.MeasurementUnits.isEmpty());
    EXPECT_TRUE(fresh.ToolingUnits.isEmpty());
    EXPECT_FALSE(fresh.UseLocalLanguage);
    EXPECT_EQ(fresh.LanguageManager, nullptr);
    EXPECT_EQ(fresh.CatalogueDatabase, nullptr);
    EXPECT_EQ(fresh.ControllerIndex, 0);
    EXPECT_FALSE(fresh.IsHeidenhain);
    EXPECT_TRUE(fresh.PathType.isEmpty());
    EXPECT_EQ(fresh.TaperValue, 0.0);
    EXPECT_FALSE(fresh.SpecialToolingMode);
    EXPECT_FALSE(fresh.ProgramGenerated);
    EXPECT_TRUE(fresh.ProgramStamp.isEmpty());
    EXPECT_EQ(kPathInterrupted, QStringLiteral("PathInterrrupted"));
}

TEST(JobStateTest, ControllerChoiceSetsTheDialect)
{
    // Each pair matches a row of the controller table; only indexes 3 and 4 turn the
    // conversational flag on.
    const struct {
        const char* name;
        int index;
        bool heidenhain;
    } choices[] = {{"Fanuc", 0, false},      {"Mazatrol", 1, false},
                   {"Siemens", 2, false},    {"Heidenhain", 3, true},
                   {"Heidenhain-Vertical", 4, true}, {"Mitsubishi", 5, false},
                   {"Sinumeric840D", 6, false}};
    for (const auto& c : choices) {
        SetController(QString::fromLatin1(c.name), c.index);
        EXPECT_EQ(Job().ControllerName, QString::fromLatin1(c.name));
        EXPECT_EQ(Job().ControllerIndex, c.index);
        EXPECT_EQ(Job().IsHeidenhain, c.heidenhain) << c.name;
    }
    // Heidenhain, then Fanuc: the conversational dialect is off again.
    SetController(QStringLiteral("Heidenhain"), 3);
    // SetController sets the flag from the new choice rather than only switching it on, so the
    // earlier Heidenhain choice leaves no trace.
    SetController(QStringLiteral("Fanuc"), 0);
    EXPECT_FALSE(Job().IsHeidenhain);
}
