#include "ui/main/MDIForm1.h"

#include "core/Version.h"

#include <QMdiArea>

namespace zq {

MDIForm1::MDIForm1(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(GetProductName());
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdiArea);
    resize(1024, 768);
}

} // namespace zq
