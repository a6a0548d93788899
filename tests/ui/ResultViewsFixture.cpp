/*
 * Builds the shared fixture for the result-view tests and gives it small helpers for reading the
 * summary tree. SetUp registers English texts, a temporary catalogue, a notifier and a "." decimal
 * separator on the global job. It then wires the program view into the summary tree and both into
 * the result commands. TearDown undoes that wiring in reverse order, so no global pointer outlives
 * the object it points at. The helpers look nodes up by SummaryKey and return empty values when a
 * key has no node.
 */
#include "tests/ui/ResultViewsFixture.h"
#include "tests/support/JobReset.h"

#include "core/JobState.h"
#include "core/NumberText.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "resources/Pictures.h"

#include <QTreeWidgetItem>

namespace zq::test {

// Merges the English texts into the given map; a number already present keeps its key but takes
// the English text, because QMap::insert replaces the value.
void AddResultViewTexts(QMap<int, QString>& texts)
{
    const QMap<int, QString> english = {
        {1058, QStringLiteral("CNC Program")},
        {1072, QStringLiteral("Data Summary")},
        {1129, QStringLiteral("Material")},
        {1141, QStringLiteral("Place the CNC program on the Windows clipboard.")},
        {1142, QStringLiteral("Place the summary on the Windows clipboard.")},
        {1150, QStringLiteral("Print the CNC program.")},
        {1151, QStringLiteral("Print the data summary.")},
        {1152, QStringLiteral("Printer error")},
        {1159, QStringLiteral("Save the CNC program and the 'Data Summary'. The folder containing them will "
                              "automatically appear.")},
        {1160, QStringLiteral("Save the data summary. The folder containing the summary will automatically appear.")},
        {1165, QStringLiteral("Summary of data in the system.")},
        {1169, QStringLiteral("The CNC Program has been placed on the clipboard")},
        {1170, QStringLiteral("The CNC program listing.")},
        {1172, QStringLiteral("The data from the summary tree has been placed on the clipboard")},
        {1173, QStringLiteral("The data from the summary tree has been sent to the printer.")},
        {1228, QStringLiteral("Your CNC Program has been sent to the printer.")},
        {1233, QStringLiteral("Ormath Thread")},
        {1234, QStringLiteral("Thread")},
        {1235, QStringLiteral("Input Thread Data")},
        {1236, QStringLiteral("Calculated Thread Data")},
        {1237, QStringLiteral("Taper")},
        {1238, QStringLiteral("Pitch Actual")},
        {1239, QStringLiteral("Di - Minor Diameter")},
        {1240, QStringLiteral("Do1 - Adjusted Major Diameter")},
        {1241, QStringLiteral("Tooling")},
        {1242, QStringLiteral("Input Tooling Data")},
        {1243, QStringLiteral("Insert")},
        {1244, QStringLiteral("Carbide")},
        {1245, QStringLiteral("Cutter")},
        {1246, QStringLiteral("Plug Inserts")},
        {1247, QStringLiteral("Derived Tooling Data")},
        {1248, QStringLiteral("Total Flutes")},
        {1249, QStringLiteral("Effective Inserts")},
        {1254, QStringLiteral("Chamfer path")},
        {1255, QStringLiteral("Dc - Chamfer dia.")},
        {1256, QStringLiteral("Gap from Di to D2")},
        {1257, QStringLiteral("Lc-Dc to front of tool")},
        {1258, QStringLiteral("Operation")},
        {1259, QStringLiteral("Input Operation Data")},
        {1260, QStringLiteral("Method")},
        {1261, QStringLiteral("V - Cutting speed")},
        {1262, QStringLiteral("f - Feed per Tooth")},
        {1263, QStringLiteral("Approach")},
        {1264, QStringLiteral("Zr - Z axis retraction")},
        {1265, QStringLiteral("Coordinates type")},
        {1266, QStringLiteral("Path type")},
        {1267, QStringLiteral("Passes radial")},
        {1268, QStringLiteral("First pass of profile height h")},
        {1269, QStringLiteral("Second pass of profile height h")},
        {1270, QStringLiteral("Calculated Operation Data")},
        {1271, QStringLiteral("Cutting Time")},
        {1272, QStringLiteral("CL - Clearance")},
        {1273, QStringLiteral("Cycles")},
        {1274, QStringLiteral("F1 - Feed At Cutting Edge")},
        {1275, QStringLiteral("F2 - Feed At Tool Centre")},
        {1276, QStringLiteral("N - Spindle Speed")},
        {1277, QStringLiteral("Approach At Tool Centre")},
        {1279, QStringLiteral("Standard")},
        {1280, QStringLiteral("Pitch Display")},
        {1281, QStringLiteral("Pitch Units")},
        {1282, QStringLiteral("Nominal Thread Size (N.T.S.)")},
        {1284, QStringLiteral("Length")},
        {1285, QStringLiteral("Your CNC program will appear here after you click on Finish!")},
    };
    // Copied one entry at a time so texts the caller put in under other numbers stay in the map.
    for (auto it = english.cbegin(); it != english.cend(); ++it)
        texts.insert(it.key(), it.value());
}

void ResultViewsTest::SetUp()
{
    // A failed assertion ends SetUp at once, and TearDown still runs, so TearDown must cope with
    // members that were never set.
    ASSERT_TRUE(folder.isValid());
    SetResourceFolder(folder.path());
    // Numbers render with "." for the whole test until TearDown resets this; a test can still
    // switch separators inside a narrower scope.
    separator = std::make_unique<ScopedDecimalSeparator>(QStringLiteral("."));
    // The job is reset before anything is stored in it, so state left by an earlier test cannot
    // leak into this one.
    ResetJob();
    JobState& job = Job();
    AddResultViewTexts(language.texts);
    // The job holds only the member's address, so TearDown must clear this pointer before the
    // fixture's members are destroyed.
    job.LanguageManager = &language;
    catalogue = CatalogueConnection::Open(MakeModelCatalogue(m_catalogueDir.path()));
    job.CatalogueDatabase = catalogue.get();
    SetNotifier(&notifier);

    // The program view is made first because the tree and the commands both take its raw pointer.
    programView = std::make_unique<frmCNCProgram>();
    tree = std::make_unique<FrmTree>();
    tree->SetProgramView(programView.get());
    SetSummarySink(tree.get());
    // The commands keep raw pointers to both windows, so they are destroyed first in TearDown.
    commands = std::make_unique<ResultCommands>(tree.get(), programView.get());
    commands->SetDocumentOpener(&opener);
}

// Reverses SetUp: the commands go before the windows they point at, and the summary sink is
// cleared before the tree is destroyed.
void ResultViewsTest::TearDown()
{
    commands.reset();
    SetSummarySink(nullptr);
    tree.reset();
    programView.reset();
    SetNotifier(nullptr);
    Job().LanguageManager = nullptr;
    Job().CatalogueDatabase = nullptr;
    // The null check covers a SetUp that stopped before the catalogue was opened.
    if (catalogue)
        catalogue->Close();
    catalogue.reset();
    separator.reset();
    SetResourceFolder(QString());
}

// Marks the job as generated with this stamp, then puts the same stamp in both views so the
// program and the tree agree.
void ResultViewsTest::ShowProgram(const QString& program, const QString& stamp)
{
    Job().ProgramStamp = stamp;
    Job().ProgramGenerated = true;
    programView->ShowGeneratedProgram(program, stamp);
    tree->ShowGenerationStamp(stamp);
}

QString ResultViewsTest::LineText(const SummaryKey& key) const
{
    // A null item means no node has this key; the caller then gets an empty string.
    const QTreeWidgetItem* item = tree->Node(key);
    return item ? item->text(0) : QString();
}

QString ResultViewsTest::Picture(const SummaryKey& key) const
{
    const QTreeWidgetItem* item = tree->Node(key);
    // The picture name is stored under a custom role on column 0, not shown as text.
    return item ? item->data(0, FrmTree::PictureRole).toString() : QString();
}

QStringList ResultViewsTest::ChildKeys(const SummaryKey& key) const
{
    QStringList keys;
    // An unknown key yields an empty list, not an error; children are read from column 0 in tree
    // order.
    if (const QTreeWidgetItem* item = tree->Node(key)) {
        for (int i = 0; i < item->childCount(); ++i)
            keys.append(item->child(i)->data(0, FrmTree::KeyRole).toString());
    }
    return keys;
}

} // namespace zq::test
