// "OTHER CONICAL": the typed Do and Di reach the taper stage of every pass and come back
// afterwards, whether or not the measurements page set the adjusted major diameter; typed values
// that cannot be used stop Finish with the measurements page's message before any stage runs.
#include "tests/finish/FinishJobs.h"

#include "core/JobState.h"
#include "core/Version.h"
#include "generate/finish/FinishRoad.h"
#include "generate/finish/TypedConical.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace zq::test {
namespace {

struct Seen {
    double majorDia, minorDia;
};

class TypedConicalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.ok()) << "the shipped catalogue is not built";
        Job().TaperValue = 16;
    }

    // Do 20, Di 18, length 15. `throughPage`: written as the measurements page writes them (the
    // adjusted major diameter then equals Do); otherwise as a job file writes the properties,
    // leaving the adjusted major diameter at `staleRo1`.
    static void SetThread(const char* ei, bool throughPage, double staleRo1)
    {
        clsThread& thread = ThreadData();
        thread.SetEI(QString::fromLatin1(ei));
        thread.SetRL(QStringLiteral("R"));
        thread.SetStandard(QStringLiteral("OTHER CONICAL"));
        thread.SetPitch(QStringLiteral("1.5"));
        thread.SetPitchUM(QStringLiteral("mm"));
        thread.SetRo1Dia(staleRo1);
        if (throughPage) {
            thread.SetDoOTHERCONICAL(20);
            thread.SetDiOTHERCONICAL(18);
        } else {
            thread.SetMajorDia(20);
            thread.SetMinorDia(18);
        }
        thread.SetLength(15);
    }

    FinishEnvironment env;
};

// The first pass of an internal thread stops short of Do, of an external one short of Di; the
// typed Di of an internal pass survives the major diameter's write. Every value comes back.
TEST_F(TypedConicalTest, EveryPassWorksFromTheTypedDiameters)
{
    struct Case {
        const char* ei;
        bool throughPage;
        double staleRo1;
        double percent;
        Seen first;
    };
    const Case cases[] = {
        {"I", true, 0, 100, {20, 18}},
        {"I", false, 0, 100, {20, 18}},   // never set: the pass used to divide by a major diameter of 0
        {"I", false, 7.5, 50, {19, 18}},  // a stale adjusted diameter from an earlier thread
        {"I", true, 0, 70, {19.4, 18}},
        {"E", false, 0, 100, {20, 18}},
        {"E", true, 0, 50, {20, 19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ei << " page " << c.throughPage << " Ro1 " << c.staleRo1 << " "
                                        << c.percent << " %");
        SetThread(c.ei, c.throughPage, c.staleRo1);
        const double ro1Before = ThreadData().Ro1Dia();
        OperationData().SetFirstPassPercentage(c.percent);
        // What the taper generator is given: the pass value records it, whether or not it writes.
        PassProgram first, second;
        GeneratePass(first, true, FinishJobValues());
        GeneratePass(second, false, FinishJobValues());
        EXPECT_NEAR(first.majorDia, c.first.majorDia, 1e-12);
        EXPECT_NEAR(first.minorDia, c.first.minorDia, 1e-12);
        EXPECT_EQ(second.majorDia, 20);  // the second pass cuts to full depth
        EXPECT_EQ(second.minorDia, 18);
        const clsThread& thread = ThreadData();
        EXPECT_EQ(thread.MajorDia(), 20);
        EXPECT_EQ(thread.MinorDia(), 18);
        EXPECT_EQ(thread.Ro1Dia(), ro1Before);
        EXPECT_EQ(thread.Length(), 15);
    }
}

TEST(TypedConicalValues, WhatCannotBeUsed)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        TypedConicalValues values;  // Do, Di, taper, pitch, length (mm)
        TypedConicalFault fault;
    };
    const Case cases[] = {
        {{20, 18, 16, 1.5}, TypedConicalFault::None},
        {{20, 0, 16, 1.5}, TypedConicalFault::MissingValue},
        {{0, 18, 16, 1.5}, TypedConicalFault::MissingValue},
        {{20, -18, 16, 1.5}, TypedConicalFault::MissingValue},
        {{20, nan, 16, 1.5}, TypedConicalFault::MissingValue},
        {{20, 18, 16, 0}, TypedConicalFault::MissingValue},
        {{20, 20, 16, 1.5}, TypedConicalFault::DiNotBelowDo},
        {{20, 22, 16, 1.5}, TypedConicalFault::DiNotBelowDo},
        {{20, 18, 0, 1.5}, TypedConicalFault::TaperNotAbove0},
        {{20, 18, -1, 1.5}, TypedConicalFault::TaperNotAbove0},
        // All but flat: at the thread's bottom (length and three pitches down, each pitch lowering
        // the radii by pitch / taper) the radii lie beyond the largest diameter, 1 km.
        {{30, 28, 1e-9, 1.5, 15}, TypedConicalFault::TaperTooSmall},
        {{30, 28, 1e-12, 1.5, 15}, TypedConicalFault::TaperTooSmall},
        {{30, 28, 1e-300, 1.5, 15}, TypedConicalFault::TaperTooSmall},
        {{30, 28, 1e-9, 1.5, 0}, TypedConicalFault::TaperTooSmall},
        // (15 + 4.5) / 3.9e-5 = 500000 mm: the bottom radius 15 - 500000 is within 500 km...
        {{30, 28, 3.9e-5, 1.5, 15}, TypedConicalFault::None},
        // ... a little flatter is not.
        {{30, 28, 3.8e-5, 1.5, 15}, TypedConicalFault::TaperTooSmall},
        {{30, 28, 16, 1.5, 15}, TypedConicalFault::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.values.majorDia << " " << c.values.minorDia << " " << c.values.taper
                                        << " " << c.values.pitchMM);
        EXPECT_EQ(CheckTypedConicalValues(c.values), c.fault);
    }
}

// Finish refuses before any pass is generated and leaves the program view as it was.
TEST_F(TypedConicalTest, FinishRefusesWithTheMeasurementsPagesMessage)
{
    const QString missing = QStringLiteral("There is a problem with one of the fields: \nPitch, Do, Di, Length\n"
                                           "Please check it again.");
    const QString tooSmall = QStringLiteral(
        "Taper value is too small: the thread's diameter at its bottom would be larger than any program can hold.");
    struct Case {
        const char* ei;
        double minorDia;
        double taper;
        QString text;
        MessageIcon icon;
        QString title;
    };
    const Case cases[] = {
        {"I", 0, 16, missing, MessageIcon::Exclamation, GetProductName()},
        {"E", 0, 16, missing, MessageIcon::Exclamation, GetProductName()},
        {"I", 20, 16, QStringLiteral("Di must be smaller then Do"), MessageIcon::Critical, QStringLiteral("Input Di")},
        {"E", 25, 16, QStringLiteral("Di must be smaller then Do"), MessageIcon::Critical, QStringLiteral("Input Di")},
        {"I", 18, 0, QStringLiteral("Taper value should be more than zero."), MessageIcon::Critical,
         GetProductName()},
        {"I", 18, 1e-9, tooSmall, MessageIcon::Critical, GetProductName()},
        {"I", 18, 1e-12, tooSmall, MessageIcon::Critical, GetProductName()},
        {"E", 18, 1e-9, tooSmall, MessageIcon::Critical, GetProductName()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ei << " Di " << c.minorDia << " taper " << c.taper);
        env.notifier.messages.clear();
        env.view = RecordingView();
        SetThread(c.ei, false, 0);
        ThreadData().SetMinorDia(c.minorDia);
        Job().TaperValue = c.taper;
        OperationData().SetFirstPassPercentage(100);
        const FinishResult result = FinishWizard(env.view);
        EXPECT_EQ(result.outcome, FinishOutcome::Stopped);
        EXPECT_EQ(OperationData().CuttingTime(), 0);
        EXPECT_EQ(env.view.programShown, 0);
        ASSERT_EQ(env.notifier.messages.size(), 1);
        EXPECT_EQ(env.notifier.messages[0].text, c.text);
        EXPECT_EQ(env.notifier.messages[0].icon, c.icon);
        EXPECT_EQ(env.notifier.messages[0].title, c.title);
    }
}

} // namespace
} // namespace zq::test
