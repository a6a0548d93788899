// The main of every test executable: a QApplication exists for the whole run, offscreen when
// no display is there, and the C library keeps reading numbers with ".". A skipped test fails
// the run. "--screen=WIDTHxHEIGHT" runs it offscreen on one screen of that size (the layout
// tests at the sizes of a laptop's screen).
#include <QApplication>
#include <QByteArray>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <gtest/gtest.h>
#include <clocale>
#include <cstring>
#include <memory>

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

// Takes "--screen=WIDTHxHEIGHT" out of the arguments and describes that screen to the offscreen
// platform in a file that lives as long as the run.
std::unique_ptr<QTemporaryFile> ScreenOfTheRun(int& argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        static const QRegularExpression pattern(QStringLiteral("^--screen=(\\d+)x(\\d+)$"));
        const QRegularExpressionMatch match = pattern.match(QString::fromLocal8Bit(argv[i]));
        if (!match.hasMatch())
            continue;
        std::memmove(argv + i, argv + i + 1, sizeof(char*) * static_cast<size_t>(argc - i));
        --argc;
        auto file = std::make_unique<QTemporaryFile>();
        if (!file->open())
            return nullptr;
        file->write(QStringLiteral("{\"screens\": [{\"name\": \"Laptop\", \"x\": 0, \"y\": 0, \"width\": %1, "
                                   "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                        .arg(match.captured(1), match.captured(2))
                        .toUtf8());
        file->flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file->fileName().toLocal8Bit());
        return file;
    }
    return nullptr;
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QTemporaryFile> screen = ScreenOfTheRun(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ::testing::UnitTest::GetInstance()->listeners().Append(new SkipIsFailure);
    return RUN_ALL_TESTS();
}
