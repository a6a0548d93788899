/*
 * Helpers for the layout tests. SettleLayouts pumps events so that pending layout work lands.
 * LaidOutProgram starts the program with metric units through the start-up fixture, shows and
 * settles the main window, then finds the wizard and tree by object name. CutTexts walks every
 * shown child of a root widget and reports each text that needs more room than its widget gives
 * it. ShowEveryControl reveals the hidden named controls that their parent's layout holds, so that
 * CutTexts can then measure them. LaidOutProgram fills main, wizard and tree only when start-up
 * reaches Running.
 */
#include "tests/ui/layout/TextFit.h"

#include "core/Settings.h"
#include "ui/main/FrmTree.h"
#include "ui/main/MDIForm1.h"
#include "ui/wizard/frmZQWizard.h"

#include <QApplication>
#include <QElapsedTimer>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>

namespace zq::test {

// The loop runs at least once and goes on until 200 ms have passed. Each round first delivers
// posted events such as layout requests, then processes other events for up to 20 ms.
void SettleLayouts()
{
    QElapsedTimer clock;
    clock.start();
    do {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    } while (clock.elapsed() < 200);
}

// Metric units are set for both the part and the tooling before Start. If start-up gives no
// session or stops short of Running, the constructor returns early and main, wizard and tree are
// never assigned here.
LaidOutProgram::LaidOutProgram(const char* locale) : fixture(locale)
{
    fixture.Set(kSectionOptions, QStringLiteral("UM"), QStringLiteral("Metric"));
    fixture.Set(kSectionOptions, QStringLiteral("UMTooling"), QStringLiteral("Metric"));
    session = fixture.Start();
    if (!session || session->outcome != StartUpOutcome::Running)
        return;
    main = session->mainWindow.get();
    main->show();
    SettleLayouts();
    wizard = main->findChild<frmZQWizard*>(QStringLiteral("frmZQWizard"));
    tree = main->findChild<FrmTree*>(QStringLiteral("FrmTree"));
}

namespace {

// The size a text takes in the widget's font, a line at a time; "&&" and access keys as shown.
QSize TextSize(const QWidget* widget, const QString& text, bool mnemonic)
{
    // With TextShowMnemonic a "&&" counts as one ampersand and an access-key ampersand takes no
    // width. Text with several lines gives the widest line's width and the height of all its
    // lines.
    return widget->fontMetrics().size(mnemonic ? Qt::TextShowMnemonic : 0, text);
}

QString Describe(const QWidget* widget, const QString& text, int room, int need)
{
    // The result names the widget by object name, or by class name when it has none. Newlines show
    // as '|' so each report stays on one line, for example: lblX "A|B": room 40, needs 52.
    return QStringLiteral("%1 \"%2\": room %3, needs %4")
        .arg(widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                            : widget->objectName(),
             QString(text).replace(QLatin1Char('\n'), QLatin1Char('|')))
        .arg(room)
        .arg(need);
}

bool Shown(const QWidget* widget, const QWidget* root)
{
    // Visibility is judged against the root's window, so a control inside a hidden parent is
    // skipped, as is one with zero width.
    return widget->isVisibleTo(root->window()) && widget->width() > 0;
}

} // namespace

QStringList CutTexts(const QWidget* root)
{
    QStringList cut;
    // This search is recursive, so controls nested at any depth under root are checked.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        if (!Shown(widget, root))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // Rich text is skipped because the font metrics would measure its markup as plain
            // characters.
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            const QRect room = label->contentsRect().marginsRemoved(
                QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
            if (label->wordWrap()) {
                // A word-wrapped label cannot be cut sideways, so only the height it needs at its
                // current width is compared with its real height.
                const int need = label->heightForWidth(label->width());
                if (need > label->height())
                    cut << Describe(label, label->text(), label->height(), need) + QStringLiteral(" (height)");
                continue;
            }
            // Ampersands are treated as access keys only when the label has a buddy.
            const QSize need = TextSize(label, label->text(), label->buddy() != nullptr);
            // Width must fit exactly, but height is allowed 2 pixels of slack.
            if (need.width() > room.width())
                cut << Describe(label, label->text(), room.width(), need.width());
            else if (need.height() > room.height() + 2)
                cut << Describe(label, label->text(), room.height(), need.height()) + QStringLiteral(" (height)");
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            if (button->text().isEmpty())
                continue;
            const QStyle* style = button->style();
            QStyleOptionButton option;
            option.initFrom(button);
            int extra = 0;
            // Radio buttons and check boxes add their indicator's width and its spacing to the
            // text width; other buttons add nothing.
            if (qobject_cast<const QRadioButton*>(button))
                extra = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, button)
                        + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, button);
            else if (qobject_cast<const QCheckBox*>(button))
                extra = style->pixelMetric(QStyle::PM_IndicatorWidth, &option, button)
                        + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, button);
            // For a push button, a text of 60 px with a button margin of 6 needs 72. A size hint
            // of 70 would then lower the need to 70.
            int need = TextSize(button, button->text(), true).width() + extra;
            // A push button draws its text inside its frame and margins, as its size hint says
            // (less the least width some styles give every button).
            if (qobject_cast<const QPushButton*>(button))
                need = std::min(button->sizeHint().width(),
                                need + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, &option, button));
            if (need > button->width())
                cut << Describe(button, button->text(), button->width(), need);
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
            if (frame->title().isEmpty())
                continue;
            // The caption sits inside the frame's border with a little room either side.
            const int need = TextSize(frame, frame->title(), true).width() + 2 * frame->fontMetrics().averageCharWidth();
            if (need > frame->width())
                cut << Describe(frame, frame->title(), frame->width(), need);
        } else if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
            // A locked box shows a text the user cannot scroll: units, the chosen carbide.
            if (!box->isReadOnly() || box->text().isEmpty() || qobject_cast<const QAbstractSpinBox*>(box->parentWidget()))
                continue;
            // Editable boxes are skipped, and so are the editors inside spin boxes, which the
            // spin-box branch below measures instead.
            const QMargins margins = box->textMargins();
            const int need = box->fontMetrics().horizontalAdvance(box->text()) + margins.left() + margins.right() + 6;
            if (need > box->width())
                cut << Describe(box, box->text(), box->width(), need);
        } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) {
            // Either the arrows alone, or a box wide enough for its value.
            const auto* edit = spin->findChild<const QLineEdit*>();
            // With no visible editor of any width, the spin box shows only its arrows and there is
            // nothing to measure.
            if (!edit || !edit->isVisibleTo(spin) || edit->width() <= 0)
                continue;
            // The value's text plus 4 pixels must fit the editor's width.
            const int need = edit->fontMetrics().horizontalAdvance(edit->text()) + 4;
            if (need > edit->width())
                cut << Describe(spin, edit->text(), edit->width(), need);
        } else if (const auto* grid = qobject_cast<const QTableView*>(widget)) {
            const QHeaderView* header = grid->horizontalHeader();
            // Tables with a hidden horizontal header or no model are skipped.
            if (!header->isVisible() || !grid->model())
                continue;
            for (int column = 0; column < grid->model()->columnCount(); ++column) {
                if (header->isSectionHidden(column))
                    continue;
                const QString text = grid->model()->headerData(column, Qt::Horizontal).toString();
                // An empty heading counts as a fault only when the table has rows, and it is
                // reported with room and need of 0.
                if (text.isEmpty() && grid->model()->rowCount() > 0) {
                    cut << Describe(grid, QStringLiteral("column %1").arg(column), 0, 0) + QStringLiteral(" (no heading)");
                    continue;
                }
                // Headings are measured in the header's font and cells in the grid's font, each
                // with 8 pixels of slack.
                const int need = header->fontMetrics().horizontalAdvance(text) + 8;
                if (need > header->sectionSize(column))
                    cut << Describe(grid, text, header->sectionSize(column), need);
                // The cells of the column ("Adapter" in the L1 column of a shell mill).
                for (int row = 0; row < grid->model()->rowCount(); ++row) {
                    const QString cell = grid->model()->index(row, column).data().toString();
                    const int cellNeed = grid->fontMetrics().horizontalAdvance(cell) + 8;
                    // Empty cells are never reported.
                    if (!cell.isEmpty() && cellNeed > grid->columnWidth(column))
                        cut << Describe(grid, cell, grid->columnWidth(column), cellNeed);
                }
            }
        }
    }
    return cut;
}

namespace {

// The search goes down through nested layouts, so a widget in a sub-layout of the parent still
// counts as held.
bool Holds(const QLayout* layout, const QWidget* widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget || (item->layout() && Holds(item->layout(), widget)))
            return true;
    }
    return false;
}

} // namespace

void ShowEveryControl(QWidget* page)
{
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        // Only the page's own named controls: the inner parts of Qt's widgets keep their state.
        const QString name = widget->objectName();
        // Windows, unnamed widgets and those whose names start with "qt_" or "logo_q" are left as
        // they are.
        if (widget->isWindow() || name.isEmpty() || name.startsWith(QStringLiteral("qt_"))
            || name.startsWith(QStringLiteral("logo_q")))
            continue;
        // A control outside every layout is no part of the page's face.
        const QWidget* parent = widget->parentWidget();
        // Only widgets that are explicitly hidden and held by their parent's layout are shown;
        // hidden widgets outside every layout stay hidden.
        if (widget->isHidden() && parent && parent->layout() && Holds(parent->layout(), widget))
            widget->show();
    }
}

} // namespace zq::test
