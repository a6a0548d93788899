#include "tests/interp/HeidenhainReader.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <numbers>
#include <optional>

namespace zq::interp {

namespace {

struct Words {
    std::optional<double> x, y, z, ix, iy, iz, ipa;
    bool fmax = false;
    std::optional<double> r;  // CR: the radius (negative: the arc over 180 degrees); L: R0
    std::optional<int> dr;  // +1 or -1
    std::optional<int> side;  // radius compensation: RL +1 (left), RR -1 (right), R0 0
};

// The blocks' words as the programs write them: a number may end in its point ("X0."), a word's
// letter may stand apart from its number ("Y 0."), and a word may follow the one before without a
// blank ("Z15.8094R0").
QStringList SplitWords(const QStringList& parts)
{
    static const QRegularExpression letters(QStringLiteral("^(IX|IY|IZ|IPA|X|Y|Z|F|R)$"));
    static const QRegularExpression numberOnly(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)$"));
    static const QRegularExpression glued(
        QStringLiteral("^((IX|IY|IZ|IPA|X|Y|Z|F|R)[-+]?(\\d+\\.?\\d*|\\.\\d+)){2,}$"));
    static const QRegularExpression oneWord(QStringLiteral("(IX|IY|IZ|IPA|X|Y|Z|F|R)[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    QStringList words;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& p = parts[i];
        if (i > 0 && letters.match(p).hasMatch() && i + 1 < parts.size() && numberOnly.match(parts[i + 1]).hasMatch()) {
            words << p + parts[i + 1];
            ++i;
        } else if (i > 0 && glued.match(p).hasMatch()) {
            for (auto it = oneWord.globalMatch(p); it.hasNext();)
                words << it.next().captured(0);
        } else {
            words << p;
        }
    }
    return words;
}

// Reads the words of an L, CC or CP line; false when a word is not one of the subset.
bool ReadWords(const QStringList& parts, Words* w, QString* unknown)
{
    static const QRegularExpression number(
        QStringLiteral("^(IX|IY|IZ|IPA|X|Y|Z|F|R)([-+]?(\\d+\\.?\\d*|\\.\\d+))$"));
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& p = parts[i];
        if (p == QLatin1String("FMAX")) {
            w->fmax = true;
            continue;
        }
        if (p == QLatin1String("DR+") || p == QLatin1String("DR-")) {
            w->dr = p.endsWith(QLatin1Char('+')) ? 1 : -1;
            continue;
        }
        if (p == QLatin1String("RR") || p == QLatin1String("RL")) {
            w->side = p == QLatin1String("RL") ? 1 : -1;
            continue;
        }
        if (p.startsWith(QLatin1Char('M')) && p.size() > 1)
            continue;
        const QRegularExpressionMatch m = number.match(p);
        if (!m.hasMatch()) {
            *unknown = p;
            return false;
        }
        const QString word = m.captured(1);
        const double v = m.captured(2).toDouble();
        if (word == QLatin1String("X")) w->x = v;
        else if (word == QLatin1String("Y")) w->y = v;
        else if (word == QLatin1String("Z")) w->z = v;
        else if (word == QLatin1String("IX")) w->ix = v;
        else if (word == QLatin1String("IY")) w->iy = v;
        else if (word == QLatin1String("IZ")) w->iz = v;
        else if (word == QLatin1String("IPA")) w->ipa = v;
        else if (word == QLatin1String("R")) {
            w->r = v;
            if (v == 0.0)
                w->side = 0;
        }
    }
    return true;
}

} // namespace

ConversationalResult ReadHeidenhain(const QString& program, bool verticalSpindle)
{
    ConversationalResult result;
    // Positions in the program's own axes; the ISO frame is made when a move is stored.
    double at[3] = {0.0, 0.0, 0.0};
    double centre[2] = {0.0, 0.0};  // in the circle plane's own axes (vertical: X, Y; horizontal: X, Z)
    int side = 0;  // the radius compensation in force (an L line's RL, RR or R0 sets it)
    const int axis = verticalSpindle ? 2 : 1;   // the tool axis among X Y Z
    const int second = verticalSpindle ? 1 : 2; // the circle plane's other axis beside X
    auto iso = [&](const double p[3]) {
        return verticalSpindle ? Vec3{p[0], p[1], p[2]} : Vec3{p[0], -p[2], p[1]};
    };
    auto fail = [&](int line, const QString& why) {
        result.ok = false;
        result.error = QStringLiteral("line %1: %2").arg(line).arg(why);
        return result;
    };

    const QStringList lines = QString(program).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const int lineNumber = static_cast<int>(n + 1);
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1String("BEGIN PGM"))
            || line.startsWith(QLatin1String("END PGM")) || line.startsWith(QLatin1String("TOOL CALL")))
            continue;
        const QStringList parts = SplitWords(line.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        Words w;
        QString unknown;
        if (!ReadWords(parts, &w, &unknown))
            return fail(lineNumber, QStringLiteral("unknown word \"%1\" in \"%2\"").arg(unknown, line));
        const QString& command = parts.first();
        if (command == QLatin1String("L")) {
            double to[3] = {at[0], at[1], at[2]};
            const std::optional<double>* absolute[3] = {&w.x, &w.y, &w.z};
            const std::optional<double>* incremental[3] = {&w.ix, &w.iy, &w.iz};
            for (int k = 0; k < 3; ++k) {
                if (*absolute[k] && *incremental[k])
                    return fail(lineNumber, QStringLiteral("an axis written twice in \"%1\"").arg(line));
                if (*absolute[k])
                    to[k] = **absolute[k];
                else if (*incremental[k])
                    to[k] += **incremental[k];
            }
            // FMAX holds for its own block only; the feed F is modal, and so is the compensation.
            if (w.side)
                side = *w.side;
            Move m;
            m.side = side;
            m.kind = w.fmax ? MoveKind::Rapid : MoveKind::Feed;
            m.start = iso(at);
            m.end = iso(to);
            m.line = lineNumber;
            result.moves.push_back(m);
            for (int k = 0; k < 3; ++k)
                at[k] = to[k];
        } else if (command == QLatin1String("CC")) {
            const std::optional<double>& a = w.x;
            const std::optional<double>& ia = w.ix;
            const std::optional<double>& b = verticalSpindle ? w.y : w.z;
            const std::optional<double>& ib = verticalSpindle ? w.iy : w.iz;
            centre[0] = a ? *a : at[0] + ia.value_or(0.0);
            centre[1] = b ? *b : at[second] + ib.value_or(0.0);
        } else if (command == QLatin1String("CR")) {
            if (!w.r || *w.r == 0.0 || !w.dr)
                return fail(lineNumber, QStringLiteral("a CR line without R or DR: \"%1\"").arg(line));
            double to[3] = {at[0], at[1], at[2]};
            const std::optional<double>* absolute[3] = {&w.x, &w.y, &w.z};
            const std::optional<double>* incremental[3] = {&w.ix, &w.iy, &w.iz};
            for (int k = 0; k < 3; ++k) {
                if (*absolute[k])
                    to[k] = **absolute[k];
                else if (*incremental[k])
                    to[k] += **incremental[k];
            }
            Move m;
            m.kind = MoveKind::Arc;
            m.start = iso(at);
            m.end = iso(to);
            m.clockwise = *w.dr < 0;
            m.side = side;
            // The centre lies square to the chord's middle: on the turning side for the shorter arc.
            const double dx = m.end.x - m.start.x, dy = m.end.y - m.start.y;
            const double chord = std::hypot(dx, dy);
            const double radius = std::fabs(*w.r);
            if (chord == 0.0 || chord > 2 * radius + 1e-6)
                return fail(lineNumber, QStringLiteral("no circle of that radius joins the ends: \"%1\"").arg(line));
            const double h = std::sqrt(std::max(0.0, radius * radius - chord * chord / 4));
            double turn = m.clockwise ? -1.0 : 1.0;  // left of the chord for a counterclockwise arc
            if (*w.r < 0)
                turn = -turn;
            m.cx = (m.start.x + m.end.x) / 2 - dy / chord * h * turn;
            m.cy = (m.start.y + m.end.y) / 2 + dx / chord * h * turn;
            m.sweepDegrees = SweepDegrees(m.start, m.end, m.cx, m.cy, m.clockwise, 1e-9);
            m.line = lineNumber;
            result.moves.push_back(m);
            for (int k = 0; k < 3; ++k)
                at[k] = to[k];
        } else if (command == QLatin1String("CP")) {
            if (!w.ipa)
                return fail(lineNumber, QStringLiteral("a CP line without IPA: \"%1\"").arg(line));
            const double angle = *w.ipa;
            if (w.dr && (*w.dr > 0) != (angle > 0))
                return fail(lineNumber, QStringLiteral("the IPA sign contradicts DR in \"%1\"").arg(line));
            // The tool axis: an increment (the lead), or the height the arc ends at.
            const std::optional<double>& lead = verticalSpindle ? w.iz : w.iy;
            const std::optional<double>& height = verticalSpindle ? w.z : w.y;
            const std::optional<double>& planeSecond = verticalSpindle ? w.y : w.z;
            if (w.x || w.ix || planeSecond || (verticalSpindle ? w.iy : w.iz))
                return fail(lineNumber, QStringLiteral("a CP line with an end point in its plane: \"%1\"").arg(line));
            if (lead && height)
                return fail(lineNumber, QStringLiteral("an axis written twice in \"%1\"").arg(line));
            // The plane's angle runs from X towards the other axis in the ISO frame's sense:
            // the horizontal plane's second axis is Z, which is -Y there.
            const double sign = verticalSpindle ? 1.0 : -1.0;
            const double u = at[0] - centre[0];
            const double v = sign * (at[second] - centre[1]);
            const double a = angle * std::numbers::pi / 180.0;
            const double eu = u * std::cos(a) - v * std::sin(a);
            const double ev = u * std::sin(a) + v * std::cos(a);
            double to[3] = {at[0], at[1], at[2]};
            to[0] = centre[0] + eu;
            to[second] = centre[1] + sign * ev;
            to[axis] = height ? *height : to[axis] + lead.value_or(0.0);
            Move m;
            m.kind = MoveKind::Arc;
            m.start = iso(at);
            m.end = iso(to);
            const double c[3] = {centre[0], verticalSpindle ? centre[1] : 0.0, verticalSpindle ? 0.0 : centre[1]};
            const Vec3 ci = iso(c);
            m.cx = ci.x;
            m.cy = ci.y;
            m.clockwise = angle < 0;
            m.sweepDegrees = std::fabs(angle);
            m.side = side;
            m.line = lineNumber;
            result.moves.push_back(m);
            for (int k = 0; k < 3; ++k)
                at[k] = to[k];
        } else {
            return fail(lineNumber, QStringLiteral("unknown command \"%1\"").arg(line));
        }
    }
    return result;
}

} // namespace zq::interp
