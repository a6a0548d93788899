#pragma once
// The program view: the generated program in a read-only fixed-pitch text box, the only place
// the program is kept, with its save, print and copy buttons.
#include <QWidget>

class QPlainTextEdit;

namespace zq {

class ActionPanel;

class frmCNCProgram : public QWidget {
    Q_OBJECT
public:
    explicit frmCNCProgram(QWidget* parent = nullptr);

    // Fonts, then the placeholder text 1285 and caption 1058. A program shown before is gone:
    // the view also forgets that one was generated and hides its buttons.
    void SetUIStrings();
    void ActivateToolTips(bool Really);

    // After a generation: the program, caption "CNC Program " and the stamp, the buttons shown.
    void ShowGeneratedProgram(const QString& program, const QString& stamp);
    // The placeholder text 1285, caption 1058, the buttons hidden.
    void ShowPlaceholder();

    QString ProgramText() const;
    QPlainTextEdit* txtCNCProgram() const { return m_text; }
    ActionPanel* actions() const { return m_actions; }
    // Lets the next close really close the window (the main window is closing).
    void Unload();

signals:
    // A button of the panel was clicked: 0 save, 1 print, 2 copy.
    void actionRequested(int index);
    // The user closed the window with its close button; it is only hidden.
    void hiddenByUser();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPlainTextEdit* m_text = nullptr;
    ActionPanel* m_actions = nullptr;
    bool m_unloading = false;
};

} // namespace zq
