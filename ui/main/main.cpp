#include "ui/main/LanguageApplication.h"
#include "ui/main/MDIForm1.h"
#include "ui/main/MessageBoxNotifier.h"
#include "ui/main/StartUp.h"

#include <QApplication>
#include <clocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Number texts are written by our own helpers; the C library keeps reading "." whatever
    // the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("ZQCNCGen"));
    QApplication::setQuitOnLastWindowClosed(false);

    zq::InstallFontSubstitutions();
    zq::MessageBoxNotifier messages;
    zq::SetNotifier(&messages);

    zq::StartUpEnvironment environment;
    environment.programFolder = QCoreApplication::applicationDirPath();
    auto session = zq::StartUp(environment);
    int status = 0;
    switch (session->outcome) {
    case zq::StartUpOutcome::Running:
        // File > Exit and the close box end the program once the settings are saved.
        QObject::connect(session->mainWindow.get(), &zq::MDIForm1::shutDown, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        status = app.exec();
        break;
    case zq::StartUpOutcome::Refused:
        status = 0;
        break;
    case zq::StartUpOutcome::Failed:
        status = 1;
        break;
    }
    session.reset();
    zq::SetNotifier(nullptr);
    return status;
}
