#pragma once
#include <QMainWindow>

class QMdiArea;

namespace zq {

// The main window: a multiple-document frame that holds the data summary, the wizard and the
// program view.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget* parent = nullptr);
    QMdiArea* mdiArea() const { return m_mdiArea; }

private:
    QMdiArea* m_mdiArea = nullptr;
};

} // namespace zq
