// The controller table: names, dialects and the words the transformations look for.
#include "core/Controllers.h"
#include "core/JobState.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

// Matching is by the exact table name: every row's name leads back to its own index, while a
// display caption or empty text gives -1.
TEST(ControllersTest, NamesFindTheirRowsAndOthersNone)
{
    for (int i = 0; i < kControllerCount; ++i)
        EXPECT_EQ(ControllerIndexOf(QString::fromLatin1(ControllerTable()[i].name)), i);
    EXPECT_EQ(ControllerIndexOf(QStringLiteral("Heidenhain Hor.")), -1);  // a caption is no name
    EXPECT_EQ(ControllerIndexOf(QString()), -1);
}

// ControllerAt returns a pointer into the table itself, the same address as the row, and nullptr
// for any index outside 0 to kControllerCount - 1.
TEST(ControllersTest, RowsAtTheirIndexesAndNoneOutside)
{
    for (int i = 0; i < kControllerCount; ++i)
        EXPECT_EQ(ControllerAt(i), &ControllerTable()[i]);
    EXPECT_EQ(ControllerAt(-1), nullptr);
    EXPECT_EQ(ControllerAt(kControllerCount), nullptr);
}

// Only rows 3 and 4 are conversational. The loop also checks that SetController copies the same
// flag into the shared Job() state, so the table and the job agree on every row.
TEST(ControllersTest, OnlyTheTwoHeidenhainRowsAreConversational)
{
    const bool expected[kControllerCount] = {false, false, false, true, true, false, false};
    for (int i = 0; i < kControllerCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(IsConversationalController(i), expected[i]);
        SetController(QString::fromLatin1(ControllerTable()[i].name), i);
        EXPECT_EQ(Job().IsHeidenhain, expected[i]);
    }
    EXPECT_FALSE(IsConversationalController(-1));
    EXPECT_FALSE(IsConversationalController(kControllerCount));
}

// Rows 2 and 6 use D10 and all others H10; indexes outside the table, such as -1 and 7, fall back
// to H10 instead of failing.
TEST(ControllersTest, ToolLineWordIsD10OnlyOnSiemensControllers)
{
    const char* expected[kControllerCount] = {"H10", "H10", "D10", "H10", "H10", "H10", "D10"};
    for (int i = 0; i < kControllerCount; ++i)
        EXPECT_EQ(LengthOffsetWord(i), QLatin1String(expected[i])) << i;
    EXPECT_EQ(LengthOffsetWord(-1), QLatin1String("H10"));
    EXPECT_EQ(LengthOffsetWord(7), QLatin1String("H10"));
}

// Only the exact row name with the "-Vertical" suffix counts; the plain name and a shortened
// caption do not.
TEST(ControllersTest, OnlyHeidenhainVerticalTurnsForAVerticalSpindle)
{
    EXPECT_TRUE(IsVerticalSpindleController(QStringLiteral("Heidenhain-Vertical")));
    EXPECT_FALSE(IsVerticalSpindleController(QStringLiteral("Heidenhain")));
    EXPECT_FALSE(IsVerticalSpindleController(QStringLiteral("Heidenhain Vert.")));
}

} // namespace
} // namespace zq
