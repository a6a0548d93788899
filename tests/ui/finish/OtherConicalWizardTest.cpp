// "OTHER CONICAL" through the real program: special tooling switched on, the wizard walked with
// the typed pitch, Do, Di, length and taper, a tool typed on the tooling page, Finish. The program
// is checked where it shows what the generator was given: the approach and the entry arc of the
// first pass, derived by hand for the typed diameters and tool.
#include "WizardDriving.h"
#include "tests/ui/main/StartUpTestSupport.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Settings.h"
#include "model/clsThread.h"
#include "ui/main/MDIForm1.h"
#include "ui/main/frmCNCProgram.h"
#include "ui/wizard/frmZQWizard.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

void Type(QWidget* root, const char* box, const QString& text)
{
    QLineEdit* edit = Find<QLineEdit>(root, QString::fromLatin1(box));
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    edit->insert(text);
}

struct Walk {
    const char* name;
    int threadRow;  // 0 internal right hand, 2 external right hand
    bool inch;
    bool twoPasses;
    // Typed in the job's units: Do 30 mm / 1.2 in, Di 28 mm / 1.12 in, pitch 1.5 mm / 0.0625 in,
    // length 10 mm / 0.3937 in, taper 16, tool D2 12 mm / 0.5 in with Le 10 mm / 0.3937 in.
    // The first pass's approach and entry arc, by hand (70 % first pass):
    //   internal: major radius Rmaj of the pass, minor radius Rmin; start clearance s fitted down
    //   to 1 mm (1/25.4 in); t = (Rmaj + Rt - sqrt(b)) / 2 with u = Rmin - s and
    //   b = (Rmaj - 2u) 2Rt + Rt^2 - Rmaj^2 + 2u^2; approach (Rmaj - t, t), arc to (Rmaj, 0).
    //   external: bottom radii r = Rmin + d P / T and M = Rmaj + d P / T; start point S =
    //   (M + 1 mm) sin 45; entry radius rho; the arc ends on (r, 0) at -d P with I = -(rho - (r - S)).
    const char* approach;
    const char* entry;
};

const Walk kWalks[] = {
    // Rmaj 15, Rmin 14, Rt 6: t = 8.438447.
    {"internal metric one pass", 0, false, false, "G42 D60 X6.5616 Y8.4384", "G02 X15.0000 Y0Z0I0J-8.4384 F"},
    // Pass 1: Rmaj 14.7 (28 + 2 x 0.7 = 29.4 mm): t = 7.988327.
    {"internal metric two passes", 0, false, true, "G42 D60 X6.7117 Y7.9883", "G02 X14.7000 Y0Z0I0J-7.9883 F"},
    // Rmaj 0.6, Rmin 0.56, Rt 0.25 in: t = 0.347571.
    {"internal inch one pass", 0, true, false, "G42 D60 X0.2524 Y0.3476", "G02 X0.6000 Y0Z0I0J-0.3476 F"},
    // Pass 1: Rmaj 0.588 in (29.8704 mm): t = 0.329227.
    {"internal inch two passes", 0, true, true, "G42 D60 X0.2588 Y0.3292", "G02 X0.5880 Y0Z0I0J-0.3292 F"},
    // One cycle, d = 1: r 14.09375, M 15.09375, S 11.380001, rho 25.217651.
    {"external metric one pass", 2, false, false, "G42 D60 X11.3800 Y-11.3800",
     "G03 X14.0938 Y0Z-1.5000I-22.5039 J11.3800 F"},
    // Pass 1: Di 28.6 mm, r 14.39375, rho 22.992461.
    {"external metric two passes", 2, false, true, "G42 D60 X11.3800 Y-11.3800",
     "G03 X14.3938 Y0Z-1.5000I-19.9787 J11.3800 F"},
    // One cycle, d = 1: r 0.56390625, M 0.60390625, S 0.454865, rho 1.003254.
    {"external inch one pass", 2, true, false, "G42 D60 X0.4549 Y-0.4549",
     "G03 X0.5639 Y0Z-0.0625I-0.8942 J0.4549 F"},
    // Pass 1: Di 29.0576 mm, r 0.57590625, rho 0.915197.
    {"external inch two passes", 2, true, true, "G42 D60 X0.4549 Y-0.4549",
     "G03 X0.5759 Y0Z-0.0625I-0.7942 J0.4549 F"},
};

class OtherConicalWizard : public ::testing::TestWithParam<Walk> {};

TEST_P(OtherConicalWizard, FinishWritesTheProgramOfTheTypedDiameters)
{
    const Walk& w = GetParam();
    StartUpFixture f;
    const QString units = w.inch ? QStringLiteral("Inch") : QStringLiteral("Metric");
    f.Set(kSectionOptions, QStringLiteral("UM"), units);
    f.Set(kSectionOptions, QStringLiteral("UMTooling"), units);
    f.Set(kSectionOptions, QStringLiteral("WhatsNew"), QStringLiteral("False"));
    SaveSetting(kSpecialToolingKey, kSectionOptions, kSpecialToolingValue, QStringLiteral("1"));
    std::unique_ptr<ProgramSession> session = f.Start();
    ASSERT_EQ(session->outcome, StartUpOutcome::Running);
    MDIForm1& main = *session->mainWindow;
    auto* wizard = Find<frmZQWizard>(&main, QStringLiteral("frmZQWizard"));
    auto* program = Find<frmCNCProgram>(&main, QStringLiteral("frmCNCProgram"));
    ASSERT_TRUE(wizard && program);
    QPushButton* next = Find<QPushButton>(wizard, QStringLiteral("cmdChangeTab(1)"));
    ASSERT_NE(next, nullptr);
    const auto stuck = [&] { return f.messages.messages.value(0).text.toStdString(); };

    Find<QListWidget>(wizard, QStringLiteral("lstEIRL"))->setCurrentRow(w.threadRow);
    next->click();
    ASSERT_EQ(wizard->Tab(), 1);
    QListWidget* standards = Find<QListWidget>(wizard, QStringLiteral("lstStandard"));
    const QList<QListWidgetItem*> other = standards->findItems(QStringLiteral("OTHER CONICAL"), Qt::MatchExactly);
    ASSERT_FALSE(other.isEmpty()) << "special tooling is not on";
    standards->setCurrentItem(other.first());
    next->click();
    ASSERT_EQ(wizard->Tab(), 2);
    ASSERT_EQ(ThreadData().Standard(), QStringLiteral("OTHER CONICAL"));

    Type(wizard, "txtPitch", w.inch ? QStringLiteral("0.0625") : QStringLiteral("1.5"));
    Type(wizard, "txtD0", w.inch ? QStringLiteral("1.2") : QStringLiteral("30"));
    Type(wizard, "txtDi", w.inch ? QStringLiteral("1.12") : QStringLiteral("28"));
    Type(wizard, "txtLength", w.inch ? QStringLiteral("0.3937") : QStringLiteral("10"));
    Type(wizard, "txtTaperValue", QStringLiteral("16"));
    QTableWidget* materials = Find<QTableWidget>(wizard, QStringLiteral("gridMaterials"));
    materials->setCurrentCell(0, 1);
    emit materials->cellClicked(0, 1);
    next->click();
    ASSERT_EQ(wizard->Tab(), 3) << stuck();

    Find<QAbstractButton>(wizard, QStringLiteral("optMethod(1)"))->click();  // conventional
    next->click();
    ASSERT_EQ(wizard->Tab(), 4) << stuck();

    // The typed tool of special tooling.
    Type(wizard, "txtD2", w.inch ? QStringLiteral("0.5") : QStringLiteral("12"));
    Type(wizard, "txtLe", w.inch ? QStringLiteral("0.3937") : QStringLiteral("10"));
    Type(wizard, "txtFlutes", QStringLiteral("3"));
    next->click();
    ASSERT_EQ(wizard->Tab(), 5) << stuck();

    Find<QAbstractButton>(wizard, QString::fromLatin1(w.twoPasses ? "optTwoPasses" : "optFullPass"))->click();
    for (int i = 0; i < 4 && wizard->Tab() != 8; ++i)
        next->click();
    ASSERT_EQ(wizard->Tab(), 8) << stuck();
    Find<QAbstractButton>(wizard, QStringLiteral("optController(0)"))->click();
    // Absolute coordinates, so that the program shows the generator's own positions.
    QCheckBox* incremental = Find<QCheckBox>(wizard, QStringLiteral("chkIncremental"));
    ASSERT_NE(incremental, nullptr);
    if (incremental->isChecked())
        incremental->click();
    ASSERT_FALSE(incremental->isChecked());
    ASSERT_EQ(next->text(), GetText(1014));
    f.messages.messages.clear();

    next->click();  // Finish

    ASSERT_TRUE(Job().ProgramGenerated) << stuck();
    const QString text = program->ProgramText();
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 12) << text.toStdString();
    EXPECT_EQ(lines[7], QString::fromLatin1(w.approach)) << text.toStdString();
    EXPECT_TRUE(lines[8].startsWith(QString::fromLatin1(w.entry))) << lines[8].toStdString();
    EXPECT_EQ(text.count(QStringLiteral("M30")), 1);
    // The typed values are as they were typed once Finish is done.
    const double mm = w.inch ? 25.4 : 1.0;
    EXPECT_NEAR(ThreadData().MajorDia(), (w.inch ? 1.2 : 30.0) * mm, 1e-9);
    EXPECT_NEAR(ThreadData().MinorDia(), (w.inch ? 1.12 : 28.0) * mm, 1e-9);
    EXPECT_EQ(Job().TaperValue, 16);
    // No message but the closing one.
    ASSERT_EQ(f.messages.messages.size(), 1) << stuck();
    EXPECT_TRUE(f.messages.messages.last().text.startsWith(GetText(1171)));
}

INSTANTIATE_TEST_SUITE_P(Walks, OtherConicalWizard, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<Walk>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ')
                                     c = '_';
                             return name;
                         });

} // namespace
