/*
 * Runs the wizard window: a stack of nine pages inside a scroll area, with Back and Next below. It
 * serves the pages as IStepServices. Facts builds a new StepFacts by letting each page Tell, and
 * Broadcast hands StepNews to each page's Hear, so pages never call each other. cmdChangeTab_Click
 * asks the current page to Leave and for its StepIncrement. SetTab then switches pages and
 * sstWizard_Click runs the new page's Enter. m_nextCaption drives Restart and Finish. The close
 * box only hides the window; CloseForGood really closes it.
 */
#include "ui/wizard/frmZQWizard.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Notifier.h"
#include "core/Version.h"
#include "ui/common/LanguageFonts.h"
#include "generate/finish/FinishRoad.h"
#include "ui/wizard/WizardHost.h"
#include "ui/wizard/logic/WizardSteps.h"
#include "ui/wizard/logic/WizardTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace zq {

namespace {

// One twip is 1/1440 inch; the window is laid out at 96 pixels per inch.
constexpr int TwipsToPixels(int twips)
{
    // 1440 / 96 is 15. Integer division drops the remainder, so 6920 twips become 461 pixels.
    return twips / 15;
}

// Next, and any value not listed, falls through to the Next text.
QString NextCaptionText(NextCaption caption)
{
    switch (caption) {
    case NextCaption::Finish:
        return GetText(1014);
    case NextCaption::Restart:
        return GetText(1023);
    case NextCaption::Next:
        break;
    }
    return GetText(1019);
}

// A name that matches no button is ignored, so Load does not depend on every page having these
// options.
void SelectOption(QWidget* root, const QString& name)
{
    if (auto* option = root->findChild<QAbstractButton*>(name))
        option->setChecked(true);
}

} // namespace

frmZQWizard::frmZQWizard(QWidget* parent, WizardPageFactory factory) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmZQWizard"));
    if (!factory)
        factory = CreateWizardPage;

    // The buttons and the timer first: the steps may use them while they are built.
    m_back = new QPushButton(this);
    m_back->setObjectName(QStringLiteral("cmdChangeTab(0)"));
    m_next = new QPushButton(this);
    m_next->setObjectName(QStringLiteral("cmdChangeTab(1)"));
    m_next->setDefault(true);
    connect(m_back, &QPushButton::clicked, this, [this] { cmdChangeTab_Click(0); });
    connect(m_next, &QPushButton::clicked, this, [this] { cmdChangeTab_Click(1); });
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);
    connect(m_timer1, &QTimer::timeout, this, &frmZQWizard::Timer1_Timer);

    m_container = new QStackedWidget(this);
    m_container->setObjectName(QStringLiteral("sstWizard"));
    // The context points at this window and at the two rule members. Each page keeps a copy, and
    // all pages share the same rule objects.
    const StepContext context(*this, m_pathRules, m_chamferRules);
    for (int i = 0; i < kPageCount; ++i) {
        WizardPage* page = factory(i, context);
        // A null from the factory is replaced by a plain WizardPage. The loops in SetUIStrings,
        // ActivateToolTips and Timer1_Timer call pages without a null check and rely on this.
        if (!page)
            page = new WizardPage(context, i);
        m_pages[static_cast<size_t>(i)] = page;
        m_container->addWidget(page);
    }

    m_buttons = new QHBoxLayout;
    m_buttons->addStretch(1);
    m_buttons->addWidget(m_back);
    m_buttons->addWidget(m_next);
    // In a window smaller than the page the page scrolls; Back and Next stay in view below it.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("wizardPageScroller"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidget(m_container);
    m_scroll->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_scroll, 1);
    layout->addLayout(m_buttons);

    // The texts that read the same in every language.
    for (const FixedText& fixed : FixedTexts()) {
        if (QWidget* control = findChild<QWidget*>(fixed.control))
            ApplyText(control, fixed.text, static_cast<int>(fixed.target));
    }
}

frmZQWizard::~frmZQWizard() = default;

void frmZQWizard::CloseForGood()
{
    m_closingForGood = true;
    close();
}

void frmZQWizard::Load()
{
    try {
        SetUIStrings();
        Broadcast({StepNews::Kind::WizardLoaded});
        m_back->setEnabled(false);
        m_next->setEnabled(false);
        // SetTab returns at once when the index equals the current tab. On page 0 the entry is
        // therefore run directly, with previousTab 0, so it is not skipped.
        if (Tab() != 0)
            SetTab(0);
        else
            sstWizard_Click(0);
        SelectOption(this, QStringLiteral("optController(0)"));
        // The window is sized to 461 by 413 pixels.
        resize(TwipsToPixels(6920), TwipsToPixels(6200));
        FillList();
        SelectOption(this, QStringLiteral("optFullPass"));
        SelectOption(this, QStringLiteral("optWithoutChamfer"));
        for (int i = 0; i < kPageCount; ++i) {
            if (auto* logo = findChild<QWidget*>(QStringLiteral("logo_o(%1)").arg(i)))
                logo->setVisible(true);
            if (auto* logo = findChild<QWidget*>(QStringLiteral("logo_q(%1)").arg(i)))
                logo->setVisible(false);
        }
    } catch (const std::exception& error) {
        ShowMessage(QString::fromStdString(error.what()), MessageIcon::Critical, QString());
    }
}

bool frmZQWizard::eventFilter(QObject* watched, QEvent* event)
{
    // A page's size change asks the viewport for a new layout. That request is posted again to the
    // wizard, so the wizard's own layout and size hint are recomputed as well.
    if (watched == m_scroll->viewport() && event->type() == QEvent::LayoutRequest)
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    return QWidget::eventFilter(watched, event);
}

QSize frmZQWizard::NeededSize() const
{
    const QMargins margins = layout()->contentsMargins();
    const int frame = 2 * m_scroll->frameWidth();
    // The page must fit both its minimum size hint and any minimum size set by hand.
    QSize page = m_container->minimumSizeHint().expandedTo(m_container->minimumSize());
    // Texts that wrap take the height they need at that width.
    if (m_container->hasHeightForWidth())
        page.setHeight(std::max(page.height(), m_container->heightForWidth(page.width())));
    const QSize buttons = m_buttons->sizeHint();
    // Width is the larger of page plus frame and the button row; heights stack. For example, page
    // 400x300, frame 0, buttons 180x30, margins 9 and spacing 6 give 418 x 354.
    return QSize(margins.left() + margins.right() + std::max(page.width() + frame, buttons.width()),
                 margins.top() + margins.bottom() + page.height() + frame + layout()->spacing() + buttons.height());
}

int frmZQWizard::Tab() const
{
    return m_container->currentIndex();
}

void frmZQWizard::SetTab(int index)
{
    // Asking for the current page does nothing, so a caller that needs the current page's entry
    // run again calls sstWizard_Click itself.
    if (index < 0 || index >= kPageCount || index == Tab())
        return;
    const int previous = Tab();
    m_container->setCurrentIndex(index);
    // The old index lets sstWizard_Click tell a move back from a move forward.
    sstWizard_Click(previous);
    ShowPageFromItsStart();
}

void frmZQWizard::ShowPageFromItsStart()
{
    // A page opens at its top left, not where the page before was scrolled; the control that
    // has the focus is brought into view from there: its top left corner and as much of it as
    // half the view holds (an option as wide as its frame scrolls nothing while its start shows).
    // Once more after the layout has settled (a page that grows rearranges the main window),
    // unless another page has come since.
    auto scroll = [this] {
        m_scroll->horizontalScrollBar()->setValue(m_scroll->horizontalScrollBar()->minimum());
        m_scroll->verticalScrollBar()->setValue(m_scroll->verticalScrollBar()->minimum());
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !m_container->currentWidget() || !m_container->currentWidget()->isAncestorOf(focus))
            return;
        // The rectangle to keep visible is the focus widget's top-left part, at most half the view
        // in each direction. ensureVisible centres on it with half its size as margins.
        const QSize half = m_scroll->viewport()->size() / 2;
        const QRect start(focus->mapTo(m_scroll->widget(), QPoint(0, 0)), focus->size().boundedTo(half));
        m_scroll->ensureVisible(start.center().x(), start.center().y(), start.width() / 2, start.height() / 2);
    };
    scroll();
    const int tab = Tab();
    // The zero-delay timer fires after the pending layout events. The tab is captured so a later
    // page change cancels this second scroll.
    QTimer::singleShot(0, this, [this, tab, scroll] {
        if (Tab() == tab)
            scroll();
    });
}

WizardPage* frmZQWizard::Page(int index) const
{
    if (index < 0 || index >= kPageCount)
        return nullptr;
    return m_pages[static_cast<size_t>(index)];
}

void frmZQWizard::sstWizard_Click(int previousTab)
{
    // The count label is cleared on every page change, if the label exists.
    if (auto* count = findChild<QLabel*>(QStringLiteral("lblCount")))
        count->clear();
    SetNextCaption(NextCaption::Next);
    const int tab = Tab();
    // Moving back skips the entry except when arriving on page 0 or 4. For example, going from 5
    // to 4 runs Enter, but going from 3 to 2 does not.
    if (previousTab > tab && tab != 0 && tab != 4)
        return;
    try {
        Page(tab)->Enter();
    } catch (const WizardTypeMismatch&) {
        ShowTypeMismatch();
        // Coming from a later page, this move back does not run page 2's entry. If page 2 itself
        // threw, SetTab returns at once and the wizard stays there.
        SetTab(2);
    } catch (const std::exception&) {
        // Any other failure ends the page's set-up where it happened.
    }
}

void frmZQWizard::ShowTypeMismatch()
{
    ShowMessage(GetText(1185) + QStringLiteral("\n") + GetText(1140) + QStringLiteral("\n") + GetText(1143),
                MessageIcon::Exclamation, GetProductName());
}

void frmZQWizard::cmdChangeTab_Click(int index)
{
    // A click that arrives while a command is running is dropped. The rollback resets the flag on
    // every return path.
    if (m_commandRunning)
        return;
    const QScopedValueRollback<bool> running(m_commandRunning, true);
    // The family code is read before any move, so the step count reflects the tool chosen when the
    // button was pressed.
    const QString family = Facts().toolFamily;
    const int direction = index == 1 ? 1 : -1;
    const int page = Tab();

    // Restart goes back to page 0. Leave and the step count are not consulted.
    if (index == 1 && m_nextCaption == NextCaption::Restart) {
        KillOperation();
        // The steps show the job as it was; only what the user changes is set up afresh.
        Broadcast({StepNews::Kind::Restarted});
        SetTab(0);
        SetNextCaption(NextCaption::Next);
        UpdateLanguageMenus();
        return;
    }

    const int step = Page(page)->StepIncrement(direction, family);
    // Next with the Restart caption has already returned above, so this branch is Back on page 8.
    // It moves without asking the page to Leave and clears the calculated operation.
    if (page == 8 && m_nextCaption == NextCaption::Restart) {
        SetTab(page + step);
        KillOperation();
    } else {
        if (Page(page)->Leave(direction) == LeaveResult::Stay)
            return;
        // A step of 0 finishes only for Next on the last page; anywhere else it leaves the wizard
        // where it is.
        if (step != 0)
            SetTab(page + step);
        else if (direction > 0 && page == kPageCount - 1)
            Finish();
    }
    UpdateLanguageMenus();
}

namespace {

// Finish without result windows: only what the wizard holds.
class WizardFinishView : public IFinishView {
public:
    // Only the Next caption and the left-hand notice reach the wizard. The program and action
    // calls are dropped.
    explicit WizardFinishView(frmZQWizard& wizard) : m_wizard(wizard) {}
    void ShowProgram(const QString&) override {}
    void SetCaptions(const QString&, const QString&) override {}
    void ShowActions() override {}
    void SetNextCaption(const QString& caption) override
    {
        // Finish reports the caption as text, which is mapped back to its enum value.
        m_wizard.SetNextCaption(frmZQWizard::NextCaptionOf(caption));
    }
    void ShowLeftHandNotice(const QString& text) override { m_wizard.ShowBlinkingNotice(text); }

private:
    frmZQWizard& m_wizard;
};

} // namespace

void frmZQWizard::Finish()
{
    // The pass choice and the coordinates type are in the job, as the steps wrote them.
    WizardFinishView own(*this);
    // A finish view set from outside takes the place of the wizard-only one.
    FinishWizard(m_finishView ? *m_finishView : own);
}

void frmZQWizard::SetBackEnabled(bool enabled)
{
    m_back->setEnabled(enabled);
}

NextCaption frmZQWizard::NextCaptionOf(const QString& text)
{
    // Captions are compared in the current language. A text that matches neither Finish nor
    // Restart counts as Next.
    for (NextCaption caption : {NextCaption::Finish, NextCaption::Restart})
        if (text == NextCaptionText(caption))
            return caption;
    return NextCaption::Next;
}

void frmZQWizard::SetNextCaption(NextCaption caption)
{
    m_nextCaption = caption;
    m_next->setText(NextCaptionText(caption));
}

void frmZQWizard::UpdateNextButton(int page)
{
    // Only page 2 has a Next rule; SetNextEnabled can still disable Next anywhere.
    SetNextEnabled(page == 2 ? Facts().measurementsComplete : true);
}

StepFacts frmZQWizard::Facts() const
{
    StepFacts facts;
    // Each page writes its own fields into a default StepFacts. The result is built anew on every
    // call, so it reflects the controls as they are at that moment.
    for (const WizardPage* page : m_pages) {
        if (page)
            page->Tell(facts);
    }
    return facts;
}

void frmZQWizard::Broadcast(const StepNews& news)
{
    // Every page hears the news, not just the current one.
    for (WizardPage* page : m_pages) {
        if (page)
            page->Hear(news);
    }
}

void frmZQWizard::SetBlinking(bool on)
{
    if (on)
        m_timer1->start();
    else
        m_timer1->stop();
}

void frmZQWizard::UpdateLanguageMenus()
{
    // The language menus are enabled only on page 0.
    if (m_host)
        m_host->SetLanguageMenusEnabled(Tab() <= 0);
}

void frmZQWizard::ApplyText(QWidget* control, const QString& text, int target)
{
    // A tool tip is set and nothing more. A Text target on a line edit sets its text; on any other
    // control it falls through to the caption handling below.
    switch (static_cast<TextTarget>(target)) {
    case TextTarget::ToolTip:
        control->setToolTip(text);
        return;
    case TextTarget::Text:
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            box->setText(text);
            return;
        }
        break;
    case TextTarget::Caption:
        break;
    }
    if (control == this) {
        setWindowTitle(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        frame->setTitle(text);  // "&&" shows one ampersand
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        // A label without a buddy shows its text as it stands: "&&" is one ampersand.
        QString shown = text;
        // For example, "A && B" is shown as "A & B".
        shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
        label->setText(shown);
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
        box->setText(text);
    }
}

QWidget* frmZQWizard::Control(const QString& name)
{
    // The window's own name selects the window itself, whose caption is its title.
    if (name == objectName())
        return this;
    // A control of the wizard itself, never one of a window a page opened (the please-wait
    // window has a "lbl(0)" of its own).
    for (QWidget* control : findChildren<QWidget*>(name)) {
        // A child that lives in a separate top-level window reports a different window(), so it is
        // skipped.
        if (control->window() == window())
            return control;
    }
    return nullptr;
}

void frmZQWizard::SetUIStrings()
{
    ApplyLanguageFonts(this);
    for (const ControlText& assignment : UIStringAssignments()) {
        QWidget* control = Control(assignment.control);
        // Assignments that name no existing control are skipped.
        if (control)
            ApplyText(control, GetText(assignment.textId), static_cast<int>(assignment.target));
    }
    // Only the state is reset here; the Next button shows whatever text the assignments above gave
    // it.
    m_nextCaption = NextCaption::Next;
    for (WizardPage* page : m_pages)
        page->SetUIStrings();
}

void frmZQWizard::ActivateToolTips(bool really)
{
    for (const ControlText& assignment : ToolTipAssignments()) {
        QWidget* control = Control(assignment.control);
        if (control)
            control->setToolTip(really ? GetText(assignment.textId) : QString());
    }
    for (WizardPage* page : m_pages)
        page->ActivateToolTips(really);
}

void frmZQWizard::FillList()
{
    // Each page that keeps a materials list refills it in the current language.
    Broadcast({StepNews::Kind::MaterialsRefill});
}

QString frmZQWizard::UnitsBoxText(UnitsBox box) const
{
    // The whole StepFacts is rebuilt just to read one box.
    return Facts().unitsBoxTexts[static_cast<size_t>(box)];
}

void frmZQWizard::RewriteUnitsBox(UnitsBox box, const QString& text)
{
    Broadcast({StepNews::Kind::UnitsBoxRewritten, static_cast<int>(box), text});
}

int frmZQWizard::MaterialRow() const
{
    return Facts().materialRow;
}

void frmZQWizard::ChooseMaterialRow(int row)
{
    Broadcast({StepNews::Kind::MaterialRowChosen, row});
}

void frmZQWizard::FillDefaultChamferGap()
{
    Broadcast({StepNews::Kind::ChamferGapDefault});
}

void frmZQWizard::ShowBlinkingNotice(const QString& text)
{
    Broadcast({StepNews::Kind::OperationNotice, 0, text});
    // Once started, the timer runs until SetBlinking(false) stops it.
    m_timer1->start();
}

void frmZQWizard::Timer1_Timer()
{
    // Each tick goes to every page; pages without a blinking notice do nothing.
    for (WizardPage* page : m_pages)
        page->BlinkNotice();
}

bool frmZQWizard::InchUnitsChecked() const
{
    // Without a host, the check mark follows the job's units.
    return m_host ? m_host->InchUnitsChecked() : Job().MeasurementUnits == kInch;
}

bool frmZQWizard::ToolTipsChecked() const
{
    return m_host ? m_host->ToolTipsChecked() : true;
}

void frmZQWizard::KillOperation()
{
    if (m_host)
        m_host->KillOperation();
}

void frmZQWizard::SetUnitBox(UnitBox box, const QString& text, const QString& unitCode)
{
    Broadcast({StepNews::Kind::UnitBox, static_cast<int>(box), text, unitCode});
}

void frmZQWizard::SetNextEnabled(bool enabled)
{
    // No step goes on while the thread has no type: every later step depends on it.
    m_next->setEnabled(enabled && !ThreadData().EI().isEmpty());
}

void frmZQWizard::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Only a plain Return or Enter, with the keypad modifier allowed, is handled here; every other
    // key takes the default path.
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // A focused button takes Enter itself; anywhere else Enter presses Next when it can be pressed.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    // An enabled focused push button takes the press, for example Back when it has the focus;
    // otherwise Next is pressed, and only if it is enabled and visible.
    QPushButton* pressed = focused && focused->isEnabled() ? focused : m_next;
    if (pressed->isEnabled() && pressed->isVisible())
        pressed->click();
}

void frmZQWizard::closeEvent(QCloseEvent* event)
{
    // CloseForGood sets the flag so this close really goes through.
    if (m_closingForGood) {
        event->accept();
        return;
    }
    // A close by the user only hides the wizard; its inputs stay as they are.
    event->ignore();
    // Inside an MDI area, the subwindow frame is hidden rather than the wizard alone, so no empty
    // frame is left behind.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->hide();
    else
        hide();
    if (m_host)
        m_host->WizardHiddenByUser();
}

} // namespace zq
