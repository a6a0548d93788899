#pragma once
// Step 1: the thread standard. Choosing one resets the measurements and makes the offer step 2
// shows when it is entered (StandardOffer).
#include "ui/wizard/WizardPage.h"

class QLabel;
class QListWidget;

namespace zq {

class StandardPage : public WizardPage {
    Q_OBJECT
public:
    explicit StandardPage(const StepContext& context);

    void Enter() override;
    void Tell(StepFacts& facts) const override;
    void Hear(const StepNews& news) override;

    void lstStandard_Click();
    // The text of the chosen standard ("" when none is chosen).
    QString StandardText() const;

private:
    QListWidget* m_list = nullptr;
    QLabel* m_picture = nullptr;
    // Set by Restart: the job stays as it was until the user chooses a standard again. The
    // thread type the standard was applied for: another side of the thread (another pitch
    // list, other diameters) applies the standard afresh.
    bool m_keepJob = false;
    QString m_appliedSide;
    StandardOffer m_offer;
};

} // namespace zq
