/*
 * Holds the wizard's text tables as function-local statics. Two lists pair a control's object name
 * with a language text id and the property the text goes to. One function picks the pitch label's
 * tool tip id from the unit box's text, and one list pairs names with literal texts that never go
 * through the language lookup. Each table is built once, on its first call, and the returned
 * reference stays valid for the rest of the program, so callers may keep it. Names are whole
 * strings, including any index in parentheses, and nothing here checks that a named control
 * exists.
 */
#include "ui/wizard/logic/WizardTexts.h"

namespace zq {

// Entries keep the order in which they are to be applied. Ids repeat across controls: 1180 serves
// both "lbl(2)" and "Frame2", and 1137 serves both "lbl(6)" and "framePathType". A name may also
// repeat with another target: "fraDesc(2)" gets a caption from 1060 and a tool tip from 1099.
const QList<ControlText>& UIStringAssignments()
{
    // Not every target in this list is a caption: "txtEntranceUN" takes its box text, and "txtDi",
    // "txtLength", "txtTaperValue" and "fraDesc(2)" take tool tips. "txtLength" also has a tool
    // tip in ToolTipAssignments, with id 1206, so its final tool tip is whichever list is applied
    // later.
    static const QList<ControlText> table{
        {QStringLiteral("optWithChamfer"), 1005, TextTarget::Caption},
        {QStringLiteral("optWithoutChamfer"), 1006, TextTarget::Caption},
        {QStringLiteral("Label6"), 1008, TextTarget::Caption},
        {QStringLiteral("lblAbsComments"), 1030, TextTarget::Caption},
        {QStringLiteral("txtEntranceUN"), 1031, TextTarget::Text},
        {QStringLiteral("cmdChangeTab(0)"), 1032, TextTarget::Caption},
        {QStringLiteral("cmdChangeTab(1)"), 1019, TextTarget::Caption},
        {QStringLiteral("optFullPass"), 1033, TextTarget::Caption},
        {QStringLiteral("optTwoPasses"), 1034, TextTarget::Caption},
        {QStringLiteral("optAllPockets"), 1035, TextTarget::Caption},
        {QStringLiteral("optFromList"), 1089, TextTarget::Caption},
        {QStringLiteral("optPathInterrupted"), 1038, TextTarget::Caption},
        {QStringLiteral("fraDesc(0)"), 1039, TextTarget::Caption},
        {QStringLiteral("lblDesc(1)"), 1040, TextTarget::Caption},
        {QStringLiteral("frame3"), 1046, TextTarget::Caption},
        {QStringLiteral("lblDefn(3)"), 1048, TextTarget::Caption},
        {QStringLiteral("lblDefn(2)"), 1049, TextTarget::Caption},
        {QStringLiteral("fraDesc(2)"), 1060, TextTarget::Caption},
        {QStringLiteral("frameCoordtype"), 1063, TextTarget::Caption},
        {QStringLiteral("lblDesc(0)"), 1066, TextTarget::Caption},
        {QStringLiteral("lblD2"), 1070, TextTarget::Caption},
        {QStringLiteral("Label5(1)"), 1073, TextTarget::Caption},
        {QStringLiteral("Label5(2)"), 1075, TextTarget::Caption},
        {QStringLiteral("txtDi"), 1082, TextTarget::ToolTip},
        {QStringLiteral("lbl(7)"), 1087, TextTarget::Caption},
        {QStringLiteral("lbl(8)"), 1258, TextTarget::Caption},
        {QStringLiteral("lbl(6)"), 1137, TextTarget::Caption},
        {QStringLiteral("Label8"), 1088, TextTarget::Caption},
        {QStringLiteral("optMethod(0)"), 1055, TextTarget::Caption},
        {QStringLiteral("optMethod(1)"), 1061, TextTarget::Caption},
        {QStringLiteral("fraDesc(1)"), 1093, TextTarget::Caption},
        {QStringLiteral("lblFilter"), 1094, TextTarget::Caption},
        {QStringLiteral("Label5(0)"), 1097, TextTarget::Caption},
        {QStringLiteral("lblFlutes"), 1098, TextTarget::Caption},
        {QStringLiteral("fraDesc(2)"), 1099, TextTarget::ToolTip},
        {QStringLiteral("Label5(3)"), 1101, TextTarget::Caption},
        {QStringLiteral("frameWPK"), 1106, TextTarget::Caption},
        {QStringLiteral("chkIncremental"), 1109, TextTarget::Caption},
        {QStringLiteral("lblInsertDetails"), 1111, TextTarget::Caption},
        {QStringLiteral("lblInsertName"), 1112, TextTarget::Caption},
        {QStringLiteral("Frame7"), 1113, TextTarget::Caption},
        {QStringLiteral("lblLe"), 1122, TextTarget::Caption},
        {QStringLiteral("txtLength"), 1125, TextTarget::ToolTip},
        {QStringLiteral("Frame1"), 1129, TextTarget::Caption},
        {QStringLiteral("Frame5"), 1136, TextTarget::Caption},
        {QStringLiteral("framePathType"), 1137, TextTarget::Caption},
        {QStringLiteral("lblPickHolder"), 1138, TextTarget::Caption},
        {QStringLiteral("lblDefn(0)"), 1139, TextTarget::Caption},
        {QStringLiteral("Label7"), 1148, TextTarget::Caption},
        {QStringLiteral("Label2"), 1155, TextTarget::Caption},
        {QStringLiteral("lblRPM"), 1158, TextTarget::Caption},
        {QStringLiteral("txtTaperValue"), 1166, TextTarget::ToolTip},
        {QStringLiteral("lbl(4)"), 1174, TextTarget::Caption},
        {QStringLiteral("lbl(2)"), 1180, TextTarget::Caption},
        {QStringLiteral("lbl(1)"), 1181, TextTarget::Caption},
        {QStringLiteral("lbl(0)"), 1182, TextTarget::Caption},
        {QStringLiteral("frmZQWizard"), 1197, TextTarget::Caption},
        {QStringLiteral("Label1"), 1200, TextTarget::Caption},
        {QStringLiteral("lblCutterName"), 1201, TextTarget::Caption},
        {QStringLiteral("lblCutterDetails"), 1202, TextTarget::Caption},
        {QStringLiteral("lbl(3)"), 1203, TextTarget::Caption},
        {QStringLiteral("fraDesc(3)"), 1229, TextTarget::Caption},
        {QStringLiteral("Frame2"), 1180, TextTarget::Caption},
        {QStringLiteral("optPathCont"), 1059, TextTarget::Caption},
    };
    return table;
}

// Every entry's target is ToolTip. Several controls share one id: the twelve "logo_q" and "logo_o"
// entries all take 1214, "txtUM(1)", "txtUM(2)", "txtUM(4)" and "txtUM(5)" take 1209, "UpDown1(1)"
// shares 1092 with "txtFeed", and "UpDown1(3)" shares 1065 with "txtRetraction".
const QList<ControlText>& ToolTipAssignments()
{
    // There is no "txtUM(3)" entry, so that box gets no tool tip from this list.
    static const QList<ControlText> table{
        {QStringLiteral("cmdChangeTab(0)"), 1104, TextTarget::ToolTip},
        {QStringLiteral("cmdChangeTab(1)"), 1105, TextTarget::ToolTip},
        {QStringLiteral("sstWizard"), 1183, TextTarget::ToolTip},
        {QStringLiteral("frame3"), 1043, TextTarget::ToolTip},
        {QStringLiteral("lstStandard"), 1053, TextTarget::ToolTip},
        {QStringLiteral("lstEIRL"), 1054, TextTarget::ToolTip},
        {QStringLiteral("grdTools"), 1037, TextTarget::ToolTip},
        {QStringLiteral("gridMaterials"), 1044, TextTarget::ToolTip},
        {QStringLiteral("txtUM(0)"), 1208, TextTarget::ToolTip},
        {QStringLiteral("txtLength"), 1206, TextTarget::ToolTip},
        {QStringLiteral("cboPitch"), 1052, TextTarget::ToolTip},
        {QStringLiteral("txtUM(1)"), 1209, TextTarget::ToolTip},
        {QStringLiteral("txtUM(2)"), 1209, TextTarget::ToolTip},
        {QStringLiteral("txtUM(4)"), 1209, TextTarget::ToolTip},
        {QStringLiteral("txtUM(5)"), 1209, TextTarget::ToolTip},
        {QStringLiteral("cboNTS"), 1047, TextTarget::ToolTip},
        {QStringLiteral("txtD0"), 1207, TextTarget::ToolTip},
        {QStringLiteral("txtSpeed"), 1068, TextTarget::ToolTip},
        {QStringLiteral("txtCarbide"), 1168, TextTarget::ToolTip},
        {QStringLiteral("grdSpeeds"), 1154, TextTarget::ToolTip},
        {QStringLiteral("UpDown1(0)"), 1069, TextTarget::ToolTip},
        {QStringLiteral("txtFeed"), 1092, TextTarget::ToolTip},
        {QStringLiteral("UpDown1(1)"), 1092, TextTarget::ToolTip},
        {QStringLiteral("txtRetraction"), 1065, TextTarget::ToolTip},
        {QStringLiteral("UpDown1(3)"), 1065, TextTarget::ToolTip},
        {QStringLiteral("logo_q(0)"), 1214, TextTarget::ToolTip},
        {QStringLiteral("logo_q(1)"), 1214, TextTarget::ToolTip},
        {QStringLiteral("logo_q(2)"), 1214, TextTarget::ToolTip},
        {QStringLiteral("logo_q(3)"), 1214, TextTarget::ToolTip},
        {QStringLiteral("logo_q(4)"), 1214, TextTarget::ToolTip},
        {QStringLiteral("logo_q(5)"), 1214, TextTarget::ToolTip},
        {QStringLiteral("logo_o(0)"), 1214, TextTarget::ToolTip},
        {QStringLiteral("logo_o(1)"), 1214, TextTarget::ToolTip},
        {QStringLiteral("logo_o(2)"), 1214, TextTarget::ToolTip},
        {QStringLiteral("logo_o(3)"), 1214, TextTarget::ToolTip},
        {QStringLiteral("logo_o(4)"), 1214, TextTarget::ToolTip},
        {QStringLiteral("logo_o(5)"), 1214, TextTarget::ToolTip},
        {QStringLiteral("imgType"), 1191, TextTarget::ToolTip},
        {QStringLiteral("imgMeasure"), 1080, TextTarget::ToolTip},
        {QStringLiteral("imgStandard"), 1179, TextTarget::ToolTip},
        {QStringLiteral("imgMethod"), 1128, TextTarget::ToolTip},
        {QStringLiteral("imgHTool"), 1078, TextTarget::ToolTip},
        {QStringLiteral("imgITool"), 1079, TextTarget::ToolTip},
    };
    return table;
}

// The comparison is exact and case-sensitive: "tpi" gives 1076, while "TPI", " tpi", an empty box
// or any other unit text all give 1077.
int PitchLabelToolTipId(const QString& pitchUnitBoxText)
{
    return pitchUnitBoxText == QStringLiteral("tpi") ? 1076 : 1077;
}

// Unlike the two id tables, these texts are written literally and do not change with the language.
// "optController(1)" appears twice, once for its caption and once for its tool tip, so a lookup by
// control name must also match the target.
const QList<FixedText>& FixedTexts()
{
    // The "lbl(5)" caption is the chamfer page's heading, named there in its AddPageFrame call.
    // The "Label9" text is the same one that page writes into its own "Label9" at construction, so
    // either source leaves the label reading the same.
    static const QList<FixedText> table{
        {QStringLiteral("lbl(5)"), QStringLiteral("WPK path type"), TextTarget::Caption},
        {QStringLiteral("optController(0)"), QStringLiteral("Fanuc 11M"), TextTarget::Caption},
        {QStringLiteral("optController(1)"), QStringLiteral("Mazatrol"), TextTarget::Caption},
        {QStringLiteral("optController(2)"), QStringLiteral("Siemens 810M"), TextTarget::Caption},
        {QStringLiteral("optController(3)"), QStringLiteral("Heidenhain Hor."), TextTarget::Caption},
        {QStringLiteral("optController(4)"), QStringLiteral("Heidenhain Vert."), TextTarget::Caption},
        {QStringLiteral("optController(5)"), QStringLiteral("Mitsubishi"), TextTarget::Caption},
        {QStringLiteral("optController(6)"), QStringLiteral("Sinumeric 840D"), TextTarget::Caption},
        {QStringLiteral("lblDefn(1)"), QStringLiteral("Length"), TextTarget::Caption},
        {QStringLiteral("lblDefn(4)"), QStringLiteral("Do"), TextTarget::Caption},
        {QStringLiteral("lblDefn(5)"), QStringLiteral("Di"), TextTarget::Caption},
        {QStringLiteral("lblDefn(6)"), QStringLiteral("Taper"), TextTarget::Caption},
        {QStringLiteral("Label4"), QStringLiteral("RPM"), TextTarget::Caption},
        {QStringLiteral("Label9"), QStringLiteral("GAP from D2-cutter Dia. to Di-Bore Dia. avoids contact during Chamfer machining. GAP also enables use of chamfer cutting line on tool ,at different aereas."), TextTarget::Caption},
        {QStringLiteral("optController(1)"), QStringLiteral("For more information about Mazatrol controller see help."), TextTarget::ToolTip},
        {QStringLiteral("lstFamily"), QStringLiteral("Filter tool list by holder family"), TextTarget::ToolTip},
    };
    return table;
}

} // namespace zq
