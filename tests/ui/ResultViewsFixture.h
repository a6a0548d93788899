#pragma once
// A fresh job, a temporary program folder and settings, an English language manager and the
// two result windows with their commands, for every test of the result views.
#include "resources/Documents.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/resources/ProgramFolderCopy.h"
#include "tests/support/TestEnvironment.h"
#include "ui/main/FrmTree.h"
#include "ui/main/ResultCommands.h"
#include "ui/main/frmCNCProgram.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace zq::test {

// The English texts of the language numbers these windows use.
void AddResultViewTexts(QMap<int, QString>& texts);

class ResultViewsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts a generated program into the view as the wizard's Finish does.
    void ShowProgram(const QString& program, const QString& stamp);
    // The text of the line with this key ("" when there is none).
    QString LineText(const SummaryKey& key) const;
    QString Picture(const SummaryKey& key) const;
    // The keys of a node's children, in order.
    QStringList ChildKeys(const SummaryKey& key) const;

    TempConfigHome config;
    std::unique_ptr<ScopedDecimalSeparator> separator;
    ProgramFolderCopy folder;
    FakeLanguageManager language;
    RecordingNotifier notifier;
    RecordingDocumentOpener opener;
    std::unique_ptr<CatalogueConnection> catalogue;
    std::unique_ptr<FrmTree> tree;
    std::unique_ptr<frmCNCProgram> programView;
    std::unique_ptr<ResultCommands> commands;

private:
    QTemporaryDir m_catalogueDir;
};

} // namespace zq::test
