#pragma once
// Recording fakes of the summary and the message boxes, an English language manager
// for the few texts the records use, and a fixture that gives every test a fresh job.
#include "core/CatalogueConnection.h"
#include "core/ILanguageManager.h"
#include "core/Notifier.h"
#include "core/SummarySink.h"

#include <QList>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace zq::test {

class RecordingSummarySink : public ISummarySink {
public:
    struct Added {
        SummaryKey parent;
        SummaryKey line;
        QString closedPicture;
        QString openPicture;
    };
    void SetLine(const SummaryLine& line) override { lines.append(line); }
    void AddLine(const SummaryKey& parent, const SummaryKey& line, const QString& closedPicture,
                 const QString& openPicture) override
    {
        added.append({parent, line, closedPicture, openPicture});
    }
    void RemoveLine(const SummaryKey& key) override { removed.append(key); }

    // The lines written with this key, in order.
    QList<SummaryLine> linesOf(const SummaryKey& key) const;
    // The last line written with this key; fails the test when there is none.
    SummaryLine last(const SummaryKey& key) const;
    // The keys of every line write, in order.
    QList<SummaryKey> keys() const;
    void clear()
    {
        lines.clear();
        added.clear();
        removed.clear();
    }

    QList<SummaryLine> lines;
    QList<Added> added;
    QList<SummaryKey> removed;
};

class RecordingNotifier : public INotifier {
public:
    struct Message {
        QString text;
        MessageIcon icon;
        QString title;
    };
    void ShowMessage(const QString& text, MessageIcon icon, const QString& title) override
    {
        messages.append({text, icon, title});
    }
    QList<Message> messages;
};

// Answers the English texts the records use; a test may replace any of them.
class FakeLanguageManager : public ILanguageManager {
public:
    FakeLanguageManager();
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

// Every test starts with fresh records, metric units, an interrupted path, the fakes registered
// and the tiny catalogue open.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // An internal or external cylindrical thread of a special standard with the given diameters
    // and pitch (mm), set without any catalogue formula.
    void SetSpecialThread(const QString& ei, double majorDia, double minorDia, const QString& pitchMM);

    RecordingSummarySink sink;
    RecordingNotifier notifier;
    FakeLanguageManager language;
    std::unique_ptr<CatalogueConnection> catalogue;

private:
    QTemporaryDir m_dir;
};

// The tiny catalogue as a database file in the folder.
QString MakeModelCatalogue(const QString& folder);

} // namespace zq::test
