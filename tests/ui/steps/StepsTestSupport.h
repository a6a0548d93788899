#pragma once
// A fresh job for every test of the later wizard steps: fresh records, metric units, the
// recording fakes of the summary and messages, a recording program reset for the rules,
// English texts and the fixture catalogue.
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "ui/wizard/logic/ProgramReset.h"

#include <QTemporaryDir>

namespace zq::test {

// The wizard's side of a program reset: counts the clearings and records the Next captions.
class RecordingProgramReset : public IProgramReset {
public:
    void KillOperation() override { ++kills; }
    void ShowFinishCaption() override { captions.append(QStringLiteral("&Finish")); }
    int kills = 0;
    QStringList captions;
};

class StepsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // An internal or external thread of a catalogue standard with the pitch as listed.
    void SetThread(const QString& ei, const QString& standard, const QString& pitch, const QString& pitchUM);
    // The texts of the messages shown, in order.
    QStringList MessageTexts() const;

    RecordingSummarySink sink;
    RecordingNotifier notifier;
    FakeLanguageManager language;
    RecordingProgramReset host;
    std::unique_ptr<CatalogueConnection> catalogue;

private:
    QTemporaryDir m_dir;
};

} // namespace zq::test
