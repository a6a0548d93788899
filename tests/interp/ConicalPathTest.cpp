// Every conical thread of the shipped catalogue, and a typed thread and tool without a shank,
// traced as the machine runs its program: the ISO programs by LinuxCNC's rs274 interpreter, the
// Heidenhain programs (both spindles) by our own reader, the tool's centre as the controllers
// compensate (start-up square to the next block's start), and a conical stock (the thread's top
// radius widening or narrowing by the taper below the top). No rapid move may put the tool's edge
// into material, and the incremental program must make the cuts of its absolute twin. Each size
// runs both classes of hand and method (cut from the top down and from the bottom up), one pass
// and two, absolute and incremental coordinates, for two ISO and both conversational controllers.
#include "tests/interp/HeidenhainReader.h"
#include "tests/interp/InterpGrid.h"
#include "tests/interp/Rs274.h"

#include "core/CatalogueConnection.h"
#include "core/JobState.h"
#include "generate/finish/FinishRoad.h"
#include "tests/finish/FinishJobs.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zq::interp {
namespace {

std::string Text(const QString& s)
{
    return s.toStdString();
}

std::string Listing(const QString& program)
{
    std::string text;
    const QStringList lines = QString(program).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i)
        text += std::to_string(i + 1) + ": " + Text(lines[i]) + "\n";
    return text;
}

// The moves of one program as the machine makes them; empty with `error` set when the program
// cannot be read.
std::vector<Move> Moves(const GridJob& job, const QString& program, std::string* error)
{
    if (job.IsHeidenhain()) {
        const ConversationalResult read = ReadHeidenhain(program, job.controller.endsWith(QLatin1String("Vertical")));
        if (!read.ok)
            *error = "the reader refuses the program: " + Text(read.error) + "\n";
        return read.moves;
    }
    const Rs274Result run = RunRs274(NormaliseForRs274(program), 0.0);
    if (!run.ok)
        *error = "rs274 refuses the program: " + Text(run.error) + "\n";
    return run.moves;
}

struct Traced {
    std::string faults;  // rapids into material, or why the program was not traced
    std::vector<Move> moves;
};

Traced Trace(const GridJob& job, const GeneratedJob& generated)
{
    Traced traced;
    traced.moves = Moves(job, generated.program, &traced.faults);
    if (!traced.faults.empty())
        return traced;
    Precision precision;
    precision.decimals = WrittenDecimals(generated.program.toStdString());
    std::vector<Fault> compensation;
    const std::vector<Move> centre = ToolCentrePath(traced.moves, generated.thread.toolRadius, &compensation);
    traced.faults = ToString(compensation);
    traced.faults += ToString(CheckRapids(centre, generated.thread, precision));
    return traced;
}

// The cutting moves (feed moves and arcs) of an incremental program and of its absolute twin
// agree one by one in their end points; empty when they do.
std::string CompareCuts(const std::vector<Move>& incremental, const std::vector<Move>& absolute, double tolerance)
{
    auto cuts = [](const std::vector<Move>& moves) {
        std::vector<Move> kept;
        for (const Move& m : moves)
            if (m.kind != MoveKind::Rapid)
                kept.push_back(m);
        return kept;
    };
    const std::vector<Move> a = cuts(incremental);
    const std::vector<Move> b = cuts(absolute);
    if (a.size() != b.size())
        return "the incremental program makes " + std::to_string(a.size()) + " cutting moves, its absolute twin "
            + std::to_string(b.size()) + "\n";
    for (size_t i = 0; i < a.size(); ++i) {
        const Vec3& p = a[i].end;
        const Vec3& q = b[i].end;
        if (std::fabs(p.x - q.x) > tolerance || std::fabs(p.y - q.y) > tolerance || std::fabs(p.z - q.z) > tolerance)
            return "cutting move " + std::to_string(i + 1) + " differs:\n  incremental " + Describe(a[i])
                + "\n  absolute    " + Describe(b[i]) + "\n";
    }
    return std::string();
}

struct Family {
    const char* standard;
    const char* ei;
    const char* units;
};

std::string FamilyName(const ::testing::TestParamInfo<Family>& info)
{
    std::string name = std::string(info.param.standard) + "_" + info.param.ei + "_" + info.param.units;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

// The hand and method of a class: the top-down class is right-hand climb and left-hand
// conventional, the bottom-up class right-hand conventional and left-hand climb; the hand
// alternates from one size to the next.
void SetClass(bool bottomUp, int k, GridJob* job)
{
    const bool right = k % 2 == 0;
    job->rl = right ? QStringLiteral("R") : QStringLiteral("L");
    job->method = (bottomUp == right) ? QStringLiteral("Conventional") : QStringLiteral("Climb");
}

class ConicalPathTest : public ::testing::TestWithParam<Family> {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(Rs274Program().isEmpty()) << "rs274 (Debian package linuxcnc-uspace) is missing";
    }

    // The catalogue's sizes of one standard and side, as the nominal-size list gives them.
    static std::vector<ThreadSize> CatalogueSizes(const Family& family)
    {
        test::FinishEnvironment env;
        std::vector<ThreadSize> sizes;
        if (!env.ok())
            return sizes;
        const QueryRows rows = Job().CatalogueDatabase->Execute(QStringLiteral(
            "SELECT PitchDisp, NTS FROM ConicalSizes WHERE Standard = '%1' AND EI = '%2' ORDER BY SortOrder")
                                                                    .arg(QString::fromLatin1(family.standard),
                                                                         QString::fromLatin1(family.ei)));
        for (qsizetype r = 0; r < rows.size(); ++r) {
            ThreadSize size;
            size.standard = QString::fromLatin1(family.standard);
            size.pitch = rows.value(r, 0).toString();
            size.pitchUM = QStringLiteral("tpi");
            size.nts = rows.value(r, 1).toString();
            size.conical = true;
            sizes.push_back(size);
        }
        return sizes;
    }
};

TEST_P(ConicalPathTest, NoRapidEntersTheConicalStock)
{
    const Family& family = GetParam();
    std::vector<ThreadSize> sizes;
    if (QLatin1String(family.standard) == QLatin1String("OTHER CONICAL")) {
        // Typed diameters and a typed cutter of 20 mm without a shank: larger than the 10 mm that
        // the retract's clearance gives around a missing shank.
        ThreadSize typed;
        typed.standard = QStringLiteral("OTHER CONICAL");
        typed.pitch = QStringLiteral("2");
        typed.pitchUM = QStringLiteral("mm");
        typed.majorMM = 40;
        typed.minorMM = 37.6;
        typed.lengthMM = 15;
        typed.conical = true;
        typed.typedD2 = 20;
        sizes.push_back(typed);
    } else {
        sizes = CatalogueSizes(family);
        ASSERT_GE(sizes.size(), 6u) << "the shipped catalogue lists too few sizes";
    }
    const QStringList controllers = {QStringLiteral("Fanuc"), QStringLiteral("Sinumeric840D"),
                                     QStringLiteral("Heidenhain"), QStringLiteral("Heidenhain-Vertical")};
    int traced = 0;
    int refused = 0;
    std::string failures;
    std::string refusals;
    for (size_t k = 0; k < sizes.size(); ++k) {
        for (bool bottomUp : {false, true}) {
            for (int passes : {1, 2}) {
                for (const QString& controller : controllers) {
                    std::vector<Move> absolute;
                    for (int coordinates : {0, 1}) {
                        GridJob job;
                        job.size = sizes[k];
                        job.ei = QString::fromLatin1(family.ei);
                        SetClass(bottomUp, static_cast<int>(k), &job);
                        job.controller = controller;
                        job.units = QString::fromLatin1(family.units);
                        job.path = kPathContinues;
                        job.passes = passes;
                        job.coordinates = coordinates;
                        // Another of the tooling step's tools for each class and pass count: long
                        // ones cut a size in one helix loop, shorter ones in two.
                        job.toolPick = passes - 1 + (bottomUp ? 2 : 0);
                        const GeneratedJob generated = Generate(job);
                        if (!generated.shown) {
                            // The smallest external sizes have no room for the entry arc; a
                            // refusal is a message, never a program through the part.
                            EXPECT_FALSE(generated.messages.isEmpty()) << Text(job.Name());
                            if (refused < 20)
                                refusals += Text(job.Name()) + ": " + Text(generated.messages.join(" | ")) + "\n";
                            ++refused;
                            continue;
                        }
                        const Traced t = Trace(job, generated);
                        std::string faults = t.faults;
                        if (coordinates == 0) {
                            absolute = t.moves;
                        } else if (!absolute.empty() && faults.empty()) {
                            // The conversion describes the absolute program's path.
                            const double tolerance = generated.thread.pitch / 100;
                            faults = CompareCuts(t.moves, absolute, tolerance);
                        }
                        if (!faults.empty())
                            failures += Text(job.Name()) + " (tool " + Text(generated.tool) + ")\n" + faults
                                + Listing(generated.program) + "\n";
                        ++traced;
                    }
                }
            }
        }
    }
    EXPECT_TRUE(failures.empty()) << failures;
    // Refusals (the smallest external sizes' entry arc, a tool too short for two helix cycles)
    // come with their message; most jobs of a family give programs.
    EXPECT_GT(traced, 0) << refusals;
    std::printf("%d programs traced, %d jobs refused\n", traced, refused);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, ConicalPathTest,
    ::testing::Values(Family{"NPT", "E", "Metric"}, Family{"NPT", "E", "Inch"}, Family{"NPT", "I", "Metric"},
                      Family{"NPT", "I", "Inch"}, Family{"NPTF", "E", "Metric"}, Family{"NPTF", "E", "Inch"},
                      Family{"NPTF", "I", "Metric"}, Family{"NPTF", "I", "Inch"}, Family{"BSPT", "E", "Metric"},
                      Family{"BSPT", "E", "Inch"}, Family{"BSPT", "I", "Metric"}, Family{"BSPT", "I", "Inch"},
                      Family{"OTHER CONICAL", "E", "Metric"}, Family{"OTHER CONICAL", "E", "Inch"},
                      Family{"OTHER CONICAL", "I", "Metric"}, Family{"OTHER CONICAL", "I", "Inch"}),
    FamilyName);

} // namespace
} // namespace zq::interp
