/*
 * The tooling step: Enter asks ToolingStep which road to take, then shows the manual-tool boxes,
 * the catalogue grid with its family filter, the special-only grid, or sends the wizard to another
 * page. On the catalogue road the candidate rows are bound into ToolGridModel, family 0 is
 * applied, and after a Restart the tool that was kept is chosen again. ChooseRow runs ToolChoice
 * on the row's cells, shows pictures and notices, may switch to the manual boxes, and always
 * presets the job's path type. The flags m_binding, m_inChoice, m_fillingFamilies and
 * m_inBoxHandler stop the page's own widget changes from counting as user choices. Tell and Chosen
 * report the tool and the box texts to the other steps.
 */
#include "ui/wizard/pages/ToolingPage.h"

#include "ui/common/frmInfo.h"
#include "ui/common/frmStatus.h"
#include "ui/wizard/logic/MeasurementRules.h"
#include "ui/wizard/logic/UnitsChange.h"
#include "ui/wizard/pages/PageFrame.h"
#include "ui/wizard/pages/TextRoom.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Notifier.h"
#include "core/NumberText.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "resources/Pictures.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QHideEvent>
#include <QMouseEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace zq {

namespace {

// Twips to pixels at 96 dots per inch.
int Pixels(int twips)
{
    // Integer division: 3000 twips give 200 px and 1020 twips give 68 px.
    return twips / 15;
}

QColor ColourOf(CellColour colour)
{
    switch (colour) {
    case CellColour::Blue: return QColor(0, 0, 255);
    case CellColour::Red: return QColor(255, 0, 0);
    // Colours with no case here give an invalid QColor, and the model then leaves the view's
    // default text colour.
    default: return QColor();
    }
}


// A notice label: its background, the highlight-text colour, a single border. The wizard's
// blink timer changes these colours through the palette.
void SetNoticeColours(QLabel* label, const QColor& background)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    // The text takes the palette's highlighted-text colour, so it stays readable on the coloured
    // background.
    palette.setColor(QPalette::WindowText, palette.color(QPalette::HighlightedText));
    label->setAutoFillBackground(true);
    label->setPalette(palette);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
}

} // namespace

// The grid's content as a table model: bound to the candidate list, never copied cell by cell
// into widgets.
class ToolGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    void SetContent(ToolGridContent content)
    {
        // The reset makes the view drop its rows and current index; Bind sets m_binding around
        // this, because the current cell moves.
        beginResetModel();
        m_content = std::move(content);
        endResetModel();
    }
    const ToolGridContent& content() const { return m_content; }
    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A flat table: no index has child rows.
        return parent.isValid() ? 0 : static_cast<int>(m_content.rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kToolGridColumns; }
    QString Cell(int row, int column) const
    {
        // An out-of-range row gives empty text, and so does a column the row does not hold,
        // through value().
        if (row < 0 || row >= m_content.rows.size())
            return QString();
        return m_content.rows.at(row).value(column);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return QVariant();
        // When specialRow is set, the last row is the special one and is drawn blue across every
        // column.
        const bool special = m_content.specialRow && index.row() == m_content.rows.size() - 1;
        switch (role) {
        case Qt::DisplayRole: return Cell(index.row(), index.column());
        case Qt::ForegroundRole: {
            const QColor colour = special ? QColor(0, 0, 255) : ColourOf(GridColumnColour(index.column()));
            return colour.isValid() ? QVariant(colour) : QVariant();
        }
        case Qt::TextAlignmentRole:
            // Columns 5 to 8 are right-aligned; every other column keeps the default alignment.
            if (index.column() >= 5 && index.column() <= 8)
                return QVariant(Qt::AlignRight | Qt::AlignVCenter);
            return QVariant();
        default: return QVariant();
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Only the horizontal headings have text; the rows have none.
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return m_content.header.value(section);
        return QVariant();
    }

private:
    ToolGridContent m_content;
};

PleaseWaitWindow::PleaseWaitWindow(QWidget* parent) : m_parent(parent) {}

PleaseWaitWindow::~PleaseWaitWindow()
{
    // The status window exists only if ShowStatus has been called, and it is deleted here.
    delete m_window;
}

void PleaseWaitWindow::ShowStatus(const QString& line1, const QString& line2)
{
    // The program's please-wait window: its Cancel asks and ends the program in order.
    if (!m_window)
        m_window = new frmStatus(m_parent);
    m_window->ShowStatus(line1, line2);
}

void PleaseWaitWindow::CloseStatus()
{
    if (m_window)
        m_window->CloseStatus();
}

ToolingPage::ToolingPage(const StepContext& context) : WizardPage(context, 4)
{
    AddPageFrame(this, QStringLiteral("lbl(3)"));
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("ToolingPage"));
    // The body takes all the stretch of the page's vertical layout, under the heading.
    static_cast<QVBoxLayout*>(this->layout())->addWidget(body, 1);
    auto* layout = new QVBoxLayout(body);

    auto* pictures = new QHBoxLayout;
    imgHTool = new QLabel(this);
    imgHTool->setObjectName(QStringLiteral("imgHTool"));
    imgITool = new QLabel(this);
    imgITool->setObjectName(QStringLiteral("imgITool"));
    pictures->addWidget(imgHTool);
    pictures->addWidget(imgITool);
    pictures->addStretch();
    layout->addLayout(pictures);
    lblHolderFamily = new QLabel(this);
    lblHolderFamily->setObjectName(QStringLiteral("lblHolderFamily"));
    layout->addWidget(lblHolderFamily);

    lblComment[0] = new QLabel(this);
    lblComment[0]->setObjectName(QStringLiteral("lblComment(0)"));
    // The upper notice is red and the lower one navy; BlinkNotice later changes only the upper
    // one.
    SetNoticeColours(lblComment[0], QColor(255, 0, 0));
    lblComment[0]->setWordWrap(true);
    layout->addWidget(lblComment[0]);

    auto* middle = new QHBoxLayout;
    auto* gridColumn = new QVBoxLayout;
    lblPickHolder = new QLabel(this);
    lblPickHolder->setObjectName(QStringLiteral("lblPickHolder"));
    gridColumn->addWidget(lblPickHolder);
    grdTools = new QTableView(this);
    grdTools->setObjectName(QStringLiteral("grdTools"));
    m_model = new ToolGridModel(grdTools);
    grdTools->setModel(m_model);
    grdTools->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTools->setSelectionMode(QAbstractItemView::SingleSelection);
    grdTools->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTools->setTabKeyNavigation(false);  // Tab goes on to the next control; the arrows choose a tool
    grdTools->verticalHeader()->hide();
    // The right button shows a row's information (see eventFilter); no context menu.
    grdTools->setContextMenuPolicy(Qt::PreventContextMenu);
    // Key presses reach the view itself and mouse presses reach its viewport, so both are
    // filtered.
    grdTools->installEventFilter(this);
    grdTools->viewport()->installEventFilter(this);
    gridColumn->addWidget(grdTools);
    // Six tool rows under the headings at least.
    grdTools->setMinimumHeight(grdTools->horizontalHeader()->sizeHint().height()
                               + 6 * grdTools->verticalHeader()->defaultSectionSize() + 2 * grdTools->frameWidth());
    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    gridColumn->addWidget(lblCount);
    middle->addLayout(gridColumn, 1);

    auto* filterColumn = new QVBoxLayout;
    lblFilter = new QLabel(this);
    lblFilter->setObjectName(QStringLiteral("lblFilter"));
    lstFamily = new QListWidget(this);
    lstFamily->setObjectName(QStringLiteral("lstFamily"));
    filterColumn->addWidget(lblFilter);
    filterColumn->addWidget(lstFamily);
    middle->addLayout(filterColumn);
    layout->addLayout(middle, 1);

    lblComment[1] = new QLabel(this);
    lblComment[1]->setObjectName(QStringLiteral("lblComment(1)"));
    SetNoticeColours(lblComment[1], QColor(0, 0, 128));
    lblComment[1]->setWordWrap(true);
    layout->addWidget(lblComment[1]);

    // The manual tool.
    auto* manual = new QGridLayout;
    // Every label and box made by these two helpers joins m_manualControls, so the manual-tool
    // controls are shown and hidden together.
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        m_manualControls << l;
        return l;
    };
    auto box = [this](const char* name, const QString& text) {
        auto* b = new QLineEdit(text, this);
        b->setObjectName(QLatin1String(name));
        m_manualControls << b;
        return b;
    };
    QLabel* cutterDetails = label("lblCutterDetails", QString());
    QLabel* cutterName = label("lblCutterName", QString());
    txtCutterName = box("txtCutterName", QStringLiteral("Default"));
    QLabel* d2 = label("lblD2", QStringLiteral("D2"));
    txtD2 = box("txtD2", QString());
    // The two unit boxes are kept as members so that SetUnitBox can address them by index.
    QLineEdit* umD2 = m_unitD2 = box("txtUM(5)", QString());
    QLabel* flutes = label("lblFlutes", QString());
    txtFlutes = box("txtFlutes", QStringLiteral("1"));
    QLabel* insertDetails = label("lblInsertDetails", QString());
    QLabel* insertName = label("lblInsertName", QString());
    txtInsertName = box("txtInsertName", QStringLiteral("Default"));
    QLabel* le = label("lblLe", QStringLiteral("Le"));
    txtLe = box("txtLe", QString());
    QLineEdit* umLe = m_unitLe = box("txtUM(4)", QString());
    // The pick-holder prompt hides with the manual fields; EnterCatalogue shows it again.
    m_manualControls << lblPickHolder;
    umD2->setReadOnly(true);
    umLe->setReadOnly(true);
    umD2->setFocusPolicy(Qt::ClickFocus);  // units to read, not Tab stops
    umLe->setFocusPolicy(Qt::ClickFocus);
    // Each unit box is at least 44 px wide, or wider when its unit text needs it.
    pages::KeepTextWhole(umD2, 44);
    pages::KeepTextWhole(umLe, 44);
    manual->addWidget(cutterDetails, 0, 0, 1, 3);
    manual->addWidget(cutterName, 1, 0);
    manual->addWidget(txtCutterName, 1, 1, 1, 2);
    manual->addWidget(d2, 2, 0);
    manual->addWidget(txtD2, 2, 1);
    manual->addWidget(umD2, 2, 2);
    manual->addWidget(flutes, 3, 0);
    manual->addWidget(txtFlutes, 3, 1);
    manual->addWidget(insertDetails, 0, 3, 1, 3);
    manual->addWidget(insertName, 1, 3);
    manual->addWidget(txtInsertName, 1, 4, 1, 2);
    manual->addWidget(le, 2, 3);
    manual->addWidget(txtLe, 2, 4);
    manual->addWidget(umLe, 2, 5);
    layout->addLayout(manual);
    // Tab goes row by row, as the boxes stand: the two names, D2 and Le, the flutes.
    setTabOrder(txtCutterName, txtInsertName);
    setTabOrder(txtInsertName, txtD2);
    setTabOrder(txtD2, txtLe);
    setTabOrder(txtLe, txtFlutes);

    // Hidden at load: the manual fields, the grid and the pictures.
    for (QWidget* w : m_manualControls)
        w->hide();
    grdTools->hide();
    imgHTool->hide();
    imgITool->hide();
    HideNotices();
    ShowFamilyFilter(false);

    // Each edit is stored at once through ToolingStep's static setters.
    connect(txtCutterName, &QLineEdit::textChanged, this, [](const QString& t) { ToolingStep::CutterNameChanged(t); });
    connect(txtInsertName, &QLineEdit::textChanged, this, [](const QString& t) { ToolingStep::InsertNameChanged(t); });
    connect(txtFlutes, &QLineEdit::textChanged, this, [](const QString& t) { ToolingStep::FlutesChanged(t); });
    // D2 is stored before the Next button is updated, while Le updates Next first;
    // NumberBoxChanged keeps that order through its last argument.
    connect(txtD2, &QLineEdit::textChanged, this, [this] { NumberBoxChanged(txtD2, &ToolingStep::D2Changed, false); });
    connect(txtLe, &QLineEdit::textChanged, this, [this] { NumberBoxChanged(txtLe, &ToolingStep::LeChanged, true); });

    // A click by the user ends the restart's claim on the kept tool and chooses the clicked row.
    connect(grdTools, &QTableView::clicked, this, [this](const QModelIndex& index) {
        m_keepTool = false;
        ChooseRow(index.row());
    });
    connect(grdTools, &QTableView::doubleClicked, this, [this] { Wizard().PressNext(); });
    connect(grdTools->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // A move by the user enters a cell and chooses its row; the page's own moves
                // (binding, marking the chosen row) do not.
                if (!m_inChoice && !m_binding && current.isValid()) {
                    m_keepTool = false;
                    ChooseRow(current.row());
                }
            });
    // A family chosen by the keyboard (arrows, Home, End, a typed letter) filters as a click does;
    // a click on the family already chosen filters again. The page's own filling chooses nothing.
    lstFamily->viewport()->installEventFilter(this);
    // The flag tells the itemClicked of the same press that the family has already been applied.
    connect(lstFamily, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_fillingFamilies || row < 0)
            return;
        m_familyChangedSincePress = true;
        lstFamily_Click(row);
    });
    // A click on the family that is already current changes no row, so it filters here, once.
    connect(lstFamily, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (!m_familyChangedSincePress)
            lstFamily_Click(lstFamily->row(item));
    });
}

ToolingPage::~ToolingPage() = default;

IToolCatalogue& ToolingPage::Catalogue()
{
    // A catalogue that was set on the page always wins over the job's.
    if (m_catalogue)
        return *m_catalogue;
    CatalogueConnection& db = JobCatalogue();  // the context's catalogue, or a clear error
    // The wrapper around the job's connection is built again whenever JobCatalogue returns another
    // connection object. JobCatalogue can throw CatalogueError.
    if (!m_jobCatalogue || &db != m_jobDb) {
        m_jobCatalogue = std::make_unique<ConnectionToolCatalogue>(db);
        m_jobDb = &db;
    }
    return *m_jobCatalogue;
}

void ToolingPage::NumberBoxChanged(QLineEdit* box, void (*store)(const QString&), bool nextFirst)
{
    // The setText below fires textChanged again; the flag makes that inner call return at once.
    if (m_inBoxHandler)
        return;
    m_inBoxHandler = true;
    const QString normal = NormalizeNumericText(box->text());
    if (normal != box->text())
        box->setText(normal);
    m_inBoxHandler = false;
    if (nextFirst)
        Wizard().UpdateNextButton(2);
    // The store is given the normalized text, the same text the box now shows.
    store(normal);
    if (!nextFirst)
        Wizard().UpdateNextButton(2);
}

void ToolingPage::HideNotices()
{
    lblComment[0]->hide();
    lblComment[1]->hide();
    // Hiding the notices also stops the blinking.
    Wizard().SetBlinking(false);
}

void ToolingPage::ShowManualToolFields()
{
    for (QWidget* w : m_manualControls)
        w->show();
    imgHTool->hide();
    imgITool->hide();
    HideNotices();
}

void ToolingPage::HideManualToolFields()
{
    for (QWidget* w : m_manualControls)
        w->hide();
}

void ToolingPage::ShowFamilyFilter(bool visible)
{
    lstFamily->setVisible(visible);
    lblFilter->setVisible(visible);
}

void ToolingPage::SetPicture(QLabel* image, const QString& name)
{
    // An empty name, or a picture that does not load, clears the label and empties its "picture"
    // property.
    const QPixmap pixmap = name.isEmpty() ? QPixmap() : LoadPicture(name);
    image->setPixmap(pixmap);
    image->setProperty("picture", pixmap.isNull() ? QString() : name);
    if (pixmap.isNull())
        image->clear();
}

ManualToolBoxes ToolingPage::Boxes() const
{
    ManualToolBoxes boxes;
    boxes.cutterName = txtCutterName->text();
    boxes.insertName = txtInsertName->text();
    boxes.d2 = txtD2->text();
    boxes.le = txtLe->text();
    boxes.flutes = txtFlutes->text();
    return boxes;
}

void ToolingPage::SetUnitBox(int index, const QString& text, const QString& unitCode)
{
    // Only index 4 (Le) and index 5 (D2) name a box; any other index is ignored.
    QLineEdit* box = index == 4 ? m_unitLe : index == 5 ? m_unitD2 : nullptr;
    if (!box)
        return;
    box->setText(text);
    box->setProperty("unitCode", unitCode);
}

void ToolingPage::SetUnitBoxesVisible(bool visible)
{
    m_unitLe->setVisible(visible);
    m_unitD2->setVisible(visible);
}

void ToolingPage::hideEvent(QHideEvent* event)
{
    // isHidden is true only when the page itself was hidden, not when only the window around it
    // was, and only then are the manual fields hidden.
    if (isHidden())
        HideManualToolFields();
    WizardPage::hideEvent(event);
}

void ToolingPage::ShowUnitBoxesOfTheJob()
{
    // The special standards take the job's length unit; the others follow the units menu.
    const clsThread& thread = Context().Thread();
    // The unit of the special standards, whose layout has extra unit boxes, follows the job's
    // units. Every other standard follows the wizard's inch menu, and for those the unit boxes
    // stay hidden.
    const bool special = LayoutOf(MeasureFamilyOf(thread.Standard(), thread.Taper())).extraUnitBoxes;
    const bool inch = special ? Context().Job().MeasurementUnits != kMetric : Wizard().InchUnitsChecked();
    for (int index : {static_cast<int>(UnitBox::Le), static_cast<int>(UnitBox::D2)})
        SetUnitBox(index, GetText(inch ? 1294 : 1293), inch ? QStringLiteral("in") : QStringLiteral("mm"));
    SetUnitBoxesVisible(special);
}

QString ToolingPage::NoticeText() const
{
    return lblComment[1]->text();
}

void ToolingPage::Enter()
{
    // Every entry starts from a bare page, and the road chosen below shows only what it needs.
    lblCount->clear();
    imgHTool->hide();
    imgITool->hide();
    HideNotices();
    grdTools->hide();
    ShowFamilyFilter(false);
    m_manual = false;
    HideManualToolFields();
    ShowUnitBoxesOfTheJob();

    // A wait window set from outside is used as it is. Otherwise the page's own is made the first
    // time and kept.
    if (!m_wait) {
        if (!m_ownWait)
            m_ownWait = std::make_unique<PleaseWaitWindow>(this);
        m_wait = m_ownWait.get();
    }
    IToolCatalogue* catalogue = nullptr;
    // When the catalogue cannot be opened, the error is told and the page stays bare.
    try {
        catalogue = &Catalogue();
    } catch (const CatalogueError& error) {
        Context().Notify(error.description(), MessageIcon::Critical);
        return;
    }
    lblHolderFamily->hide();
    ToolingStep step(*catalogue, m_wait);
    const StepFacts facts = Wizard().Facts();
    // ToolingStep chooses the road from step 2's pitch list and pitch box texts and from the
    // manual boxes.
    const ToolingEntry entry = step.Enter(facts.pitchListText, facts.pitchBoxText, Boxes());
    switch (entry.road) {
    case ToolingRoad::Manual:
        m_manual = true;
        // No catalogue tool of an earlier search stays chosen.
        m_toolList = CandidateRows();
        m_filter.Clear();
        {
            // The flag stops clearing the list from being taken as a family choice.
            const QScopedValueRollback filling(m_fillingFamilies, true);
            lstFamily->clear();
        }
        m_model->SetContent(ToolGridContent());
        ShowManualToolFields();
        SetPicture(imgHTool, QStringLiteral("Cutters-Standard.wmf"));
        SetPicture(imgITool, QStringLiteral("Insert Standard.wmf"));
        imgHTool->show();
        imgITool->show();
        imgITool->setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    case ToolingRoad::Catalogue:
        EnterCatalogue(entry);
        break;
    case ToolingRoad::SpecialOnly:
        EnterSpecialOnly();
        break;
    default:
        // Any other road shows the page named by the entry and leaves without focusing the grid.
        Wizard().ShowStep(entry.page);
        return;
    }
    // The grid gets the focus only when the road has shown it.
    if (grdTools->isVisible())
        grdTools->setFocus();
    m_wait->CloseStatus();
}

void ToolingPage::Bind(const CandidateRows& rows)
{
    // Reset and rebinding move the grid's current cell; with m_binding set, the currentRowChanged
    // handler ignores that.
    m_binding = true;  // binding moves the current cell: no choice from that
    m_model->SetContent(FormatToolsGrid(rows, Job().SpecialToolingMode));
    m_binding = false;
    lblCount->setText(m_model->content().countText);
    for (int c = 0; c < kToolGridColumns; ++c) {
        const int width = GridColumnWidthTwips(c);
        // A column whose designed width is zero is hidden.
        grdTools->setColumnHidden(c, width == 0);
        // The designed width, wider where the heading or a cell needs it ("Adapter" under L1).
        if (width > 0)
            grdTools->setColumnWidth(c, std::max({Pixels(width) + (c >= 5 ? 12 : 0),
                                                  grdTools->horizontalHeader()->sectionSizeHint(c),
                                                  static_cast<QAbstractItemView*>(grdTools)->sizeHintForColumn(c) + 4}));
    }
    // Every column in view beside the family filter.
    int columns = 2 * grdTools->frameWidth() + grdTools->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < kToolGridColumns; ++c)
        columns += grdTools->isColumnHidden(c) ? 0 : grdTools->columnWidth(c);
    grdTools->setMinimumWidth(columns);
}

void ToolingPage::EnterCatalogue(const ToolingEntry& entry)
{
    // Painting is off while the grid is refilled and back on at the end of this method.
    grdTools->setUpdatesEnabled(false);
    ToolGridRow = 0;
    m_toolList = entry.candidates;
    m_filter.Fill(Catalogue(), m_toolList);
    {
        // With the flag set, selecting row 0 here does not filter; lstFamily_Click(0) below
        // applies the first family explicitly.
        const QScopedValueRollback filling(m_fillingFamilies, true);
        lstFamily->clear();
        lstFamily->addItems(m_filter.entries());
        lstFamily->setCurrentRow(0);
    }
    // The family names whole, beside the grid.
    lstFamily->setMinimumWidth(lstFamily->sizeHintForColumn(0) + 2 * lstFamily->frameWidth()
                               + lstFamily->verticalScrollBar()->sizeHint().width() + 4);
    Bind(m_toolList);
    imgHTool->show();
    imgITool->show();
    lblHolderFamily->show();
    // Row 0 is chosen before and after the first family is applied, because applying it may rebind
    // the grid.
    ChooseRow(0);
    lstFamily_Click(0);
    // After a Restart the kept holder and insert are looked for in the grid. When found, that row
    // is chosen, and when missing, row 0 stays. m_keepTool is cleared only by a choice of the
    // user.
    if (m_keepTool) {
        for (int row = 0; row < m_model->rowCount(); ++row) {
            if (m_model->Cell(row, 1) == m_keptHolder && m_model->Cell(row, 2) == m_keptInsert) {
                if (row != ToolGridRow)
                    ChooseRow(row);
                break;
            }
        }
    }
    grdTools->show();
    lblPickHolder->show();
    ShowFamilyFilter(true);
    grdTools->setUpdatesEnabled(true);
}

void ToolingPage::EnterSpecialOnly()
{
    m_toolList = CandidateRows();
    m_filter.Clear();
    {
        const QScopedValueRollback filling(m_fillingFamilies, true);
        lstFamily->clear();
    }
    m_model->SetContent(SpecialOnlyGrid());
    for (int c = 0; c < kToolGridColumns; ++c)
        grdTools->setColumnHidden(c, c != 1);
    grdTools->setColumnWidth(1, Pixels(3000));
    grdTools->show();
    HideNotices();
    SetPicture(imgHTool, QStringLiteral("Cutters-Standard.wmf"));
    SetPicture(imgITool, QStringLiteral("Insert Standard.wmf"));
    imgHTool->show();
    imgITool->show();
    imgITool->setFrameStyle(QFrame::Box | QFrame::Plain);
}

void ToolingPage::lstFamily_Click(int index)
{
    // A filter that would not change the list leaves the grid and the chosen row as they are.
    if (!m_filter.ChangesList())
        return;
    // The filter applies to the full candidate list, not to the rows now shown.
    const CandidateRows rows = m_filter.Apply(m_toolList, index);
    Bind(rows);
    if (m_model->rowCount() > 0)
        ChooseRow(0);
}

void ToolingPage::ChooseRow(int row)
{
    // m_inChoice blocks the re-entry caused by setCurrentIndex and selectRow below.
    if (row < 0 || row >= m_model->rowCount() || m_inChoice)
        return;
    m_inChoice = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ToolGridRow = row;
    imgITool->hide();
    ToolRowCells cells{m_model->Cell(row, 0), m_model->Cell(row, 1), m_model->Cell(row, 2), m_model->Cell(row, 8)};
    ToolChoiceView view;
    try {
        // The ToolChoice is kept when the catalogue was set on the page, and built again on the
        // job's catalogue otherwise.
        if (!m_choice || !m_catalogue)
            m_choice = std::make_unique<ToolChoice>(Catalogue());
        view = m_choice->Choose(cells, txtFlutes->text());
    } catch (const CatalogueError& error) {
        // On a catalogue failure the cursor and the flag are restored before the error is told.
        QApplication::restoreOverrideCursor();
        m_inChoice = false;
        Context().Notify(error.description(), MessageIcon::Critical);
        return;
    }
    // Only a catalogue tool of family WRV sets the plug insert code, and Tell reports it.
    if (!view.manual && cells.family == QLatin1String("WRV"))
        m_plugInsertCode = m_choice->plugInsertCode();
    // Mark the whole row.
    grdTools->setCurrentIndex(m_model->index(row, 0));
    grdTools->selectRow(row);
    ShowView(view);
    if (view.manual) {
        m_manual = true;
        ShowManualToolFields();
        ShowFamilyFilter(false);
        SetPicture(imgHTool, view.holderPicture);
        SetPicture(imgITool, view.insertPicture);
        imgHTool->show();
        imgITool->show();
        // The boxes get "0" and the decimal separator, such as "0." or "0,", and these setText
        // calls run NumberBoxChanged for each box.
        txtD2->setText(QStringLiteral("0") + GetDecimalSeparator());
        txtLe->setText(QStringLiteral("0") + GetDecimalSeparator());
        Wizard().UpdateNextButton(2);
        grdTools->hide();
    } else {
        m_manual = false;
        Wizard().SetNextEnabled(true);
    }
    // The tool presets the job's path type, as a click on the path step's option would.
    Context().PathRules().PresetPath(view.pathType);
    QApplication::restoreOverrideCursor();
    m_inChoice = false;
}

void ToolingPage::ShowView(const ToolChoiceView& view)
{
    // A manual view shows nothing here; ChooseRow shows the manual fields instead.
    if (view.manual)
        return;
    lblHolderFamily->setText(view.familyLabel);
    SetPicture(imgHTool, view.holderPicture);
    SetPicture(imgITool, view.insertPicture);
    imgHTool->setFrameStyle(view.holderBorder ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    imgITool->setFrameStyle(view.insertBorder ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    imgITool->setVisible(view.showInsertImage);
    imgITool->setProperty("leftTwips", view.insertLeftTwips);
    HideNotices();
    lblComment[0]->setText(view.comment0);
    lblComment[0]->setVisible(!view.comment0.isEmpty());
    lblComment[1]->setText(view.comment1);
    lblComment[1]->setVisible(!view.comment1.isEmpty());
    // HideNotices above turned the blinking off; it comes back on only when the view asks for it.
    Wizard().SetBlinking(view.timerOn);
}

QString ToolingPage::ToolFamilyCode() const
{
    if (m_manual)
        return QString();
    // Without a current cell the row last chosen is used.
    const int row = grdTools->currentIndex().isValid() ? grdTools->currentIndex().row() : ToolGridRow;
    return m_model->Cell(row, 0);
}

QString ToolingPage::ToolCell(int column) const
{
    // With a manual tool, holder and insert come from the tooling record and the family is empty,
    // while the other columns still read the grid row.
    if (m_manual) {
        if (column == 1)
            return Context().Tooling().Holder();
        if (column == 2)
            return Context().Tooling().Insert();
        if (column == 0)
            return QString();
    }
    const int row = grdTools->currentIndex().isValid() ? grdTools->currentIndex().row() : ToolGridRow;
    return m_model->Cell(row, column);
}

LeaveResult ToolingPage::Leave(int direction)
{
    // Only Next with a manual tool checks the flutes, and a refused value is selected for
    // retyping.
    if (direction > 0 && m_manual && !ToolingStep::CheckFlutes(txtFlutes->text())) {
        txtFlutes->setFocus();
        txtFlutes->selectAll();
        return LeaveResult::Stay;
    }
    return LeaveResult::Move;
}

std::optional<ChosenTool> ToolingPage::Chosen() const
{
    const QString family = ToolFamilyCode();
    if (family.isEmpty())
        return std::nullopt;
    // Holder, insert and pocket count from the chosen grid row. The pocket count is never taken
    // from the record's Pockets: the inserts step writes that, so it still holds the previous
    // tool's count when another tool was chosen since. D2 comes from the record, in millimetres
    // (the grid shows it in inches in inch mode); the tool choice wrote it.
    return ChosenTool{family, ToolCell(1), ToolCell(2), QString::number(Context().Tooling().D2(), 'g', 15),
                      ToolCell(8)};
}

void ToolingPage::Tell(StepFacts& facts) const
{
    facts.tool = Chosen();
    facts.toolFamily = ToolFamilyCode();
    facts.manualToolShown = m_manual;
    facts.manualTool = Boxes();
    facts.plugInsertCode = m_plugInsertCode;
    facts.toolingNotice = NoticeText();
    // The raw texts of the Le and D2 boxes go to the units handling.
    facts.unitsBoxTexts[static_cast<int>(UnitsBox::Le)] = txtLe->text();
    facts.unitsBoxTexts[static_cast<int>(UnitsBox::D2)] = txtD2->text();
}

void ToolingPage::Hear(const StepNews& news)
{
    using Kind = StepNews::Kind;
    switch (news.kind) {
    case Kind::Restarted:
        // The tool of the job at Restart is remembered, so that EnterCatalogue can choose it
        // again.
        m_keepTool = true;
        m_keptHolder = Context().Tooling().Holder();
        m_keptInsert = Context().Tooling().Insert();
        break;
    case Kind::UnitBox:
        SetUnitBox(news.number, news.text, news.code);
        break;
    case Kind::UnitsBoxRewritten: {
        const auto box = static_cast<UnitsBox>(news.number);
        QLineEdit* edit = box == UnitsBox::Le ? txtLe : box == UnitsBox::D2 ? txtD2 : nullptr;
        if (edit) {
            // With the signals blocked, the rewritten text is not stored again through
            // ToolingStep.
            const QSignalBlocker blocker(edit);
            edit->setText(news.text);
        }
        break;
    }
    default:
        break;
    }
}

void ToolingPage::BlinkNotice()
{
    // Only the upper notice blinks.
    BlinkNoticeColours(lblComment[0]);
}

bool ToolingPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grdTools && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Wizard().PressNext();
            // Return and Enter are consumed here and press Next, so the grid never acts on them
            // itself.
            return true;
        }
    }
    if (lstFamily && watched == lstFamily->viewport() && event->type() == QEvent::MouseButtonPress)
        m_familyChangedSincePress = false;  // this press's own change of family, if any, comes next
    if (grdTools && watched == grdTools->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            // The information of the row under the pointer; the chosen tool stays the job's.
            if (event->type() == QEvent::MouseButtonPress)
                ShowToolInfo(mouse->position().toPoint());
            // Right-button presses and double clicks are consumed, so they never choose a row;
            // only the press opens the information.
            return true;
        }
    }
    return WizardPage::eventFilter(watched, event);
}

void ToolingPage::ShowToolInfo(const QPoint& position)
{
    // rowAt gives -1 below the last row, and then no window opens.
    const int row = grdTools->rowAt(position.y());
    if (row < 0 || row >= m_model->rowCount())
        return;
    auto* info = new frmInfo(this);
    info->setAttribute(Qt::WA_DeleteOnClose);
    info->setWindowModality(Qt::ApplicationModal);
    info->SetTool(m_model->Cell(row, 0), m_model->Cell(row, 1), m_model->Cell(row, 2));
    // The window deletes itself when it is closed. The offset is Pixels(120) = 8 px to the right
    // and Pixels(1020) - 68 = 0 px down from the pointer.
    info->move(grdTools->viewport()->mapToGlobal(position) + QPoint(Pixels(120), Pixels(1020) - 68));
    info->show();
}

} // namespace zq
