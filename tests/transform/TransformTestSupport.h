#pragma once
// Program texts written line by line, a recording message box and a fixture that gives every
// test fresh job records and a tiny catalogue (two holders, the stored queries the records run).
#include "core/CatalogueConnection.h"
#include "core/Notifier.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace zq::test {

// Lines joined with CR LF, none after the last (as a generator leaves a program).
QString GeneratedText(const QStringList& lines);
// Lines each followed by CR LF (as a transformation leaves a program).
QString TransformedText(const QStringList& lines);
// A text split at CR LF, for readable failure output.
QStringList LinesOf(const QString& text);

class RecordingMessages : public INotifier {
public:
    void ShowMessage(const QString& text, MessageIcon, const QString&) override { texts.append(text); }
    QStringList texts;
};

class TransformTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    RecordingMessages messages;
    std::unique_ptr<CatalogueConnection> catalogue;

private:
    QTemporaryDir m_dir;
};

} // namespace zq::test
