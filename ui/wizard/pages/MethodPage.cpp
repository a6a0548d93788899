/*
 * Step 3 offers two method options. Choosing one stores its method code in the operation, shows
 * the picture for the thread's E/I, R/L and method, and enables Next. Enter clears the choice
 * whenever step 1's thread type choice count differs from the one last seen. It then checks the
 * first option if neither is checked, which runs optMethod_Click(0) through toggled.
 */
#include "ui/wizard/pages/MethodPage.h"

#include "resources/Pictures.h"
#include "ui/wizard/logic/ThreadChoices.h"
#include "ui/wizard/pages/PageFrame.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zq {

MethodPage::MethodPage(const StepContext& context) : WizardPage(context, 3)
{
    AddPageFrame(this, QStringLiteral("lbl(4)"));
    m_frame = new QGroupBox(this);
    m_frame->setObjectName(QStringLiteral("frame3"));
    auto* options = new QVBoxLayout(m_frame);
    for (int i = 0; i < 2; ++i) {
        m_options[i] = new QRadioButton(m_frame);
        m_options[i]->setObjectName(QStringLiteral("optMethod(%1)").arg(i));
        options->addWidget(m_options[i]);
        // Only the option turned on runs the handler; the one that exclusivity turns off is
        // ignored.
        connect(m_options[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked)
                optMethod_Click(i);
        });
    }
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("imgMethod"));
    m_picture->setScaledContents(true);
    m_picture->setFixedSize(160, 120);
    auto* row = new QHBoxLayout;
    row->addWidget(m_frame, 1);
    row->addWidget(m_picture);
    static_cast<QVBoxLayout*>(layout())->addLayout(row, 1);
}

void MethodPage::Enter()
{
    const int threadTypeChoices = Wizard().Facts().threadTypeChoices;
    if (threadTypeChoices != m_threadTypeChoicesSeen) {
        m_threadTypeChoicesSeen = threadTypeChoices;
        ClearMethodChoice();
    }
    if (!m_options[0]->isChecked() && !m_options[1]->isChecked())
        m_options[0]->setChecked(true);
    m_frame->setEnabled(true);
    m_options[0]->setFocus();
}

void MethodPage::optMethod_Click(int index)
{
    const QString ei = Context().Thread().EI();
    const QString rl = Context().Thread().RL();
    // With neither E/I nor R/L set there is nothing to picture, so no method is stored and Next
    // stays as it was.
    if ((ei + rl).isEmpty())
        return;
    Context().Operation().SetMethod(MethodCode(index));
    const QString picture = MethodPicture(ei, rl, index);
    m_picture->setPixmap(LoadPicture(picture));
    m_picture->setProperty("pictureName", picture);
    Wizard().SetNextEnabled(true);
}

void MethodPage::ClearMethodChoice()
{
    m_picture->clear();
    m_picture->setProperty("pictureName", QString());
    for (QRadioButton* option : m_options) {
        const QSignalBlocker blocker(option);
        // An auto-exclusive radio button that is checked cannot be unchecked by setChecked(false),
        // so exclusivity is dropped around it. Signals are blocked so no click runs.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

} // namespace zq
