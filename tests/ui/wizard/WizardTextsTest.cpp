// Every caption and tool tip of the wizard after SetUIStrings and ActivateToolTips, in English and
// in a second language; the controls of the later steps stand in as plain widgets of their kind.
#include "tests/ui/wizard/WizardTestSupport.h"

#include "core/JobState.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace zq;
using namespace zq::test;

namespace {

// One row of the text tables: the control's object name, the string id the language manager is
// asked for, and the English text expected while the English manager is active. Kind 'P' makes
// Shown read the tool tip; any other kind reads the caption-like text of the widget.
struct Expected {
    const char* control;
    int id;
    const char* english;
    char kind;  // 'C' caption, 'T' text, 'P' tool tip
};

// The captions as the wizard's description lists them.
const Expected kCaptions[] = {
    {"optWithChamfer", 1005, " With chamfer", 'C'},
    {"optWithoutChamfer", 1006, " Without chamfer", 'C'},
    {"Label6", 1008, "% of profile height h", 'C'},
    {"lblAbsComments", 1030, "(Unmark for Absolute)", 'C'},
    {"txtEntranceUN", 1031, "[% of Feed]", 'T'},
    {"cmdChangeTab(0)", 1032, "<< &Back", 'C'},
    {"cmdChangeTab(1)", 1019, "&Next>>", 'C'},
    {"optFullPass", 1033, "1 pass", 'C'},
    {"optTwoPasses", 1034, "2 passes", 'C'},
    {"optAllPockets", 1035, "All pockets", 'C'},
    {"optFromList", 1089, "Effective inserts", 'C'},
    {"optPathInterrupted", 1038, "Axial Divide", 'C'},
    {"fraDesc(0)", 1039, "Carbide && Cutting Speed", 'C'},
    {"lblDesc(1)", 1040, "Carbide Chosen", 'C'},
    {"frame3", 1046, "Choose the method", 'C'},
    {"lblDefn(3)", 1048, "Choose the thread standard", 'C'},
    {"lblDefn(2)", 1049, "Choose the type of thread", 'C'},
    {"fraDesc(2)", 1060, "Controller", 'C'},
    {"frameCoordtype", 1063, "Coordinates type", 'C'},
    {"lblDesc(0)", 1066, "Cutting speed Vc [m/min]", 'C'},
    {"lblD2", 1070, "D2 - Cutting Diameter", 'C'},
    {"Label5(1)", 1073, "Dc - Chamfer dia. ", 'C'},
    {"Label5(2)", 1075, "Dc Max", 'C'},
    {"txtDi", 1082, "Di value", 'P'},
    {"lbl(7)", 1087, "Effective inserts for multi pocket tool", 'C'},
    {"lbl(8)", 1258, "Operation", 'C'},
    {"lbl(6)", 1137, "Path type", 'C'},
    {"Label8", 1088, "Effective inserts should be used at EQUAL angles.", 'C'},
    {"optMethod(0)", 1055, "Climb", 'C'},
    {"optMethod(1)", 1061, "Conventional", 'C'},
    {"fraDesc(1)", 1093, "Feed:", 'C'},
    {"lblFilter", 1094, "Filter by family:", 'C'},
    {"Label5(0)", 1097, "First pass:", 'C'},
    {"lblFlutes", 1098, "Flutes", 'C'},
    {"fraDesc(2)", 1099, "For more information about Mazatrol controller see help.", 'P'},
    {"Label5(3)", 1101, "Gap - during chamfer cut", 'C'},
    {"frameWPK", 1106, "WPK path type", 'C'},
    {"chkIncremental", 1109, "Incremental", 'C'},
    {"lblInsertDetails", 1111, "Insert Details:", 'C'},
    {"lblInsertName", 1112, "Insert Name:", 'C'},
    {"Frame7", 1113, "Inserts", 'C'},
    {"lblLe", 1122, "Le - Cutting length", 'C'},
    {"txtLength", 1125, "Length value", 'P'},
    {"Frame1", 1129, "Material", 'C'},
    {"Frame5", 1136, "Passes radial", 'C'},
    {"framePathType", 1137, "Path type", 'C'},
    {"lblPickHolder", 1138, "Pick Holder / Insert combinations", 'C'},
    {"lblDefn(0)", 1139, "Pitch", 'C'},
    {"Label7", 1148, "Plug inserts", 'C'},
    {"Label2", 1155, "Recommended value for Tool entry is 30%", 'C'},
    {"lblRPM", 1158, "RPM", 'C'},
    {"txtTaperValue", 1166, "Taper = 1 / Tan ( Half Cone Angle )", 'P'},
    {"lbl(4)", 1174, "The Method", 'C'},
    {"lbl(2)", 1180, "The Thread - Measurements", 'C'},
    {"lbl(1)", 1181, "The Thread - Standard", 'C'},
    {"lbl(0)", 1182, "The Thread - Type", 'C'},
    {"frmZQWizard", 1197, "ZQ Wizard", 'C'},
    {"Label1", 1200, "Tool entry:", 'C'},
    {"lblCutterName", 1201, "Toolholder Name:", 'C'},
    {"lblCutterDetails", 1202, "Toolholder:", 'C'},
    {"lbl(3)", 1203, "Tooling", 'C'},
    {"fraDesc(3)", 1229, "Z axis Retraction", 'C'},
    {"Frame2", 1180, "The Thread - Measurements", 'C'},
    {"optPathCont", 1059, "Continuous", 'C'},
};

// Tool tips expected after ActivateToolTips(true). An id repeats where several controls share one
// text, such as the unit boxes and the logos, so the Russian pass expects the same "ru-<id>" on
// each of them. Names such as txtLength or cmdChangeTab also appear in kCaptions with another id,
// because a control can carry both a caption text and a tool tip.
const Expected kToolTips[] = {
    {"cmdChangeTab(0)", 1104, "Go back a step. The data will be retained.", 'P'},
    {"cmdChangeTab(1)", 1105, "Go forward to the next step.", 'P'},
    {"sstWizard", 1183, "The ZQGen Wizard creates a CNC program in 7 steps", 'P'},
    {"frame3", 1043, "Choose the machining method.", 'P'},
    {"lstStandard", 1053, "Click on the thread standard.", 'P'},
    {"lstEIRL", 1054, "Click on the thread type.", 'P'},
    {"grdTools", 1037, "Available insert/cutter combinations for your thread. Right click for more details", 'P'},
    {"gridMaterials", 1044, "Choose the material to be threaded.", 'P'},
    {"txtUM(0)", 1208, "Units of measure", 'P'},
    {"txtLength", 1206, "Type in the thread length.", 'P'},
    {"cboPitch", 1052, "Click on the thread pitch. If the pitch you need is unavailable, contact your Zelvane representative.", 'P'},
    {"txtUM(1)", 1209, "Units of measure. To change it, click on 'Options --> Units of measure'.", 'P'},
    {"txtUM(2)", 1209, "Units of measure. To change it, click on 'Options --> Units of measure'.", 'P'},
    {"txtUM(4)", 1209, "Units of measure. To change it, click on 'Options --> Units of measure'.", 'P'},
    {"txtUM(5)", 1209, "Units of measure. To change it, click on 'Options --> Units of measure'.", 'P'},
    {"cboNTS", 1047, "Choose the Nominal Thread Size.", 'P'},
    {"txtD0", 1207, "Type in the thread Nominal Diameter (also called the Major Diameter).", 'P'},
    {"txtSpeed", 1068, "Cutting speed. Choose a speed inside the recommended range by typing it in.", 'P'},
    {"txtCarbide", 1168, "The carbide you chose.", 'P'},
    {"grdSpeeds", 1154, "Recommended insert carbides. Use a coated grade for longer insert life!", 'P'},
    {"UpDown1(0)", 1069, "Cutting speed. Choose a speed outside the recommended range by typing it in.", 'P'},
    {"txtFeed", 1092, "Feed per tooth per revolution. Choose a feed outside the recommended range by typing it in.", 'P'},
    {"UpDown1(1)", 1092, "Feed per tooth per revolution. Choose a feed outside the recommended range by typing it in.", 'P'},
    {"txtRetraction", 1065, "Cutter retraction at the end of the operation.", 'P'},
    {"UpDown1(3)", 1065, "Cutter retraction at the end of the operation.", 'P'},
    {"logo_q(0)", 1214, "Ormath Thread Milling - We invented the system you're using!", 'P'},
    {"logo_q(1)", 1214, "Ormath Thread Milling - We invented the system you're using!", 'P'},
    {"logo_q(2)", 1214, "Ormath Thread Milling - We invented the system you're using!", 'P'},
    {"logo_q(3)", 1214, "Ormath Thread Milling - We invented the system you're using!", 'P'},
    {"logo_q(4)", 1214, "Ormath Thread Milling - We invented the system you're using!", 'P'},
    {"logo_q(5)", 1214, "Ormath Thread Milling - We invented the system you're using!", 'P'},
    {"logo_o(0)", 1214, "Ormath Thread Milling - We invented the system you're using!", 'P'},
    {"logo_o(1)", 1214, "Ormath Thread Milling - We invented the system you're using!", 'P'},
    {"logo_o(2)", 1214, "Ormath Thread Milling - We invented the system you're using!", 'P'},
    {"logo_o(3)", 1214, "Ormath Thread Milling - We invented the system you're using!", 'P'},
    {"logo_o(4)", 1214, "Ormath Thread Milling - We invented the system you're using!", 'P'},
    {"logo_o(5)", 1214, "Ormath Thread Milling - We invented the system you're using!", 'P'},
    {"imgType", 1191, "Thread type definition.", 'P'},
    {"imgMeasure", 1080, "Definition of required measurements.", 'P'},
    {"imgStandard", 1179, "The selected thread standard.", 'P'},
    {"imgMethod", 1128, "Machining method definition.", 'P'},
    {"imgHTool", 1078, "Definition of D2 and L1.", 'P'},
    {"imgITool", 1079, "Definition of Le.", 'P'},
};

// The named controls of the other steps, each as a widget of its kind.
class ControlsPage : public WizardPage {
public:
    // Builds the page at index 4, which MakeFullWizard routes here. It adds one plain widget, of
    // the kind its name prefix suggests, for every table name that no other page has created yet.
    ControlsPage(const StepContext& context, int index) : WizardPage(context, index)
    {
        // The wizard window under construction: its earlier pages hold some of the names.
        const auto* wizard = dynamic_cast<const QWidget*>(&context.Wizard());
        // The widgets get this page as parent and are laid out here, so the page's own findChild
        // and the test's Find both reach them by object name.
        auto* layout = new QVBoxLayout(this);
        // Returns early for frmZQWizard, for any name starting with "cmd", and for sstWizard. It
        // also returns early for any name already present on the wizard window or on this page.
        // That way no name is created twice, and a name listed twice, such as fraDesc(2) or
        // txtLength, keeps its first widget.
        const auto add = [&](const QString& name) {
            if (name == QStringLiteral("frmZQWizard") || name.startsWith(QStringLiteral("cmd"))
                || name == QStringLiteral("sstWizard") || wizard->findChild<QWidget*>(name) || findChild<QWidget*>(name))
                return;
            // The first matching prefix decides the widget kind. "fra" also catches the lower-case
            // "frame3" and "frameWPK", which become group boxes. Any name without a listed prefix
            // becomes a QLabel, for example "lbl", "Label", "logo_", "img", "cbo" or
            // "gridMaterials" (which is "gri", not "grd"). Shown then reads it with text(), and
            // EnglishShown collapses "&&" on it.
            QWidget* w = nullptr;
            if (name.startsWith(QStringLiteral("opt")))
                w = new QRadioButton(this);
            else if (name.startsWith(QStringLiteral("chk")))
                w = new QCheckBox(this);
            else if (name.startsWith(QStringLiteral("fra")) || name.startsWith(QStringLiteral("Frame")))
                w = new QGroupBox(this);
            else if (name.startsWith(QStringLiteral("txt")))
                w = new QLineEdit(this);
            else if (name.startsWith(QStringLiteral("grd")))
                w = new QTableWidget(this);
            else if (name.startsWith(QStringLiteral("UpDown")))
                w = new QSpinBox(this);
            else
                w = new QLabel(this);
            // The object name is the only link to the tables: Control, Find and List all look
            // widgets up by it.
            w->setObjectName(name);
            layout->addWidget(w);
        };
        // Feeding both tables through add makes every caption and tool-tip target exist as some
        // widget, so SetUIStrings and ActivateToolTips have a control for each listed name.
        for (const Expected& e : kCaptions)
            add(QString::fromLatin1(e.control));
        for (const Expected& e : kToolTips)
            add(QString::fromLatin1(e.control));
        // Creates logos 0 to 8 of both series, more than the tables name (0 to 5). The tool-tip
        // test then checks that logo_o(6) to logo_o(8) and logo_q(6) stay without a tool tip, so
        // only the listed logos receive one.
        for (int i = 0; i < 9; ++i) {
            add(QStringLiteral("logo_o(%1)").arg(i));
            add(QStringLiteral("logo_q(%1)").arg(i));
        }
        // These names are in neither table but are read by separate assertions: lbl(5), the
        // controller radio buttons 0 to 6 and lstFamily.
        add(QStringLiteral("lbl(5)"));
        for (int i = 0; i < 7; ++i)
            add(QStringLiteral("optController(%1)").arg(i));
        add(QStringLiteral("lstFamily"));
        add(QStringLiteral("Label9"));
    }
};

// Picks the property a user sees. Kind 'P' always gives the tool tip. Otherwise it gives the
// window title for the wizard window, the title for a group box, and text() for any button (radio,
// check or push), label or line edit.
QString Shown(QWidget* w, char kind)
{
    if (kind == 'P')
        return w->toolTip();
    if (auto* window = qobject_cast<frmZQWizard*>(w))
        return window->windowTitle();
    if (auto* frame = qobject_cast<QGroupBox*>(w))
        return frame->title();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* box = qobject_cast<QLineEdit*>(w))
        return box->text();
    // Tables, spin boxes and other widgets give an empty string, so a caption row naming such a
    // widget can only match an empty expectation.
    return QString();
}

class WizardTextsTest : public WizardTest {
protected:
    // Pages below index 4 are the real ones from CreateWizardPage, index 4 is ControlsPage, and
    // every later index is a StubPage. The host is attached before Load, so Load runs with it in
    // place.
    void MakeFullWizard()
    {
        wizard = std::make_unique<frmZQWizard>(nullptr, [](int index, const StepContext& context) -> WizardPage* {
            if (index == 4)
                return new ControlsPage(context, index);
            if (index > 4)
                return new StubPage(context, index);
            return CreateWizardPage(index, context);
        });
        wizard->SetHost(&host);
        wizard->Load();
    }
    // The wizard window is the only name resolved to the window itself, since ControlsPage never
    // creates a child of that name. Every other name goes through Find<QWidget>.
    QWidget* Control(const char* name)
    {
        if (QString::fromLatin1(name) == QStringLiteral("frmZQWizard"))
            return wizard.get();
        return Find<QWidget>(QString::fromLatin1(name));
    }
    // The English text as a frame or a label shows it: "&&" is one ampersand on a label.
    static QString EnglishShown(const Expected& e, QWidget* w)
    {
        // The tables store "&&" as written. For example, if fraDesc(0) were a QLabel, the expected
        // text would become "Carbide & Cutting Speed"; on a group box it stays "Carbide && Cutting
        // Speed". Single ampersands such as "<< &Back" and every tool tip are compared unchanged.
        QString text = QString::fromUtf8(e.english);
        if (e.kind == 'C' && qobject_cast<QLabel*>(w))
            text.replace(QStringLiteral("&&"), QStringLiteral("&"));
        return text;
    }
};

} // namespace

TEST_F(WizardTextsTest, CaptionsInEnglishAndAfterALanguageChange)
{
    MakeFullWizard();
    // ASSERT_NE ends the test at the first name that resolves to nothing; the streamed control
    // name identifies the failing row.
    for (const Expected& e : kCaptions) {
        QWidget* w = Control(e.control);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Shown(w, e.kind), EnglishShown(e, w)) << e.control;
    }
    // lbl(2) and Frame2 share id 1180, so both show the same text whatever language is active.
    EXPECT_EQ(Find<QLabel>(QStringLiteral("lbl(2)"))->text(), Find<QGroupBox>(QStringLiteral("Frame2"))->title());
    // lbl(5) is not in kCaptions. It shows the same words as frameWPK's caption, but the check
    // after the language change shows it is fixed rather than looked up.
    EXPECT_EQ(Find<QLabel>(QStringLiteral("lbl(5)"))->text(), QStringLiteral("WPK path type"));
    // The controller radio buttons carry fixed names, not language strings; optController(0) is
    // checked again after the switch.
    EXPECT_EQ(Find<QRadioButton>(QStringLiteral("optController(3)"))->text(), QStringLiteral("Heidenhain Hor."));

    // The fake answers each id as its prefix followed by the id, which the checks below build with
    // "ru-%1". The second argument is passed as given.
    FakeLanguageManager russian(QStringLiteral("ru-"), 1049);
    // The local manager is destroyed at the end of the test, so the pointer is set back to the
    // fixture's English manager on the last line.
    Job().LanguageManager = &russian;
    // Moves the selection off the first row, so the later currentRow check shows that the refilled
    // list selects row 0 again rather than keeping row 3.
    List("lstEIRL")->setCurrentRow(3);
    wizard->SetUIStrings();
    for (const Expected& e : kCaptions) {
        QWidget* w = Control(e.control);
        // Controls sharing an id, such as lbl(6) and framePathType with 1137, both expect
        // "ru-1137". EnglishShown is not applied because the fake's texts have no ampersands.
        EXPECT_EQ(Shown(w, e.kind), QStringLiteral("ru-%1").arg(e.id)) << e.control;
    }
    // The fixed texts stay; the type list is refilled and chooses Internal Right Hand again.
    EXPECT_EQ(Find<QLabel>(QStringLiteral("lbl(5)"))->text(), QStringLiteral("WPK path type"));
    EXPECT_EQ(Find<QRadioButton>(QStringLiteral("optController(0)"))->text(), QStringLiteral("Fanuc 11M"));
    // The thread-type list is refilled from the language manager, so its items are also looked up
    // by id.
    EXPECT_EQ(List("lstEIRL")->item(1)->text(), QStringLiteral("ru-1301"));
    EXPECT_EQ(List("lstEIRL")->currentRow(), 0);
    // The Next button shows id 1019, the same id as the cmdChangeTab(1) caption.
    EXPECT_EQ(wizard->NextButton()->text(), QStringLiteral("ru-1019"));
    Job().LanguageManager = &m_english;
}

TEST_F(WizardTextsTest, ToolTipsOnAndOff)
{
    MakeFullWizard();
    // Turned on while the English manager is active, so each listed control must show its English
    // text exactly.
    wizard->ActivateToolTips(true);
    for (const Expected& e : kToolTips)
        EXPECT_EQ(Control(e.control)->toolTip(), QString::fromUtf8(e.english)) << e.control;
    // lblDefn(0) gets a tool tip that neither table lists, while lblDefn(4) is expected to have
    // none.
    EXPECT_EQ(Find<QLabel>(QStringLiteral("lblDefn(0)"))->toolTip(), QStringLiteral("Define by threads per mm"));
    EXPECT_EQ(Find<QLabel>(QStringLiteral("lblDefn(4)"))->toolTip(), QString());
    // These logos exist only through the ControlsPage loop; an empty tool tip shows that
    // activation stops at index 5.
    for (const char* logo : {"logo_o(6)", "logo_o(7)", "logo_o(8)", "logo_q(6)"})
        EXPECT_EQ(Control(logo)->toolTip(), QString()) << logo;

    // Switching off must clear every tool tip in kToolTips.
    wizard->ActivateToolTips(false);
    for (const Expected& e : kToolTips)
        EXPECT_EQ(Control(e.control)->toolTip(), QString()) << e.control;
    // The tool tips that SetUIStrings gives stay.
    EXPECT_EQ(Control("txtDi")->toolTip(), QStringLiteral("Di value"));
    // These are the 'P' rows of kCaptions, which SetUIStrings sets; switching tool tips off leaves
    // them alone.
    EXPECT_EQ(Control("txtTaperValue")->toolTip(), QStringLiteral("Taper = 1 / Tan ( Half Cone Angle )"));
    EXPECT_EQ(Control("fraDesc(2)")->toolTip(), QStringLiteral("For more information about Mazatrol controller see help."));
    // optController(1) is in neither table, yet it carries the same text as fraDesc(2)'s tool-tip
    // row.
    EXPECT_EQ(Control("optController(1)")->toolTip(), QStringLiteral("For more information about Mazatrol controller see help."));
    // lstFamily's tool tip also survives switching off, so it is not among the texts
    // ActivateToolTips clears.
    EXPECT_EQ(Control("lstFamily")->toolTip(), QStringLiteral("Filter tool list by holder family"));
    // txtLength has a 'P' row in kCaptions and a row in kToolTips. Switching off clears it, so the
    // tool-tip switch wins over the SetUIStrings text for this name.
    EXPECT_EQ(Control("txtLength")->toolTip(), QString());

    // Russian: each tool tip is its own text.
    FakeLanguageManager russian(QStringLiteral("ru-"), 1049);
    Job().LanguageManager = &russian;
    // Turning tool tips on again with the fake manager looks each text up anew, rather than
    // reusing the English strings set earlier.
    wizard->ActivateToolTips(true);
    for (const Expected& e : kToolTips)
        EXPECT_EQ(Control(e.control)->toolTip(), QStringLiteral("ru-%1").arg(e.id)) << e.control;
    Job().LanguageManager = &m_english;
}
