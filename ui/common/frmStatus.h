#pragma once
// The please-wait window shown while the wizard searches the catalogue. Its Cancel asks whether
// to stop the program and, on Yes, ends it the orderly way.
#include <QDialog>

#include <functional>

class QLabel;

namespace zq {

class frmStatus : public QDialog {
    Q_OBJECT
public:
    explicit frmStatus(QWidget* parent = nullptr);

    // Shows the two lines without blocking and draws them before the caller goes on.
    void ShowStatus(const QString& strg1, const QString& strg2);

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
    QLabel* m_lines[2] = {nullptr, nullptr};
};

} // namespace zq
