/*
 * Shared fixture for the tooling tests. ToolingTest resets the global job and opens a catalogue
 * built from fixtures. It also installs an English text table, a summary sink, a message recorder
 * and a "." decimal separator, and TearDown removes them in reverse order. RecordingCatalogue logs
 * each stored query call, and can throw for named queries or answer from canned rows before
 * falling back to the real connection. ShippedToolingTest swaps the fixture for a copy of the
 * program folder's catalogue. Helpers set sample threads and turn candidate lists into holder and
 * code lists for comparison.
 */
#include "tests/ui/tooling/ToolingTestSupport.h"
#include "tests/support/JobReset.h"

#include "core/JobState.h"
#include "core/NumberText.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "tests/catalogue/FixtureCatalogue.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QFile>

namespace zq::test {

EnglishToolingTexts::EnglishToolingTexts()
{
    // The tests build expected messages by joining these pieces, so their leading and trailing
    // spaces must stay exact.
    texts = {
        {1007, " yet."},
        {1062, "Coolant-Thru is recommended, especially where D2>0.7 x nominal thread diameter"},
        {1095, "Fine pitch ZQ Inserts produce partial profile thread."},
        {1098, "Flutes"},
        {1120, "L1 is dependent on the adapter. Maximum 11.8 in."},
        {1121, "L1 is dependent on the adapter. Maximum 300 mm."},
        {1140, "Pitch, Do, Di, Length"},
        {1143, "Please check it again."},
        {1144, "Please check the input data in Le and D2"},
        {1146, "Please contact your Zelvane distributor regarding special tooling."},
        {1147, "Please Wait"},
        {1149, "Press OK to continue to OTHER function."},
        {1161, "searching for the right tool"},
        {1162, "Sorry, but we don't have any Catalogue tools to mill this thread. "},
        {1163, "Sorry, we haven't developed "},
        {1184, "The tool length and diameter, for the CNC program, should be measured on the first right hand tooth "
               "of the insert."},
        {1185, "There is a problem with one of the fields: "},
        {1198, "To use the cutting edge marked - L - , LH Cutter"},
        {1199, "Tool combinations: "},
        {1205, "Two orbits are reqired to complete the thread."},
        {1232, " is required."},
        {1243, "Insert"},
        {1304, "Holder"},
        {1309, "Coarse pitch threads Holder"},
        {1312, "Helical Flutes + cooling, Solid Carbide"},
        {1316, "Multi flutes Indexable Thread Milling"},
        {1317, "Shell Mill Holder"},
        {1319, "Standard Holder"},
    };
}

// Returns the first parameter with that name. A missing name records a non-fatal test failure and
// returns an empty QVariant, so the calling test goes on.
QVariant RecordingCatalogue::Call::value(const QString& parameter) const
{
    for (const QueryParameter& p : parameters) {
        if (p.first == parameter)
            return p.second;
    }
    ADD_FAILURE() << "no parameter " << parameter.toStdString() << " in " << name.toStdString();
    return QVariant();
}

QueryRows RecordingCatalogue::RunStoredQuery(const QString& name, const QueryParameters& parameters)
{
    // The call is logged before the failure check, so a query made to fail still appears in the
    // log. A failing name wins over a canned answer.
    calls.append({name, parameters});
    if (failing.contains(name))
        throw CatalogueError(QStringLiteral("The stored query \"%1\" failed.").arg(name), CatalogueError::Kind::QueryFailed);
    if (answers.contains(name))
        return answers.value(name);
    return ConnectionToolCatalogue::RunStoredQuery(name, parameters);
}

QList<RecordingCatalogue::Call> RecordingCatalogue::callsOf(const QString& name) const
{
    QList<Call> out;
    // Keeps the calls in the order they were made.
    for (const Call& c : calls) {
        if (c.name == name)
            out << c;
    }
    return out;
}

QStringList RecordingCatalogue::names() const
{
    QStringList out;
    // One entry per call, repeats included.
    for (const Call& c : calls)
        out << c.name;
    return out;
}

void ToolingTest::SetUp()
{
    // The job is reset first so that nothing carries over from an earlier test.
    ResetJob();
    JobState& job = Job();
    job.LanguageManager = &language;
    db = CatalogueConnection::Open(BuildFixtureCatalogue(m_dir.path()));
    job.CatalogueDatabase = db.get();
    catalogue = std::make_unique<RecordingCatalogue>(*db);
    // Fixing the decimal separator makes texts such as "12.40" and parsed values such as "1.5"
    // independent of the machine's locale.
    SetDecimalSeparatorOverride(QStringLiteral("."));
    SetSummarySink(&summary);
    SetNotifier(&messages);
}

void ToolingTest::TearDown()
{
    SetSummarySink(nullptr);
    SetNotifier(nullptr);
    SetDecimalSeparatorOverride(std::nullopt);
    Job().LanguageManager = nullptr;
    Job().CatalogueDatabase = nullptr;
    // The recording catalogue wraps the connection, so it is dropped before the connection closes.
    // The check on db allows for a SetUp that stopped before opening it.
    catalogue.reset();
    if (db)
        db->Close();
    db.reset();
}

void ShippedToolingTest::SetUp()
{
    ToolingTest::SetUp();
    const QString shipped = QDir(ProgramFolder()).filePath(kCatalogueFileName);
    ASSERT_TRUE(QFile::exists(shipped)) << shipped.toStdString();
    const QString copy = m_copyDir.filePath(kCatalogueFileName);
    ASSERT_TRUE(QFile::copy(shipped, copy));
    // Gives the copy owner read and write permissions, whatever permissions it had after copying.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    catalogue.reset();
    db->Close();
    db = CatalogueConnection::Open(copy);
    Job().CatalogueDatabase = db.get();
    catalogue = std::make_unique<RecordingCatalogue>(*db);
}

// A right-hand internal ISO thread, 16 mm major diameter and 1.5 mm pitch, with the given length.
void ToolingTest::SetIsoM16Internal(double length)
{
    clsThread& thread = ThreadData();
    thread.SetEI(QStringLiteral("I"));
    thread.SetRL(QStringLiteral("R"));
    thread.SetStandard(QStringLiteral("ISO"));
    thread.SetPitch(QStringLiteral("1.5"));
    thread.SetPitchUM(QStringLiteral("mm"));
    thread.SetMajorDia(16.0);
    thread.SetLength(length);
}

// A right-hand external UN thread of 20 tpi with a 12.7 mm major diameter.
void ToolingTest::SetUn20External(double length)
{
    clsThread& thread = ThreadData();
    thread.SetEI(QStringLiteral("E"));
    thread.SetRL(QStringLiteral("R"));
    thread.SetStandard(QStringLiteral("UN"));
    thread.SetPitch(QStringLiteral("20"));
    thread.SetPitchUM(QStringLiteral("tpi"));
    thread.SetMajorDia(12.7);
    thread.SetLength(length);
}

// A right-hand NPT 3/4 thread of 14 tpi; the caller chooses internal or external. No diameter or
// length is set here.
void ToolingTest::SetNpt34(const QString& ei)
{
    clsThread& thread = ThreadData();
    thread.SetEI(ei);
    thread.SetRL(QStringLiteral("R"));
    thread.SetStandard(QStringLiteral("NPT"));
    thread.SetPitch(QStringLiteral("14"));
    thread.SetPitchUM(QStringLiteral("tpi"));
    thread.SetNTS(QStringLiteral("3/4"));
}

QStringList ToolingTest::Holders(const CandidateRows& list)
{
    QStringList out;
    // Takes the holder from column 1 of each candidate row.
    for (qsizetype r = 0; r < list.rows.size(); ++r)
        out << list.rows.value(r, 1).toString();
    return out;
}

QStringList ToolingTest::Codes(const CandidateRows& list)
{
    QStringList out;
    for (qsizetype r = 0; r < list.rows.size(); ++r)
        out << list.rows.value(r, 1).toString() + QStringLiteral("|") + list.rows.value(r, 2).toString();
    return out;
}

} // namespace zq::test
