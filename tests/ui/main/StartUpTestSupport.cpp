/*
 * Sets up a start-up under test and undoes it afterwards. ScopedEnvironment sets or clears one
 * environment variable and puts the earlier state back when it is destroyed. TempProgramFolder
 * copies every file under ProgramFolder(), subfolders included, into a temporary folder.
 * StartUpFixture resets the job, points the start-up environment at that copy, a lock file, the
 * recording dialogs and a zero splash time, and Start passes that environment to StartUp.
 * AnswerNextModal polls the event loop until a modal window appears.
 */
#include "tests/ui/main/StartUpTestSupport.h"

#include "core/JobState.h"
#include "core/Settings.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTimer>
#include <QWidget>

namespace zq::test {

ScopedEnvironment::ScopedEnvironment(const char* name, std::optional<QByteArray> value)
    : m_name(name)
{
    // The earlier value is kept only when the variable was set, so the destructor can tell "unset"
    // from "set to empty" and restore the right one.
    if (qEnvironmentVariableIsSet(name))
        m_previous = qgetenv(name);
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

ScopedEnvironment::~ScopedEnvironment()
{
    if (m_previous)
        qputenv(m_name.constData(), *m_previous);
    else
        qunsetenv(m_name.constData());
}

TempProgramFolder::TempProgramFolder()
{
    const QDir source(ProgramFolder());
    // Only files are listed, recursively; the folders they need are made below as each file is
    // copied.
    QDirIterator it(source.path(), QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = source.relativeFilePath(file);
        const QString target = m_dir.path() + u'/' + relative;
        // QFile::copy does not create missing folders, so the target's parent path is made first.
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
}

void TempProgramFolder::RemoveFile(const QString& name) const
{
    // The name is relative to the copy, so the built program folder itself is never touched.
    QFile::remove(m_dir.path() + u'/' + name);
}

StartUpFixture::StartUpFixture(const char* locale)
    : lcAll("LC_ALL", QByteArray(locale))
{
    // The job state is global; it is reset here and again in the destructor so no test sees
    // another test's job.
    Job() = JobState{};
    environment.programFolder = folder.path();
    environment.instanceLockPath = LockPath();
    environment.dialogs = &dialogs;
    environment.splashMilliseconds = 0;
    // The release notes are a window of their own; their tests open them on purpose.
    Set(kSectionOptions, QStringLiteral("WhatsNew"), QStringLiteral("False"));
}

StartUpFixture::~StartUpFixture()
{
    Job() = JobState{};
}

std::unique_ptr<ProgramSession> StartUpFixture::Start()
{
    return StartUp(environment);
}

QString StartUpFixture::Setting(const QString& section, const QString& name) const
{
    // The "<missing>" default lets a test tell an absent key from one saved as an empty string.
    return GetSetting(kAppKey, section, name, QStringLiteral("<missing>"));
}

void StartUpFixture::Set(const QString& section, const QString& name, const QString& value) const
{
    SaveSetting(kAppKey, section, name, value);
}

void StartUpFixture::RemoveOption(const QString& name) const
{
    QSettings settings(SettingsFilePath(kAppKey), QSettings::IniFormat);
    // Deletes the key straight from the INI file, e.g. RemoveOption("WhatsNew") drops
    // kSectionOptions + "/WhatsNew".
    settings.remove(kSectionOptions + u'/' + name);
}

void AnswerNextModal(std::function<void(QWidget*)> answer)
{
    // Parented to the application so it outlives the caller; it keeps firing every 10 ms until a
    // modal window shows.
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before `answer` runs, so a nested event loop started by `answer` cannot fire
            // the timer again and answer the same window twice.
            timer->stop();
            timer->deleteLater();
            answer(modal);
        }
    });
    timer->start();
}

} // namespace zq::test
