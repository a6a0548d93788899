#pragma once
// The surroundings a Finish run needs without any window: fresh job records, the shipped
// catalogue (read from a private copy), the English texts, and recording stand-ins for the
// notifier and the result windows. Shared by the Finish tests and the benchmark.
#include "core/CatalogueConnection.h"
#include "core/ILanguageManager.h"
#include "core/Notifier.h"
#include "generate/finish/FinishRoad.h"
#include "model/JobValues.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace zq::test {

// The English text table of the source tree.
class EnglishLanguage : public ILanguageManager {
public:
    EnglishLanguage();
    bool LocalLanguage() const override { return false; }
    void SetLocalLanguage(bool) override {}
    QString GetLocalLanguageName() override { return QStringLiteral("English"); }
    bool IsLocalizeble() override { return false; }
    int GetCharset() override { return 0; }
    QString GetStringByID(int id) override { return texts.value(id); }
    QString GetLanguageName() override { return QString(); }
    int GetLanguageID() override { return 1033; }
    QHash<int, QString> texts;
};

class RecordingMessages : public INotifier {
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

class RecordingView : public IFinishView {
public:
    void ShowProgram(const QString& text) override
    {
        program = text;
        ++programShown;
    }
    void SetCaptions(const QString& summary, const QString& programCaption) override
    {
        summaryCaption = summary;
        this->programCaption = programCaption;
    }
    void ShowActions() override { actionsShown = true; }
    void SetNextCaption(const QString& caption) override { nextCaption = caption; }
    void ShowLeftHandNotice(const QString& text) override { leftHandNotice = text; }

    QString program = QStringLiteral("(before)");
    int programShown = 0;
    QString summaryCaption;
    QString programCaption;
    bool actionsShown = false;
    QString nextCaption;
    QString leftHandNotice;
};

// Sets everything up on construction and takes it down again on destruction.
class FinishEnvironment {
public:
    FinishEnvironment();
    ~FinishEnvironment();
    bool ok() const { return m_catalogue != nullptr; }

    EnglishLanguage language;
    RecordingMessages notifier;
    RecordingView view;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CatalogueConnection> m_catalogue;
};

// The job as Finish reads it once: the job state and the records, with the catalogue's facts about
// its tool.
JobValues FinishJobValues();

// M16 x 1.5 internal right-hand ISO thread, 20 mm long, a standard indexable holder with its
// 1.5 ISO insert, climb milling, Fanuc, metric, incremental coordinates; `passes` 1 or 2 (70 %
// first pass).
void SetMetricInternalM16Job(int passes);
// 1/2-13 UN external right-hand thread in inch mode, 0.75 in long, a standard inch holder with
// its 13 UN insert, climb milling, vertical Heidenhain, one pass, absolute coordinates.
void SetInchExternalUNJob();
// 1/2-14 NPT internal, taper 1:16, with the taper-pipe holder the tool search offers (ZQN-160-11
// with its 14 NPT insert: two cycles over the thread), on the M16 job's operation data.
void SetNptInternalJob();

// The operation data the catalogue-wide Finish tests cut with: the method, 150 m/min, 0.1 mm (or
// 0.004 in) a tooth, 30 % approach, 5 retraction, one pass or two (70 % first), and the
// coordinates type (1: incremental).
void SetCatalogueOperation(const QString& method, int passes, int coordinatesType);

} // namespace zq::test
