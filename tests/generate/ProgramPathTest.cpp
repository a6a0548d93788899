// Replays the path of generated ISO programs: every arc must have its start and its end at the
// same distance from its centre, the entry arc must meet the helix circle tangentially, the helix
// must turn about the thread axis and advance one pitch per turn, and every cycle must come back
// to the thread axis.
#include "core/JobState.h"
#include "generate/straight/StraightBlocks.h"
#include "tests/generate/ProgramTestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <map>

using namespace zq;

namespace {

struct PathCase {
    const char* method;
    const char* rl;
    bool continuous;
    bool inch;
    int cycles;
};

void PrintTo(const PathCase& c, std::ostream* os)
{
    *os << c.method << " " << c.rl << (c.continuous ? " continuous" : " interrupted")
        << (c.inch ? " inch" : " metric") << " x" << c.cycles;
}

std::map<QChar, double> WordsOf(const QString& line)
{
    static const QRegularExpression word(QStringLiteral("([XYZIJR])(-?[0-9]+(?:\\.[0-9]+)?)"));
    std::map<QChar, double> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(line))
        words[m.captured(1)[0]] = m.captured(2).toDouble();
    return words;
}

double Word(const std::map<QChar, double>& words, char letter)
{
    const auto it = words.find(QLatin1Char(letter));
    return it == words.end() ? 0.0 : it->second;
}

class IsoPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(IsoPath, ArcsAndHelixAreConsistent)
{
    const PathCase& c = GetParam();
    StraightInputs in;
    in.EI = QStringLiteral("I");
    in.MajorDia = 20;
    in.MinorDia = 17.3;
    in.Ro1Dia = 20;
    in.PitchMM = 2.5;
    in.RL = QString::fromLatin1(c.rl);
    in.Length = 30;
    in.D2 = 12;
    in.Le = 9.75;
    in.CL_Clearance = -0.2;
    in.Method = QString::fromLatin1(c.method);
    in.CYCLES = c.cycles;
    in.N_SpindleSpeed = 1000;
    in.F2_FeedAtToolCentre = 100;
    in.F2_ApproachFeedAtToolCenter = 30;
    in.Zr_ZAxisRetraction = 5;
    in.PathType = c.continuous ? kPathContinues : kPathInterrupted;
    in.Inch = c.inch;
    const StraightGeometry g = ComputeStraightGeometry(in);
    ASSERT_EQ(g.Check, StraightCheck::Passed);
    ProgramLines out;
    ASSERT_TRUE(WriteStraightBlock(in, g, out));
    const QStringList lines = zq::test::ProgramLinesOf(out.Text());

    // Printed precision and the program's unit.
    const double unit = c.inch ? 25.4 : 1.0;
    const double tol = c.inch ? 0.0002 : 0.002;
    const double threadRadius = 10 / unit;
    const double pitch = 2.5 / unit;

    StraightMember member;
    ASSERT_TRUE(SelectStraightMember(in.Method, in.RL, &member));
    const bool downward = IsDownwardMember(in.EI, member);

    double x = 0, y = 0, z = 0;
    int arcs = 0, helices = 0, returns = 0;
    double zAtCycleStart = 0;
    bool cycleStarted = false;
    for (int i = 4; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith(QLatin1String("G90")))
            break;  // the absolute retraction
        const auto w = WordsOf(line);
        const bool arc = line.contains(QLatin1String("G02")) || line.contains(QLatin1String("G03"));
        const double dx = Word(w, 'X'), dy = Word(w, 'Y'), dz = Word(w, 'Z');
        if (line.contains(QLatin1String("D60"))) {
            EXPECT_NEAR(x, 0, 1e-9) << line.toStdString();
            EXPECT_NEAR(y, 0, 1e-9) << line.toStdString();
            zAtCycleStart = z;
            cycleStarted = true;
        }
        if (arc) {
            const bool clockwise = line.contains(QLatin1String("G02"));
            double cx, cy;
            if (w.count(QLatin1Char('R'))) {
                // The centre of the shorter arc of radius R through both points.
                const double r = Word(w, 'R');
                const double mx = x + dx / 2, my = y + dy / 2;
                const double chord = std::hypot(dx, dy);
                ASSERT_LE(chord, 2 * r + tol) << line.toStdString();
                const double h = std::sqrt(std::max(0.0, r * r - chord * chord / 4));
                // For a clockwise arc of at most a half turn the centre lies right of the chord.
                const double side = clockwise ? -1.0 : 1.0;
                cx = mx - side * h * dy / chord;
                cy = my + side * h * dx / chord;
                const double sx = x - cx, sy = y - cy, ex = x + dx - cx, ey = y + dy - cy;
                EXPECT_NEAR(std::hypot(sx, sy), r, tol) << line.toStdString();
                EXPECT_NEAR(std::hypot(ex, ey), r, tol) << line.toStdString();
                EXPECT_NEAR(sx * ex + sy * ey, 0, 2 * tol * r) << "a quarter turn: " << line.toStdString();
                // The arc touches the helix circle where it meets it: its centre lies on the
                // radius of that point, one arc radius inside it.
                const double touchX = x + (arcs % 2 == 0 ? dx : 0), touchY = y + (arcs % 2 == 0 ? dy : 0);
                EXPECT_NEAR(std::hypot(touchX, touchY), threadRadius, tol) << line.toStdString();
                EXPECT_NEAR(std::hypot(cx, cy) + r, threadRadius, tol) << line.toStdString();
                EXPECT_NEAR(std::abs(dz), g.ArcZ / unit, tol) << line.toStdString();
                ++arcs;
            } else {
                cx = x + Word(w, 'I');
                cy = y + Word(w, 'J');
                EXPECT_NEAR(std::hypot(x - cx, y - cy), std::hypot(x + dx - cx, y + dy - cy), tol)
                    << line.toStdString();
                EXPECT_NEAR(cx, 0, tol) << "the helix turns about the thread axis";
                EXPECT_NEAR(cy, 0, tol) << "the helix turns about the thread axis";
                EXPECT_NEAR(std::hypot(x - cx, y - cy), threadRadius, tol);
                EXPECT_EQ(dx, 0);
                EXPECT_EQ(dy, 0);  // a full turn ...
                EXPECT_NEAR(std::abs(dz), pitch, tol / 4) << "... advances one pitch";
                ++helices;
            }
            // Downward members go deeper (negative Z) on every arc; upward members rise.
            EXPECT_EQ(dz < 0, downward)
                << line.toStdString();
        }
        x += dx;
        y += dy;
        z += dz;
        if (line.startsWith(QLatin1String("G00 G40"))) {
            EXPECT_NEAR(x, 0, 1e-9) << "back on the thread axis";
            EXPECT_NEAR(y, 0, 1e-9) << "back on the thread axis";
            ++returns;
        }
        if (line.startsWith(QLatin1String("G91 G00 Z")) && cycleStarted) {
            // One cycle of an interrupted path moves by the tool's whole pitches.
            EXPECT_NEAR(std::abs(z - zAtCycleStart), g.ToolPitchCount * pitch, 2 * tol);
        }
    }
    EXPECT_EQ(helices, c.cycles);
    const int entries = c.continuous ? 1 : c.cycles;
    EXPECT_EQ(arcs, 2 * entries);
    EXPECT_EQ(returns, entries);
}

INSTANTIATE_TEST_SUITE_P(
    Internal, IsoPath,
    ::testing::Values(PathCase{"Conventional", "R", false, false, 3},
                      PathCase{"Conventional", "R", true, false, 3},
                      PathCase{"Climb", "R", false, false, 3}, PathCase{"Climb", "R", true, true, 4},
                      PathCase{"Conventional", "L", false, true, 2},
                      PathCase{"Conventional", "L", true, false, 3},
                      PathCase{"Climb", "L", false, false, 3}, PathCase{"Climb", "L", true, true, 2}));

} // namespace
