#pragma once
// The frame every wizard page carries: its title label and two logos.
#include "ui/wizard/WizardPage.h"

class QLabel;

namespace zq {

// The title label and the two logos every page carries ("lbl(k)", "logo_o(n)", "logo_q(n)").
// titleLabel: the object name of the page's title label, for example "lbl(3)".
void AddPageFrame(WizardPage* page, const QString& titleLabel);

// One blink step of a notice label: white on red turns black on yellow and back.
void BlinkNoticeColours(QLabel* label);

} // namespace zq
