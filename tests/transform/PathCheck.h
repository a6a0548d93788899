#pragma once
// Follows a finished thread program move by move and finds the rapid moves that would take the
// tool's edge into material not cut yet. The part is a cylinder about the program's thread axis
// (X0 Y0, or X0 Z0 on a horizontal spindle), its top face at height 0:
// - external thread: the stock is everything nearer the axis than the major radius below the top
//   face; a rapid's tool edge must stay outside it;
// - internal thread: the bore is the minor diameter; below the top face a rapid's tool edge must
//   stay inside the bore, and no rapid may go deeper than the thread's bottom (its length and one
//   pitch of run-out) or than a feed move has gone before it.
// Where radius compensation is on (G41/G42, RL/RR) the programmed point is the tool's edge,
// otherwise its centre; a move that switches compensation blends the two along the way.
#include <QString>

#include <string>
#include <vector>

namespace zq::test {

struct PathPart {
    bool internal = true;
    double majorDia = 0.0;   // program units
    double minorDia = 0.0;   // program units
    double length = 0.0;     // program units
    double pitch = 0.0;      // program units
    double toolDia = 0.0;    // program units
};

enum class PathDialect { Iso, Horizontal, Vertical };

// One line per rapid move that enters material ("line 23: G91 G00 X0 Y0 Z-7.8590 ..."); empty
// when the path is clear.
std::vector<std::string> RapidsIntoMaterial(const QString& program, PathDialect dialect, const PathPart& part);

} // namespace zq::test
