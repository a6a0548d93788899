#pragma once
// The wizard under test: the fixture catalogue as the job's catalogue, a language manager that
// answers the English texts of the wizard (or marked texts of a second language), a recording
// notifier and host, and helpers that drive the real widgets by name.
#include "core/CatalogueConnection.h"
#include "core/ILanguageManager.h"
#include "core/Notifier.h"
#include "tests/support/TestEnvironment.h"
#include "ui/wizard/WizardHost.h"
#include "ui/wizard/frmZQWizard.h"

#include <QHash>
#include <QList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace zq::test {

// English texts as the wizard's description gives them; `prefix` non-empty gives every text
// as prefix + id instead (a second language).
class FakeLanguageManager : public ILanguageManager {
public:
    explicit FakeLanguageManager(QString prefix = QString(), int languageId = 0)
        : m_prefix(std::move(prefix)), m_languageId(languageId) {}
    bool LocalLanguage() const override { return m_local; }
    void SetLocalLanguage(bool local) override { m_local = local; }
    QString GetLocalLanguageName() override { return QStringLiteral("Test"); }
    bool IsLocalizeble() override { return true; }
    int GetCharset() override { return 0; }
    QString GetStringByID(int id) override;
    QString GetLanguageName() override { return QStringLiteral("Test"); }
    int GetLanguageID() override { return m_languageId; }

private:
    QString m_prefix;
    int m_languageId;
    bool m_local = false;
};

// The English text of a number, as the wizard's description quotes it ("" when not listed).
QString EnglishText(int id);

struct Message {
    QString text;
    MessageIcon icon;
    QString title;
};

class RecordingNotifier : public INotifier {
public:
    void ShowMessage(const QString& text, MessageIcon icon, const QString& title) override
    {
        messages.append({text, icon, title});
    }
    QList<Message> messages;
};

class FakeHost : public IWizardHost {
public:
    void SetLanguageMenusEnabled(bool enabled) override { languageMenusEnabled = enabled; }
    bool InchUnitsChecked() const override { return inch; }
    bool ToolTipsChecked() const override { return toolTips; }
    void WizardHiddenByUser() override { ++hiddenByUser; }
    void KillOperation() override { ++killOperations; }
    bool languageMenusEnabled = false;
    bool inch = false;
    bool toolTips = true;
    int hiddenByUser = 0;
    int killOperations = 0;
};

// A stand-in for a step of the other pages: answers a tool family, optionally raises a type
// mismatch on entry, and records its entries.
class StubPage : public WizardPage {
    Q_OBJECT
public:
    StubPage(const StepContext& context, int index) : WizardPage(context, index) {}
    void Enter() override
    {
        ++entries;
        if (throwMismatch)
            throw WizardTypeMismatch();
    }
    void Tell(StepFacts& facts) const override
    {
        if (!family.isEmpty())
            facts.toolFamily = family;
    }
    QString family;
    bool throwMismatch = false;
    int entries = 0;
};

class WizardTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates and loads the wizard; pages 4 to 8 are stubs unless realLaterPages.
    void MakeWizard();
    StubPage* Stub(int index) const;

    template <typename T>
    T* Find(const QString& name) const
    {
        T* widget = wizard->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QListWidget* List(const char* name) const;
    QComboBox* Combo(const char* name) const;
    QLineEdit* Box(const char* name) const;

    void Next();
    void Back();
    // Type into a box as the user does (select all, type the text).
    void Type(const char* box, const QString& text);
    void ChooseStandard(const QString& entry);
    void ChoosePitch(const QString& pitch);
    // From page 0 to page 2 with the standard chosen.
    void GoToMeasurements(const QString& standard);

    TempConfigHome m_config;
    QTemporaryDir m_dir;
    std::unique_ptr<CatalogueConnection> m_db;
    FakeLanguageManager m_english;
    RecordingNotifier notifier;
    FakeHost host;
    std::unique_ptr<frmZQWizard> wizard;
};

} // namespace zq::test
