// Every merged two-pass program traced move by move: the golden jobs' programs and a grid of
// internal and external jobs (each controller, both hands and methods, both paths, metric and
// inch). No rapid move may take the tool into material the program has not cut yet. The same
// check fails on the programs the merge wrote before it kept pass 2's positioning line and before
// it counted the cycles pass 1 was written with.
#include "tests/finish/FinishJobs.h"
#include "tests/transform/PathCheck.h"

#include "core/JobState.h"
#include "core/NumberText.h"
#include "core/VbNumbers.h"
#include "generate/finish/FinishRoad.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "transform/MergeTwoPasses.h"
#include "transform/ProgramLines.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <map>
#include <sstream>

namespace zq::test {
namespace {

const char* const kControllers[] = {"Fanuc",      "Mazatrol",   "Siemens",      "Heidenhain",
                                    "Heidenhain-Vertical", "Mitsubishi", "Sinumeric840D"};

PathDialect DialectOf(int controller)
{
    return controller == 3 ? PathDialect::Horizontal : controller == 4 ? PathDialect::Vertical : PathDialect::Iso;
}

// The part as the records give it, in the program's units.
PathPart PartOfRecords()
{
    const clsThread& thread = ThreadData();
    const double unit = Job().MeasurementUnits == kInch ? 25.4 : 1.0;
    PathPart part;
    part.internal = thread.EI() != QLatin1String("E");
    part.majorDia = thread.MajorDia() / unit;
    part.minorDia = thread.MinorDia() / unit;
    part.length = thread.Length() / unit;
    part.pitch = thread.PitchMM() / unit;
    part.toolDia = ToolingData().D2() / unit;
    return part;
}

// A job file's values by "Section/Key" (plain text: a comma stays part of the value).
std::map<QString, QString> ReadJobFile(const QString& path)
{
    std::map<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return values;
    QString section;
    for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            values[section + QLatin1Char('/') + line.left(eq).trimmed()] = line.mid(eq + 1).trimmed();
    }
    return values;
}

std::string Describe(const PathPart& part)
{
    std::ostringstream out;
    out << (part.internal ? "internal" : "external") << " major " << part.majorDia << " minor " << part.minorDia
        << " length " << part.length << " pitch " << part.pitch << " tool " << part.toolDia << "\n";
    return out.str();
}

std::string Faults(const std::vector<std::string>& faults)
{
    std::string text;
    for (const std::string& f : faults)
        text += f + "\n";
    return text;
}

class TwoPassPathTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(env.ok()) << "the shipped catalogue is not built"; }

    // An OTHER thread of 20 x 2.5 (minor 17.3), 20 long, a 12 mm tool with 10 mm cutting length.
    static void SetGridJob(bool internal, int controller, const char* hand, const char* method, const QString& path,
                           bool inch)
    {
        JobState& job = Job();
        job.MeasurementUnits = inch ? kInch : kMetric;
        job.ToolingUnits = job.MeasurementUnits;
        job.PathType = path;
        SetController(QString::fromLatin1(kControllers[controller]), controller);
        clsThread& thread = ThreadData();
        thread.SetEI(QString::fromLatin1(internal ? "I" : "E"));
        thread.SetRL(QString::fromLatin1(hand));
        thread.SetStandard(QStringLiteral("OTHER"));
        thread.SetPitch(QStringLiteral("2.5"));
        thread.SetPitchUM(QStringLiteral("mm"));
        thread.SetDoOTHER(20);
        thread.SetDiOTHER(17.3);
        thread.SetLength(20);
        clsTooling& tooling = ToolingData();
        tooling.SetHolder(QString());
        tooling.SetWPKPathType(QString());
        tooling.SetD2(12);
        tooling.SetL1(30);
        tooling.SetLe(10);
        tooling.SetNumberOfInserts(3);
        tooling.SetEffectiveInserts(3);
        tooling.SetShankDiameter(16);
        clsOperation& operation = OperationData();
        operation.SetMethod(QString::fromLatin1(method));
        operation.SetV_CuttingSpeed(150);
        operation.SetF_FeedPerTooth(inch ? 0.004 : 0.1);
        operation.SetApproach(30);
        operation.SetZr_ZAxisRetraction(inch ? 0.2 : 5);
        job.RadialPasses = 2;
        operation.SetFirstPassPercentage(70);
        operation.SetCoordinatesType(internal ? 1 : 0);
    }

    FinishEnvironment env;
};

TEST_F(TwoPassPathTest, GridOfJobsKeepsEveryRapidOutOfTheMaterial)
{
    int traced = 0;
    for (bool internal : {true, false})
        for (int controller = 0; controller < 7; ++controller)
            for (const char* hand : {"R", "L"})
                for (const char* method : {"Climb", "Conventional"})
                    for (const QString& path : {kPathInterrupted, kPathContinues})
                        for (bool inch : {false, true}) {
                            SCOPED_TRACE(testing::Message() << (internal ? "internal " : "external ")
                                                            << kControllers[controller] << " " << hand << " "
                                                            << method << " " << path.toStdString()
                                                            << (inch ? " inch" : " metric"));
                            SetGridJob(internal, controller, hand, method, path, inch);
                            const FinishResult result = FinishWizard(env.view);
                            ASSERT_EQ(result.outcome, FinishOutcome::Shown);
                            const std::vector<std::string> faults =
                                RapidsIntoMaterial(result.program, DialectOf(controller), PartOfRecords());
                            EXPECT_TRUE(faults.empty()) << Faults(faults) << result.program.toStdString();
                            ++traced;
                        }
    EXPECT_EQ(traced, 2 * 7 * 2 * 2 * 2 * 2);
}

// Inch conversational programs write every length with four decimals: the merge still finds pass
// 1's lines and rewrites pass 2's first move, the chamfer step still finds its place, and the
// vertical spindle's exchange still puts the tool axis on Z. The helix turns of both passes
// survive the merge, each one pitch along the tool axis (2.5 mm = 0.0984 in).
TEST_F(TwoPassPathTest, InchConversationalProgramsAreMergedChamferedAndTurnedVertical)
{
    static const QRegularExpression length(QStringLiteral("\\b(?:I?[XYZ]|R)(-?[0-9]+\\.([0-9]+))"));
    for (const int controller : {3, 4})
        for (const bool internal : {true, false})
            for (const QString& path : {kPathInterrupted, kPathContinues}) {
                SCOPED_TRACE(testing::Message() << kControllers[controller] << (internal ? " internal " : " external ")
                                                << path.toStdString());
                SetGridJob(internal, controller, "R", "Climb", path, true);
                const FinishResult result = FinishWizard(env.view);
                ASSERT_EQ(result.outcome, FinishOutcome::Shown);
                const QStringList lines = result.program.split(QStringLiteral("\r\n"));
                const QString axis = controller == 4 ? QStringLiteral("IZ") : QStringLiteral("IY");
                int turns = 0;
                for (const QString& line : lines) {
                    if (line.contains(QLatin1String("IPA360.0 ")) || line.contains(QLatin1String("IPA-360.0 "))) {
                        ++turns;
                        EXPECT_TRUE(line.contains(axis + QStringLiteral("0.0984"))
                                    || line.contains(axis + QStringLiteral("-0.0984")))
                            << line.toStdString();
                    }
                    if (line.startsWith(QLatin1Char(';')))
                        continue;
                    for (const QRegularExpressionMatch& m : length.globalMatch(line))
                        EXPECT_EQ(m.captured(2).size(), 4) << line.toStdString();
                }
                const qint32 cycles = OperationData().CYCLES();
                EXPECT_EQ(turns, 2 * cycles) << result.program.toStdString();

                if (!internal)
                    continue;
                // The same job with the chamfer path: eight lines more, the path's own. A shank of
                // 20 lets the chamfer edge reach 20 - 12 + 17.3 - 2 x 0.2 = 24.9.
                ToolingData().SetShankDiameter(20);
                ToolingData().SetChamferLargeDiameter(24);
                ToolingData().SetChamferGap(0.2);
                ToolingData().SetWPKPathType(QStringLiteral("With Chamfer"));
                const FinishResult chamfered = FinishWizard(env.view);
                ASSERT_EQ(chamfered.outcome, FinishOutcome::Shown) << env.notifier.messages.size();
                EXPECT_EQ(chamfered.program.split(QStringLiteral("\r\n")).size(), lines.size() + 8);
            }
}

// The golden jobs of two passes: their expected programs, with the part of their job file.
TEST_F(TwoPassPathTest, GoldenTwoPassProgramsKeepEveryRapidOutOfTheMaterial)
{
    const QDir golden(QStringLiteral(ZQ_GOLDEN_DIR));
    int traced = 0;
    for (const QString& name : golden.entryList({QStringLiteral("*.job")}, QDir::Files, QDir::Name)) {
        std::map<QString, QString> job = ReadJobFile(golden.filePath(name));
        if (job[QStringLiteral("Job/Passes")] != QLatin1String("2"))
            continue;
        const QString nc = golden.filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".nc"));
        QFile file(nc);
        if (!file.open(QIODevice::ReadOnly))
            continue;  // a refused job
        SCOPED_TRACE(name.toStdString());
        const QString program = QString::fromUtf8(file.readAll());
        const QString controllerName = job[QStringLiteral("Job/ControllerName")];
        int controller = 0;
        while (controller < 7 && controllerName != QLatin1String(kControllers[controller]))
            ++controller;
        ASSERT_LT(controller, 7);
        Job().MeasurementUnits = job[QStringLiteral("Job/MeasurementUnits")];
        const QString separator = job[QStringLiteral("Job/DecimalSeparator")];
        SetDecimalSeparatorOverride(separator.isEmpty() ? QStringLiteral(".") : separator);
        clsThread& thread = ThreadData();
        thread.SetEI(job[QStringLiteral("Thread/EI")]);
        thread.SetRL(job[QStringLiteral("Thread/RL")]);
        thread.SetStandard(job[QStringLiteral("Thread/Standard")]);
        thread.SetPitch(job[QStringLiteral("Thread/Pitch")]);
        thread.SetPitchUM(job[QStringLiteral("Thread/PitchUM")]);
        if (job.count(QStringLiteral("Thread/NTS")))
            thread.SetNTS(job[QStringLiteral("Thread/NTS")]);
        SetDecimalSeparatorOverride(QStringLiteral("."));
        const double major = Val(job[QStringLiteral("Thread/MajorDia")]);
        const QString minor = job[QStringLiteral("Thread/MinorDia")];
        if (thread.Standard() == QLatin1String("OTHER")) {
            thread.SetDoOTHER(major);
            if (!minor.isEmpty())
                thread.SetDiOTHER(Val(minor));
        } else {
            thread.SetMajorDia(major);
            if (!minor.isEmpty())
                thread.SetMinorDia(Val(minor));
        }
        thread.SetLength(Val(job[QStringLiteral("Thread/Length")]));
        ToolingData().SetD2(Val(job[QStringLiteral("Tooling/D2")]));
        const std::vector<std::string> faults = RapidsIntoMaterial(program, DialectOf(controller), PartOfRecords());
        EXPECT_TRUE(faults.empty()) << Describe(PartOfRecords()) << Faults(faults);
        ++traced;
    }
    EXPECT_GE(traced, 11);
}

// The merge as it was: pass 2 of a conversational external thread lost its positioning line, and
// the joint of an incremental program counted the cycles the records held after the pass.
QString OldMerge(const QString& pass1, const QString& pass2, int dropFromPass2, qint32 cycles)
{
    MergeJob job = MergeJobOf(ReadRecordValues());
    if (dropFromPass2 > 0) {
        // The old count: pass 2 of a cylindrical conversational program lost six lines.
        ProgramLineArray first;
        ProgramLineArray second;
        SplitProgramLines(pass1, first);
        SplitProgramLines(pass2, second);
        first.remove(first.size() - 2, 2);
        second.remove(0, dropFromPass2);
        ProgramLineArray merged = first;
        merged.append(second);
        for (int k = 0; k < merged.size(); ++k)
            merged[k].Index = k;
        QString text;
        JoinProgramLines(text, merged);
        return text;
    }
    QString text;
    EXPECT_TRUE(MergeTwoPasses(text, pass1, pass2, job, [cycles] { return cycles; }));
    return text;
}

TEST_F(TwoPassPathTest, TheCheckFindsTheRapidsOfTheOldMerge)
{
    // A conversational external thread: the tool ran straight across the part to pass 2's entry.
    for (int controller : {3, 4}) {
        SCOPED_TRACE(kControllers[controller]);
        SetGridJob(false, controller, "R", "Climb", kPathInterrupted, false);
        PassProgram pass1;
        PassProgram pass2;
        ASSERT_TRUE(GeneratePass(pass1, true, FinishJobValues()));
        ASSERT_TRUE(GeneratePass(pass2, false, FinishJobValues()));
        const QString old = OldMerge(pass1.program, pass2.program, 6, 0);
        EXPECT_FALSE(RapidsIntoMaterial(old, DialectOf(controller), PartOfRecords()).empty()) << old.toStdString();
        const FinishResult now = FinishWizard(env.view);
        ASSERT_EQ(now.outcome, FinishOutcome::Shown);
        EXPECT_TRUE(RapidsIntoMaterial(now.program, DialectOf(controller), PartOfRecords()).empty());
    }

    // M6 x 1 with a coolant-through cutter: pass 1 is one cycle long, the records count two.
    SetMetricInternalM16Job(2);
    clsThread& thread = ThreadData();
    thread.SetPitch(QStringLiteral("1"));
    thread.SetMajorDia(6);
    thread.SetLength(10.3);
    clsTooling& tooling = ToolingData();
    tooling.SetHolder(QStringLiteral("WPKM040-1ISO"));
    tooling.SetInsert(QStringLiteral("W1ISO15K"));
    tooling.SetD2(4);
    tooling.SetL1(12);
    tooling.SetLe(7);
    tooling.SetNumberOfInserts(3);
    tooling.SetEffectiveInserts(3);
    tooling.SetShankDiameter(6);
    PassProgram pass1;
    PassProgram pass2;
    ASSERT_TRUE(GeneratePass(pass1, true, FinishJobValues()));
    ASSERT_TRUE(GeneratePass(pass2, false, FinishJobValues()));
    EXPECT_EQ(pass1.cycles, 1);
    EXPECT_EQ(OperationData().CYCLES(), 2);  // what the records say once the passes are over
    const QString old = OldMerge(pass1.program, pass2.program, 0, OperationData().CYCLES());
    EXPECT_FALSE(RapidsIntoMaterial(old, PathDialect::Iso, PartOfRecords()).empty()) << old.toStdString();
    const FinishResult now = FinishWizard(env.view);
    ASSERT_EQ(now.outcome, FinishOutcome::Shown);
    EXPECT_TRUE(RapidsIntoMaterial(now.program, PathDialect::Iso, PartOfRecords()).empty()) << now.program.toStdString();
}

} // namespace
} // namespace zq::test
