#include "ui/main/ArrangeChildWindows.h"

#include "ui/main/DialogTwips.h"
#include "ui/main/MDIForm1.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace zq {

void ArrangeProgramLayout(ChildLayout& l)
{
    if (l.programState != WindowState::Normal)
        return;
    l.programLeft = l.treeWidth;
    l.programTop = l.wizardHeight - kProgramOverlap;
    l.programWidth = l.wizardWidth - kProgramOverlap;
    l.programHeight = l.mainHeight - l.wizardHeight - kHeightReserve;
}

namespace {

// One pass; returns true when the program view was placed (the layout is complete).
void ArrangePass(ChildLayout& l, int depth)
{
    if (l.mainState == WindowState::Minimized)
        return;
    l.wizardTop = 0;
    l.treeLeft = 0;
    l.treeTop = 0;
    // A main window less than the reserve high leaves no room for the summary at all.
    l.treeHeight = std::max(0.0f, l.mainHeight - kHeightReserve);
    if (l.treeWidth + kWidthReserve > l.mainWidth) {
        l.mainWidth = l.wizardWidth + l.treeWidth + kWidthReserve;
        if (depth < 2)
            ArrangePass(l, depth + 1);  // the resize handling arranges again
    }
    l.wizardLeft = l.treeWidth;
    l.wizardWidth = l.mainWidth - l.treeWidth - kWidthReserve;
    if (l.wizardHeight + kHeightReserve > l.mainHeight) {
        l.mainHeight = l.wizardHeight + kHeightReserve;
        if (depth < 2)
            ArrangePass(l, depth + 1);
        return;
    }
    ArrangeProgramLayout(l);
}

WindowState StateOf(const QWidget* w)
{
    if (w->isMinimized())
        return WindowState::Minimized;
    if (w->isMaximized())
        return WindowState::Maximized;
    return WindowState::Normal;
}

} // namespace

void ArrangeChildLayout(ChildLayout& layout)
{
    ArrangePass(layout, 0);
}

void ArrangeChildWindows(MDIForm1& main)
{
    QMdiSubWindow* tree = main.SubWindow(ChildRole::Tree);
    QMdiSubWindow* wizard = main.SubWindow(ChildRole::Wizard);
    QMdiSubWindow* program = main.SubWindow(ChildRole::ProgramView);
    if (!tree || !wizard || !program)
        return;
    const double dpi = LogicalDpi(&main);
    auto tw = [dpi](int px) { return static_cast<float>(PxToTwips(px, dpi)); };
    auto px = [dpi](float twips) { return TwipsToPx(twips, dpi); };

    // The client area as the main window's layout gives it, also before the first show has laid
    // it out.
    if (QLayout* layout = main.layout())
        layout->activate();
    const QSize client = main.mdiArea()->contentsRect().size();
    ChildLayout l;
    l.mainState = StateOf(&main);
    l.mainWidth = tw(client.width()) + kWidthReserve;
    l.mainHeight = tw(client.height()) + kHeightReserve;
    const QRect t = tree->geometry(), w = wizard->geometry(), p = program->geometry();
    l.treeLeft = tw(t.x()); l.treeTop = tw(t.y()); l.treeWidth = tw(t.width()); l.treeHeight = tw(t.height());
    l.wizardLeft = tw(w.x()); l.wizardTop = tw(w.y()); l.wizardWidth = tw(w.width()); l.wizardHeight = tw(w.height());
    l.programState = StateOf(program);
    l.programLeft = tw(p.x()); l.programTop = tw(p.y()); l.programWidth = tw(p.width()); l.programHeight = tw(p.height());
    if (l.mainState == WindowState::Minimized)
        return;

    const float startWidth = l.mainWidth, startHeight = l.mainHeight;
    ArrangeChildLayout(l);

    tree->setGeometry(px(l.treeLeft), px(l.treeTop), t.width(), px(l.treeHeight));
    wizard->setGeometry(px(l.wizardLeft), px(l.wizardTop), px(l.wizardWidth), w.height());
    if (l.programState == WindowState::Normal)
        program->setGeometry(px(l.programLeft), px(l.programTop), px(l.programWidth),
                             std::max(0, px(l.programHeight)));
    if (l.mainWidth != startWidth || l.mainHeight != startHeight) {
        // The client area grows by what the layout asked of the whole window.
        const int dw = px(l.mainWidth) - px(startWidth);
        const int dh = px(l.mainHeight) - px(startHeight);
        main.GrowBy(std::max(0, dw), std::max(0, dh));
    }
    QCoreApplication::processEvents();
}

} // namespace zq
