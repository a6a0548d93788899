/*
 * Shows the path-type step (continuous or interrupted path, one or two passes with a first-pass
 * percentage) as a view over PathTypeRules. Each click or edit goes to the rules, and Refresh
 * copies their state back: ticks, enabled states, the percentage text, the path picture and focus
 * requests. Enter first lets the chamfer rules see the chosen tool, then applies the path rule;
 * Leave checks only when moving forward.
 */
#include "ui/wizard/pages/PathTypePage.h"

#include "core/JobState.h"

#include "core/ILanguageManager.h"
#include "resources/Pictures.h"
#include "ui/wizard/pages/PageFrame.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zq {

using pages::Named;

PathTypePage::PathTypePage(const StepContext& context) : WizardPage(context, 5), m_rules(context.PathRules())
{
    // The step's heading (the wizard's caption table fills it) and logos, as on every page.
    AddPageFrame(this, QStringLiteral("lbl(6)"));
    // This is the vertical layout AddPageFrame made for this page, with the heading row already in
    // it.
    auto* page = static_cast<QVBoxLayout*>(this->layout());
    page->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget(this);
    page->addWidget(body);

    m_framePathType = Named(new QGroupBox(this), QStringLiteral("framePathType"));
    m_optPathCont = Named(new QRadioButton(m_framePathType), QStringLiteral("optPathCont"));
    m_optPathInterrupted = Named(new QRadioButton(m_framePathType), QStringLiteral("optPathInterrupted"));
    m_imgPassType = Named(new QLabel(m_framePathType), QStringLiteral("imgPassType"));
    m_imgPassType->setScaledContents(true);
    m_imgPassType->setFixedSize(160, 120);
    auto* pathLayout = new QHBoxLayout(m_framePathType);
    auto* pathOptions = new QVBoxLayout;
    pathOptions->addWidget(m_optPathCont);
    pathOptions->addWidget(m_optPathInterrupted);
    pathOptions->addStretch();
    pathLayout->addLayout(pathOptions);
    pathLayout->addWidget(m_imgPassType);

    m_frame5 = Named(new QGroupBox(this), QStringLiteral("Frame5"));
    m_optFullPass = Named(new QRadioButton(m_frame5), QStringLiteral("optFullPass"));
    m_optTwoPasses = Named(new QRadioButton(m_frame5), QStringLiteral("optTwoPasses"));
    m_txtFirstPassPercentage = Named(new QLineEdit(m_frame5), QStringLiteral("txtFirstPassPercentage"));
    m_txtFirstPassPercentage->setAlignment(Qt::AlignRight);
    m_txtFirstPassPercentage->setMaximumWidth(60);
    m_label5 = Named(new QLabel(m_frame5), QStringLiteral("Label5(0)"));
    m_label6 = Named(new QLabel(m_frame5), QStringLiteral("Label6"));
    m_label6->setWordWrap(true);  // the unit of the first pass wraps rather than widen the page
    auto* image4 = Named(new QLabel(m_frame5), QStringLiteral("Image4"));
    // The two-passes picture is loaded once here and scaled to fit 160 by 90 while keeping its
    // proportions. The path picture, by contrast, follows the rules in Refresh.
    image4->setPixmap(LoadPicture(QStringLiteral("Two Passes")).scaled(160, 90, Qt::KeepAspectRatio));
    auto* passLayout = new QGridLayout(m_frame5);
    passLayout->addWidget(m_optFullPass, 0, 0);
    passLayout->addWidget(m_optTwoPasses, 1, 0);
    passLayout->addWidget(m_label5, 2, 0);
    passLayout->addWidget(m_txtFirstPassPercentage, 2, 1);
    passLayout->addWidget(m_label6, 2, 2);
    passLayout->addWidget(image4, 0, 3, 3, 1);

    auto* layout = new QVBoxLayout(body);
    layout->addWidget(m_framePathType);
    layout->addWidget(m_frame5);
    layout->addStretch();

    // The rules keep the options exclusive; the buttons only show their state.
    for (QRadioButton* option : {m_optPathCont, m_optPathInterrupted, m_optFullPass, m_optTwoPasses})
        option->setAutoExclusive(false);
    connect(m_optPathCont, &QRadioButton::clicked, this, [this] {
        m_rules.SelectPath(PathOption::Continuous);
        Refresh();
    });
    connect(m_optPathInterrupted, &QRadioButton::clicked, this, [this] {
        m_rules.SelectPath(PathOption::Interrupted);
        Refresh();
    });
    connect(m_optFullPass, &QRadioButton::clicked, this, [this] {
        m_rules.SelectPasses(PassOption::One);
        Refresh();
    });
    connect(m_optTwoPasses, &QRadioButton::clicked, this, [this] {
        m_rules.SelectPasses(PassOption::Two);
        Refresh();
    });
    connect(m_txtFirstPassPercentage, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_rules.SetPercentageText(text);
        Refresh();
    });
    // Strings come first, then the wizard as reset target, then the rules' form-load defaults,
    // which Refresh shows.
    SetUIStrings();
    m_rules.SetProgramReset(&Wizard());
    m_rules.FormLoad();
    Refresh();
}

void PathTypePage::Enter()
{
    // The chamfer option rule runs first: it may choose the interrupted path.
    const StepFacts facts = Wizard().Facts();
    // The chamfer rules get the tool, possibly none, before their options are set and before the
    // path rule runs. The path rule is given an empty family when no tool is chosen.
    Context().Chamfer().SetChosenTool(facts.tool);
    Context().Chamfer().SetChamferOptions();
    m_rules.ApplyPathRule(facts.tool ? facts.tool->family : QString(), facts.standardText);
    m_rules.ShowPassesInSummary();
    Refresh();
}

LeaveResult PathTypePage::Leave(int direction)
{
    // Going back is never checked.
    if (direction < 0)
        return LeaveResult::Move;
    // Refresh follows the check, so any state the check set, such as a focus request, reaches the
    // widgets whether or not the step is left.
    const bool ok = m_rules.LeaveCheck();
    Refresh();
    return ok ? LeaveResult::Move : LeaveResult::Stay;
}

void PathTypePage::SetUIStrings()
{
    m_framePathType->setTitle(GetText(1137));
    m_optPathCont->setText(GetText(1059));
    m_optPathInterrupted->setText(GetText(1038));
    m_frame5->setTitle(GetText(1136));
    m_optFullPass->setText(GetText(1033));
    m_optTwoPasses->setText(GetText(1034));
    m_label5->setText(GetText(1097));
    m_label6->setText(GetText(1008));
}

void PathTypePage::Refresh()
{
    const PathTypeRules::State& s = m_rules.state();
    pages::ShowChecked(m_optPathCont, s.path == PathOption::Continuous);
    pages::ShowChecked(m_optPathInterrupted, s.path == PathOption::Interrupted);
    m_optPathCont->setEnabled(s.continuousEnabled);
    m_optPathInterrupted->setEnabled(s.interruptedEnabled);
    pages::ShowChecked(m_optFullPass, s.passes == PassOption::One);
    pages::ShowChecked(m_optTwoPasses, s.passes == PassOption::Two);
    pages::ShowText(m_txtFirstPassPercentage, s.percentageText);
    m_txtFirstPassPercentage->setEnabled(s.percentageEnabled);
    // The picture is reloaded only when its name changes. m_pictureShown is updated only after a
    // successful load, so a name that failed is tried again on each Refresh.
    if (s.picture != m_pictureShown) {
        const QPixmap picture = LoadPicture(s.picture);
        if (!picture.isNull()) {  // a picture that cannot be loaded leaves the previous one
            m_imgPassType->setPixmap(picture);
            m_pictureShown = s.picture;
        }
    }
    // Focus requests are a counter, and each new value focuses the percentage box once. For
    // example, a change from 2 to 3 focuses it and records 3, and later refreshes at 3 leave focus
    // alone.
    if (s.percentageFocusRequests != m_focusSeen) {
        m_focusSeen = s.percentageFocusRequests;
        pages::FocusAll(m_txtFirstPassPercentage);
    }
}

void PathTypePage::showEvent(QShowEvent* event)
{
    // The widgets are brought up to date with the rules each time the page is shown, before the
    // base handling.
    Refresh();
    WizardPage::showEvent(event);
}

bool PathTypePage::FullPassChecked() const
{
    // Read from the button, which Refresh keeps matching the rules' pass choice.
    return m_optFullPass->isChecked();
}

} // namespace zq
