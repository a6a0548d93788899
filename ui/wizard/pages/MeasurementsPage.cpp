/*
 * The page for wizard step 2 collects pitch, major diameter or nominal size, length, minor
 * diameter, taper and material. Each accepted value goes straight into the shared thread record
 * from Context(), or into the job's taper value, and the wizard is then asked to re-evaluate Next.
 * Enter rebuilds the page from step 1's standard offer and the thread record: it shows the offer,
 * picks a layout by measure family, and writes each box through WriteBox so that box's handler
 * runs. Qt signals drive the *_Click and *_Change handlers, each wrapped in Guarded. Leave refuses
 * to move on while the taper or pipe size is unusable, and Tell and Hear exchange state with the
 * wizard.
 */
#include "ui/wizard/pages/MeasurementsPage.h"

#include "core/CatalogueLookups.h"
#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Notifier.h"
#include "core/NumberText.h"
#include "core/ProgramConstants.h"
#include "core/ProgramMessages.h"
#include "core/SummarySink.h"
#include "core/VbNumbers.h"
#include "core/Version.h"
#include "generate/finish/TypedConical.h"
#include "model/MillableThread.h"
#include "model/clsThread.h"
#include "resources/Pictures.h"
#include "ui/common/NumericTextBox.h"
#include "ui/wizard/logic/MaterialsList.h"
#include "ui/wizard/logic/ThreadChoices.h"
#include "ui/wizard/logic/WizardTexts.h"
#include "ui/wizard/pages/MaterialsGrid.h"
#include "ui/wizard/pages/PageFrame.h"
#include "ui/wizard/pages/TextRoom.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zq {

namespace {

// The pitch list entry that swaps the list for the typed pitch box; cboPitch_Click compares the
// chosen text against it exactly.
const QString kOtherPitch = QStringLiteral("OTHER");

// Runs `body` unless the same handler is already running further up the stack: a box written
// by its own handler (the normalisation, a reset) does not run that handler again; the outer
// run goes on with the text as it now stands.
template <typename Body>
void Guarded(bool& running, Body body)
{
    if (running)
        return;
    running = true;
    try {
        body();
    } catch (const std::exception&) {
        // A handler's failure leaves the record as it was; nothing reaches the event loop.
    }
    // This line is reached after a normal return or a caught std::exception, so the handler can
    // run again on the next signal.
    running = false;
}

// Only unit boxes are created locked; they alone are read-only, reached by click rather than Tab,
// and passed to pages::KeepTextWhole.
QLineEdit* NewBox(QWidget* parent, const QString& name, bool locked = false)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(locked);
    if (locked)
        box->setFocusPolicy(Qt::ClickFocus);  // a unit to read, not a Tab stop
    if (locked)
        pages::KeepTextWhole(box, 44);
    return box;
}

} // namespace

// Builds step 2, passing 2 to WizardPage, and adds three parts: the measurement frame with its
// grid rows, the materials grid, and the picture. It then wires the signals and starts in the
// Parallel layout.
MeasurementsPage::MeasurementsPage(const StepContext& context) : WizardPage(context, 2)
{
    AddPageFrame(this, QStringLiteral("lbl(2)"));

    m_frame2 = new QGroupBox(this);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    m_rows = new QGridLayout(m_frame2);
    for (int i = 0; i < 7; ++i) {
        m_lblDefn[i] = new QLabel(m_frame2);
        m_lblDefn[i]->setObjectName(QStringLiteral("lblDefn(%1)").arg(i));
    }
    // lblDefn(2) and lblDefn(3) are the prompts of steps 0 and 1; these are the page's own.
    m_cboPitch = new QComboBox(m_frame2);
    m_cboPitch->setObjectName(QStringLiteral("cboPitch"));
    m_txtPitch = NewBox(m_frame2, QStringLiteral("txtPitch"));
    m_txtD0 = NewBox(m_frame2, QStringLiteral("txtD0"));
    m_cboNTS = new QComboBox(m_frame2);
    m_cboNTS->setObjectName(QStringLiteral("cboNTS"));
    m_txtLength = NewBox(m_frame2, QStringLiteral("txtLength"));
    m_txtDi = NewBox(m_frame2, QStringLiteral("txtDi"));
    m_txtTaperValue = NewBox(m_frame2, QStringLiteral("txtTaperValue"));
    for (int i = 0; i < 4; ++i)
        m_txtUM[i] = NewBox(m_frame2, QStringLiteral("txtUM(%1)").arg(i), true);

    // The pitch list and the typed pitch share cell (0,1), and the Do box and the nominal size
    // list share (1,1). SetPitchListVisible and ApplyLayout keep one widget of each pair shown.
    m_rows->addWidget(m_lblDefn[0], 0, 0);
    m_rows->addWidget(m_cboPitch, 0, 1);
    m_rows->addWidget(m_txtPitch, 0, 1);
    m_rows->addWidget(m_txtUM[0], 0, 2);
    m_rows->addWidget(m_lblDefn[4], 1, 0);
    m_rows->addWidget(m_txtD0, 1, 1);
    m_rows->addWidget(m_cboNTS, 1, 1);
    m_rows->addWidget(m_txtUM[1], 1, 2);
    // Column 1 of rows 2 and 3 is left free here; ApplyLayout puts the Length and Di boxes there.
    m_rows->addWidget(m_lblDefn[1], 2, 0);
    m_rows->addWidget(m_txtUM[2], 2, 2);
    m_rows->addWidget(m_lblDefn[5], 3, 0);
    m_rows->addWidget(m_txtUM[3], 3, 2);
    m_rows->addWidget(m_lblDefn[6], 4, 0);
    m_rows->addWidget(m_txtTaperValue, 4, 1);
    m_lblDefn[2]->hide();
    m_lblDefn[3]->hide();
    // These are captions until ApplyLayout runs. It rewrites lblDefn(1) and lblDefn(4), and
    // rewrites lblDefn(5) only when the layout gives a text id.
    m_lblDefn[1]->setText(QStringLiteral("Length"));
    m_lblDefn[4]->setText(QStringLiteral("Do"));
    m_lblDefn[5]->setText(QStringLiteral("Di"));
    m_lblDefn[6]->setText(QStringLiteral("Taper"));

    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* materials = new QVBoxLayout(frame1);
    // The grid asks m_rules for the material list each time it fills, and writes a chosen material
    // straight into the thread record.
    m_grid = new MaterialsGrid([this] { return m_rules.Materials(); },
                               [this](const QString& name) { Context().Thread().SetMaterial(name); }, frame1);
    materials->addWidget(m_grid);

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("imgMeasure"));
    m_picture->setScaledContents(true);
    m_picture->setFixedSize(140, 110);

    auto* top = new QHBoxLayout;
    top->addWidget(m_frame2, 1);
    top->addWidget(m_picture);
    // The page's layout is cast to QVBoxLayout, so it must be one by this point. The frame and
    // picture row goes above the materials frame, which takes the spare height.
    auto* box = static_cast<QVBoxLayout*>(layout());
    box->addLayout(top);
    box->addWidget(frame1, 1);

    // setCurrentIndex(-1) in SelectNominalSize emits index -1, which must not run a click handler.
    connect(m_cboPitch, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            cboPitch_Click();
    });
    connect(m_cboNTS, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            cboNTS_Click();
    });
    // A size the user chooses that no tool can mill is told at once, not only at Finish; so is
    // the size a pitch the user chooses selects in its place in the list.
    connect(m_cboNTS, &QComboBox::activated, this, [this](int index) { TellSizeTooSmall(index); });
    connect(m_cboPitch, &QComboBox::activated, this, [this] { TellSizeTooSmall(m_cboNTS->currentIndex()); });
    // textChanged fires both on typing and on setText from code, so normalisation and WriteBox
    // also reach these handlers; the Guarded flags stop the nested run.
    connect(m_txtPitch, &QLineEdit::textChanged, this, [this] { txtPitch_Change(); });
    connect(m_txtD0, &QLineEdit::textChanged, this, [this] { txtD0_Change(); });
    connect(m_txtDi, &QLineEdit::textChanged, this, [this] { txtDi_Change(); });
    connect(m_txtLength, &QLineEdit::textChanged, this, [this] { txtLength_Change(); });
    connect(m_txtTaperValue, &QLineEdit::textChanged, this, [this] { txtTaperValue_Change(); });
    // Only the Do and Length boxes are filtered, to get select-all on focus in eventFilter.
    m_txtD0->installEventFilter(this);
    m_txtLength->installEventFilter(this);

    ApplyLayout(MeasureFamily::Parallel);
}

void MeasurementsPage::TellSizeTooSmall(int sizeIndex) const
{
    const clsThread& thread = Context().Thread();
    // Only taper threads are checked. The check uses the list text at sizeIndex, not thread.NTS(),
    // so a size just picked is judged whether or not the record has stored it yet.
    if (sizeIndex >= 0 && thread.Taper()
        && ExternalTaperPipeTooSmall(thread.EI(), thread.Standard(), m_cboNTS->itemText(sizeIndex)))
        Context().Notify(Message(Msg::TaperPipeTooSmallExternal), MessageIcon::Exclamation, GetProductName());
}

void MeasurementsPage::SetUnitBox(int index, const QString& text, const QString& unitCode)
{
    if (index < 0 || index >= 4)
        return;
    m_txtUM[index]->setText(text);
    // The code is kept as a dynamic property so PitchUnitCode can return it even while the box
    // shows a translated word.
    m_txtUM[index]->setProperty("unitCode", unitCode);
}

// Any UnitsBox value without an entry box gives nullptr, which Hear skips.
QLineEdit* MeasurementsPage::LengthBox(UnitsBox box) const
{
    switch (box) {
    case UnitsBox::MajorDia: return m_txtD0;
    case UnitsBox::Length: return m_txtLength;
    case UnitsBox::MinorDia: return m_txtDi;
    default: return nullptr;
    }
}

// measurementsComplete is the Next rule evaluated at this moment. unitsBoxTexts is indexed by the
// UnitsBox value, the same mapping LengthBox uses.
void MeasurementsPage::Tell(StepFacts& facts) const
{
    facts.pitchListText = m_cboPitch->currentText();
    facts.pitchListShown = !m_cboPitch->isHidden();
    facts.pitchBoxText = m_txtPitch->text();
    facts.minorDiaText = m_txtDi->text();
    facts.measurementsComplete = NextRuleAllows();
    facts.standardOfferShown = m_offerShown;
    facts.materialRow = m_grid->ChosenRow();
    facts.unitsBoxTexts[static_cast<int>(UnitsBox::MajorDia)] = m_txtD0->text();
    facts.unitsBoxTexts[static_cast<int>(UnitsBox::Length)] = m_txtLength->text();
    facts.unitsBoxTexts[static_cast<int>(UnitsBox::MinorDia)] = m_txtDi->text();
}

// Applies wizard news to the page. A rewritten entry box is set with its signals blocked, so its
// change handler does not write the thread record again.
void MeasurementsPage::Hear(const StepNews& news)
{
    using Kind = StepNews::Kind;
    switch (news.kind) {
    case Kind::UnitBox:
        SetUnitBox(news.number, news.text, news.code);
        break;
    case Kind::MaterialsRefill:
        FillList();
        break;
    case Kind::MaterialRowChosen:
        m_grid->ChooseRow(news.number);
        break;
    case Kind::UnitsBoxRewritten:
        if (QLineEdit* box = LengthBox(static_cast<UnitsBox>(news.number))) {
            const QSignalBlocker blocker(box);
            box->setText(news.text);
        }
        break;
    default:
        break;
    }
}

bool MeasurementsPage::MetricUnits() const
{
    return Context().Job().MeasurementUnits == kMetric;
}

// Zero in the '##0.###' pattern; boxes are reset to this text and unreadable numbers show as it.
QString MeasurementsPage::ZeroText() const
{
    return FormatNumber(0.0, u"##0.###");
}

// Prefers the unitCode property. A box never given one by SetUnitBox or Enter falls back to its
// displayed text.
QString MeasurementsPage::PitchUnitCode() const
{
    const QVariant code = m_txtUM[0]->property("unitCode");
    return code.isValid() ? code.toString() : m_txtUM[0]->text();
}

// Empty when nothing is chosen, so an unchosen list never matches a pitch or kOtherPitch.
QString MeasurementsPage::ChosenPitchText() const
{
    return m_cboPitch->currentIndex() >= 0 ? m_cboPitch->currentText() : QString();
}

// Calls a box's change handler directly. WriteBox needs this when the text is unchanged, since
// setText then emits no textChanged.
void MeasurementsPage::RunHandler(QLineEdit* box)
{
    if (box == m_txtPitch)
        txtPitch_Change();
    else if (box == m_txtD0)
        txtD0_Change();
    else if (box == m_txtDi)
        txtDi_Change();
    else if (box == m_txtLength)
        txtLength_Change();
    else if (box == m_txtTaperValue)
        txtTaperValue_Change();
}

void MeasurementsPage::WriteBox(QLineEdit* box, const QString& text)
{
    if (!box)
        return;
    if (box->text() != text)
        box->setText(text);  // the change signal runs the handler
    else
        RunHandler(box);
}

void MeasurementsPage::SelectPitch(const QString& pitchText)
{
    const int index = m_cboPitch->findText(pitchText, Qt::MatchExactly);
    if (index < 0)
        return;
    // Setting the index that is already current emits nothing, so the click handler is called by
    // hand to give the same effect.
    if (m_cboPitch->currentIndex() != index)
        m_cboPitch->setCurrentIndex(index);
    else
        cboPitch_Click();
}

void MeasurementsPage::SelectNominalSize(int index)
{
    if (index < -1 || index >= m_cboNTS->count())
        return;
    if (index == -1) {
        // No size chosen for the thread: the list shows none either.
        if (m_cboNTS->currentIndex() != -1)
            m_cboNTS->setCurrentIndex(-1);
        return;
    }
    // As in SelectPitch, re-choosing the current size runs cboNTS_Click by hand.
    if (m_cboNTS->currentIndex() != index)
        m_cboNTS->setCurrentIndex(index);
    else
        cboNTS_Click();
}

void MeasurementsPage::ShowPitchAndMajorDiameter()
{
    SetPitchListVisible(true);
    m_txtD0->show();
    m_cboNTS->hide();
}

void MeasurementsPage::ShowPitchList(const StandardOffer& offer)
{
    {
        // Blocked so the clear and refill do not run cboPitch_Click against a partial list.
        const QSignalBlocker blocker(m_cboPitch);
        m_cboPitch->clear();
        m_cboPitch->addItems(offer.pitches);
        m_cboPitch->setCurrentIndex(-1);  // filling chooses nothing
    }
    if (offer.unit.lengthUnit) {
        // The box shows the language's word; the code travels beside it.
        const bool metric = MetricUnits();
        // Text id 1293 is used for metric jobs and 1294 otherwise. That word and the offer's code
        // go to the pitch box and all three length unit boxes.
        const QString text = GetText(metric ? 1293 : 1294);
        for (UnitBox box : {UnitBox::Pitch, UnitBox::MajorDia, UnitBox::Length, UnitBox::MinorDia})
            SetUnitBox(static_cast<int>(box), text, offer.unit.code);
    } else if (!offer.unit.code.isEmpty()) {
        SetUnitBox(static_cast<int>(UnitBox::Pitch), offer.unit.code, offer.unit.code);
    }
}

void MeasurementsPage::ShowStandardOffer()
{
    clsThread& thread = Context().Thread();
    // The offer is copied from the facts. Its choice count tells whether step 1 chose again since
    // the offer was last shown.
    const StandardOffer offer = Wizard().Facts().standardOffer;
    // When the count is the same, the lists, boxes and pitch stay as the user left them; only the
    // nominal size is resynced below.
    if (offer.choice != m_offerShown) {
        m_offerShown = offer.choice;
        ShowPitchList(offer);
        if (offer.showsPitchAndDo)
            ShowPitchAndMajorDiameter();
        if (offer.emptiesDo)
            WriteBox(m_txtD0, QString());
        if (!offer.pitch.isEmpty())
            SelectPitch(offer.pitch);
        // Written for each new offer, so txtTaperValue_Change stores the job's taper value again
        // from the box text; for OTHER CONICAL it also refreshes the summary.
        WriteBox(m_txtTaperValue, TaperBoxText(Context().Job().TaperValue));
        // The same conical standard again with its pitch kept: the list and the summary show the
        // nominal size the thread had, and the thread has its diameters and length again.
        if (offer.nominalSize >= 0 && ChosenPitchText() == offer.pitch) {
            // A failing size selection is swallowed so the rest of the step's entry still runs.
            try {
                SelectNominalSize(offer.nominalSize);
            } catch (const std::exception&) {
            }
        }
    }
    // The nominal size list shows the thread's.
    if (m_cboNTS->currentIndex() != thread.NTSIndx()) {
        try {
            SelectNominalSize(thread.NTSIndx());
        } catch (const std::exception&) {
        }
    }
}

void MeasurementsPage::SetPitchListVisible(bool visible)
{
    m_cboPitch->setVisible(visible);
    // The two widgets share one cell, and exactly one of them is shown.
    m_txtPitch->setVisible(!visible);
}

// Stores the family and applies LayoutOf(family): which pitch and Do widgets show, the captions,
// the rows of Length and Di, how many rows the frame height admits, and the Tab order.
void MeasurementsPage::ApplyLayout(MeasureFamily family)
{
    m_family = family;
    const MeasureLayout layout = LayoutOf(family);
    SetPitchListVisible(layout.pitchList);
    m_cboNTS->setVisible(layout.ntsList);
    m_txtD0->setVisible(!layout.ntsList);
    m_txtUM[1]->setVisible(family != MeasureFamily::Conical);
    m_lblDefn[4]->setText(layout.doCaption);
    // A row3TextId of 0 means the literal caption 'Di'; any other value is a text id.
    m_lblDefn[1]->setText(layout.row3TextId == 0 ? QStringLiteral("Di") : GetText(layout.row3TextId));
    // With a row4TextId of 0 or less, lblDefn(5) keeps the caption it already has.
    if (layout.row4TextId > 0)
        m_lblDefn[5]->setText(GetText(layout.row4TextId));

    // Rows 3 and 4 hold the Length and the Di box by their top position; rows past the frame's
    // height are not shown.
    const auto rowOfTop = [](int top) { return top < 1500 ? 2 : 3; };
    // A top below 1500 maps to row 2, and anything else to row 3; for example, lengthTop 1200
    // gives row 2 and diTop 1800 gives row 3. Both boxes are removed first so each sits only in
    // its new cell.
    m_rows->removeWidget(m_txtLength);
    m_rows->removeWidget(m_txtDi);
    m_rows->addWidget(m_txtLength, rowOfTop(layout.lengthTop), 1);
    m_rows->addWidget(m_txtDi, rowOfTop(layout.diTop), 1);
    // A height of 2580 or more shows 5 rows, including the taper row. A height from 2150 to 2579
    // shows 4, and anything less shows 3. For example, a height of 2200 shows the Di caption row
    // but hides the taper row.
    const int rowsShown = layout.frameHeight >= 2580 ? 5 : layout.frameHeight >= 2150 ? 4 : 3;
    m_frame2->setProperty("frameHeight", layout.frameHeight);
    m_lblDefn[5]->setVisible(rowsShown >= 4);
    m_txtUM[3]->setVisible(rowsShown >= 4);
    m_lblDefn[6]->setVisible(rowsShown >= 5);
    m_txtTaperValue->setVisible(rowsShown >= 5);
    // A box shows only if its row is among those shown; with 3 rows shown, a box placed at row 3
    // is hidden.
    m_txtLength->setVisible(rowOfTop(layout.lengthTop) < rowsShown);
    m_txtDi->setVisible(rowOfTop(layout.diTop) < rowsShown);

    // Tab goes through the boxes top to bottom as they stand in this layout.
    QWidget* third = rowOfTop(layout.lengthTop) <= rowOfTop(layout.diTop) ? m_txtLength : m_txtDi;
    QWidget* fourth = third == m_txtLength ? m_txtDi : m_txtLength;
    // Both widgets of each shared cell are in the chain, so the order holds whichever of them is
    // shown.
    QWidget* const order[] = {m_cboPitch, m_txtPitch, m_txtD0, m_cboNTS, third, fourth, m_txtTaperValue};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void MeasurementsPage::SetUIStrings()
{
    // On a language change only the materials grid is refilled here.
    FillList();
}

void MeasurementsPage::ActivateToolTips(bool really)
{
    m_lblDefn[0]->setToolTip(really ? GetText(PitchLabelToolTipId(m_txtUM[0]->text())) : QString());
    // The Do caption gets text 1133 only while it reads N.T.S.; with tips off, both tips are
    // cleared.
    m_lblDefn[4]->setToolTip(really && m_lblDefn[4]->text() == QStringLiteral("N.T.S.") ? GetText(1133) : QString());
}

void MeasurementsPage::Enter()
{
    // What the standard chosen on step 1 offers, shown afresh when another choice was made.
    ShowStandardOffer();

    // The chamfer choice returns to "Without chamfer" with its rules run, as a click runs them.
    Context().Chamfer().SetChosenTool(Wizard().Facts().tool);
    // The facts' tool is given before the choice, so the Without choice is selected with the
    // current tool already set.
    Context().Chamfer().SelectChoice(ChamferRules::Choice::Without);

    clsThread& thread = Context().Thread();
    // The layout follows the thread's standard and taper, which step 1 may have changed since the
    // last entry.
    ApplyLayout(MeasureFamilyOf(thread.Standard(), thread.Taper()));
    // Conical threads take their pitch unit from the pitch unit box as ShowStandardOffer left it.
    if (m_family == MeasureFamily::Conical)
        thread.SetPitchUM(PitchUnitCode());

    Wizard().SetNextCaption(NextCaption::Next);
    // EI 'E' selects the external picture; every other value, including empty, selects the
    // internal one.
    const QString picture = thread.EI() == QStringLiteral("E")
        ? QStringLiteral("\\Diameter-Pitch and Length - External.bmp")
        : QStringLiteral("\\Diameter-Pitch and Length - Internal.bmp");
    m_picture->setPixmap(LoadPicture(picture));
    m_picture->setProperty("pictureName", picture);

    const bool metric = MetricUnits();
    // Reformats a box's own number to 3 decimals in metric jobs and 4 in inch jobs. Unreadable
    // text such as 'abc' becomes the zero text.
    const auto ownText = [this, metric](QLineEdit* box) {
        const std::optional<double> value = TextNumber(box->text());
        return value ? FormatNumber(*value, metric ? u"##0.###" : u"##0.####") : ZeroText();
    };
    // Each box shows what the thread holds; a box that already reads it keeps the text typed.
    // The length is read before the Do box's handler runs: choosing the nominal size again
    // must not put the catalogue's length over a typed one.
    const QString lengthText = EntryLengthText(m_txtLength->text(), thread.Length(), metric);
    // In inch jobs, Di and pitch keep their own number, reformatted. In metric jobs, Di is
    // refilled from the thread's minor diameter, and the three length unit boxes get text 1293
    // with code mm.
    if (!metric) {
        WriteBox(m_txtD0, EntryLengthText(m_txtD0->text(), thread.MajorDia(), false));
        WriteBox(m_txtLength, lengthText);
        WriteBox(m_txtDi, ownText(m_txtDi));
        WriteBox(m_txtPitch, ownText(m_txtPitch));
    } else {
        WriteBox(m_txtD0, EntryLengthText(m_txtD0->text(), thread.MajorDia(), true));
        WriteBox(m_txtLength, lengthText);
        WriteBox(m_txtDi, EntryLengthText(m_txtDi->text(), thread.MinorDia(), true));
        WriteBox(m_txtPitch, ownText(m_txtPitch));
        for (int i = 1; i <= 3; ++i)
            SetUnitBox(i, GetText(1293), QStringLiteral("mm"));
    }

    // Parallel and conical families take the pitch unit from the standard's catalogue entry. Their
    // length units follow the wizard's inch check and overwrite the metric units set above.
    if (m_family == MeasureFamily::Parallel || m_family == MeasureFamily::Conical) {
        const QString unit = PitchUnitOfStandard(Context().Catalogue(), thread.Standard(), metric).code;
        m_txtUM[0]->setText(unit);
        m_txtUM[0]->setProperty("unitCode", unit);
        const bool inch = Wizard().InchUnitsChecked();
        for (int i = 1; i <= 3; ++i)
            SetUnitBox(i, GetText(inch ? 1294 : 1293), inch ? QStringLiteral("in") : QStringLiteral("mm"));
    } else {
        m_txtUM[0]->setText(GetText(metric ? 1293 : 1294));
        m_txtUM[0]->setProperty("unitCode", metric ? QStringLiteral("mm") : QStringLiteral("in"));
    }

    // Next is re-evaluated only after every box has been written and its handler has run.
    Wizard().UpdateNextButton(2);

    // The tool tips are the same ones ActivateToolTips(true) sets.
    if (Wizard().ToolTipsChecked()) {
        m_lblDefn[0]->setToolTip(GetText(PitchLabelToolTipId(m_txtUM[0]->text())));
        m_lblDefn[4]->setToolTip(m_lblDefn[4]->text() == QStringLiteral("N.T.S.") ? GetText(1133) : QString());
    }

    // The grid shows the chosen material highlighted and in view; entering chooses nothing.
    m_grid->ShowChosen();
}

LeaveResult MeasurementsPage::Leave(int direction)
{
    const clsThread& chosen = Context().Thread();
    // direction > 0 is a forward move. Only this pipe size check depends on the direction; the
    // taper checks below run on a move back too.
    if (direction > 0 && chosen.Taper() && m_cboNTS->currentIndex() >= 0
        && ExternalTaperPipeTooSmall(chosen.EI(), chosen.Standard(), chosen.NTS())) {
        Context().Notify(Message(Msg::TaperPipeTooSmallExternal), MessageIcon::Critical, GetProductName());
        m_cboNTS->setFocus();
        return LeaveResult::Stay;
    }
    // For parallel threads the Do handler runs once more, so the record matches the Do box as it
    // stands before the taper checks.
    if (!Context().Thread().Taper())
        txtD0_Change();
    if (TaperMissing(Context().Job().TaperValue, Context().Thread().Standard())) {
        Context().Notify(GetText(1167), MessageIcon::Critical, GetProductName());
        return LeaveResult::Stay;
    }
    // A taper so small that the thread's bottom lies beyond any diameter a program can hold, or
    // so large that the cone is flatter than any conical thread.
    const TypedConicalFault taperFault = TypedConicalFaultOfRecords();
    // Only the two taper size faults stop the move; any other fault from
    // TypedConicalFaultOfRecords lets it pass.
    if (taperFault == TypedConicalFault::TaperTooSmall || taperFault == TypedConicalFault::TaperTooLarge) {
        ShowRefusal(*TypedConicalRefusal(taperFault));
        m_txtTaperValue->setFocus();
        return LeaveResult::Stay;
    }
    return LeaveResult::Move;
}

// Gathers the widgets' current state for the free function zq::NextRuleAllows. pitchListVisible
// uses isHidden, so a list not explicitly hidden counts as visible even while the page itself is
// not shown.
bool MeasurementsPage::NextRuleAllows() const
{
    NextRuleInput input;
    input.pitchChosen = m_cboPitch->currentIndex() >= 0;
    input.pitchListVisible = !m_cboPitch->isHidden();
    input.conical = Context().Thread().Taper();
    input.typedPitch = m_txtPitch->text();
    input.majorDia = m_txtD0->text();
    input.minorDia = m_txtDi->text();
    input.length = m_txtLength->text();
    input.materialRow = m_grid->ChosenRow();
    input.nominalSizeChosen = m_cboNTS->currentIndex() >= 0;
    return zq::NextRuleAllows(input);
}

// ---- Materials -------------------------------------------------------------------------------

void MeasurementsPage::FillList()
{
    m_grid->Fill();
}

// ---- Input handlers --------------------------------------------------------------------------

void MeasurementsPage::cboPitch_Click()
{
    // Every pitch choice first resets the typed pitch box to zero. That runs txtPitch_Change,
    // which returns early on zero, leaving the record and Next as they were.
    Guarded(m_inPitchClick, [this] {
        clsThread& thread = Context().Thread();
        WriteBox(m_txtPitch, ZeroText());
        const QString chosen = ChosenPitchText();
        // OTHER is refused for taper threads: a message is shown, then the list is refilled from
        // the offer with nothing chosen.
        if (chosen == kOtherPitch && thread.Taper()) {
            Context().Notify(GetText(1186), MessageIcon::Information, QStringLiteral("OTHER Function"));
            ShowPitchList(Wizard().Facts().standardOffer);
            return;
        }
        // For parallel threads, OTHER swaps the list for the typed pitch box; the thread keeps its
        // previous pitch until one is typed.
        if (chosen == kOtherPitch) {
            SetPitchListVisible(false);
            Wizard().UpdateNextButton(2);
            return;
        }
        // This is reached when code selects a pitch while the typed box is showing.
        if (m_cboPitch->isHidden())
            SetPitchListVisible(true);
        thread.SetPitch(chosen);
        thread.SetPitchUM(PitchUnitCode());
        // Taper nominal sizes depend on the pitch. The list is refilled with signals blocked and
        // the thread's stored index is chosen again; an index past the new list leaves nothing
        // chosen.
        if (thread.Taper()) {
            const QStringList sizes =
                m_rules.NominalSizes(thread.Standard(), LocalToPeriodDecimal(thread.pitch()), thread.EI());
            {
                const QSignalBlocker blocker(m_cboNTS);
                m_cboNTS->clear();
                m_cboNTS->addItems(sizes);
                m_cboNTS->setCurrentIndex(-1);
            }
            try {
                SelectNominalSize(thread.NTSIndx());
            } catch (const std::exception&) {
            }
        }
        Wizard().UpdateNextButton(2);
    });
}

void MeasurementsPage::cboNTS_Click()
{
    Guarded(m_inNtsClick, [this] {
        const QString text = m_cboNTS->currentText();
        // The click is ignored when nothing is chosen or the size text's leading number is 0.
        if (m_cboNTS->currentIndex() < 0 || LeadingNumber(text) == 0.0)
            return;
        clsThread& thread = Context().Thread();
        // The size the thread already holds, chosen again by code (a new pitch list, the step
        // entered again), keeps the length the thread has: it may be typed.
        const bool again = thread.NTS() == text && thread.NTSIndx() == m_cboNTS->currentIndex();
        // The length is read before SetNTS, which may change it. When the same size is chosen
        // again, a positive old length is restored; for example, a typed 25 survives SetNTS giving
        // 30.
        const double length = thread.Length();
        thread.SetNTS(text);
        thread.SetNTSIndx(m_cboNTS->currentIndex());
        if (again && length > 0 && thread.Length() != length)
            thread.SetLength(length);
        // The box shows the thread's length, in mm or divided by kMmPerInch with four decimals.
        // Its handler then stores that text back as the length.
        WriteBox(m_txtLength, MetricUnits() ? NumberText(thread.Length())
                                            : FormatNumber(thread.Length() / kMmPerInch, u"#0.0000"));
        Wizard().UpdateNextButton(2);
    });
}

void MeasurementsPage::txtPitch_Change()
{
    Guarded(m_inPitchChange, [this] {
        NormalizeNumericTextBox(m_txtPitch);
        const QString text = m_txtPitch->text();
        // An emptied box only re-evaluates Next; the thread keeps its last pitch.
        if (text.isEmpty()) {
            Wizard().UpdateNextButton(2);
            return;
        }
        const std::optional<double> value = TextNumber(text);
        // A lone separator, unreadable text or zero changes neither the record nor the Next
        // button.
        if (IsLoneSeparator(text) || !value || *value == 0.0)
            return;
        clsThread& thread = Context().Thread();
        // The pitch is stored as NumberText of the parsed value, together with the unit code from
        // the pitch unit box.
        thread.SetPitch(NumberText(*value));
        thread.SetPitchUM(PitchUnitCode());
        (void)thread.PitchMM();
        Wizard().UpdateNextButton(2);
    });
}

void MeasurementsPage::txtD0_Change()
{
    Guarded(m_inD0Change, [this] {
        NormalizeNumericTextBox(m_txtD0);
        if (IsLoneSeparator(m_txtD0->text()))
            return;
        clsThread& thread = Context().Thread();
        const bool metric = MetricUnits();
        const QString standard = thread.Standard();
        // Typed standards store the Do in mm, into the OTHER slot for standard OTHER and the
        // conical slot otherwise. Unreadable text stores nothing, and neither the rule nor Next
        // runs.
        if (IsTypedStandard(standard)) {
            if (const std::optional<double> mm = OtherMajorDiaMm(m_txtD0->text(), metric)) {
                if (standard == QStringLiteral("OTHER"))
                    thread.SetDoOTHER(*mm);
                else
                    thread.SetDoOTHERCONICAL(*mm);
            }
            return;
        }
        // With the list shown, the pitch click runs first so the record's pitch matches the list
        // before the Do rule reads it.
        if (!m_cboPitch->isHidden())
            cboPitch_Click();
        MajorDiaInput input;
        input.doText = m_txtD0->text();
        input.pitchChosen = m_cboPitch->currentIndex() >= 0;
        input.chosenPitch = ChosenPitchText();
        input.pitchListText = m_cboPitch->currentText();
        input.typedPitch = m_txtPitch->text();
        input.taper = thread.Taper();
        input.metric = metric;
        // MajorDiaRule decides everything from the texts. It gives the Next updates before and
        // after, a message, a box reset to the zero text or empty, and the Do in mm to store.
        const MajorDiaOutcome outcome = MajorDiaRule(input);
        if (outcome.updateNextFirst)
            Wizard().UpdateNextButton(2);
        if (outcome.messageId != 0)
            Context().Notify(GetText(outcome.messageId), MessageIcon::Exclamation,
                        outcome.productTitle ? GetProductName() : QString());
        // The reset goes through WriteBox, and the guard stops that nested run of this handler, so
        // this run goes on with its outcome.
        if (outcome.reset != BoxReset::None)
            WriteBox(m_txtD0, outcome.reset == BoxReset::Zero ? ZeroText() : QString());
        if (outcome.updateNextAfter)
            Wizard().UpdateNextButton(2);
        if (outcome.majorDiaMm) {
            // A pitch the standard does not know (an external NPS thread) is refused.
            if (const std::optional<Refusal> refusal = thread.SetMajorDia(*outcome.majorDiaMm))
                Context().Notify(refusal->text, refusal->icon, refusal->title);
        }
    });
}

void MeasurementsPage::txtDi_Change()
{
    Guarded(m_inDiChange, [this] {
        NormalizeNumericTextBox(m_txtDi);
        const QString text = m_txtDi->text();
        if (text.isEmpty()) {
            Wizard().UpdateNextButton(2);
            return;
        }
        if (IsLoneSeparator(text) || IsMissingValue(text))
            return;
        clsThread& thread = Context().Thread();
        const QString standard = thread.Standard();
        // TextNumber is dereferenced only after the empty, lone separator and missing value
        // checks.
        const MinorDiaOutcome outcome = MinorDiaRule(*TextNumber(text), m_txtD0->text(), standard, MetricUnits());
        // A refused Di shows message 1081 titled with text 1110 and resets the box to zero. The
        // guard stops the nested run, so Next is not updated.
        if (outcome.refused) {
            Context().Notify(GetText(1081), MessageIcon::Critical, GetText(1110));
            WriteBox(m_txtDi, ZeroText());
            return;
        }
        // An accepted value goes to the OTHER slot for standard OTHER, and to the conical slot for
        // any other standard.
        if (outcome.minorDiaMm) {
            if (standard == QStringLiteral("OTHER"))
                thread.SetDiOTHER(*outcome.minorDiaMm);
            else
                thread.SetDiOTHERCONICAL(*outcome.minorDiaMm);
        }
        Wizard().UpdateNextButton(2);
    });
}

void MeasurementsPage::txtLength_Change()
{
    Guarded(m_inLengthChange, [this] {
        NormalizeNumericTextBox(m_txtLength);
        const QString text = m_txtLength->text();
        if (IsLoneSeparator(text))
            return;
        // Next is re-evaluated even for an empty box, before anything is parsed or stored.
        Wizard().UpdateNextButton(2);
        if (text.isEmpty())
            return;
        // LengthMm converts by the job's units; text it cannot read leaves the thread's length as
        // it was.
        if (const std::optional<double> mm = LengthMm(text, MetricUnits()))
            Context().Thread().SetLength(*mm);
    });
}

void MeasurementsPage::txtTaperValue_Change()
{
    Guarded(m_inTaperChange, [this] {
        // The cleaning may drop a typed character or swap the separator; the leading blank that
        // marks a value that is not negative stays.
        const QString text = m_txtTaperValue->text();
        const QString cleaned = NormalizeNumericText(text);
        // The box is rewritten only when cleaning changes more than surrounding blanks. For
        // example, if ' 1.5' cleans to '1.5', it matches the trimmed text and keeps its blank.
        if (cleaned != text.trimmed())
            NormalizeNumericTextBox(m_txtTaperValue);
        // The job's taper value follows the box's leading number on every change, whatever the
        // standard; only OTHER CONICAL also refreshes summary entry 1237.
        Context().Job().TaperValue = LeadingNumber(m_txtTaperValue->text());
        if (Context().Thread().Standard() == QStringLiteral("OTHER CONICAL")) {
            Context().WriteSummary(SummaryKey::Text(1237), TaperSummaryText(Context().Job().TaperValue), SummaryToDo::NoChange, 0);
        }
    });
}

// Selects all of the Do or Length box on focus in and drops the selection on focus out. Every
// event is passed on, so nothing is filtered out.
bool MeasurementsPage::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && (box == m_txtD0 || box == m_txtLength)) {
        if (event->type() == QEvent::FocusIn)
            box->selectAll();
        else if (event->type() == QEvent::FocusOut)
            box->deselect();
    }
    return WizardPage::eventFilter(watched, event);
}

} // namespace zq
