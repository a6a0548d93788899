#pragma once
// The splash window shown while the program starts, and the About window of the Help menu. It
// also holds the two logos that the printouts use.
#include <QDialog>

class QLabel;
class QPushButton;

namespace zq {

class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // "Version 9.0.1" CR LF "[Build 80]" for version 9.0 build 80 (text 1217 first).
    static QString VersionLabelText();
    // The legal notice of the program's version record.
    static QString LegalNotice();

    // As the About window: OK and Disclaimer shown; OK closes it.
    void ShowAboutButtons();

    QLabel* imgOrmath() const { return m_imgOrmath; }
    QLabel* imgZelvane() const { return m_imgZelvane; }

public slots:
    // Only OK closes the window; while the program starts nothing the user does closes it.
    void reject() override;

protected:
    // While the program starts the window only shows itself: no key does anything (Return
    // would otherwise open the licence text, and start-up would wait behind it). As the About
    // window Enter presses OK.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_imgOrmath = nullptr;
    QLabel* m_imgZelvane = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_disclaimer = nullptr;
};

} // namespace zq
