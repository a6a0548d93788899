// The wizard window builds the later steps from their own pages.
#include "tests/ui/steps/StepsTestSupport.h"

#include "ui/wizard/WizardPage.h"
#include "ui/wizard/frmZQWizard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

namespace zq::test {
namespace {

class WizardStepsPluggedTest : public StepsTest {};

TEST_F(WizardStepsPluggedTest, TheWindowHoldsTheStepsControls)
{
    // Constructing the wizard without showing it is enough here: the controls and their starting
    // values on pages 5 to 8 come from construction alone.
    frmZQWizard wizard;
    // findChild searches every descendant of that page by object name, so a control placed on some
    // other page fails this check.
    EXPECT_NE(wizard.Page(5)->findChild<QRadioButton*>(QStringLiteral("optPathCont")), nullptr);
    EXPECT_NE(wizard.Page(5)->findChild<QLineEdit*>(QStringLiteral("txtFirstPassPercentage")), nullptr);
    EXPECT_NE(wizard.Page(6)->findChild<QComboBox*>(QStringLiteral("cmbListOfPockets")), nullptr);
    EXPECT_NE(wizard.Page(7)->findChild<QLineEdit*>(QStringLiteral("txtChamferGap")), nullptr);
    EXPECT_NE(wizard.Page(8)->findChild<QTableWidget*>(QStringLiteral("grdSpeeds")), nullptr);
    // The index stays in the object name as literal text, so the lookup needs the exact string
    // with its parentheses.
    EXPECT_NE(wizard.Page(8)->findChild<QRadioButton*>(QStringLiteral("optController(6)")), nullptr);
    // Form load: one pass, no chamfer, the first controller.
    EXPECT_EQ(wizard.Page(5)->findChild<QLineEdit*>(QStringLiteral("txtFirstPassPercentage"))->text(),
              QStringLiteral("100"));
    EXPECT_TRUE(wizard.Page(7)->findChild<QRadioButton*>(QStringLiteral("optWithoutChamfer"))->isChecked());
    EXPECT_TRUE(wizard.Page(8)->findChild<QRadioButton*>(QStringLiteral("optController(0)"))->isChecked());
}

} // namespace
} // namespace zq::test
