/*
 * Runs the wizard step for cutting speed, feed, tool entry, retraction, controller and coordinates
 * type as a thin view over two rule objects. OperationRules holds the speed, feed and retraction
 * values. ControllerOptions holds the controller choice and the incremental box. Every user action
 * (a typed edit, a grid click, an arrow press, a controller click, the incremental box) is handed
 * to one of them, then Refresh copies their state back into the widgets. Enter loads the rules
 * from the wizard's facts, Leave pushes the boxes' text into the rules and asks which box blocks
 * the move, and the event filter reports the pointer hovering over controllers and frames.
 */
#include "ui/wizard/pages/OperationPage.h"

#include "core/ILanguageManager.h"
#include "core/SummarySink.h"
#include "core/VbNumbers.h"
#include "ui/wizard/logic/ManualToolCheck.h"
#include "ui/wizard/logic/MaterialsList.h"
#include "ui/wizard/pages/PageFrame.h"
#include "ui/wizard/pages/TextRoom.h"

#include <QCheckBox>
#include <QEvent>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

namespace zq {

using pages::Named;

namespace {

// The arrows beside a value box. The box holds the value; a press of an arrow (the mouse, the
// arrow and page keys, the wheel) is reported as a number of steps, so every press starts from
// the number the box shows, whatever the user typed there.
class ArrowSpinner : public QSpinBox {
public:
    ArrowSpinner(QWidget* parent, std::function<void(int)> pressed) : QSpinBox(parent), m_pressed(std::move(pressed)) {}
    // The base stepBy is never called, so the spinner's own value never moves and each press
    // reaches the callback only as a count of steps; Page Up, for example, arrives as 10 steps.
    void stepBy(int steps) override
    {
        // Zero steps and a missing callback are ignored.
        if (steps != 0 && m_pressed)
            m_pressed(steps);
    }

protected:
    // Both arrows stay live at every value, since the spinner's value does not follow the presses
    // and so never reaches a limit.
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    std::function<void(int)> m_pressed;
};

// Turns a spin box into bare arrows: it names the box, sets its range and single step from the
// limits, and hides the inner text box so the neighbouring line edit shows the value.
QSpinBox* Spinner(QSpinBox* spinner, const QString& name, const SpinnerLimits& limits)
{
    Named(spinner, name);
    spinner->setRange(limits.minimum, limits.maximum);
    spinner->setSingleStep(limits.step);
    spinner->setFixedWidth(22);  // the arrows only: the box beside it shows the value
    if (auto* box = spinner->findChild<QLineEdit*>())
        box->hide();
    spinner->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    return spinner;
}

} // namespace

OperationPage::OperationPage(const StepContext& context) : WizardPage(context, 8)
{
    // The step's heading (the wizard's caption table fills it) and logos, as on every page.
    AddPageFrame(this, QStringLiteral("lbl(8)"));
    // The cast holds because AddPageFrame gives a page without a layout a vertical one whose first
    // item is the heading row.
    auto* page = static_cast<QVBoxLayout*>(this->layout());
    page->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget(this);
    page->addWidget(body);

    // Mouse tracking and this page's event filter let the frames report pointer moves without a
    // button held, which eventFilter turns into hover news for the controller rules.
    for (int i = 0; i < 4; ++i) {
        m_fraDesc[i] = Named(new QGroupBox(this), QStringLiteral("fraDesc(%1)").arg(i));
        m_fraDesc[i]->setMouseTracking(true);
        m_fraDesc[i]->installEventFilter(this);
    }
    // Carbide and cutting speed.
    m_grdSpeeds = Named(new QTableWidget(0, 3, m_fraDesc[0]), QStringLiteral("grdSpeeds"));
    // Read-only, with whole-row single selection: a click only chooses a speeds row, handled by
    // the cellClicked connection below.
    m_grdSpeeds->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grdSpeeds->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grdSpeeds->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grdSpeeds->setTabKeyNavigation(false);  // Tab goes on to the next control
    m_grdSpeeds->verticalHeader()->hide();
    m_txtCarbide = Named(new QLineEdit(m_fraDesc[0]), QStringLiteral("txtCarbide"));
    m_txtCarbide->setReadOnly(true);
    m_txtSpeed = Named(new QLineEdit(m_fraDesc[0]), QStringLiteral("txtSpeed"));
    // The speed arrows report presses through ArrowPressed with index 0, while the value itself
    // stays in txtSpeed.
    m_upDownSpeed = Spinner(new ArrowSpinner(m_fraDesc[0], [this](int steps) { ArrowPressed(0, steps); }),
                            QStringLiteral("UpDown1(0)"), kSpeedSpinner);
    m_lblRPM = Named(new QLabel(m_fraDesc[0]), QStringLiteral("lblRPM"));
    m_lblDesc0 = Named(new QLabel(m_fraDesc[0]), QStringLiteral("lblDesc(0)"));
    auto* lblDesc1 = Named(new QLabel(m_fraDesc[0]), QStringLiteral("lblDesc(1)"));
    auto* label4 = Named(new QLabel(m_fraDesc[0]), QStringLiteral("Label4"));
    auto* speeds = new QGridLayout(m_fraDesc[0]);
    speeds->addWidget(m_grdSpeeds, 0, 0, 1, 5);
    speeds->addWidget(lblDesc1, 1, 0);
    speeds->addWidget(m_txtCarbide, 1, 1);
    speeds->addWidget(m_lblDesc0, 2, 0);
    speeds->addWidget(m_txtSpeed, 2, 1);
    speeds->addWidget(m_upDownSpeed, 2, 2);
    speeds->addWidget(m_lblRPM, 2, 3);
    speeds->addWidget(label4, 2, 4);

    // Feed per tooth and tool entry.
    m_txtFeed = Named(new QLineEdit(m_fraDesc[1]), QStringLiteral("txtFeed"));
    // The feed spinner is a plain spin box whose value does move; FeedSpinnerMoved reads it and
    // sets it back to 0.
    m_upDownFeed = Spinner(new QSpinBox(m_fraDesc[1]), QStringLiteral("UpDown1(1)"), kFeedSpinner);
    m_txtUNfeed = Named(new QLineEdit(m_fraDesc[1]), QStringLiteral("txtUNfeed"));
    m_txtUNfeed->setReadOnly(true);
    m_txtUNfeed->setFocusPolicy(Qt::ClickFocus);  // a unit to read, not a Tab stop
    pages::KeepTextWhole(m_txtUNfeed);
    m_lblFeed = Named(new QLabel(m_fraDesc[1]), QStringLiteral("lblFeed"));
    m_lblFeed->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
    m_lblFeed->setFrameShape(QFrame::Box);
    m_txtEntranceFeed = Named(new QLineEdit(m_fraDesc[1]), QStringLiteral("txtEntranceFeed"));
    m_txtEntranceUN = Named(new QLineEdit(m_fraDesc[1]), QStringLiteral("txtEntranceUN"));
    m_txtEntranceUN->setReadOnly(true);
    m_txtEntranceUN->setFocusPolicy(Qt::ClickFocus);
    pages::KeepTextWhole(m_txtEntranceUN);
    m_label1 = Named(new QLabel(m_fraDesc[1]), QStringLiteral("Label1"));
    m_label2 = Named(new QLabel(m_fraDesc[1]), QStringLiteral("Label2"));
    // The value boxes hold a number of ten characters whole.
    for (QLineEdit* box : {m_txtFeed, m_txtEntranceFeed, m_txtSpeed})
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000.0000")));
    auto* feeds = new QGridLayout(m_fraDesc[1]);
    feeds->addWidget(m_txtFeed, 0, 0);
    feeds->addWidget(m_upDownFeed, 0, 1);
    feeds->addWidget(m_txtUNfeed, 0, 2);
    feeds->addWidget(m_lblFeed, 1, 0, 1, 3);
    feeds->addWidget(m_label1, 2, 0);
    feeds->addWidget(m_txtEntranceFeed, 2, 1);
    feeds->addWidget(m_txtEntranceUN, 2, 2);
    feeds->addWidget(m_label2, 3, 0, 1, 3);

    // Controller.
    auto* controllers = new QVBoxLayout(m_fraDesc[2]);
    // Options are not auto-exclusive: ControllerOptions decides which one is selected and
    // PaintControllers ticks it. A click therefore goes to the rules first, and the filter lets
    // the rules hear the hover as well.
    for (int i = 0; i < kControllerCount; ++i) {
        m_optController[i] = Named(new QRadioButton(QString::fromLatin1(ControllerTable()[i].caption), m_fraDesc[2]),
                                   QStringLiteral("optController(%1)").arg(i));
        m_optController[i]->setAutoExclusive(false);
        m_optController[i]->installEventFilter(this);
        connect(m_optController[i], &QRadioButton::clicked, this, [this, i] {
            m_controllers.ClickController(i);
            Refresh();
        });
    }
    m_optController[1]->setToolTip(QStringLiteral("For more information about Mazatrol controller see help."));
    // Top to bottom as the machinist knows them.
    for (int i : {0, 1, 6, 2, 3, 4, 5})
        controllers->addWidget(m_optController[i]);
    // Tab visits them in the order they stand.
    setTabOrder(m_optController[0], m_optController[1]);
    setTabOrder(m_optController[1], m_optController[6]);
    setTabOrder(m_optController[6], m_optController[2]);

    // Retraction.
    m_txtRetraction = Named(new QLineEdit(m_fraDesc[3]), QStringLiteral("txtRetraction"));
    // The retraction arrows report with index 3, the index of their frame; ArrowPressed treats
    // every index other than 0 as retraction.
    m_upDownRetraction = Spinner(new ArrowSpinner(m_fraDesc[3], [this](int steps) { ArrowPressed(3, steps); }),
                                 QStringLiteral("UpDown1(3)"), kRetractionSpinner);
    auto* retraction = new QGridLayout(m_fraDesc[3]);
    retraction->addWidget(m_txtRetraction, 0, 0);
    retraction->addWidget(m_upDownRetraction, 0, 1);

    m_frameCoordtype = Named(new QGroupBox(this), QStringLiteral("frameCoordtype"));
    m_chkIncremental = Named(new QCheckBox(m_frameCoordtype), QStringLiteral("chkIncremental"));
    m_lblAbsComments = Named(new QLabel(m_frameCoordtype), QStringLiteral("lblAbsComments"));
    auto* coordinates = new QVBoxLayout(m_frameCoordtype);
    coordinates->addWidget(m_chkIncremental);
    coordinates->addWidget(m_lblAbsComments);
    // The tick is stored in the controller rules and shown back by PaintControllers, which also
    // sets whether the box is enabled.
    connect(m_chkIncremental, &QCheckBox::clicked, this, [this](bool ticked) {
        m_controllers.SetIncrementalTicked(ticked);
        Refresh();
    });

    // The notice: light text on red, framed; the wizard's blinking swaps both colours.
    m_lblComment2 = Named(new QLabel(this), QStringLiteral("lblComment(2)"));
    {
        // WindowText takes the palette's highlighted-text colour. Auto-fill is needed for the red
        // Window colour to be painted behind a label at all.
        QPalette palette = m_lblComment2->palette();
        palette.setColor(QPalette::Window, QColor(255, 0, 0));
        palette.setColor(QPalette::WindowText, palette.color(QPalette::HighlightedText));
        m_lblComment2->setAutoFillBackground(true);
        m_lblComment2->setPalette(palette);
        m_lblComment2->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    // Stays hidden until Hear passes a notice or Enter sets it from the rules.
    m_lblComment2->hide();

    // Long texts wrap: the page fits a laptop's screen in every language.
    for (QLabel* label : {m_label1, m_label2, m_lblAbsComments, m_lblFeed, m_lblDesc0, lblDesc1})
        label->setWordWrap(true);

    // The speeds frame spans both rows of the first column. Feed sits over retraction in the
    // second column, controllers over coordinates type in the third, and the notice runs across
    // all three below.
    auto* layout = new QGridLayout(body);
    layout->addWidget(m_fraDesc[0], 0, 0, 2, 1);
    layout->addWidget(m_fraDesc[1], 0, 1);
    layout->addWidget(m_fraDesc[3], 1, 1);
    layout->addWidget(m_fraDesc[2], 0, 2);
    layout->addWidget(m_frameCoordtype, 1, 2);
    layout->addWidget(m_lblComment2, 2, 0, 1, 3);

    // The material name is passed again before the row choice, so the rules work from the material
    // chosen now.
    connect(m_grdSpeeds, &QTableWidget::cellClicked, this, [this](int row, int) {
        m_rules.SetMaterialName(MaterialName());
        m_rules.ChooseSpeedsRow(row);
        Refresh();
    });
    // Connects a value box's user edits to an OperationRules setter through a member pointer. It
    // uses textEdited, which setText does not emit, so text put in by Refresh does not echo back
    // into the rules.
    const auto edited = [this](QLineEdit* box, void (OperationRules::*store)(const QString&)) {
        connect(box, &QLineEdit::textEdited, this, [this, store](const QString& text) {
            (m_rules.*store)(text);
            Refresh();
        });
    };
    edited(m_txtSpeed, &OperationRules::SetSpeedText);
    edited(m_txtFeed, &OperationRules::SetFeedText);
    edited(m_txtRetraction, &OperationRules::SetRetractionText);
    edited(m_txtEntranceFeed, &OperationRules::SetEntranceFeedText);
    connect(m_upDownFeed, &QSpinBox::valueChanged, this, [this](int v) { FeedSpinnerMoved(v); });
    for (QLineEdit* box : {m_txtCarbide, m_txtSpeed, m_txtFeed, m_txtRetraction, m_txtEntranceFeed})
        pages::SelectAllOnFocus(box);
    // The wizard becomes the rules' program-reset target only after the first paint. The click on
    // controller 0 then goes through the same path as a user's click, and the final Refresh shows
    // its result.
    SetUIStrings();
    Refresh();
    m_rules.SetProgramReset(&Wizard());
    m_controllers.SetProgramReset(&Wizard());
    m_controllers.ClickController(0);
    Refresh();
}

void OperationPage::Tell(StepFacts& facts) const
{
    // Only the entry feed text is published to the wizard's facts.
    facts.entranceFeedText = m_txtEntranceFeed->text();
}

void OperationPage::Hear(const StepNews& news)
{
    // A fresh load empties the two boxes directly, without telling the rules; Leave later pushes
    // box text into the rules when it differs.
    if (news.kind == StepNews::Kind::WizardLoaded) {
        m_txtFeed->clear();
        m_txtRetraction->clear();
    } else if (news.kind == StepNews::Kind::OperationNotice) {
        ShowNotice(news.text);
    } else if (news.kind == StepNews::Kind::Restarted) {
        // A restart turns keeping on and snapshots the rules as they stand, for Enter to restore
        // later.
        m_keepTyped = true;
        m_kept = m_rules.Keep();
    }
}

void OperationPage::BlinkNotice()
{
    BlinkNoticeColours(m_lblComment2);
}

QString OperationPage::MaterialName() const
{
    // The catalogue id is the material row plus one, so row 0 of the materials list is looked up
    // as id 1.
    return MaterialNameById(Context().Catalogue(), Wizard().Facts().materialRow + 1);
}

void OperationPage::ShowNotice(const QString& text)
{
    m_lblComment2->setText(text);
    m_lblComment2->setVisible(true);
}

void OperationPage::FeedSpinnerMoved(int value)
{
    // setValue(0) below emits valueChanged again. The flag makes that nested call return at once,
    // instead of passing 0 to StepFeed and refreshing a second time.
    if (m_spinning)
        return;
    m_spinning = true;
    // The value is how far the press moved the spinner away from 0.
    m_rules.StepFeed(value);
    m_upDownFeed->setValue(0);  // back to 0 after every press
    m_spinning = false;
    Refresh();
}

void OperationPage::ArrowPressed(int index, int steps)
{
    if (index == 0)
        m_rules.StepSpeed(steps);
    else
        m_rules.StepRetraction(steps);
    Refresh();
}

void OperationPage::Enter()
{
    // Entry first checks a tool described by hand against the thread facts. A failed check warns
    // and jumps to step 4 before the rules are touched, so the page keeps its previous values.
    const StepFacts facts = Wizard().Facts();
    ManualToolOnEntry manual;
    manual.pitchListText = facts.pitchListText;
    manual.minorDiaText = facts.minorDiaText;
    manual.fieldsShown = facts.manualToolShown;
    manual.boxes = facts.manualTool;
    const ManualToolVerdict verdict = CheckAndStoreManualTool(manual);
    if (!verdict.ok()) {
        // Told, and back to the tooling step.
        ShowWarning(GetText(verdict.textId));
        Wizard().ShowStep(4);
        return;
    }
    // The rules get the material, the insert of the chosen tool (empty when none is chosen) and
    // the tooling step's notice.
    m_rules.SetMaterialName(MaterialNameById(Context().Catalogue(), facts.materialRow + 1));
    m_rules.EnterPage(facts.tool ? facts.tool->insert : QString(), facts.toolingNotice);
    // After Restart the step shows what the user settled on it, while the tool, the material and
    // the thread it was settled for are unchanged.
    if (m_keepTyped)
        m_keepTyped = m_rules.RestoreTyped(m_kept);
    m_controllers.UpdateCoordinatesOption();
    Refresh();
    // The notice is the entry's; later notices (Finish's holder notice) stay until the next entry.
    m_lblComment2->setVisible(m_rules.state().noticeVisible);
    m_lblComment2->setText(m_rules.state().noticeText);
    m_grdSpeeds->setFocus();
}

LeaveResult OperationPage::Leave(int direction)
{
    // Whether Next currently reads Finish is given to the rules' check along with the direction.
    const bool finishCaption = Wizard().NextCaptionState() == NextCaption::Finish;
    // The checks judge what the boxes show, also text put there without an edit.
    const OperationRules::State& s = m_rules.state();
    // Each box is pushed only when its text differs from the rules' copy.
    if (m_txtSpeed->text() != s.speedText)
        m_rules.SetSpeedText(m_txtSpeed->text());
    if (m_txtFeed->text() != s.feedText)
        m_rules.SetFeedText(m_txtFeed->text());
    if (m_txtRetraction->text() != s.retractionText)
        m_rules.SetRetractionText(m_txtRetraction->text());
    if (m_txtEntranceFeed->text() != s.entranceFeedText)
        m_rules.SetEntranceFeedText(m_txtEntranceFeed->text());
    // CheckLeave names the one box at fault, or None. Refresh then shows whatever the check
    // changed in the rules.
    const OperationBox wrong = m_rules.CheckLeave(direction, finishCaption);
    Refresh();
    // While keeping is on, every leave replaces the snapshot, so Enter restores the latest state
    // the user left behind.
    if (m_keepTyped)
        m_kept = m_rules.Keep();
    QLineEdit* box = nullptr;
    switch (wrong) {
    case OperationBox::None:
        // The spindle speed the step showed goes with it: the steps before may change the tool
        // and the thread it was worked out from.
        if (direction < 0 && !Context().Job().ProgramGenerated)
            ClearResultLines();
        return LeaveResult::Move;
    case OperationBox::EntranceFeed: box = m_txtEntranceFeed; break;
    case OperationBox::Feed: box = m_txtFeed; break;
    case OperationBox::Speed: box = m_txtSpeed; break;
    case OperationBox::Retraction: box = m_txtRetraction; break;
    }
    // The box at fault gets focus with its text selected, and the page stays.
    pages::FocusAll(box);
    return LeaveResult::Stay;
}

void OperationPage::SetUIStrings()
{
    // Only fixed texts are set here. Captions that depend on the rules' state are set by Refresh,
    // which runs last.
    m_fraDesc[0]->setTitle(GetText(1039));
    m_fraDesc[2]->setTitle(GetText(1060));
    m_txtEntranceUN->setText(GetText(1031));
    m_label1->setText(GetText(1200));
    m_label2->setText(GetText(1155));
    m_frameCoordtype->setTitle(GetText(1063));
    m_chkIncremental->setText(GetText(1109));
    m_lblAbsComments->setText(GetText(1030));
    Refresh();
}

void OperationPage::Refresh()
{
    const OperationRules::State& s = m_rules.state();
    {
        // Signals from the grid are blocked while its rows, items and selection are rebuilt.
        const QSignalBlocker block(m_grdSpeeds);
        m_grdSpeeds->setRowCount(static_cast<int>(s.speeds.size()));
        // The carbide column in the user's language, the speeds under the query's own names.
        m_grdSpeeds->setHorizontalHeaderLabels({GetText(1244), s.speeds.fields().value(1), s.speeds.fields().value(2)});
        for (int r = 0; r < s.speeds.size(); ++r) {
            for (int c = 0; c < 3; ++c)
                m_grdSpeeds->setItem(r, c, new QTableWidgetItem(s.speeds.row(r).value(c).toString()));
        }
        // 1300 twips a column, wider where a heading or a value needs it.
        m_grdSpeeds->resizeColumnsToContents();
        for (int c = 0; c < 3; ++c)
            m_grdSpeeds->setColumnWidth(c, std::max(m_grdSpeeds->columnWidth(c), m_grdSpeeds->logicalDpiX() * 1300 / 1440));
        // The minimum width adds both frame edges, a vertical scroll bar's width and all three
        // columns, so the columns fit side by side without a horizontal scroll bar.
        int columns = 2 * m_grdSpeeds->frameWidth() + m_grdSpeeds->verticalScrollBar()->sizeHint().width();
        for (int c = 0; c < 3; ++c)
            columns += m_grdSpeeds->columnWidth(c);
        m_grdSpeeds->setMinimumWidth(columns);
        // selectRow is called only for a chosen row, 0 or more.
        if (s.currentRow >= 0)
            m_grdSpeeds->selectRow(s.currentRow);
    }
    pages::ShowText(m_txtCarbide, s.carbideText);
    pages::ShowText(m_txtSpeed, s.speedText);
    m_lblRPM->setText(s.rpmText);
    pages::ShowText(m_txtFeed, s.feedText);
    pages::ShowText(m_txtUNfeed, s.feedUnitText);
    m_lblFeed->setText(s.feedLabel);
    pages::ShowText(m_txtRetraction, s.retractionText);
    pages::ShowText(m_txtEntranceFeed, s.entranceFeedText);
    m_lblDesc0->setText(s.speedCaption);
    m_fraDesc[1]->setTitle(s.feedFrameCaption);
    m_fraDesc[3]->setTitle(s.retractionFrameCaption);
    PaintControllers();
}

void OperationPage::PaintControllers()
{
    const ControllerOptions::State& c = m_controllers.state();
    for (int i = 0; i < kControllerCount; ++i) {
        // Each option is ticked only when its index equals the rules' selected one, and it takes
        // its colour from the rules' colour code. Both WindowText and ButtonText are set because a
        // style may paint the label with either.
        pages::ShowChecked(m_optController[i], i == c.selected);
        QPalette palette = m_optController[i]->palette();
        palette.setColor(QPalette::WindowText, ControllerOptions::Colour(c.colours[i]));
        palette.setColor(QPalette::ButtonText, ControllerOptions::Colour(c.colours[i]));
        m_optController[i]->setPalette(palette);
    }
    pages::ShowChecked(m_chkIncremental, c.incrementalTicked);
    m_chkIncremental->setEnabled(c.incrementalEnabled);
}

bool OperationPage::eventFilter(QObject* watched, QEvent* event)
{
    // Both Enter and MouseMove count, so hovering is reported when the pointer arrives and again
    // as it moves.
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        for (int i = 0; i < kControllerCount; ++i) {
            // Over a controller option, the rules hear which one, the options are repainted, and
            // the event goes on unconsumed.
            if (watched == m_optController[i]) {
                m_controllers.HoverController(i);
                PaintControllers();
                return WizardPage::eventFilter(watched, event);
            }
        }
        for (QGroupBox* frame : m_fraDesc) {
            // Only the frame's own area: a move over a control inside reaches the frame too.
            const auto* pointer = static_cast<QSinglePointEvent*>(event);
            if (watched == frame && !frame->childAt(pointer->position().toPoint())) {
                m_controllers.HoverFrame();
                PaintControllers();
                break;
            }
        }
    }
    // The filter never consumes an event; it only observes.
    return WizardPage::eventFilter(watched, event);
}

} // namespace zq
