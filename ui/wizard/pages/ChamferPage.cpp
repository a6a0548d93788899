/*
 * Builds the chamfer step's widgets and keeps them as a view of the shared chamfer rules. Every
 * user action hands its input to the rules and then calls Refresh, which copies the rules' state
 * back into the options and boxes. The rules object belongs to the context, not the page, so other
 * steps see each change at once. Leaving forward runs the rules' check, Back never does, and the
 * default gap arrives as news.
 */
#include "ui/wizard/pages/ChamferPage.h"

#include "core/ILanguageManager.h"
#include "ui/wizard/pages/PageFrame.h"
#include "ui/wizard/pages/TextRoom.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zq {

using pages::Named;
using pages::NumberBoxWidth;

ChamferPage::ChamferPage(const StepContext& context) : WizardPage(context, 7), m_rules(context.Chamfer())
{
    // The step's heading (the wizard's caption table fills it) and logos, as on every page.
    AddPageFrame(this, QStringLiteral("lbl(5)"));
    // The cast relies on AddPageFrame having given the page a vertical layout; the body widget
    // goes below the heading that call added.
    auto* page = static_cast<QVBoxLayout*>(this->layout());
    page->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget(this);
    page->addWidget(body);

    m_frameWPK = Named(new QGroupBox(this), QStringLiteral("frameWPK"));
    m_optWithoutChamfer = Named(new QRadioButton(m_frameWPK), QStringLiteral("optWithoutChamfer"));
    m_optWithChamfer = Named(new QRadioButton(m_frameWPK), QStringLiteral("optWithChamfer"));
    auto* frame6 = Named(new QGroupBox(m_frameWPK), QStringLiteral("Frame6"));
    m_txtChamferLargeDia = Named(new QLineEdit(frame6), QStringLiteral("txtChamferLargeDia"));
    m_txtChamferMaxDia = Named(new QLineEdit(frame6), QStringLiteral("txtChamferMaxDia"));
    m_txtChamferGap = Named(new QLineEdit(frame6), QStringLiteral("txtChamferGap"));
    for (QLineEdit* box : {m_txtChamferLargeDia, m_txtChamferMaxDia, m_txtChamferGap})
        box->setAlignment(Qt::AlignRight);
    // The maximum diameter box only shows the rules' computed value; no handler reads it and the
    // user cannot type into it.
    m_txtChamferMaxDia->setEnabled(false);
    m_label51 = Named(new QLabel(frame6), QStringLiteral("Label5(1)"));
    m_label52 = Named(new QLabel(frame6), QStringLiteral("Label5(2)"));
    m_label53 = Named(new QLabel(frame6), QStringLiteral("Label5(3)"));
    auto* label9 = Named(new QLabel(m_frameWPK), QStringLiteral("Label9"));
    label9->setWordWrap(true);
    label9->setText(QStringLiteral(
        "GAP from D2-cutter Dia. to Di-Bore Dia. avoids contact during Chamfer machining. GAP also enables use of "
        "chamfer cutting line on tool ,at different aereas."));
    auto* image1 = Named(new QLabel(m_frameWPK), QStringLiteral("Image1"));
    auto* boxes = new QGridLayout(frame6);
    boxes->addWidget(m_label51, 0, 0);
    boxes->addWidget(m_txtChamferLargeDia, 0, 1);
    boxes->addWidget(m_label52, 1, 0);
    boxes->addWidget(m_txtChamferMaxDia, 1, 1);
    boxes->addWidget(m_label53, 2, 0);
    boxes->addWidget(m_txtChamferGap, 2, 1);
    // The boxes stay beside their labels, as wide as a number; the frame's spare width lies
    // after them. A right-aligned value in a box as wide as the page would sit out of view
    // wherever the page is wider than the window.
    boxes->setColumnStretch(2, 1);
    SizeBoxes();
    auto* grid = new QGridLayout(m_frameWPK);
    grid->addWidget(m_optWithoutChamfer, 0, 0);
    grid->addWidget(m_optWithChamfer, 1, 0);
    grid->addWidget(frame6, 2, 0);
    grid->addWidget(image1, 0, 1, 3, 1);
    grid->addWidget(label9, 3, 0, 1, 2);
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(m_frameWPK);
    layout->addStretch();

    // With auto-exclusivity off, Qt never toggles the pair by itself. A click on an already
    // checked option would uncheck it, and the following Refresh puts the check back where the
    // rules' choice says.
    for (QRadioButton* option : {m_optWithoutChamfer, m_optWithChamfer})
        option->setAutoExclusive(false);
    connect(m_optWithoutChamfer, &QRadioButton::clicked, this, [this] {
        m_rules.SelectChoice(ChamferRules::Choice::Without);
        Refresh();
    });
    connect(m_optWithChamfer, &QRadioButton::clicked, this, [this] {
        // The rules get the current tool before the choice, so "With" is judged against the tool
        // chosen now rather than the one at form load.
        m_rules.SetChosenTool(Tool());
        m_rules.SelectChoice(ChamferRules::Choice::With);
        Refresh();
    });
    // textEdited fires only on typing, not on the setText calls in Refresh, so showing the rules'
    // text does not feed back into the rules.
    connect(m_txtChamferLargeDia, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_rules.SetDcText(text);
        Refresh();
    });
    connect(m_txtChamferGap, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_rules.SetChosenTool(Tool());
        m_rules.SetGapText(text);
        Refresh();
    });
    // Strings come first, then a Refresh of the rules as they stand, and last FormLoad, which
    // resets the shared choice to "Without".
    SetUIStrings();
    Refresh();
    FormLoad();
}

void ChamferPage::FormLoad()
{
    m_rules.SetChosenTool(Tool());
    m_rules.SelectChoice(ChamferRules::Choice::Without);
    Refresh();
}

void ChamferPage::Enter()
{
    Refresh();
}

LeaveResult ChamferPage::Leave(int direction)
{
    // Back moves without any check. Only Next runs LeaveCheck, and the Refresh after it shows what
    // the check changed, such as a focus request, before Stay keeps the page.
    if (direction < 0)
        return LeaveResult::Move;
    const bool ok = m_rules.LeaveCheck();
    Refresh();
    return ok ? LeaveResult::Move : LeaveResult::Stay;
}

void ChamferPage::Hear(const StepNews& news)
{
    switch (news.kind) {
    case StepNews::Kind::ChamferGapDefault:
        FillDefaultChamferGap();
        break;
    default:
        break;
    }
}

void ChamferPage::FillDefaultChamferGap()
{
    m_rules.FillDefaultChamferGap();
    Refresh();
}

void ChamferPage::SizeBoxes()
{
    for (QLineEdit* box : {m_txtChamferLargeDia, m_txtChamferMaxDia, m_txtChamferGap})
        box->setFixedWidth(NumberBoxWidth(box));
}

void ChamferPage::SetUIStrings()
{
    // Fixed widths depend on the font, so a language change resizes the boxes.
    SizeBoxes();  // the language's font
    m_frameWPK->setTitle(GetText(1106));
    m_optWithoutChamfer->setText(GetText(1006));
    m_optWithChamfer->setText(GetText(1005));
    m_label51->setText(GetText(1073));
    m_label52->setText(GetText(1075));
    m_label53->setText(GetText(1101));
}

void ChamferPage::Refresh()
{
    const ChamferRules::State& s = m_rules.state();
    pages::ShowChecked(m_optWithoutChamfer, s.choice == ChamferRules::Choice::Without);
    pages::ShowChecked(m_optWithChamfer, s.choice == ChamferRules::Choice::With);
    m_optWithoutChamfer->setEnabled(s.optionsEnabled);
    m_optWithChamfer->setEnabled(s.optionsEnabled);
    pages::ShowText(m_txtChamferLargeDia, s.dcText);
    pages::ShowText(m_txtChamferMaxDia, s.dcMaxText);
    pages::ShowText(m_txtChamferGap, s.gapText);
    m_txtChamferLargeDia->setEnabled(s.boxesEnabled);
    m_txtChamferGap->setEnabled(s.boxesEnabled);
    // The rules count focus requests. Focusing only when the count differs from the last one seen
    // gives each request exactly one focus, and later Refreshes with the same count leave the
    // focus alone.
    if (s.dcFocusRequests != m_dcFocusSeen) {
        m_dcFocusSeen = s.dcFocusRequests;
        pages::FocusAll(m_txtChamferLargeDia);
    }
    if (s.gapFocusRequests != m_gapFocusSeen) {
        m_gapFocusSeen = s.gapFocusRequests;
        pages::FocusAll(m_txtChamferGap);
    }
}

void ChamferPage::showEvent(QShowEvent* event)
{
    // Refreshing before the base call shows the page with the current state rather than what it
    // held when hidden.
    Refresh();
    WizardPage::showEvent(event);
}

} // namespace zq
