#pragma once
// The licence agreement: shown on the first run and from the splash window's Disclaimer button.
// Continue (or Esc) closes it; nothing is recorded.
//
// It takes an answer only once it has been on the screen for a moment and the input queued
// before then has been delivered: a key pressed for the window before it (held, or typed ahead
// on a busy machine) reaches the licence only after it appeared and would close it unread.
// Until then Continue is disabled, and Esc and the window's close are ignored.
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

class QPushButton;

namespace zq {

class frmDisclaimer : public QDialog {
    Q_OBJECT
public:
    explicit frmDisclaimer(QWidget* parent = nullptr);

    // Texts 2001 to 2021, a blank line between them, a blank line, then the address lines 2022
    // to 2026 one under another; lines end with CR LF and nothing follows the last.
    static QString AgreementText();

    // Whether the window takes an answer: shown, on the screen for kSettleMilliseconds (or
    // shown for kLongestWaitMilliseconds where the window system never says it is on the
    // screen), and the input queued until then delivered.
    bool TakesAnswer() const { return m_takesAnswer; }
    static constexpr int kSettleMilliseconds = 250;
    static constexpr int kLongestWaitMilliseconds = 2000;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void WaitForTheScreen();

    QPushButton* m_continue = nullptr;
    QTimer m_settle;
    QElapsedTimer m_shown;
    QElapsedTimer m_onScreen;
    bool m_takesAnswer = false;
};

} // namespace zq
