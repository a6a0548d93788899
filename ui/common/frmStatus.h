#pragma once
// The please-wait window shown while the wizard searches the catalogue. Its Cancel asks whether
// to stop the program and, on Yes, ends it the orderly way. While it is shown it is the only
// window that takes input: a click or a key meant for any other window is dropped, never kept
// and run once the search is over.
#include <QDialog>

#include <functional>

class QLabel;

namespace zq {

class frmStatus : public QDialog {
    Q_OBJECT
public:
    explicit frmStatus(QWidget* parent = nullptr);

    // Shows the two lines without blocking and draws the window whole before the caller goes
    // on: once the window system has put it on the screen (waiting at most
    // kLongestWaitMilliseconds for that).
    void ShowStatus(const QString& strg1, const QString& strg2);
    static constexpr int kLongestWaitMilliseconds = 1000;
    // Closes the window. What the user did while the caller was busy is delivered first, while
    // the other windows are still blocked: a click on Cancel is answered, any other click or key
    // is dropped.
    void CloseStatus();

    // The yes/no question of Cancel (default: a message box); the end of the program on Yes
    // (default: the orderly shut-down).
    std::function<bool(const QString& text)> askYesNo;
    std::function<void()> endProgram;

    QLabel* lbl(int index) const { return m_lines[index]; }
    // Cancel pressed.
    void Cancel();

public slots:
    void reject() override { Cancel(); }

private:
    bool OnScreen() const;

    QLabel* m_lines[2] = {nullptr, nullptr};
};

} // namespace zq
