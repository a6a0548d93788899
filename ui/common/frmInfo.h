#pragma once
// "Tooling Information": the family, holder and insert of a row of the tool list. Any key press of
// Esc, mouse press on the window or click on one of its texts closes it.
#include <QDialog>

class QLabel;

namespace zq {

class frmInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmInfo(QWidget* parent = nullptr);

    void SetTool(const QString& family, const QString& holder, const QString& insert);
    QLabel* lblInsert() const { return m_insert; }
    QLabel* lblHolder() const { return m_holder; }
    QLabel* lblHolderFamily() const { return m_family; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_insert = nullptr;
    QLabel* m_holder = nullptr;
    QLabel* m_family = nullptr;
};

} // namespace zq
