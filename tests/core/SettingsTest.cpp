/*
 * Checks that values saved with SaveSetting come back from GetSetting under the same key, section
 * and name, and that the per-user ini file spells sections and names exactly as given. It also
 * checks that the special tooling switch is read as a whole number from its own key, and that the
 * version functions give this release's numbers and texts. Each settings test first builds a
 * TempConfigHome, so reads and writes go to a fresh per-user location.
 */
#include "core/Settings.h"
#include "core/Version.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace zq;

TEST(SettingsTest, RoundTripWithTheStoredNames)
{
    // Before anything is saved, a missing value reads as an empty string, and a default that is
    // passed in comes back unchanged.
    test::TempConfigHome home;
    EXPECT_EQ(GetSetting(kAppKey, kSectionOptions, QStringLiteral("UM")), QString());
    EXPECT_EQ(GetSetting(kAppKey, kSectionGeneral, QStringLiteral("IsLocalLanguage"),
                         QStringLiteral("True")),
              QStringLiteral("True"));

    // The stored Version is GetVersionSettingText, which VersionTest expects to be 9.80; the
    // read-back check and the file check below depend on that.
    ASSERT_TRUE(SaveSetting(kAppKey, kSectionGeneral, QStringLiteral("Version"),
                            GetVersionSettingText()));
    ASSERT_TRUE(SaveSetting(kAppKey, kSectionOptions, QStringLiteral("UM"), QStringLiteral("Metric")));
    ASSERT_TRUE(SaveSetting(kAppKey, kSectionOptions, QStringLiteral("UMTooling"), QStringLiteral("Inch")));
    // The name is stored exactly as spelled here; the file check for Maximazed=False depends on
    // this spelling.
    ASSERT_TRUE(SaveSetting(kAppKey, kSectionOptions, QStringLiteral("Maximazed"), QStringLiteral("False")));
    ASSERT_TRUE(SaveSetting(kAppKey, kSectionOptions, QStringLiteral("WhatsNew"), QStringLiteral("true")));

    EXPECT_EQ(GetSetting(kAppKey, kSectionGeneral, QStringLiteral("Version")), QStringLiteral("9.80"));
    EXPECT_EQ(GetSetting(kAppKey, kSectionOptions, QStringLiteral("UM")), QStringLiteral("Metric"));
    EXPECT_EQ(GetSetting(kAppKey, kSectionOptions, QStringLiteral("UMTooling")), QStringLiteral("Inch"));
    EXPECT_EQ(GetSetting(kAppKey, kSectionOptions, QStringLiteral("WhatsNew")), QStringLiteral("true"));

    // The per-user file holds the sections and value names as they are spelled.
    QFile file(home.path() + QStringLiteral("/ZQCNCGen/ZQCNCGen.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("[General]\nVersion=9.80"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("[Options]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Maximazed=False"))) << text.toStdString();
    // The section must appear as plain [General]; an escaped %General spelling in the file fails
    // this check.
    EXPECT_FALSE(text.contains(QStringLiteral("%General"))) << text.toStdString();
}

TEST(SettingsTest, SpecialToolingSwitchReadsAsAWholeNumber)
{
    test::TempConfigHome home;
    // With nothing stored under the switch's key, it reads as 0.
    EXPECT_EQ(ReadSpecialToolingSwitch(), 0);

    const struct {
        const char* stored;
        int expected;
    } cases[] = {{"1", 1}, {"0", 0}, {" 1 ", 1}, {"abc", 0}, {"2", 2}, {"", 0}};
    for (const auto& c : cases) {
        ASSERT_TRUE(SaveSetting(kSpecialToolingKey, kSectionOptions, kSpecialToolingValue,
                                QString::fromLatin1(c.stored)));
        EXPECT_EQ(ReadSpecialToolingSwitch(), c.expected) << c.stored;
    }
    // The switch lives under its own key, never in the program's own file.
    EXPECT_EQ(GetSetting(kAppKey, kSectionOptions, kSpecialToolingValue), QString());
    // Only the shape of the key and the value name is checked: nine characters of digits, capitals
    // and digits, and fourteen lowercase letters.
    EXPECT_EQ(kSpecialToolingKey.size(), 9);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{3}[A-Z]{3}[0-9]{3}$"))
                    .match(kSpecialToolingKey).hasMatch());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[a-z]{14}$")).match(kSpecialToolingValue).hasMatch());
}

TEST(VersionTest, TextsOfThisRelease)
{
    // GetVersionNumbers fills both through references; starting them at 0 makes a call that leaves
    // them untouched fail.
    int16_t major = 0, revision = 0;
    GetVersionNumbers(major, revision);
    EXPECT_EQ(major, 9);
    EXPECT_EQ(revision, 80);
    EXPECT_EQ(GetVersionText(), QStringLiteral("V-9.0.1 [Build 80]"));
    EXPECT_EQ(GetProductTitle(), QStringLiteral(" ZQ CNC Generator."));
    // The setting text matches major 9 and revision 80 joined by a period, and it is the value the
    // round-trip test stores as Version.
    EXPECT_EQ(GetVersionSettingText(), QStringLiteral("9.80"));
}
