/*
 * Builds the effective-inserts step and shows a set of pocket rules that the page owns. Option
 * clicks and list picks pass to the rules and are followed by Refresh, which copies the rules'
 * state back into the widgets. Entry loads the plug insert code and, when a tool is chosen,
 * refills the pocket count list, failing the entry on a count the rules reject.
 */
#include "ui/wizard/pages/EffectiveInsertsPage.h"

#include "core/ILanguageManager.h"
#include "ui/wizard/pages/PageFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zq {

using pages::Named;

EffectiveInsertsPage::EffectiveInsertsPage(const StepContext& context) : WizardPage(context, 6)
{
    // The step's heading (the wizard's caption table fills it) and logos, as on every page.
    AddPageFrame(this, QStringLiteral("lbl(7)"));
    auto* page = static_cast<QVBoxLayout*>(this->layout());
    page->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget(this);
    page->addWidget(body);

    m_frame7 = Named(new QGroupBox(this), QStringLiteral("Frame7"));
    m_optAllPockets = Named(new QRadioButton(m_frame7), QStringLiteral("optAllPockets"));
    m_optFromList = Named(new QRadioButton(m_frame7), QStringLiteral("optFromList"));
    m_cmbListOfPockets = Named(new QComboBox(m_frame7), QStringLiteral("cmbListOfPockets"));
    m_txtDummyInserts = Named(new QLineEdit(m_frame7), QStringLiteral("txtDummyInserts"));
    m_txtDummyInserts->setEnabled(false);
    m_label7 = Named(new QLabel(m_frame7), QStringLiteral("Label7"));
    m_label8 = Named(new QLabel(m_frame7), QStringLiteral("Label8"));
    m_label8->setWordWrap(true);
    auto* image3 = Named(new QLabel(m_frame7), QStringLiteral("Image3"));
    auto* grid = new QGridLayout(m_frame7);
    grid->addWidget(m_optAllPockets, 0, 0);
    grid->addWidget(m_optFromList, 1, 0);
    grid->addWidget(m_cmbListOfPockets, 1, 1);
    grid->addWidget(m_label7, 2, 0);
    grid->addWidget(m_txtDummyInserts, 2, 1);
    grid->addWidget(m_label8, 3, 0, 1, 2);
    grid->addWidget(image3, 0, 2, 4, 1);
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(m_frame7);
    layout->addStretch();

    // Exclusivity is left to the rules' choice, which Refresh shows; a click on the checked option
    // unchecks it only until that Refresh.
    for (QRadioButton* option : {m_optAllPockets, m_optFromList})
        option->setAutoExclusive(false);
    connect(m_optAllPockets, &QRadioButton::clicked, this, [this] {
        m_rules.SelectChoice(EffectiveInsertsRules::Choice::AllPockets);
        Refresh();
    });
    connect(m_optFromList, &QRadioButton::clicked, this, [this] {
        m_rules.SelectChoice(EffectiveInsertsRules::Choice::FromList);
        Refresh();
    });
    // activated fires only on user picks, so the index that Refresh sets does not come back here
    // as a new selection.
    connect(m_cmbListOfPockets, &QComboBox::activated, this, [this](int index) {
        m_rules.SelectCount(index);
        Refresh();
    });
    SetUIStrings();
    Refresh();
}

void EffectiveInsertsPage::Enter()
{
    const StepFacts facts = Wizard().Facts();
    m_rules.SetPlugInsertCode(facts.plugInsertCode);
    // Without a chosen tool nothing is filled and the result counts as Skipped, which the entry
    // accepts.
    const auto result =
        facts.tool ? m_rules.FillEffectiveInsertsList(*facts.tool) : EffectiveInsertsRules::FillResult::Skipped;
    // Refresh runs before the throw, so the widgets show the rules' state even on a failed entry.
    Refresh();
    if (result == EffectiveInsertsRules::FillResult::NotANumber || result == EffectiveInsertsRules::FillResult::NoPockets)
        throw WizardTypeMismatch();
}

void EffectiveInsertsPage::SetUIStrings()
{
    m_frame7->setTitle(GetText(1113));
    m_optAllPockets->setText(GetText(1035));
    m_optFromList->setText(GetText(1089));
    m_label7->setText(GetText(1148));
    m_label8->setText(GetText(1088));
}

void EffectiveInsertsPage::Refresh()
{
    const EffectiveInsertsRules::State& s = m_rules.state();
    pages::ShowChecked(m_optAllPockets, s.choice == EffectiveInsertsRules::Choice::AllPockets);
    pages::ShowChecked(m_optFromList, s.choice == EffectiveInsertsRules::Choice::FromList);
    // The blocker keeps the clear, refill and index change below from emitting the combo's signals
    // while it mirrors the state.
    const QSignalBlocker block(m_cmbListOfPockets);
    QStringList shown;
    for (int i = 0; i < m_cmbListOfPockets->count(); ++i)
        shown.append(m_cmbListOfPockets->itemText(i));
    // The list is rebuilt only when its texts differ from the rules' counts, so an unchanged list
    // keeps its items. setCurrentIndex then shows the selected index; -1 shows none.
    if (shown != s.counts) {
        m_cmbListOfPockets->clear();
        m_cmbListOfPockets->addItems(s.counts);
    }
    m_cmbListOfPockets->setCurrentIndex(s.selectedIndex);
    m_cmbListOfPockets->setEnabled(s.listEnabled);
    pages::ShowText(m_txtDummyInserts, s.plugInsertsText);
}

} // namespace zq
