#pragma once
// The fixed mosaic of the main window's three children: the data summary as a column at the
// left, the wizard at the top right, the program view under the wizard. Where the main window is
// too small for it, the main window is enlarged instead of shrinking the children.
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

// Reads the main window and its children, arranges them and applies the result (the main window
// is resized when it had to grow), then processes pending window events.
void ArrangeChildWindows(MDIForm1& mainWindow);

} // namespace zq
