#pragma once
// Start-up under test: a copy of the program folder, private settings and runtime folders, a
// chosen system language, recorded messages and answered start-up windows.
#include "core/Notifier.h"
#include "tests/support/TestEnvironment.h"
#include "ui/main/StartUp.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace zq::test {

// Sets an environment variable for the lifetime of the object (unset with std::nullopt).
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, std::optional<QByteArray> value);
    ~ScopedEnvironment();

private:
    QByteArray m_name;
    std::optional<QByteArray> m_previous;
};

// A copy of the built program folder in a temporary folder.
class TempProgramFolder {
public:
    TempProgramFolder();
    QString path() const { return m_dir.path(); }
    void RemoveFile(const QString& name) const;

private:
    QTemporaryDir m_dir;
};

struct RecordedMessage {
    QString text;
    MessageIcon icon;
    QString title;
};

class RecordingMessages final : public INotifier {
public:
    RecordingMessages() { SetNotifier(this); }
    ~RecordingMessages() override { SetNotifier(nullptr); }
    void ShowMessage(const QString& text, MessageIcon icon, const QString& title) override
    {
        messages.append({text, icon, title});
    }
    QList<RecordedMessage> messages;
};

// Records what start-up shows: "splash", "no splash", "licence", "units: caption|metric|inch".
// The unit questions are answered from `answers` in order.
class RecordingStartUpDialogs final : public IStartUpDialogs {
public:
    void ShowSplash() override { events << QStringLiteral("splash"); }
    void HideSplash() override { events << QStringLiteral("no splash"); }
    void ShowLicence() override { events << QStringLiteral("licence"); }
    QString AskUnits(const QString& caption, const QString& metric, const QString& inch) override
    {
        events << QStringLiteral("units: %1|%2|%3").arg(caption, metric, inch);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QStringList events;
    QStringList answers;
};

// Everything a start-up test needs; the system language is given as a POSIX locale name.
class StartUpFixture {
public:
    explicit StartUpFixture(const char* locale = "en_US.UTF-8");
    ~StartUpFixture();

    std::unique_ptr<ProgramSession> Start();
    QString Setting(const QString& section, const QString& name) const;
    void Set(const QString& section, const QString& name, const QString& value) const;
    void RemoveOption(const QString& name) const;
    QString LockPath() const { return runtime.path() + QStringLiteral("/ZQCNCGen.lock"); }

    TempConfigHome config;
    QTemporaryDir runtime;
    ScopedEnvironment lcAll;
    TempProgramFolder folder;
    RecordingMessages messages;
    RecordingStartUpDialogs dialogs;
    StartUpEnvironment environment;
};

// Runs `answer` on the next modal window that opens (polled on the event loop).
void AnswerNextModal(std::function<void(QWidget*)> answer);

} // namespace zq::test
