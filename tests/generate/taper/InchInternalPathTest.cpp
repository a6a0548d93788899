// Properties that every internal conical-thread program in inches keeps: the left hand mirrors
// the right hand, the arcs are consistent, and the conversational program runs along the same
// points as its ISO twin.
#include "InchInternalTestSupport.h"

#include "core/VbNumbers.h"

#include <QRegularExpression>

#include <vector>

using namespace zq;
using namespace zq::taper;
using namespace zq::taper::inchtest;

namespace {

struct Variant {
    const char* what;
    TaperArgs args;
};

std::vector<Variant> Variants()
{
    std::vector<Variant> v;
    for (qint16 Q : {qint16(1), qint16(2), qint16(3)}) {
        v.push_back({"fed approach", WorkedExampleArgs(Q, 2)});
        v.push_back({"rapid approach", SmallToolArgs(Q)});
    }
    TaperArgs steep = WorkedExampleArgs(3, 1);  // a steep cone: 1/4
    steep.T = 4;
    v.push_back({"steep cone", steep});
    return v;
}

// The words that carry coordinates; all others (G, M, S, D, H, DR, R) are part of the line's form.
const QRegularExpression& ValueWords()
{
    static const QRegularExpression re(
        QStringLiteral("(?<![A-Z])(IPA|IX|IY|IZ|X|Y|Z|I|J|F)(-?[0-9]+\\.?[0-9]*)"));
    return re;
}

struct Word {
    QString name;
    double value;
};

std::vector<Word> WordsOf(const QString& line)
{
    std::vector<Word> words;
    auto it = ValueWords().globalMatch(line);
    while (it.hasNext()) {
        const auto m = it.next();
        words.push_back({m.captured(1), m.captured(2).toDouble()});
    }
    return words;
}

// The line with its coordinate values replaced by "#", runs of blanks taken as one and the
// compensation-off word dropped: what remains must be the same in both hands after the swaps.
QString Form(QString line)
{
    line.replace(ValueWords(), QStringLiteral("\\1#"));
    line.replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
    line.remove(QStringLiteral(" R0"));
    return line;
}

QString Swapped(QString line, const char* a, const char* b)
{
    line.replace(QLatin1String(a), QStringLiteral("\x01"));
    line.replace(QLatin1String(b), QLatin1String(a));
    line.replace(QStringLiteral("\x01"), QLatin1String(b));
    return line;
}

} // namespace

TEST(InchInternalPath, LeftHandMirrorsTheRightHand)
{
    for (const MemberPair& pair : kMirrorPairs) {
        for (const Variant& v : Variants()) {
            TaperXValues rightState, leftState;
            const TaperOutcome right = RunInch(pair.right, v.args, rightState);
            const TaperOutcome left = RunInch(pair.left, v.args, leftState);
            ASSERT_TRUE(right.written && left.written) << pair.right << ' ' << v.what;
            const QStringList r = Lines(right.program), l = Lines(left.program);
            ASSERT_EQ(r.size(), l.size()) << pair.right << ' ' << v.what;
            for (int i = 3; i < r.size(); ++i) {
                QString form = Form(r[i]);
                form = pair.heidenhain ? Swapped(Swapped(form, "DR+", "DR-"), "RL", "RR")
                                       : Swapped(Swapped(form, "G02", "G03"), "G41", "G42");
                EXPECT_EQ(form, Form(l[i])) << pair.right << ' ' << v.what << " line " << i + 1;
                const std::vector<Word> rw = WordsOf(r[i]), lw = WordsOf(l[i]);
                ASSERT_EQ(rw.size(), lw.size()) << r[i].toStdString();
                for (size_t k = 0; k < rw.size(); ++k) {
                    // The side coordinate and its centre offset change sign, and the polar angle.
                    const QString& n = rw[k].name;
                    const bool mirrored = pair.heidenhain ? (n == u"Z" || n == u"IZ" || n == u"IPA")
                                                          : (n == u"Y" || n == u"J");
                    EXPECT_EQ(mirrored ? -rw[k].value : rw[k].value, lw[k].value)
                        << pair.right << ' ' << v.what << ' ' << r[i].toStdString() << " | " << l[i].toStdString();
                }
            }
            EXPECT_EQ(right.exitX1, left.exitX1);
            EXPECT_EQ(right.exitX2, left.exitX2);
            EXPECT_EQ(rightState.TaperEntryX1, leftState.TaperEntryX1);
            EXPECT_EQ(rightState.TaperExitX2, leftState.TaperExitX2);
        }
    }
}

TEST(InchInternalPath, EveryIsoArcStartsAndEndsOnItsCircleTurningItsWay)
{
    for (const MemberPair& pair : kMirrorPairs) {
        if (pair.heidenhain)
            continue;
        for (const char* member : {pair.right, pair.left}) {
            for (const Variant& v : Variants()) {
                const QStringList lines = Lines(RunInch(member, v.args).program);
                double x = 0, y = 0;
                int arcs = 0;
                for (const QString& line : lines) {
                    const double nx = WordValue(line, "X"), ny = WordValue(line, "Y");
                    const double ex = std::isnan(nx) ? x : nx, ey = std::isnan(ny) ? y : ny;
                    const bool cw = line.startsWith(QLatin1String("G02 ")), ccw = line.startsWith(QLatin1String("G03 "));
                    if (cw || ccw) {
                        const double cx = x + WordValue(line, "I"), cy = y + WordValue(line, "J");
                        const double r1 = std::hypot(x - cx, y - cy), r2 = std::hypot(ex - cx, ey - cy);
                        EXPECT_NEAR(r1, r2, 0.0002) << member << ' ' << v.what << ' ' << line.toStdString();
                        const double turn = (x - cx) * (ey - cy) - (y - cy) * (ex - cx);
                        EXPECT_TRUE(cw ? turn < 0 : turn > 0) << member << ' ' << line.toStdString();
                        ++arcs;
                    }
                    x = ex;
                    y = ey;
                }
                // Entry, helix and exit arcs of every loop.
                EXPECT_EQ(arcs, v.args.Q == 2 ? 18 : v.args.Q == 1 ? 10 : 20) << member << ' ' << v.what;
            }
        }
    }
}

namespace {

struct Point {
    double x, y, z;
};

// The positions after every move of an ISO program, from its start height on (the rapid to the
// axis and the safety height are left out).
std::vector<Point> IsoMoves(const QStringList& lines)
{
    std::vector<Point> moves;
    Point p{0, 0, 0};
    for (int i = 3; i < lines.size(); ++i) {
        const double x = WordValue(lines[i], "X"), y = WordValue(lines[i], "Y"), z = WordValue(lines[i], "Z");
        if (std::isnan(x) && std::isnan(y) && std::isnan(z))
            continue;
        p = {std::isnan(x) ? p.x : x, std::isnan(y) ? p.y : y, std::isnan(z) ? p.z : z};
        moves.push_back(p);
    }
    moves.erase(moves.begin(), moves.begin() + 2);
    return moves;
}

// The same for a conversational program, followed through its centres and polar arcs, in the
// ISO frame: ISO X = X, ISO Y = -Z, ISO Z = Y (the tool axis).
std::vector<Point> ConversationalMoves(const QStringList& lines)
{
    std::vector<Point> moves;
    double x = 0, z = 0, y = 0, cx = 0, cz = 0;
    for (int i = 3; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith(QLatin1String("CC "))) {
            cx = x + WordValue(line, "IX");
            cz = z + WordValue(line, "IZ");
            continue;
        }
        if (line.startsWith(QLatin1String("CP "))) {
            const double angle = WordValue(line, "IPA");
            EXPECT_EQ(angle > 0, line.contains(QLatin1String(" DR+"))) << line.toStdString();
            // Positive angles turn from +Z towards +X.
            const double r = std::hypot(x - cx, z - cz);
            const double phi = std::atan2(x - cx, z - cz) + angle * M_PI / 180;
            x = cx + r * std::sin(phi);
            z = cz + r * std::cos(phi);
            y = WordValue(line, "Y");
        } else if (line.startsWith(QLatin1String("L "))) {
            const double nx = WordValue(line, "X"), nz = WordValue(line, "Z"), ny = WordValue(line, "Y");
            x = std::isnan(nx) ? x : nx;
            z = std::isnan(nz) ? z : nz;
            y = std::isnan(ny) ? y : ny;
        } else {
            continue;
        }
        moves.push_back({x, -z, y});
    }
    moves.erase(moves.begin());
    return moves;
}

} // namespace

TEST(InchInternalPath, ConversationalProgramRunsThroughItsIsoTwinsPoints)
{
    const std::pair<const char*, const char*> twins[] = {
        {"WriteTaperInternalRHConventionalIsoInch", "WriteTaperInternalRHConventionalHeidenhainInch"},
        {"WriteTaperInternalLHClimbIsoInch", "WriteTaperInternalLHClimbHeidenhainInch"},
        {"WriteTaperInternalRHClimbIsoInch", "WriteTaperInternalRHClimbHeidenhainInch"},
        {"WriteTaperInternalLHConventionalIsoInch", "WriteTaperInternalLHConventionalHeidenhainInch"},
    };
    for (const auto& [iso, conversational] : twins) {
        for (const Variant& v : Variants()) {
            const TaperOutcome isoOut = RunInch(iso, v.args);
            TaperXValues state;
            const TaperOutcome convOut = RunInch(conversational, v.args, state);
            const std::vector<Point> a = IsoMoves(Lines(isoOut.program));
            const std::vector<Point> b = ConversationalMoves(Lines(convOut.program));
            ASSERT_EQ(a.size(), b.size()) << conversational << ' ' << v.what;
            for (size_t i = 0; i < a.size(); ++i) {
                EXPECT_NEAR(a[i].x, b[i].x, 0.0005) << conversational << ' ' << v.what << " move " << i;
                EXPECT_NEAR(a[i].y, b[i].y, 0.0005) << conversational << ' ' << v.what << " move " << i;
                EXPECT_NEAR(a[i].z, b[i].z, 0.0005) << conversational << ' ' << v.what << " move " << i;
            }
            // The taper X values: the entry lines' X words and the exit arcs' ends.
            const QStringList conv = Lines(convOut.program);
            std::vector<double> entries;
            for (const QString& line : conv)
                if (line.contains(QLatin1String(" IY0 ")))
                    entries.push_back(WordValue(line, "X"));
            ASSERT_EQ(entries.size(), v.args.Q == 3 ? 2u : 1u);
            EXPECT_EQ(FormatNumber(state.TaperEntryX1, u"0.0000", u"."), FormatNumber(entries[0], u"0.0000", u"."));
            EXPECT_EQ(state.TaperExitX1, convOut.exitX1);
            EXPECT_EQ(isoOut.exitX1, convOut.exitX1);
            if (v.args.Q == 3) {
                EXPECT_EQ(FormatNumber(state.TaperEntryX2, u"0.0000", u"."), FormatNumber(entries[1], u"0.0000", u"."));
                EXPECT_EQ(state.TaperExitX2, convOut.exitX2);
                EXPECT_EQ(isoOut.exitX2, convOut.exitX2);
            }
        }
    }
}
