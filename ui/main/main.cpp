#include "ui/main/MDIForm1.h"

#include <QApplication>
#include <clocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Number texts are written by our own helpers; the C library keeps reading "." whatever
    // the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("ZQCNCGen"));
    zq::MDIForm1 window;
    window.show();
    return app.exec();
}
