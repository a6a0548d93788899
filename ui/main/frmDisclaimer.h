#pragma once
// The licence agreement: shown on the first run and from the splash window's Disclaimer button.
// Continue (or Esc) closes it; nothing is recorded.
#include <QDialog>

namespace zq {

class frmDisclaimer : public QDialog {
    Q_OBJECT
public:
    explicit frmDisclaimer(QWidget* parent = nullptr);

    // Texts 2001 to 2021, a blank line between them, a blank line, then the address lines 2022
    // to 2026 one under another; lines end with CR LF and nothing follows the last.
    static QString AgreementText();
};

} // namespace zq
