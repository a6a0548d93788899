// Feeds arbitrary text to the program transformations: the split and join, the word helpers, the
// merge of two passes (the text cut in two) and the chamfer path, for every controller index,
// both units, both thread sides and both coordinate types. None may crash, hang or read out of
// bounds; refusals only show a message.
#include "core/CatalogueConnection.h"
#include "core/JobState.h"
#include "core/NumberText.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "transform/Chamfer.h"
#include "transform/MergeTwoPasses.h"
#include "transform/ProgramLines.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

using namespace zq;

namespace {


void MakeCatalogue()
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZQCNCGen.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz-maker"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("CREATE TABLE Holders(Code TEXT, Family TEXT)"));
            q.exec(QStringLiteral("INSERT INTO Holders VALUES ('WRV25-4', 'WRV')"));
            q.exec(QStringLiteral("CREATE TABLE StoredQueries(Name TEXT PRIMARY KEY, SQL TEXT)"));
            q.exec(QStringLiteral("INSERT INTO StoredQueries VALUES ('GetHolderFamily', "
                                  "'SELECT Family FROM Holders WHERE Code = [holderOC]')"));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fuzz-maker"));
    try {
        // Kept until the process ends: it must not close after Qt's own statics are gone.
        Job().CatalogueDatabase = CatalogueConnection::Open(path).release();
    } catch (const CatalogueError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char name[] = "fuzz_transform";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    SetDecimalSeparatorOverride(QStringLiteral("."));
    MakeCatalogue();
    ToolingData().SetHolder(QStringLiteral("WRV25-4"));
    ToolingData().SetD2(12);
    ToolingData().SetChamferLargeDiameter(24);
    ToolingData().SetL1(25);
    ToolingData().SetChamferGap(0.5);
    ToolingData().SetEffectiveInserts(2);
    ThreadData().SetMinorDia(20);
    OperationData().SetV_CuttingSpeed(150);
    OperationData().SetF_FeedPerTooth(0.1);
    OperationData().SetApproach(30);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t options = data[0];
    const int controller = static_cast<int>(data[1] % 9) - 1;  // -1 to 7
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data) + 2, static_cast<qsizetype>(size - 2));

    ProgramLineArray lines;
    SplitProgramLines(text, lines);
    QString joined;
    JoinProgramLines(joined, lines);

    // The word helpers on each line, with words and search texts taken from the line itself.
    for (int k = 0; k < lines.size() && k < 64; ++k) {
        QString line = lines[k].Text;
        const QString word = line.left(1 + (options & 1));
        (void)StartsWithZ(line);
        (void)HasZWord(line);
        (void)HasIJWords(line);
        (void)GetWordValue(line, word);
        SetWordValue(line, word, -1.25);
        InsertAfterText(line, line.mid(2, 2), QStringLiteral(" IX0 IZ0 "));
        ReplaceText(line, word, QStringLiteral("IY"));
    }
    InsertEmptyLines(static_cast<int>(options), 3, lines);

    // The merge: the text cut in two at its middle.
    const qsizetype half = text.size() / 2;
    MergeJob job;
    job.controllerIndex = controller;
    job.pathType = (options & 2) ? kPathContinues : kPathInterrupted;
    job.internal = (options & 4) != 0;
    job.taper = (options & 8) != 0;
    job.incremental = (options & 16) != 0;
    job.inch = (options & 32) != 0;
    job.majorDia = 20;
    job.shankDiameter = 16;
    QString merged;
    const qint32 cycles = options >> 5;
    MergeTwoPasses(merged, text.left(half), text.mid(half), job, [cycles] { return cycles; });

    // The chamfer, directly and through the job's values.
    ChamferJob chamfer;
    chamfer.controllerIndex = controller;
    chamfer.inch = job.inch;
    chamfer.climb = job.internal;
    chamfer.D2 = 12;
    chamfer.Dc = 24;
    chamfer.L1 = 25;
    chamfer.gap = 0.5;
    chamfer.Di = 20;
    chamfer.fz = 0.1;
    chamfer.z = 3;
    chamfer.spindleSpeed = 3978.87;
    chamfer.approach = 30;
    QString program = text;
    AddIsoChamfer(program, chamfer);
    program = text;
    AddHeidenhainChamfer(program, chamfer, (options & 64) != 0);
    Job().MeasurementUnits = job.inch ? kInch : kMetric;
    ThreadData().SetEI(job.internal ? QStringLiteral("I") : QStringLiteral("E"));
    program = text;
    JobValues values = ReadRecordValues();
    values.cuttingInserts = 4;
    values.controllerIndex = controller;
    AddChamfer(program, values);
    return 0;
}
