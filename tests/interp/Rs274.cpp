/*
 * Turns controller G-code into input for the stand-alone rs274 interpreter, runs it, and reads its
 * report back as moves. NormaliseForRs274 rewrites each line through NormaliseLine and prefixes an
 * N number that echoes the source line. RunRs274 writes that text and a tool table into a
 * temporary folder. The table lists every positive H or D number that ToolNumbers finds. RunRs274
 * then runs rs274 with that folder as its home and hands standard output to ParseCanonicalCalls.
 * ParseCanonicalCalls carries the last end point and the compensation side from one call to the
 * next, so it must see the output lines in order.
 */
#include "tests/interp/Rs274.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

namespace zq::interp {

// A non-empty ZQ_RS274 always wins: if it names no executable, the result is empty and PATH is not
// searched as a fallback.
QString Rs274Program()
{
    const QString given = qEnvironmentVariable("ZQ_RS274");
    if (!given.isEmpty())
        return QFileInfo(given).isExecutable() ? given : QString();
    return QStandardPaths::findExecutable(QStringLiteral("rs274"));
}

namespace {

// The words of a line outside its comments.
QString WithoutComments(const QString& line)
{
    // The pattern runs from '(' to the first ')', so "G1 (a) X1 (b)" keeps "G1  X1 ", and the two
    // comments are removed separately.
    static const QRegularExpression comment(QStringLiteral("\\([^)]*\\)"));
    return QString(line).remove(comment);
}

// The steps run in a fixed order. Headers, program numbers and messages are handled first and
// return early. The D rewrite and the word replacements run only on ordinary blocks.
QString NormaliseLine(QString line)
{
    line = line.trimmed();
    // Any line that begins "%MPF" becomes a bare "%", whatever follows it.
    if (line.startsWith(QLatin1String("%MPF")))
        return QStringLiteral("%");
    // Other percent lines are kept as they are and skip every rewrite below.
    if (line.startsWith(QLatin1Char('%')))
        return line;
    // Drops a leading O number and the blanks after it, so "O0001 (PART)" becomes "(PART)".
    static const QRegularExpression programNumber(QStringLiteral("^O\\d+\\s*"));
    line.remove(programNumber);
    // The message text loses its own parentheses, because the first ')' would otherwise end the
    // rs274 comment early: MSG ("a (b)") becomes (MSG,a b).
    static const QRegularExpression message(QStringLiteral("^MSG\\s*\\(\"(.*)\"\\)$"));
    const QRegularExpressionMatch m = message.match(line);
    if (m.hasMatch())
        return QStringLiteral("(MSG,") + QString(m.captured(1)).remove(QLatin1Char('(')).remove(QLatin1Char(')'))
               + QLatin1Char(')');
    // The words are taken before the D rewrite, so a G41 or G42 inside a comment does not count.
    const QString words = WithoutComments(line);
    static const QRegularExpression offsetWord(QStringLiteral("^D(\\d+)\\b"));
    const QRegularExpressionMatch d = offsetWord.match(line);
    // Only a D word that opens the line is rewritten. With G41 or G42 on the same line, D stays
    // the compensation's offset number.
    if (d.hasMatch() && !words.contains(QLatin1String("G41")) && !words.contains(QLatin1String("G42"))) {
        const QString rest = line.mid(d.capturedLength());
        // "D3 X1" becomes "G43 H3 X1" and "D0 X1" becomes "G49 X1"; rest keeps the blank that
        // followed the number.
        line = d.captured(1).toInt() == 0 ? QStringLiteral("G49") + rest
                                          : QStringLiteral("G43 H") + d.captured(1) + rest;
    }
    // Lines that are only a comment are left alone, so their text is never rewritten.
    if (!line.startsWith(QLatin1Char('('))) {
        line.replace(QLatin1String("CR="), QLatin1String("R"));
        line.replace(QLatin1String("U-"), QLatin1String("R"));
        // The word boundaries keep M990 or M199 unchanged.
        static const QRegularExpression m99(QStringLiteral("\\bM99\\b"));
        line.replace(m99, QStringLiteral("M30"));
    }
    return line;
}

// The tool numbers of the H and D words.
QSet<int> ToolNumbers(const QString& program)
{
    // Tool numbers are gathered from every line and kept without duplicates; 0 never enters the
    // table. "G43 H3 (D9)" gives {3}.
    QSet<int> numbers;
    // The \b before the letter keeps a letter inside a longer word from counting.
    static const QRegularExpression word(QStringLiteral("\\b[HD](\\d+)"));
    for (const QString& line : program.split(QLatin1Char('\n'))) {
        auto it = word.globalMatch(WithoutComments(line));
        while (it.hasNext()) {
            const int n = it.next().captured(1).toInt();
            if (n > 0)
                numbers.insert(n);
        }
    }
    return numbers;
}

QList<double> Numbers(const QString& arguments)
{
    QList<double> values;
    // Splits on commas, so "1, 2, x" gives [1, 2, NaN]. An unreadable part keeps its place, and
    // later indexes still line up with the call's parameters.
    for (const QString& part : arguments.split(QLatin1Char(','))) {
        bool ok = false;
        const double v = part.trimmed().toDouble(&ok);
        values.append(ok ? v : std::nan(""));
    }
    return values;
}

} // namespace

QString NormaliseForRs274(const QString& program)
{
    // Carriage returns are removed so that Windows line ends leave no trailing '\r' on any word.
    QStringList lines = QString(program).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    // Trailing blank lines are dropped so the closing "%" check below sees the last real line.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    QStringList out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The N number is the source line's index plus one, blank lines included; the third line
        // "G0 X1" becomes "N3 G0 X1".
        const QString line = NormaliseLine(lines[i]);
        // Empty lines and percent lines get no N number.
        if (line.isEmpty() || line.startsWith(QLatin1Char('%')))
            out.append(line);
        else
            out.append(QStringLiteral("N%1 ").arg(i + 1) + line);
    }
    // rs274 wants "%" to open and close a program or neither.
    const bool opens = !out.isEmpty() && out.first() == QLatin1String("%");
    const bool closes = !out.isEmpty() && out.last() == QLatin1String("%");
    // "%" on line one with no closing one gets a "%" appended, and the reverse case gets one
    // prepended. The N numbers are already fixed, so the prepend does not shift them.
    if (opens != closes) {
        if (opens)
            out.append(QStringLiteral("%"));
        else
            out.prepend(QStringLiteral("%"));
    }
    // The joined text always ends with a newline.
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

std::vector<Move> ParseCanonicalCalls(const QString& output)
{
    std::vector<Move> moves;
    // Captures the block number after N (possibly empty), the call name and the raw argument list.
    // For "  12 N5  STRAIGHT_FEED(1, 2, 0)" that gives "5", STRAIGHT_FEED and "1, 2, 0".
    static const QRegularExpression call(QStringLiteral("^\\s*\\d+\\s+N(\\S*)\\s+(\\w+)\\((.*)\\)\\s*$"));
    Vec3 at;
    // 1 is left, -1 is right, 0 is off; the value sticks to every move until the next note changes
    // it.
    int side = 0;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = call.match(line);
        if (!m.hasMatch())
            continue;
        // Lines that do not match the pattern, such as free text, are skipped without effect.
        const QString name = m.captured(2);
        if (name == QLatin1String("COMMENT")) {
            // The interpreter's own notes tell when cutter compensation changes.
            const QString note = m.captured(3);
            if (note.contains(QLatin1String("cutter radius compensation on left")))
                side = 1;
            else if (note.contains(QLatin1String("cutter radius compensation on right")))
                side = -1;
            else if (note.contains(QLatin1String("cutter radius compensation off")))
                side = 0;
            continue;
        }
        const bool traverse = name == QLatin1String("STRAIGHT_TRAVERSE");
        const bool feed = name == QLatin1String("STRAIGHT_FEED");
        const bool arc = name == QLatin1String("ARC_FEED");
        // Every other canonical call is ignored and leaves the position alone.
        if (!traverse && !feed && !arc)
            continue;
        const QList<double> v = Numbers(m.captured(3));
        Move move;
        move.side = side;
        // An empty block number converts to 0.
        move.line = m.captured(1).toInt();
        // Each move starts where the previous one read here ended.
        move.start = at;
        if (arc) {
            // An arc with too few numbers is dropped, and the position does not advance.
            if (v.size() < 6)
                continue;
            move.kind = MoveKind::Arc;
            // The arguments are read as end X, end Y, centre X, centre Y, turn count with its
            // sign, then end Z.
            move.end = {v[0], v[1], v[5]};
            move.cx = v[2];
            move.cy = v[3];
            // A negative count is clockwise. With -2 the sweep is the clockwise angle from start
            // to end plus 360 degrees.
            const int rotation = static_cast<int>(v[4]);
            move.clockwise = rotation < 0;
            // Whole extra turns come on top of the first (partial or closed) one.
            move.sweepDegrees = SweepDegrees(move.start, move.end, move.cx, move.cy, move.clockwise, 1e-9)
                                + 360.0 * (std::abs(rotation) - 1);
        } else {
            if (v.size() < 3)
                continue;
            // STRAIGHT_TRAVERSE becomes a rapid and STRAIGHT_FEED a feed, both ending at the first
            // three numbers.
            move.kind = traverse ? MoveKind::Rapid : MoveKind::Feed;
            move.end = {v[0], v[1], v[2]};
        }
        // Only moves that are kept advance the position.
        at = move.end;
        moves.push_back(move);
    }
    return moves;
}

Rs274Result RunRs274(const QString& normalisedProgram, double toolDiameter)
{
    Rs274Result result;
    const QString program = Rs274Program();
    if (program.isEmpty()) {
        result.error = QStringLiteral("rs274 is not installed");
        return result;
    }
    // The folder and both files are removed when dir goes out of scope, which is after the process
    // has finished.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        result.error = QStringLiteral("no temporary folder");
        return result;
    }
    const QString ngc = dir.filePath(QStringLiteral("program.ngc"));
    const QString tbl = dir.filePath(QStringLiteral("tools.tbl"));
    QFile programFile(ngc);
    QFile toolFile(tbl);
    if (!programFile.open(QIODevice::WriteOnly) || !toolFile.open(QIODevice::WriteOnly)) {
        result.error = QStringLiteral("the interpreter's files cannot be written");
        return result;
    }
    // The program file is closed before rs274 starts, so the interpreter reads the whole text.
    programFile.write(normalisedProgram.toUtf8());
    programFile.close();
    // The stand-alone interpreter reads its tool table in inches and a program without G20 in
    // millimetres; our programs name no unit, so their numbers count as millimetres whatever
    // their unit, and the table's diameter follows.
    static const QRegularExpression inchWord(QStringLiteral("\\bG20\\b"));
    // Without G20, a 10 mm diameter is written as 10/25.4 ≈ 0.393700787. The interpreter reads
    // that as inches, which the program's millimetres make 10 again.
    const double tableDiameter = inchWord.match(normalisedProgram).hasMatch() ? toolDiameter : toolDiameter / 25.4;
    QString tools;
    for (const int n : ToolNumbers(normalisedProgram))
        tools += QStringLiteral("T%1 P%1 D%2 Z0 ;\n").arg(n).arg(tableDiameter, 0, 'f', 9);
    toolFile.write(tools.toUtf8());
    toolFile.close();

    QProcess process;
    process.setWorkingDirectory(dir.path());
    // The interpreter shares its tool table through "$HOME/.tool.mmap": each run gets its own
    // home, so runs in parallel never read each other's tools.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir.path());
    process.setProcessEnvironment(environment);
    process.start(program, {QStringLiteral("-t"), tbl, QStringLiteral("-g"), ngc});
    // The process gets 60 seconds. On timeout it is killed, then waited for again so it does not
    // outlive the folder.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        result.error = QStringLiteral("rs274 did not finish");
        return result;
    }
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // Moves are parsed even when the run fails, so the result can hold the motions up to the point
    // where the interpreter stopped.
    result.moves = ParseCanonicalCalls(out);
    // rs274 names itself "executing" on standard error; anything else there is its complaint.
    QString complaint = err;
    // Every occurrence of the word is removed, not only the first.
    complaint.remove(QStringLiteral("executing"));
    complaint = complaint.trimmed();
    // Success needs all three: a normal exit, code 0, and nothing else on standard error.
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && complaint.isEmpty();
    if (!result.ok)
        result.error = complaint.isEmpty() ? QStringLiteral("rs274 ended with status %1").arg(process.exitCode())
                                           : complaint;
    return result;
}

} // namespace zq::interp
