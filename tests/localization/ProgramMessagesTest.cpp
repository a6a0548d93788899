// The program's own messages through the language manager the program creates: a refusal of a
// taper member in the language of the system's pack, in English when English is chosen or when
// no manager is there.
#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/ProgramMessages.h"
#include "generate/taper/TaperMember.h"
#include "localization/LanguageManagerFactory.h"
#include "tests/localization/LocalizationFixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace zq::test {
namespace {

using taper::TaperArgs;
using taper::TaperFamily;
using taper::TaperMember;
using taper::TaperOutcome;
using taper::TaperXValues;

const TaperMember& MetricExternalMember()
{
    for (const TaperMember& member : taper::TaperMembers())
        if (member.family == TaperFamily::MetricExternalTopDown)
            return member;
    throw std::logic_error("no metric external member");
}

// Two loops with a negative distance between them: refused with the count in the text.
TaperArgs NegativeLoopDistance()
{
    TaperArgs args;
    args.Rmin = 9;
    args.Rmaj = 10;
    args.Rt = 4;
    args.pitch = 1.5;
    args.T = 16;
    args.Q = 3;
    args.teeth = -3;
    return args;
}

TaperOutcome Refusal(const TaperArgs& args)
{
    TaperXValues state;
    return RunTaperMember(MetricExternalMember(), args, state);
}

class ProgramMessages : public ::testing::Test {
protected:
    void TearDown() override { Job().LanguageManager = m_previous; }
    ILanguageManager* m_previous = Job().LanguageManager;
};

TEST_F(ProgramMessages, ARefusalShowsInGermanUnderTheGermanPack)
{
    ComponentFolder folder;
    ScopedLocale locale(QByteArray("de_DE.UTF-8"));
    const std::unique_ptr<ILanguageManager> manager = CreateLanguageManager(folder.path());
    Job().LanguageManager = manager.get();

    TaperArgs zeroTaper = NegativeLoopDistance();
    zeroTaper.T = 0;
    const TaperOutcome taper = Refusal(zeroTaper);
    EXPECT_FALSE(taper.written);
    EXPECT_EQ(taper.refusal, QStringLiteral("Die Kegelverjüngung muss eine positive Zahl sein."));

    const TaperOutcome loops = Refusal(NegativeLoopDistance());
    EXPECT_FALSE(loops.written);
    EXPECT_EQ(loops.refusal, QStringLiteral("Die Anzahl der Steigungen zwischen den beiden Schleifen (-3) darf nicht "
                                            "negativ sein: Es wird kein Programm geschrieben."));

    // The user's choice of English reaches the program's messages too.
    manager->SetLocalLanguage(false);
    EXPECT_EQ(Refusal(zeroTaper).refusal, QStringLiteral("The taper must be a positive number."));
}

TEST_F(ProgramMessages, WithoutALanguageManagerTheMessagesAreEnglish)
{
    Job().LanguageManager = nullptr;
    EXPECT_EQ(Message(Msg::TaperNotPositive), QStringLiteral("The taper must be a positive number."));
    EXPECT_EQ(Message(Msg::MergePassTooShort).arg(2), QStringLiteral("pass 2 is too short"));
    EXPECT_EQ(Refusal(NegativeLoopDistance()).refusal,
              QStringLiteral("The number of pitches between the two loops (-3) must not be negative: "
                             "no program is written."));
}

} // namespace
} // namespace zq::test
