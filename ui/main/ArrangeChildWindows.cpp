#include "ui/main/ArrangeChildWindows.h"

#include "ui/common/DialogTwips.h"
#include "ui/main/MDIForm1.h"
#include "ui/wizard/frmZQWizard.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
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
    if (wizard) {
        needs.wizard = needs.wizard.expandedTo(wizard->minimumSizeHint());
        // The page whole, without scrolling, inside the child's frame and caption.
        if (const auto* pages = qobject_cast<const frmZQWizard*>(wizard->widget()))
            needs.wizard = needs.wizard.expandedTo(pages->NeededSize() + (wizard->size() - pages->size()));
    }
    if (program) {
        // Fourteen lines of the program, its scroll bar, frame and caption; at the least eight
        // lines of forty characters.
        if (const auto* text = program->findChild<const QPlainTextEdit*>()) {
            const QMargins frame = program->contentsMargins();
            const int margin = Tw(80, &main);  // the program view's own margin round its text
            const int chrome = 2 * text->frameWidth() + text->horizontalScrollBar()->sizeHint().height()
                               + frame.top() + frame.bottom() + margin;
            const int lines = 14 * text->fontMetrics().lineSpacing() + chrome;
            needs.programHeight = std::max(needs.programHeight, lines);
            const QFontMetrics metrics = text->fontMetrics();
            const int inner = 2 * static_cast<int>(text->document()->documentMargin());
            needs.programLeast = QSize(40 * metrics.horizontalAdvance(QLatin1Char('0')) + inner + 2 * text->frameWidth()
                                           + text->verticalScrollBar()->sizeHint().width() + frame.left()
                                           + frame.right() + margin,
                                       8 * metrics.lineSpacing() + inner + chrome);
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

ChildSizes FitChildSizes(const ChildNeeds& needs, QSize client, bool programShown)
{
    ChildSizes sizes;
    ProportionalChildSizes(needs, client, sizes.treeWidth, sizes.wizardHeight);
    if (sizes.treeWidth + needs.wizard.width() > client.width()) {
        const int leastTree = std::min(needs.treeWidth, client.width() / 3);
        sizes.treeWidth = std::clamp(client.width() - needs.wizard.width(), leastTree, needs.treeWidth);
    }
    sizes.treeWidth = std::max(0, std::min(sizes.treeWidth, client.width()));
    sizes.wizardWidth = client.width() - sizes.treeWidth;
    int leastProgram = 0;
    if (programShown) {
        const QSize least = needs.programLeast;
        if (client.height() - needs.wizard.height() >= least.height()) {
            // Under the wizard at its needed height.
            leastProgram = least.height();
        } else if (sizes.treeWidth >= least.width() && client.height() >= 2 * least.height()) {
            // Under the summary; the wizard takes the whole right column.
            sizes.programUnderSummary = true;
            sizes.programHeight = std::max(least.height(), std::min(needs.programHeight, client.height() / 2));
            sizes.wizardHeight = client.height();
            return sizes;
        } else {
            leastProgram = std::min(needs.programHeight, client.height() / 3);
        }
    }
    sizes.wizardHeight = std::max(0, std::min(sizes.wizardHeight, client.height() - leastProgram));
    return sizes;
}

QSize WantedClientSize(const ChildNeeds& needs, QSize client, QSize limit, bool programShown)
{
    QSize wanted = client.expandedTo(QSize(needs.treeWidth + needs.wizard.width(), needs.wizard.height()));
    if (programShown) {
        const QSize under = wanted.expandedTo(QSize(0, needs.wizard.height() + needs.programLeast.height()));
        if (!limit.isValid() || under.boundedTo(limit) == under)
            wanted = under;
    }
    return limit.isValid() ? wanted.boundedTo(limit.expandedTo(client)) : wanted;
}

QSize AvailableClientSize(const MDIForm1& main)
{
    const QScreen* screen = main.screen();
    if (!screen)
        return {};
    // Frame and caption as the window system draws them; before the first show a margin stands
    // for them.
    const QSize frame = (main.frameGeometry().size() - main.size()).expandedTo(QSize(16, 48));
    const QSize chrome = main.size() - main.mdiArea()->contentsRect().size();
    return (screen->availableGeometry().size() - frame - chrome).expandedTo(QSize(0, 0));
}

void ArrangeChildWindows(MDIForm1& main, bool mayGrow)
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
    const QSize current = main.mdiArea()->contentsRect().size();
    const WindowState state = StateOf(&main);
    if (state == WindowState::Minimized)
        return;

    // The main window grows to what the children need, within its screen.
    const ChildNeeds needs = NeededChildSizes(main);
    const bool programShown = !program->isHidden() && StateOf(program) == WindowState::Normal;
    QSize client = current;
    if (mayGrow && state == WindowState::Normal)
        client = WantedClientSize(needs, client, AvailableClientSize(main), programShown);
    const ChildSizes sizes = FitChildSizes(needs, client, programShown);

    // The mosaic at that client size: summary at the left, wizard at the top right, program view
    // under the wizard, overlapping its lower edge (or under the summary, see FitChildSizes).
    ChildLayout l;
    l.mainState = state;
    l.mainHeight = tw(client.height()) + kHeightReserve;
    l.treeWidth = tw(sizes.treeWidth);
    l.wizardWidth = tw(sizes.wizardWidth);
    l.wizardHeight = tw(sizes.wizardHeight);
    l.programState = StateOf(program);
    ArrangeProgramLayout(l);
    wizard->setGeometry(sizes.treeWidth, 0, sizes.wizardWidth, sizes.wizardHeight);
    if (sizes.programUnderSummary) {
        // A screen too low for the program view under the wizard: the result windows share
        // the left column.
        const int summaryHeight = client.height() - sizes.programHeight;
        tree->setGeometry(0, 0, sizes.treeWidth, summaryHeight);
        program->setGeometry(0, summaryHeight, sizes.treeWidth, sizes.programHeight);
    } else {
        tree->setGeometry(0, 0, sizes.treeWidth, client.height());
        if (l.programState == WindowState::Normal)
            program->setGeometry(sizes.treeWidth, px(l.programTop), px(l.programWidth),
                                 std::max(0, client.height() - px(l.programTop)));
    }
    if (client != current)
        main.GrowBy(client.width() - current.width(), client.height() - current.height());
    QCoreApplication::processEvents();
}

} // namespace zq
