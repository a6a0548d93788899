/*
 * Gives each step test a fresh job. SetUp resets it, attaches the fake language manager filled
 * with English texts, and opens a fixture catalogue inside a temporary directory. It also forces
 * "." as the decimal separator and installs the recording summary sink and notifier. TearDown
 * hands the catalogue back through ReleaseJob. SetThread and MessageTexts are helpers the tests
 * call in between.
 */
#include "tests/ui/steps/StepsTestSupport.h"

#include "core/JobState.h"
#include "core/NumberText.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "tests/support/JobReset.h"
#include "tests/catalogue/FixtureCatalogue.h"

namespace zq::test {

void StepsTest::SetUp()
{
    // Resetting comes first, so the wiring below lands on the new job and not on one left by an
    // earlier test.
    ResetJob();
    JobState& job = Job();
    // The job keeps the address of a fixture member, so the language manager must outlive the
    // test.
    job.LanguageManager = &language;
    // The English wording of the texts the steps use.
    const QMap<int, QString> english = {
        {1003, QStringLiteral(" Maximum: ")},
        {1004, QStringLiteral(" Minimum: ")},
        {1014, QStringLiteral("&Finish")},
        {1038, QStringLiteral("Axial Divide")},
        {1041, QStringLiteral("Chamfer can't be more than ")},
        {1042, QStringLiteral("Chamfer diam. must be positive")},
        {1050, QStringLiteral("Choose your new holder")},
        {1059, QStringLiteral("Continuous")},
        {1066, QStringLiteral("Cutting speed Vc [m/min]")},
        {1067, QStringLiteral("Cutting speed Vc [sfpm]")},
        {1074, QStringLiteral("Dc Chamfer diameter must be greater than Di ")},
        {1090, QStringLiteral("Feed f: [in/tooth]")},
        {1091, QStringLiteral("Feed f: [mm/tooth]")},
        {1102, QStringLiteral("Gap can't be more than ")},
        {1103, QStringLiteral("Gap must be positive")},
        {1116, QStringLiteral("Invalid value for entrance feed.")},
        {1117, QStringLiteral("Invalid value for first pass")},
        {1118, QStringLiteral("Invalid value for percentage. Should be less than 100.")},
        {1119, QStringLiteral("Invalid value for percentage. Should be positive number.")},
        {1153, QStringLiteral("Recommended Feed f, ")},
        {1156, QStringLiteral("Retraction (in)")},
        {1157, QStringLiteral("Retraction (mm)")},
        {1223, QStringLiteral("You can't insert entrance feed = 0")},
        {1224, QStringLiteral("You can't insert entrance feed less than 0")},
        {1225, QStringLiteral("You can't insert entrance feed more than 100")},
        {1291, QStringLiteral("[mm/tooth]")},
        {1292, QStringLiteral("[in/tooth]")},
    };
    // QMap::insert replaces an existing key, so these English texts win over any text the fake
    // already held.
    for (auto it = english.cbegin(); it != english.cend(); ++it)
        language.texts.insert(it.key(), it.value());
    // The catalogue file is built in the temporary directory, which is removed when the fixture is
    // destroyed.
    catalogue = CatalogueConnection::Open(BuildFixtureCatalogue(m_dir.path()));
    job.CatalogueDatabase = catalogue.get();
    // Tests that need a comma override this with ScopedDecimalSeparator.
    SetDecimalSeparatorOverride(QStringLiteral("."));
    SetSummarySink(&sink);
    SetNotifier(&notifier);
}

void StepsTest::TearDown()
{
    ReleaseJob(catalogue);
}

void StepsTest::SetThread(const QString& ei, const QString& standard, const QString& pitch, const QString& pitchUM)
{
    clsThread& thread = ThreadData();
    thread.SetEI(ei);
    // Every thread set up here is right-handed.
    thread.SetRL(QStringLiteral("R"));
    thread.SetStandard(standard);
    thread.SetPitch(pitch);
    thread.SetPitchUM(pitchUM);
}

// Collects the notifier's message texts in the order they were shown.
QStringList StepsTest::MessageTexts() const
{
    QStringList texts;
    for (const auto& message : notifier.messages)
        texts.append(message.text);
    return texts;
}

} // namespace zq::test
