// The inch external taper programs cut from the bottom of the thread up: the right-hand thread
// milled conventionally and the left-hand thread milled by climb milling, each in ISO code and in
// Heidenhain conversational code.
//
// The two hands do the same arithmetic; the left-hand climb program is the right-hand
// conventional one mirrored across the XZ plane (ISO: Y and J negated, G02 for G03, G41 for G42;
// Heidenhain: Z and IZ negated, DR- for DR+, RL for RR), with a few differences of its own in
// how it writes feeds, kept as the controllers' programs have always had them.
#include "generate/taper/TaperFamilies.h"
#include "generate/taper/TaperNumbers.h"
#include "generate/taper/inch/InchExternalBottomUpGeometry.h"

#include <QStringList>

namespace zq::taper {

namespace {

using namespace inch_bottom_up;

// The program text, line by line: CR LF between lines, none after the last.
class Lines {
public:
    void Add(const QString& line) { m_lines.append(line); }
    QString Text() const { return m_lines.join(QLatin1String("\r\n")); }

private:
    QStringList m_lines;
};

// What differs between the two members of a dialect. `m` is +1 for the right-hand conventional
// member and -1 for its left-hand climb mirror: it multiplies every written Y and J (ISO), and,
// negated, every written Z and IZ (Heidenhain).
struct Hand {
    bool right = true;
    double m = 1.0;
};

Hand HandOf(const TaperMember& member)
{
    Hand hand;
    hand.right = member.hand == ThreadHand::Right;
    hand.m = hand.right ? 1.0 : -1.0;
    return hand;
}

// ----- ISO -------------------------------------------------------------------------------------

class IsoWriter {
public:
    IsoWriter(const Hand& hand, const TaperArgs& args) : m_hand(hand), m_args(args) {}

    void Header(Lines& out) const
    {
        out.Add(QStringLiteral("%"));
        out.Add((m_hand.right ? QStringLiteral("O0001(ZQEXRH CONVENTIONAL INCH CYCLES =")
                              : QStringLiteral("O0001(ZQEXLH CLIMB INCH CYCLES ="))
                + Num(m_args.cycles, u"0") + QLatin1Char(')'));
        out.Add(QStringLiteral("(Taper=1/") + Num(m_args.T, u"0.0") + QStringLiteral(" dAlfa=")
                + Num(kStepDegrees, u"0.0") + QStringLiteral("  Second Loop Teeth=")
                + Num(m_args.teeth, u"0") + QLatin1Char(')'));
    }

    // Approach, tool length offset with the spindle, entry height: lines 4 to 6.
    void Approach(Lines& out, const BottomUpLoop& loop) const
    {
        out.Add(QStringLiteral("G90 G00 G57 X") + Num(loop.A) + QStringLiteral(" Y") + Num(-m() * loop.A));
        out.Add(QStringLiteral("G43 H10 Z2. M3 S") + Num(m_args.N, u"0"));
        out.Add(QStringLiteral("Z") + Num(loop.entryHeight));
    }

    // Compensation on at the start point, entry arc, helix, exit arc and leave line.
    void Loop(Lines& out, const BottomUpLoop& loop) const
    {
        if (loop.leadIn) {
            out.Add(Compensation() + Num(loop.leadInX) + QStringLiteral(" Y") + Num(-m() * loop.leadInY));
            out.Add(QStringLiteral("G01 X") + Num(loop.S) + QStringLiteral(" Y") + Num(-m() * loop.S)
                    + QStringLiteral(" F") + Num(m_args.approachFeed, u"0.00"));
        } else {
            out.Add(Compensation() + Num(loop.S) + QStringLiteral(" Y") + Num(-m() * loop.S));
        }
        out.Add(Arc() + Num(loop.r) + QStringLiteral(" Y0Z") + Num(loop.bottomZ) + QStringLiteral("I-")
                + Num(loop.E) + QStringLiteral(" J") + Num(m() * loop.S) + QStringLiteral(" F")
                + Num(m_args.approachFeed, u"0.00"));
        for (int i = 1; i <= loop.points - 2; i += 2) {
            QString line = Arc() + Num(loop.X[i + 2]) + QStringLiteral(" Y") + Num(m() * loop.Y[i + 2])
                + QStringLiteral(" Z") + Num(loop.Z[i + 2]) + QStringLiteral(" I") + Num(loop.I[i])
                + QStringLiteral(" J") + Num(m() * loop.J[i]);
            if (i == 1)
                line += QStringLiteral(" F") + Num(m_args.feed, u"0.00");
            out.Add(line);
        }
        out.Add(Arc() + Num(loop.exitX) + QStringLiteral(" Y") + Num(m() * loop.S) + QStringLiteral(" Z")
                + Num(loop.exitZ) + QStringLiteral(" I-") + Num(loop.rho) + QStringLiteral(" J0"));
        out.Add(QStringLiteral("G00 G40 X") + Num(loop.leaveX) + QStringLiteral(" Y") + Num(m() * loop.A));
    }

    // The rapids from the deep loop's leave point round to the top loop's approach point, and down
    // to its entry height.
    void Transfer(Lines& out, const TransferPath& path, const BottomUpLoop& top) const
    {
        out.Add(QStringLiteral("X") + Num(path.transferX) + QStringLiteral(" Y") + Num(m() * top.A));
        if (path.goesRound)
            out.Add(QStringLiteral("X") + Num(path.transferX) + QStringLiteral(" Y") + Num(-m() * top.A));
        out.Add(QStringLiteral("X") + Num(top.A) + QStringLiteral(" Y") + Num(-m() * top.A));
        out.Add(QStringLiteral("Z") + Num(top.entryHeight));
    }

    void End(Lines& out) const
    {
        out.Add(QStringLiteral("G90 G00 Z") + Num(m_args.Zr));
        out.Add(QStringLiteral("G49 M5"));
        out.Add(QStringLiteral("M30"));
        out.Add(QStringLiteral("%"));
    }

private:
    double m() const { return m_hand.m; }
    QString Arc() const { return m_hand.right ? QStringLiteral("G03 X") : QStringLiteral("G02 X"); }
    QString Compensation() const
    {
        return m_hand.right ? QStringLiteral("G42 D60 X") : QStringLiteral("G41 D60 X");
    }

    Hand m_hand;
    const TaperArgs& m_args;
};

// ----- Heidenhain ------------------------------------------------------------------------------

class HeidenhainWriter {
public:
    HeidenhainWriter(const Hand& hand, const TaperArgs& args) : m_hand(hand), m_args(args) {}

    void Header(Lines& out) const
    {
        out.Add(QStringLiteral("BEGIN PGM 1 INCH"));
        out.Add((m_hand.right ? QStringLiteral("; ZQEXRH CONVENTIONAL INCH CYCLES =")
                              : QStringLiteral("; ZQEXLH CLIMB INCH CYCLES ="))
                + Num(m_args.cycles, u"0"));
        out.Add(QStringLiteral("; Taper=1/") + Num(m_args.T, u"0.0") + QStringLiteral(" dAlfa=")
                + Num(kStepDegrees, u"0.0") + QStringLiteral("  Second Loop Teeth=")
                + Num(m_args.teeth, u"0"));
    }

    void ToolCall(Lines& out) const
    {
        out.Add(QStringLiteral("TOOL CALL 10 Y S") + Num(m_args.N, u"0"));
    }

    // Rapid to the approach point: the program's first approach switches compensation off and
    // starts the spindle; the approach of the second loop only moves.
    void Approach(Lines& out, const BottomUpLoop& loop, bool first) const
    {
        out.Add(QStringLiteral("L X") + Num(loop.A) + QStringLiteral(" Z") + Num(m() * loop.A)
                + (first ? QStringLiteral(" R0 FMAX M3") : QStringLiteral(" FMAX")));
    }

    // Down along the tool axis to the entry height. The right-hand member's move to the second
    // loop's entry height has never carried FMAX.
    void EntryHeight(Lines& out, const BottomUpLoop& loop, bool rapid) const
    {
        out.Add(QStringLiteral("L Y") + Num(loop.entryHeight) + (rapid ? QStringLiteral(" FMAX") : QString()));
    }

    // How a loop's exit arc line ends.
    enum class ExitEnd { Direction, Nothing, DirectionAndApproachFeed };

    // Compensation on at the start point, entry arc, helix, exit arc and the leave line.
    void Loop(Lines& out, const BottomUpLoop& loop, ExitEnd exitEnd) const
    {
        const QString compensation = m_hand.right ? QStringLiteral(" RR FMAX") : QStringLiteral(" RL FMAX");
        if (loop.leadIn) {
            out.Add(QStringLiteral("L X") + Num(loop.leadInX) + QStringLiteral(" Z") + Num(m() * loop.leadInY)
                    + compensation);
            out.Add(QStringLiteral("L X") + Num(loop.S) + QStringLiteral(" Z") + Num(m() * loop.S)
                    + QStringLiteral(" F") + ApproachFeed());
        } else {
            out.Add(QStringLiteral("L X") + Num(loop.S) + QStringLiteral(" Z") + Num(m() * loop.S) + compensation);
        }
        out.Add(QStringLiteral("CC IX") + Num(-loop.E) + QStringLiteral(" IZ") + Num(-m() * loop.S));
        out.Add(Polar() + Num(loop.theta) + QStringLiteral(" Y") + Num(loop.bottomZ) + FeedOf(ApproachFeed()));
        for (int i = 1; i <= loop.points - 2; i += 2) {
            out.Add(QStringLiteral("CC IX") + Num(loop.I[i]) + QStringLiteral(" IZ") + Num(-m() * loop.J[i]));
            out.Add(Polar() + QStringLiteral("45.0 Y") + Num(loop.Z[i + 2])
                    + (i == 1 ? FeedOf(Num(m_args.feed, u"0.00")) : Direction()));
        }
        out.Add(QStringLiteral("CC IX") + Num(-loop.rho) + QStringLiteral(" IZ0"));
        QString exitLine = Polar() + Num(loop.theta) + QStringLiteral(" Y") + Num(loop.exitZ);
        if (exitEnd == ExitEnd::Direction)
            exitLine += Direction();
        else if (exitEnd == ExitEnd::DirectionAndApproachFeed)
            exitLine += FeedOf(ApproachFeed());
        out.Add(exitLine);
        out.Add(QStringLiteral("L X") + Num(loop.leaveX) + QStringLiteral(" Z") + Num(-m() * loop.A)
                + QStringLiteral(" R0 FMAX"));
    }

    // The rapids from the deep loop's leave point round to the top loop's approach point.
    void Transfer(Lines& out, const TransferPath& path, const BottomUpLoop& top) const
    {
        out.Add(QStringLiteral("L X") + Num(path.transferX) + QStringLiteral(" Z") + Num(-m() * top.A)
                + QStringLiteral(" FMAX"));
        if (path.goesRound)
            out.Add(QStringLiteral("L X") + Num(path.transferX) + QStringLiteral(" Z") + Num(m() * top.A)
                    + QStringLiteral(" FMAX"));
        Approach(out, top, false);
    }

    void End(Lines& out) const
    {
        out.Add(QStringLiteral("L Y") + Num(m_args.Zr) + QStringLiteral(" FMAX M30"));
        out.Add(QStringLiteral("END PGM 1 INCH"));
    }

private:
    double m() const { return m_hand.m; }
    QString Polar() const { return m_hand.right ? QStringLiteral("CP IPA") : QStringLiteral("CP IPA-"); }
    QString Direction() const { return m_hand.right ? QStringLiteral(" DR+") : QStringLiteral(" DR-"); }
    // The right-hand member writes two blanks before its feeds, the left-hand member one.
    QString FeedOf(const QString& feed) const
    {
        return (m_hand.right ? QStringLiteral(" DR+  F") : QStringLiteral(" DR- F")) + feed;
    }
    // The left-hand member writes its approach feed with four decimals.
    QString ApproachFeed() const
    {
        return Num(m_args.approachFeed, m_hand.right ? u"0.00" : u"0.0000");
    }

    Hand m_hand;
    const TaperArgs& m_args;
};

// ----- the programs ----------------------------------------------------------------------------

// The loops of a program: one loop for block kinds 1 and 2; for kind 3 the deep loop, the top
// loop and the rapids between them. Conversational programs compute them with their own rules.
struct PlannedLoops {
    BottomUpLoop first;  // the only loop, or the deep loop
    BottomUpLoop top;
    TransferPath path;
    bool two = false;
};

std::optional<QString> PlanLoops(const TaperArgs& args, bool conversational, PlannedLoops& loops)
{
    const double step = AngleStep();
    if (args.Q == 3) {
        loops.two = true;
        if (auto refusal = ComputeLoop(args, args.teeth + 1, 1, step, conversational, loops.first))
            return refusal;
        if (auto refusal = ComputeLoop(args, 1, 1, step, conversational, loops.top))
            return refusal;
        if (auto refusal = PlanTransfer(loops.first, loops.top, args, loops.path))
            return refusal;
        if (auto refusal = PlanLeadIn(args, loops.first))
            return refusal;
        return PlanLeadIn(args, loops.top);
    }
    if (auto refusal = ComputeLoop(args, args.Q, args.Q, step, conversational, loops.first))
        return refusal;
    return PlanLeadIn(args, loops.first);
}

TaperOutcome Written(const Lines& out, const PlannedLoops* loops)
{
    TaperOutcome outcome;
    outcome.written = true;
    outcome.program = out.Text();
    if (loops) {
        outcome.twoLoops = loops->two;
        outcome.exitX1 = loops->first.exitX;
        if (loops->two)
            outcome.exitX2 = loops->top.exitX;
    }
    return outcome;
}

TaperOutcome WriteIso(const Hand& hand, const TaperArgs& args)
{
    const IsoWriter writer(hand, args);
    Lines out;
    writer.Header(out);
    if (args.Q < 1 || args.Q > 3)
        return Written(out, nullptr);
    PlannedLoops loops;
    if (auto refusal = PlanLoops(args, false, loops))
        return Refused(*refusal);
    writer.Approach(out, loops.first);
    writer.Loop(out, loops.first);
    if (loops.two) {
        writer.Transfer(out, loops.path, loops.top);
        writer.Loop(out, loops.top);
    }
    writer.End(out);
    return Written(out, &loops);
}

TaperOutcome WriteHeidenhain(const Hand& hand, const TaperArgs& args, TaperXValues& state)
{
    using ExitEnd = HeidenhainWriter::ExitEnd;
    const HeidenhainWriter writer(hand, args);
    Lines out;
    writer.Header(out);
    if (args.Q < 1 || args.Q > 3)
        return Written(out, nullptr);
    PlannedLoops loops;
    if (auto refusal = PlanLoops(args, true, loops))
        return Refused(*refusal);
    writer.ToolCall(out);
    writer.Approach(out, loops.first, true);
    writer.EntryHeight(out, loops.first, true);
    ExitEnd firstExit = ExitEnd::Direction;
    if (loops.two && !hand.right)
        firstExit = ExitEnd::DirectionAndApproachFeed;  // the left-hand program sets the approach feed again
    else if (!loops.two && hand.right && args.Q == 2)
        firstExit = ExitEnd::Nothing;  // the right-hand program of two turns ends its exit arc bare
    writer.Loop(out, loops.first, firstExit);
    state.TaperEntryX1 = loops.first.S;
    state.TaperExitX1 = loops.first.exitX;
    if (loops.two) {
        writer.Transfer(out, loops.path, loops.top);
        writer.EntryHeight(out, loops.top, !hand.right);
        writer.Loop(out, loops.top, ExitEnd::Direction);
        state.TaperEntryX2 = loops.top.S;
        state.TaperExitX2 = loops.top.exitX;
    }
    writer.End(out);
    return Written(out, &loops);
}

} // namespace

TaperOutcome WriteInchExternalBottomUpTaper(const TaperMember& member, const TaperArgs& args, TaperXValues& state)
{
    if (args.Q >= 1 && args.Q <= 3) {
        if (auto refusal = CheckInputs(args))
            return Refused(*refusal);
    }
    const Hand hand = HandOf(member);
    return member.dialect == Dialect::Heidenhain ? WriteHeidenhain(hand, args, state) : WriteIso(hand, args);
}

} // namespace zq::taper
