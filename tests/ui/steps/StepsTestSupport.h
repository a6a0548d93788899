#pragma once
// A fresh job for every test of the later wizard steps: fresh records, metric units, the
// recording fakes of the summary, wizard, messages and step host, English texts and the fixture
// catalogue.
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "ui/wizard/logic/StepHost.h"

#include <QTemporaryDir>

namespace zq::test {

class RecordingStepHost : public IStepHost {
public:
    void KillOperation() override { ++kills; }
    void SetNextCaption(const QString& caption) override { captions.append(caption); }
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
    RecordingWizardPort wizard;
    RecordingNotifier notifier;
    FakeLanguageManager language;
    RecordingStepHost host;
    std::unique_ptr<CatalogueConnection> catalogue;

private:
    QTemporaryDir m_dir;
};

} // namespace zq::test
