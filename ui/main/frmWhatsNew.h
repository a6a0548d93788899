#pragma once
// The release notes: shown at start-up until the user turns them off, and from Help > What's
// new. Every close writes "WhatsNew": "False" when "Don't show this dialog next time" is ticked,
// else "true".
#include <QDialog>

class QCheckBox;
class QPlainTextEdit;

namespace zq {

class frmWhatsNew : public QDialog {
    Q_OBJECT
public:
    explicit frmWhatsNew(QWidget* parent = nullptr);
    ~frmWhatsNew() override;

    QCheckBox* chkDontShow() const { return m_dontShow; }
    QPlainTextEdit* txtWhatsNew() const { return m_text; }

public slots:
    void done(int result) override;

private:
    QCheckBox* m_dontShow = nullptr;
    QPlainTextEdit* m_text = nullptr;
    bool m_arrow = false;  // the normal pointer is pushed while the window is open
};

} // namespace zq
