// The main of every test executable: a QApplication exists for the whole run, offscreen when
// no display is there, and the C library keeps reading numbers with ".". A skipped test fails
// the run.
#include <QApplication>
#include <gtest/gtest.h>
#include <clocale>

namespace {

// A skipped test hides what it would have found (a missing font, a missing tool): it fails, so
// that neither the test binary nor CTest ever reports it as passed or merely skipped.
class SkipIsFailure : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        if (test.result()->Skipped())
            ADD_FAILURE() << "the test was skipped: a skipped test counts as a failure";
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ::testing::UnitTest::GetInstance()->listeners().Append(new SkipIsFailure);
    return RUN_ALL_TESTS();
}
