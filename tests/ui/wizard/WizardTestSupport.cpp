/*
 * Fills in the WizardTest fixture. It provides the English text table the fake language manager
 * answers from, and a set-up that points the shared job at a freshly built fixture catalogue, the
 * language manager and the recording notifier. MakeWizard builds pages 0 to 3 with
 * CreateWizardPage and every higher index as StubPage, so navigation tests control the later
 * steps' family and failures. The helpers find widgets by object name and click, type or choose on
 * them as a user would. TearDown undoes SetUp in reverse order.
 */
#include "tests/ui/wizard/WizardTestSupport.h"

#include "core/JobState.h"
#include "core/SummarySink.h"
#include "model/clsThread.h"
#include "tests/catalogue/FixtureCatalogue.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace zq::test {

// The table is built once on first call. value() returns an empty QString for any id not listed,
// so an unknown id yields "".
QString EnglishText(int id)
{
    static const QHash<int, QString> texts{
        {1005, " With chamfer"}, {1006, " Without chamfer"}, {1008, "% of profile height h"},
        {1014, "&Finish"}, {1019, "&Next>>"}, {1023, "&Restart"},
        {1030, "(Unmark for Absolute)"}, {1031, "[% of Feed]"}, {1032, "<< &Back"}, {1033, "1 pass"},
        {1034, "2 passes"}, {1035, "All pockets"}, {1037, "Available insert/cutter combinations for your thread. Right click for more details"},
        {1038, "Axial Divide"}, {1039, "Carbide && Cutting Speed"}, {1040, "Carbide Chosen"},
        {1043, "Choose the machining method."}, {1044, "Choose the material to be threaded."},
        {1046, "Choose the method"}, {1047, "Choose the Nominal Thread Size."},
        {1048, "Choose the thread standard"}, {1049, "Choose the type of thread"},
        {1052, "Click on the thread pitch. If the pitch you need is unavailable, contact your Zelvane representative."},
        {1053, "Click on the thread standard."}, {1054, "Click on the thread type."}, {1055, "Climb"},
        {1059, "Continuous"}, {1060, "Controller"}, {1061, "Conventional"}, {1063, "Coordinates type"},
        {1065, "Cutter retraction at the end of the operation."}, {1066, "Cutting speed Vc [m/min]"},
        {1068, "Cutting speed. Choose a speed inside the recommended range by typing it in."},
        {1069, "Cutting speed. Choose a speed outside the recommended range by typing it in."},
        {1070, "D2 - Cutting Diameter"}, {1073, "Dc - Chamfer dia. "}, {1075, "Dc Max"},
        {1076, "Define by threads per inch"}, {1077, "Define by threads per mm"},
        {1078, "Definition of D2 and L1."}, {1079, "Definition of Le."},
        {1080, "Definition of required measurements."}, {1081, "Di must be smaller then Do"},
        {1082, "Di value"}, {1087, "Effective inserts for multi pocket tool"},
        {1088, "Effective inserts should be used at EQUAL angles."}, {1089, "Effective inserts"},
        {1092, "Feed per tooth per revolution. Choose a feed outside the recommended range by typing it in."},
        {1093, "Feed:"}, {1094, "Filter by family:"}, {1096, "First choose a pitch!"}, {1097, "First pass:"},
        {1098, "Flutes"}, {1099, "For more information about Mazatrol controller see help."},
        {1101, "Gap - during chamfer cut"}, {1104, "Go back a step. The data will be retained."},
        {1105, "Go forward to the next step."}, {1106, "WPK path type"}, {1109, "Incremental"},
        {1110, "Input Di"}, {1111, "Insert Details:"}, {1112, "Insert Name:"}, {1113, "Inserts"},
        {1122, "Le - Cutting length"}, {1125, "Length value"}, {1128, "Machining method definition."},
        {1129, "Material"}, {1133, "Nominal Thread Size"}, {1136, "Passes radial"}, {1137, "Path type"},
        {1138, "Pick Holder / Insert combinations"}, {1139, "Pitch"}, {1140, "Pitch, Do, Di, Length"},
        {1143, "Please check it again."}, {1145, "Please choose a thread type."}, {1148, "Plug inserts"},
        {1154, "Recommended insert carbides. Use a coated grade for longer insert life!"},
        {1155, "Recommended value for Tool entry is 30%"}, {1158, "RPM"},
        {1166, "Taper = 1 / Tan ( Half Cone Angle )"}, {1167, "Taper value should be more than zero."},
        {1168, "The carbide you chose."}, {1174, "The Method"}, {1179, "The selected thread standard."},
        {1180, "The Thread - Measurements"}, {1181, "The Thread - Standard"}, {1182, "The Thread - Type"},
        {1183, "The ZQGen Wizard creates a CNC program in 7 steps"},
        {1185, "There is a problem with one of the fields: "},
        {1186, "This function doesn't exist in conical tools"}, {1191, "Thread type definition."},
        {1197, "ZQ Wizard"}, {1200, "Tool entry:"}, {1201, "Toolholder Name:"}, {1202, "Toolholder:"},
        {1203, "Tooling"}, {1206, "Type in the thread length."},
        {1207, "Type in the thread Nominal Diameter (also called the Major Diameter)."},
        {1208, "Units of measure"},
        {1209, "Units of measure. To change it, click on 'Options --> Units of measure'."},
        {1214, "Ormath Thread Milling - We invented the system you're using!"},
        {1229, "Z axis Retraction"}, {1258, "Operation"}, {1284, "Length"}, {1293, "mm"}, {1294, "in"},
        {1296, "Insert the Pitch First"}, {1297, "First insert a pitch!"},
        {1300, "Internal Right Hand"}, {1301, "Internal Left Hand"}, {1302, "External Right Hand"},
        {1303, "External Left Hand"},
    };
    return texts.value(id);
}

// A non-empty prefix replaces every text with prefix plus id (prefix "X", id 1019 gives "X1019"),
// so a test can tell which id a widget shows.
QString FakeLanguageManager::GetStringByID(int id)
{
    if (!m_prefix.isEmpty())
        return m_prefix + QString::number(id);
    return EnglishText(id);
}

// The job is shared state, so the units, language, special-tooling mode and taper are reset here
// for each test. The catalogue is opened first because the job keeps only a raw pointer to it.
void WizardTest::SetUp()
{
    m_db = CatalogueConnection::Open(BuildFixtureCatalogue(m_dir.path()));
    JobState& job = Job();
    job.CatalogueDatabase = m_db.get();
    job.LanguageManager = &m_english;
    job.MeasurementUnits = kMetric;
    job.ToolingUnits = kMetric;
    job.UseLocalLanguage = false;
    job.SpecialToolingMode = false;
    job.TaperValue = 0;
    SetNotifier(&notifier);
}

// The wizard goes first, while the job still points at the catalogue and language manager. The
// database is closed only after the job no longer points at it.
void WizardTest::TearDown()
{
    wizard.reset();
    SetNotifier(nullptr);
    Job().CatalogueDatabase = nullptr;
    Job().LanguageManager = nullptr;
    m_db.reset();
}

void WizardTest::MakeWizard()
{
    // Indexes 4 and up become StubPage with that index; the rest are the real pages.
    wizard = std::make_unique<frmZQWizard>(nullptr, [](int index, const StepContext& context) -> WizardPage* {
        if (index >= 4)
            return new StubPage(context, index);
        return CreateWizardPage(index, context);
    });
    // The host is attached before Load, so whatever Load reports to it is recorded.
    wizard->SetHost(&host);
    wizard->Load();
}

// qobject_cast gives null when the page at that index is not a StubPage, as for indexes below 4.
StubPage* WizardTest::Stub(int index) const
{
    return qobject_cast<StubPage*>(wizard->Page(index));
}

QListWidget* WizardTest::List(const char* name) const
{
    return Find<QListWidget>(QString::fromLatin1(name));
}

QComboBox* WizardTest::Combo(const char* name) const
{
    return Find<QComboBox>(QString::fromLatin1(name));
}

QLineEdit* WizardTest::Box(const char* name) const
{
    return Find<QLineEdit>(QString::fromLatin1(name));
}

void WizardTest::Next()
{
    QPushButton* next = Find<QPushButton>(QStringLiteral("cmdChangeTab(1)"));
    // Clicking a disabled button does nothing, so without this check a blocked step would show
    // only as a wrong page later. ASSERT in a void helper ends just this helper, not the calling
    // test.
    ASSERT_TRUE(next->isEnabled()) << "Next is disabled on page " << wizard->Tab();
    next->click();
}

void WizardTest::Back()
{
    // No enabled check here: on page 0, where Back is disabled, the click does nothing.
    Find<QPushButton>(QStringLiteral("cmdChangeTab(0)"))->click();
}

void WizardTest::Type(const char* box, const QString& text)
{
    QLineEdit* edit = Box(box);
    // As a paste over the whole text: one change.
    edit->selectAll();
    edit->insert(text);
}

void WizardTest::ChooseStandard(const QString& entry)
{
    QListWidget* list = List("lstStandard");
    // The match is on the exact item text. A missing entry ends the helper before the selection
    // changes.
    const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << entry.toStdString();
    list->setCurrentItem(found.first());
}

void WizardTest::ChoosePitch(const QString& pitch)
{
    QComboBox* combo = Combo("cboPitch");
    // findText gives -1 for text not in the combo, which the assert below rejects.
    const int index = combo->findText(pitch);
    ASSERT_GE(index, 0) << pitch.toStdString();
    combo->setCurrentIndex(index);
}

void WizardTest::GoToMeasurements(const QString& standard)
{
    // Must start on page 0. The standard is chosen on page 1 before Next, so page 2 opens for that
    // standard.
    ASSERT_EQ(wizard->Tab(), 0);
    Next();
    ASSERT_EQ(wizard->Tab(), 1);
    ChooseStandard(standard);
    Next();
    ASSERT_EQ(wizard->Tab(), 2);
}

} // namespace zq::test
