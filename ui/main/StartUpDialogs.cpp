// The program's own windows of start-up: the splash window, the licence text and the unit
// question, which keeps its answer between its two uses.
#include "ui/main/StartUp.h"

#include "ui/main/frmDisclaimer.h"
#include "ui/main/frmMeasurments.h"
#include "ui/main/frmSplash.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>

namespace zq {

namespace {

class WidgetStartUpDialogs final : public IStartUpDialogs {
public:
    void ShowSplash() override
    {
        if (!m_splash)
            m_splash = std::make_unique<frmSplash>();
        m_splash->show();
        m_splash->raise();
        // The window is drawn once the window manager has put it on the screen, before
        // start-up goes on with its pause.
        QElapsedTimer waited;
        waited.start();
        while (!(m_splash->windowHandle() && m_splash->windowHandle()->isExposed()) && waited.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        m_splash->repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    void HideSplash() override { m_splash.reset(); }
    void ShowLicence() override
    {
        frmDisclaimer licence;
        licence.exec();
    }
    QString AskUnits(const QString& caption, const QString& metricCaption, const QString& inchCaption) override
    {
        m_units.SetCaptions(caption, metricCaption, inchCaption);
        m_units.exec();
        return m_units.MeasurementSystem;
    }

private:
    std::unique_ptr<frmSplash> m_splash;
    frmMeasurments m_units;
};

} // namespace

std::unique_ptr<IStartUpDialogs> CreateStartUpDialogs()
{
    return std::make_unique<WidgetStartUpDialogs>();
}

} // namespace zq
