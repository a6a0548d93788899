#pragma once
// The tooling step's tests: a fresh job on the fixture catalogue, English texts, recording fakes
// of the summary, the message boxes and the please-wait window, and a catalogue that records
// every stored query it runs and can answer one with rows of a test's own.
#include "core/CatalogueConnection.h"
#include "core/ILanguageManager.h"
#include "core/Notifier.h"
#include "core/SummarySink.h"
#include "ui/wizard/tooling/ToolCatalogue.h"
#include "ui/wizard/tooling/ToolingStep.h"

#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace zq::test {

class EnglishToolingTexts : public ILanguageManager {
public:
    EnglishToolingTexts();
    bool LocalLanguage() const override { return false; }
    void SetLocalLanguage(bool) override {}
    QString GetLocalLanguageName() override { return QStringLiteral("English"); }
    bool IsLocalizeble() override { return false; }
    int GetCharset() override { return 0; }
    QString GetStringByID(int id) override { return texts.value(id); }
    QString GetLanguageName() override { return QStringLiteral("English"); }
    int GetLanguageID() override { return 1033; }
    QMap<int, QString> texts;
};

class SummaryRecorder : public ISummarySink {
public:
    void SetLine(const SummaryLine& line) override { lines[line.key.id()] = line.information; }
    void AddLine(const SummaryKey&, const SummaryKey&, const QString&, const QString&) override {}
    void RemoveLine(const SummaryKey&) override {}
    QMap<QString, QString> lines;  // key id -> last information
};

class MessageRecorder : public INotifier {
public:
    struct Message {
        QString text;
        MessageIcon icon;
    };
    void ShowMessage(const QString& text, MessageIcon icon, const QString&) override { messages.append({text, icon}); }
    QList<Message> messages;
};

class PleaseWaitRecorder : public IPleaseWait {
public:
    void ShowStatus(const QString& line1, const QString& line2) override
    {
        shown << (line1 + QStringLiteral("|") + line2);
        open = true;
    }
    void CloseStatus() override { open = false; }
    QStringList shown;
    bool open = false;
};

// Runs the fixture's queries, records each call, and answers a query from `answers` or throws
// for one in `failing` when a test asks for it.
class RecordingCatalogue : public ConnectionToolCatalogue {
public:
    struct Call {
        QString name;
        QueryParameters parameters;
        QVariant value(const QString& parameter) const;
    };
    using ConnectionToolCatalogue::ConnectionToolCatalogue;
    QueryRows RunStoredQuery(const QString& name, const QueryParameters& parameters) override;
    QList<Call> callsOf(const QString& name) const;
    QStringList names() const;

    QList<Call> calls;
    QMap<QString, QueryRows> answers;
    QStringList failing;
};

class ToolingTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // M16 x 1.5 internal, right hand, with a thread length.
    void SetIsoM16Internal(double length = 20.0);
    // UN 1/2-20 external.
    void SetUn20External(double length = 15.0);
    // NPT 3/4-14 internal or external.
    void SetNpt34(const QString& ei);
    // Holder codes of a candidate list in its order.
    static QStringList Holders(const CandidateRows& list);
    static QStringList Codes(const CandidateRows& list);  // "holder|insert"

    EnglishToolingTexts language;
    SummaryRecorder summary;
    MessageRecorder messages;
    PleaseWaitRecorder wait;
    std::unique_ptr<CatalogueConnection> db;
    std::unique_ptr<RecordingCatalogue> catalogue;

private:
    QTemporaryDir m_dir;
};

// The same on a copy of the program folder's shipped catalogue.
class ShippedToolingTest : public ToolingTest {
protected:
    void SetUp() override;

private:
    QTemporaryDir m_copyDir;
};

} // namespace zq::test
