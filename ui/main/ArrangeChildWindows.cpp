#include "ui/main/ArrangeChildWindows.h"

#include "ui/common/DialogTwips.h"
#include "ui/main/MDIForm1.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <cmath>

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

ChildNeeds NeededChildSizes(const MDIForm1& main)
{
    ChildNeeds needs;
    const QMdiSubWindow* tree = main.SubWindow(ChildRole::Tree);
    const QMdiSubWindow* wizard = main.SubWindow(ChildRole::Wizard);
    const QMdiSubWindow* program = main.SubWindow(ChildRole::ProgramView);
    // The designed sizes are the least any child gets.
    needs.treeWidth = Tw(3285, &main);
    needs.wizard = QSize(Tw(6920, &main), Tw(6200, &main));
    needs.programHeight = Tw(5385, &main);
    if (tree)
        needs.treeWidth = std::max(needs.treeWidth, tree->sizeHint().width());
    if (wizard)
        needs.wizard = needs.wizard.expandedTo(wizard->minimumSizeHint());
    if (program) {
        // Fourteen lines of the program, its scroll bar, frame and caption.
        if (const auto* text = program->findChild<const QPlainTextEdit*>()) {
            const QMargins frame = program->contentsMargins();
            const int lines = 14 * text->fontMetrics().lineSpacing() + 2 * text->frameWidth()
                              + text->horizontalScrollBar()->sizeHint().height() + frame.top() + frame.bottom();
            needs.programHeight = std::max(needs.programHeight, lines);
        }
    }
    return needs;
}

void ProportionalChildSizes(const ChildNeeds& needs, QSize client, int& treeWidth, int& wizardHeight)
{
    treeWidth = needs.treeWidth;
    wizardHeight = needs.wizard.height();
    const int openWidth = needs.treeWidth + needs.wizard.width();
    const int openHeight = needs.wizard.height() + needs.programHeight;
    if (client.width() > openWidth && openWidth > 0)
        treeWidth = std::max(treeWidth, static_cast<int>(std::lround(static_cast<double>(client.width())
                                                                      * needs.treeWidth / openWidth)));
    if (client.height() > openHeight && openHeight > 0)
        wizardHeight = std::max(wizardHeight, static_cast<int>(std::lround(static_cast<double>(client.height())
                                                                           * needs.wizard.height() / openHeight)));
}

QSize OpeningClientSize(const ChildNeeds& needs, QSize available)
{
    const QSize mosaic(needs.treeWidth + needs.wizard.width(), needs.wizard.height() + needs.programHeight);
    return available.isValid() ? mosaic.boundedTo(available) : mosaic;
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
    // The summary's width and the wizard's height follow the main window in proportion, and
    // the wizard is never narrower than its texts need: a narrow main window widens.
    const ChildNeeds needs = NeededChildSizes(main);
    int treeWidth = 0, wizardHeight = 0;
    ProportionalChildSizes(needs, client, treeWidth, wizardHeight);
    l.treeWidth = tw(treeWidth);
    l.wizardHeight = tw(wizardHeight);
    const float wizardNeed = tw(needs.wizard.width());
    if (l.mainState == WindowState::Normal && l.mainWidth - l.treeWidth - kWidthReserve < wizardNeed)
        l.mainWidth = l.treeWidth + wizardNeed + kWidthReserve;
    ArrangeChildLayout(l);

    tree->setGeometry(px(l.treeLeft), px(l.treeTop), treeWidth, px(l.treeHeight));
    wizard->setGeometry(px(l.wizardLeft), px(l.wizardTop), px(l.wizardWidth), wizardHeight);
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
