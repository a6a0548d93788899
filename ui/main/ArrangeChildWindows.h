#pragma once
// The fixed mosaic of the main window's three children: the data summary as a column at the
// left, the wizard at the top right, the program view under the wizard. Where the main window is
// too small for it, the main window is enlarged, but never past the free area of its screen;
// what is still too small there shares the room (the wizard's page then scrolls), so that every
// child stays inside the main window.
#include <QSize>

namespace zq {

class MDIForm1;

enum class WindowState { Normal, Minimized, Maximized };

// Places and sizes in twips. The main window's width and height are measured like the children
// they hold: its client area plus the width reserve (180) and the height reserve (750) that stand
// for its borders, caption and menu bar.
struct ChildLayout {
    WindowState mainState = WindowState::Normal;
    float mainWidth = 0, mainHeight = 0;
    float treeLeft = 0, treeTop = 0, treeWidth = 0, treeHeight = 0;
    float wizardLeft = 0, wizardTop = 0, wizardWidth = 0, wizardHeight = 0;
    WindowState programState = WindowState::Normal;
    float programLeft = 0, programTop = 0, programWidth = 0, programHeight = 0;
};

inline constexpr float kHeightReserve = 750;
inline constexpr float kWidthReserve = 180;
inline constexpr float kProgramOverlap = 10;

// Arranges the layout in place. A change of the main window's size arranges again at once, as
// the main window's resize handling does, before the first pass goes on.
void ArrangeChildLayout(ChildLayout& layout);
// The program view under the wizard; nothing while it is minimized or maximized.
void ArrangeProgramLayout(ChildLayout& layout);

// What the children need at the desktop's fonts, in pixels, as outer sizes (frame and caption
// included): the summary's width, the wizard's width and height with every page's texts whole,
// the program view's height at opening, and the least program view worth showing (eight lines
// of forty characters).
struct ChildNeeds {
    int treeWidth = 0;
    QSize wizard;
    int programHeight = 0;
    QSize programLeast;
};
ChildNeeds NeededChildSizes(const MDIForm1& mainWindow);

// The mosaic at a given client size keeps the proportions of the opening arrangement: in a
// larger main window the summary widens and the wizard grows taller in proportion, never below
// what they need. Outputs the summary's width and the wizard's height, in pixels.
void ProportionalChildSizes(const ChildNeeds& needs, QSize client, int& treeWidth, int& wizardHeight);

// The main window's client size at opening: the summary beside the wizard, the program view
// under it, every one at its needed size, within the screen's free area.
QSize OpeningClientSize(const ChildNeeds& needs, QSize available);

// The children's sizes in a client area, in pixels. With room enough they keep the proportions
// above; with less, the wizard keeps the width it needs where it can and the summary takes the
// rest (at least a third, or what it needs when that is less). A shown program view goes under
// the wizard, which keeps the height it needs, when the room left there holds the least program
// view. Where it does not (a laptop's screen is too low for both) the program view goes under
// the summary, in the left column, when that column is wide enough for it: the result windows
// share the left column and the wizard keeps the whole right one. Only where neither fits does
// the program view keep a third of the height under the wizard (or what it needs when that is
// less), and the wizard's page scrolls.
struct ChildSizes {
    int treeWidth = 0;
    int wizardWidth = 0;
    int wizardHeight = 0;
    bool programUnderSummary = false;
    int programHeight = 0;  // under the summary only
};
ChildSizes FitChildSizes(const ChildNeeds& needs, QSize client, bool programShown);

// The client size the main window grows to, within `limit` (invalid: no limit): room for the
// summary beside the wizard at their needs, and for a shown program view under the wizard where
// the limit allows it. Never smaller than `client`.
QSize WantedClientSize(const ChildNeeds& needs, QSize client, QSize limit, bool programShown);

// The largest client area the main window may give itself: its screen's free area less its
// frame, caption and menu bar. Invalid when the window has no screen.
QSize AvailableClientSize(const MDIForm1& mainWindow);

// Reads the main window and its children, arranges them and applies the result, then processes
// pending window events. With mayGrow the main window is enlarged as far as its screen allows
// when the children need more room; without it (the user's own resizing) it keeps its size.
void ArrangeChildWindows(MDIForm1& mainWindow, bool mayGrow = true);

} // namespace zq
