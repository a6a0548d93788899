// A test that skips itself: the test main must fail the run (checked by CTest on its output).
#include <gtest/gtest.h>

TEST(TestMain, SkipsItself)
{
    GTEST_SKIP() << "skipped on purpose";
}
