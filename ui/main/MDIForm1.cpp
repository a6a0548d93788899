/*
 * Builds the main window's menus, hosts three child windows in an MDI area, and keeps menu check
 * marks, window size and window placement in step with those children. BuildMenus registers every
 * menu and item by object name in m_items and m_menus, and SetUIStringsThis, Load and eventFilter
 * all look items up by those names. Load must follow construction: it fills texts and checks,
 * hosts the children through HostChildren and sizes the window. Resize, layout and show events are
 * funnelled into RearrangeChildren, which m_arranging and m_arrangePending keep from nesting or
 * repeating. A placement the program makes is watched for a second so that window-system moves are
 * pulled back on screen, and m_closing stops this work once closing begins.
 */
#include "ui/main/MDIForm1.h"

#include "core/CatalogueConnection.h"
#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Notifier.h"
#include "core/Settings.h"
#include "core/VbNumbers.h"
#include "core/VersionNumbers.h"
#include "resources/Documents.h"
#include "resources/Pictures.h"
#include "ui/main/ArrangeChildWindows.h"
#include "ui/common/DialogTwips.h"
#include "ui/common/QtTranslations.h"
#include "ui/main/StartUp.h"
#include "ui/main/frmSplash.h"
#include "ui/main/frmWhatsNew.h"

#include <QAction>
#include <QCloseEvent>
#include <QMoveEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QLayout>

#include <algorithm>
#include <exception>

namespace zq {

namespace {

// Menu captions by text number, in the order they are applied.
struct MenuCaption {
    // Object name given to the item or menu in BuildMenus.
    const char* item;
    // Passed to GetText. Several items share one number, such as the Summary items under Save,
    // Print and Copy.
    int textId;
};
// SetUIStringsThis applies these in order and skips any name that Item does not find.
constexpr MenuCaption kCaptions[] = {
    {"mnuHelpAbout", 1009}, {"mnuFileSaveCNC", 1010}, {"mnuFilePrintCNC", 1010},
    {"mnuEditCopy", 1011}, {"mnuEdit", 1012}, {"mnuFile", 1013}, {"mnuHelpContents", 1015},
    {"mnuHelp", 1016}, {"mnuOptionsUM(1)", 1017}, {"mnuOToolingUM(1)", 1017},
    {"mnuOptionsUM(0)", 1018}, {"mnuOToolingUM(0)", 1018}, {"mnuOptions", 1020}, {"mnuPDF", 1021},
    {"mnuFilePrint", 1022}, {"mnuFileSave", 1024}, {"mnuFileSaveSummary", 1025},
    {"mnuFilePrintSummary", 1025}, {"mnuOTooling", 1026}, {"mnuUnits", 1027},
    {"mnuWhatsNew", 1028}, {"mnuWin", 1029}, {"mnuFileExit", 1086}, {"mnuMazatrol", 1130},
    {"mnuOkuma", 1135}, {"mnuStd", 1164}, {"mnuWinCNC", 1192}, {"mnuWinTree", 1193},
    {"mnuWinWizard", 1194}, {"mnuToolTips", 1204}, {"mnuOrmathDistributers", 1210},
    {"mnuWPKWPT", 1211}, {"mnuMainCatalog", 1212}, {"mnuWRV", 1213}, {"mnuZQhandbook", 1215},
    {"mnuSolidCatalog", 1216}, {"mnuLang", 1298}, {"mnuEditCopySummary", 1025},
    {"mnuEditCopyCNC", 1058},
};

// Indexed like m_sub, in ChildRole order (Tree 0, Wizard 1, ProgramView 2), so eventFilter can go
// from a sub-window's index to its Window item.
const char* const kWindowItems[] = {"mnuWinTree", "mnuWinWizard", "mnuWinCNC"};

// Depends on ChildRole being declared as Tree, Wizard, ProgramView, the same order HostChildren
// uses to fill m_sub.
int Index(ChildRole role)
{
    return static_cast<int>(role);
}

} // namespace

// Builds the frame and every menu with empty texts. Texts, check marks and children arrive only
// with Load.
MDIForm1::MDIForm1(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(Caption());
    setWindowIcon(LoadPictureIcon(QStringLiteral("ZQCNCGen")));
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setBackground(palette().brush(QPalette::Dark));
    // With both scroll bars off, a child that extends past the area's visible part cannot be
    // scrolled into view.
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setCentralWidget(m_mdiArea);
    BuildMenus();
}

MDIForm1::~MDIForm1() = default;

QString MDIForm1::Caption()
{
    return QStringLiteral("Ormath ZQ CNC Generator Version %1.%2.1 [Build %3]")
        .arg(ZQ_VERSION_MAJOR)
        .arg(ZQ_VERSION_MINOR)
        .arg(ZQ_VERSION_REVISION);
}

// A null parent places the menu on the menu bar. The menu's own action is also stored in m_items
// under the same name, so Item finds menus as well. A repeated name replaces the earlier hash
// entry.
QMenu* MDIForm1::AddMenu(QMenu* parent, const QString& name)
{
    QMenu* menu = parent ? parent->addMenu(QString()) : menuBar()->addMenu(QString());
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    m_menus.insert(name, menu);
    m_items.insert(name, menu->menuAction());
    return menu;
}

// parent must be non-null. The empty text is filled in later by SetUIStringsThis.
QAction* MDIForm1::AddItem(QMenu* parent, const QString& name)
{
    QAction* item = parent->addAction(QString());
    item->setObjectName(name);
    m_items.insert(name, item);
    return item;
}

void MDIForm1::BuildMenus()
{
    // The connection's context is this window, so the connection ends when the window is
    // destroyed.
    auto on = [this](QAction* item, auto handler) { connect(item, &QAction::triggered, this, handler); };
    // The member is read when the item is triggered, not when the menu is built, so commands
    // installed later through SetCommands still take effect.
    auto command = [this](const std::function<void()> MainWindowCommands::*member) {
        return [this, member] { RunCommand(m_commands.*member); };
    };

    QMenu* file = AddMenu(nullptr, QStringLiteral("mnuFile"));
    QMenu* save = AddMenu(file, QStringLiteral("mnuFileSave"));
    on(AddItem(save, QStringLiteral("mnuFileSaveSummary")), command(&MainWindowCommands::saveSummary));
    on(AddItem(save, QStringLiteral("mnuFileSaveCNC")), command(&MainWindowCommands::saveProgram));
    file->addSeparator();
    QMenu* print = AddMenu(file, QStringLiteral("mnuFilePrint"));
    on(AddItem(print, QStringLiteral("mnuFilePrintSummary")), command(&MainWindowCommands::printSummary));
    on(AddItem(print, QStringLiteral("mnuFilePrintCNC")), command(&MainWindowCommands::printProgram));
    file->addSeparator();
    on(AddItem(file, QStringLiteral("mnuFileExit")), [this] { close(); });

    QMenu* edit = AddMenu(nullptr, QStringLiteral("mnuEdit"));
    QMenu* copy = AddMenu(edit, QStringLiteral("mnuEditCopy"));
    on(AddItem(copy, QStringLiteral("mnuEditCopySummary")), command(&MainWindowCommands::copySummary));
    on(AddItem(copy, QStringLiteral("mnuEditCopyCNC")), command(&MainWindowCommands::copyProgram));

    QMenu* win = AddMenu(nullptr, QStringLiteral("mnuWin"));
    // Each item is checkable. By the time triggered fires, Qt has already flipped the check, and
    // ToggleChild reads that flipped state as the new visibility.
    const std::pair<const char*, ChildRole> windowItems[] = {
        {"mnuWinWizard", ChildRole::Wizard}, {"mnuWinTree", ChildRole::Tree}, {"mnuWinCNC", ChildRole::ProgramView}};
    for (const auto& [name, role] : windowItems) {
        QAction* item = AddItem(win, QString::fromLatin1(name));
        item->setCheckable(true);
        on(item, [this, role, n = QString::fromLatin1(name)] { ToggleChild(role, n); });
    }
    // Wizard and summary start checked because HostChildren shows them. The program view starts
    // hidden, so its item starts unchecked.
    m_items.value(QStringLiteral("mnuWinWizard"))->setChecked(true);
    m_items.value(QStringLiteral("mnuWinTree"))->setChecked(true);

    QMenu* options = AddMenu(nullptr, QStringLiteral("mnuOptions"));
    QMenu* units = AddMenu(options, QStringLiteral("mnuUnits"));
    QMenu* tooling = AddMenu(options, QStringLiteral("mnuOTooling"));
    // Index 0 is Metric and 1 is Inch, the same values the units commands receive.
    for (int index = 0; index < 2; ++index) {
        QAction* um = AddItem(units, QStringLiteral("mnuOptionsUM(%1)").arg(index));
        um->setCheckable(true);
        // Qt flips the check before triggered fires; undoing the flip means the mark changes only
        // if the units command sets it through MainWindowUnitsTarget.
        on(um, [this, index, um] {
            um->setChecked(!um->isChecked());  // the command itself sets the check marks
            if (m_commands.measurementUnits)
                m_commands.measurementUnits(index);
        });
        QAction* tu = AddItem(tooling, QStringLiteral("mnuOToolingUM(%1)").arg(index));
        tu->setCheckable(true);
        on(tu, [this, index, tu] {
            tu->setChecked(!tu->isChecked());
            if (m_commands.toolingUnits)
                m_commands.toolingUnits(index);
        });
    }
    QAction* toolTips = AddItem(options, QStringLiteral("mnuToolTips"));
    toolTips->setCheckable(true);
    // The flipped check is the new setting, which SetToolTipsState applies to the children and
    // saves.
    on(toolTips, [this, toolTips] { SetToolTipsState(toolTips->isChecked()); });
    options->addSeparator();
    QMenu* lang = AddMenu(options, QStringLiteral("mnuLang"));
    // The two language items are not in an exclusive group. ChooseLanguage and SetUIStringsThis
    // set both marks explicitly.
    QAction* local = AddItem(lang, QStringLiteral("mnuLocalLang"));
    local->setCheckable(true);
    on(local, [this] { ChooseLanguage(true); });
    QAction* english = AddItem(lang, QStringLiteral("mnuEnglishLang"));
    english->setCheckable(true);
    // This text is fixed and is not in kCaptions, so a language change leaves it as it is.
    english->setText(QStringLiteral("English"));
    on(english, [this] { ChooseLanguage(false); });

    QMenu* pdf = AddMenu(nullptr, QStringLiteral("mnuPDF"));
    // These items have no handlers, and Load disables the whole PDF menu.
    for (const char* name : {"mnuMainCatalog", "mnuZQhandbook", "mnuSolidCatalog", "mnuWPKWPT", "mnuWRV"})
        AddItem(pdf, QString::fromLatin1(name));

    QMenu* help = AddMenu(nullptr, QStringLiteral("mnuHelp"));
    // Only the help file's name is passed, since OpenDocument looks in the program folder.
    on(AddItem(help, QStringLiteral("mnuHelpContents")), [this] {
        OpenDocument(QFileInfo(ApplicationHelpFile()).fileName());
    });
    // No handler is connected; Load disables this item.
    AddItem(help, QStringLiteral("mnuOrmathDistributers"));
    help->addSeparator();
    on(AddItem(help, QStringLiteral("mnuMazatrol")), [this] { OpenDocument(QStringLiteral("maztrol.txt")); });
    on(AddItem(help, QStringLiteral("mnuOkuma")), [this] { OpenDocument(QStringLiteral("okuma.txt")); });
    help->addSeparator();
    QMenu* standards = AddMenu(help, QStringLiteral("mnuStd"));
    // The captions are fixed texts and no handlers are connected; Load disables the Standards
    // menu.
    const std::pair<const char*, const char*> standardItems[] = {
        {"mnuISOStd", "ISO  (PDF)"}, {"mnuUNStd", "UN  (PDF)"}, {"mnuUN", "UN numbers  (TXT)"},
        {"mnuBSPStd", "BSP  (PDF)"}, {"mnuBSWStd", "BSW  (PDF)"}};
    for (const auto& [name, caption] : standardItems)
        AddItem(standards, QString::fromLatin1(name))->setText(QString::fromLatin1(caption));
    help->addSeparator();
    QAction* multilingual = AddItem(help, QStringLiteral("mnuMultilingual"));
    multilingual->setText(QStringLiteral("Multilingual"));
    on(multilingual, [this] { OpenDocument(QStringLiteral("multilingual.mht")); });
    on(AddItem(help, QStringLiteral("mnuWhatsNew")), [this] { ShowWhatsNew(); });
    on(AddItem(help, QStringLiteral("mnuHelpAbout")), [this] { ShowAbout(); });
}

QAction* MDIForm1::Item(const QString& name) const
{
    return m_items.value(name);
}

QMenu* MDIForm1::Menu(const QString& name) const
{
    return m_menus.value(name);
}

// Null for every role until HostChildren has run.
QMdiSubWindow* MDIForm1::SubWindow(ChildRole role) const
{
    return m_sub[Index(role)];
}

// ProgramView breaks out of the switch, so an out-of-range role value also returns the program
// view.
const ChildWindow& MDIForm1::Child(ChildRole role) const
{
    switch (role) {
    case ChildRole::Tree:
        return m_children.tree;
    case ChildRole::Wizard:
        return m_children.wizard;
    case ChildRole::ProgramView:
        break;
    }
    return m_children.programView;
}

// The loop tolerates missing items, but the two language items must exist because they are
// dereferenced without a check.
void MDIForm1::SetUIStringsThis()
{
    for (const MenuCaption& caption : kCaptions) {
        if (QAction* item = Item(QString::fromLatin1(caption.item)))
            item->setText(GetText(caption.textId));
    }
    QAction* local = Item(QStringLiteral("mnuLocalLang"));
    QAction* english = Item(QStringLiteral("mnuEnglishLang"));
    ILanguageManager* manager = Job().LanguageManager;
    // Without a manager, or with one that cannot localize, both language items are disabled and
    // English is forced on.
    if (manager && manager->IsLocalizeble()) {
        // For example, a local name "Deutsch" gives the text "Local [Deutsch]".
        local->setText(QStringLiteral("Local [") + manager->GetLocalLanguageName() + u']');
        local->setEnabled(true);
        english->setEnabled(true);
        const bool isLocal = manager->LocalLanguage();
        local->setChecked(isLocal);
        english->setChecked(!isLocal);
    } else {
        local->setEnabled(false);
        english->setEnabled(false);
        english->setChecked(true);
        local->setChecked(false);
        local->setText(QStringLiteral("Not available"));
    }
}

bool MDIForm1::Load(const ChildWindowFactory& createChildren)
{
    SetUIStringsThis();
    // PDF and Standards are disabled through their menu actions, which greys the whole submenu.
    Menu(QStringLiteral("mnuPDF"))->menuAction()->setEnabled(false);
    Item(QStringLiteral("mnuOrmathDistributers"))->setEnabled(false);
    Menu(QStringLiteral("mnuStd"))->menuAction()->setEnabled(false);
    // Any stored value other than kMetric checks the Inch item.
    const bool metric = Job().MeasurementUnits == kMetric;
    Item(QStringLiteral("mnuOptionsUM(0)"))->setChecked(metric);
    Item(QStringLiteral("mnuOptionsUM(1)"))->setChecked(!metric);
    const bool metricTooling = Job().ToolingUnits == kMetric;
    Item(QStringLiteral("mnuOToolingUM(0)"))->setChecked(metricTooling);
    Item(QStringLiteral("mnuOToolingUM(1)"))->setChecked(!metricTooling);

    try {
        // A null factory falls back to CreateChildWindows. HostChildren throws if a child widget
        // is missing.
        HostChildren(createChildren ? createChildren(*this) : CreateChildWindows(*this));
        ResizeToOpeningSize();
        // The default is false, so the window maximizes only when the stored text reads true.
        if (TextToFlag(GetSetting(kAppKey, kSectionOptions, QStringLiteral("Maximazed"), QStringLiteral("False")), false))
            setWindowState(windowState() | Qt::WindowMaximized);
        // The default is True, so the release notes are shown when the key is absent.
        const QString whatsNew = GetSetting(kAppKey, kSectionOptions, QStringLiteral("WhatsNew"), QStringLiteral("True"));
        setWindowTitle(Caption());
        if (TextToFlag(whatsNew, true))
            ShowWhatsNew();
    } catch (const std::exception& error) {
        ShowMessage(QString::fromLocal8Bit(error.what()), MessageIcon::Critical);
        return false;
    }
    return true;
}

void MDIForm1::ResizeToOpeningSize()
{
    // At least the designed 11520 x 8300 twips; as large as the children need at the desktop's
    // fonts, within the screen's free area.
    if (QLayout* layout = this->layout())
        layout->activate();
    // chrome is everything in size() outside the MDI area's contents, such as the menu bar. The
    // client sizes below are measured without it.
    const QSize chrome = size() - m_mdiArea->contentsRect().size();
    const QScreen* screen = this->screen();
    // Beyond chrome, a further 16 × 48 pixels is held back, because size() does not include the
    // window frame, which must also fit. Without a screen, available is invalid and no upper bound
    // applies.
    QSize available = screen ? screen->availableGeometry().size() - chrome - QSize(16, 48) : QSize();
    QSize client = OpeningClientSize(NeededChildSizes(*this), available);
    // The designed minimum is 8 × about 5.8 inches in twips, converted by Tw for this window. The
    // screen bound is applied afterwards and wins, so on a small screen the window can be smaller
    // than designed.
    client = client.expandedTo(QSize(Tw(11520, this), Tw(8300, this)) - chrome);
    if (available.isValid())
        client = client.boundedTo(available);
    // Marks this size as chosen by the program. The resizeEvent that follows rearranges the
    // children, and RearrangeChildren then centres the window.
    m_centreNextResize = true;
    resize(client + chrome);
}

void MDIForm1::HostChildren(ChildWindows children)
{
    m_children = std::move(children);
    // The order must match ChildRole, so that index equals Index(role) for m_sub and kWindowItems.
    ChildWindow* order[] = {&m_children.tree, &m_children.wizard, &m_children.programView};
    for (int index = 0; index < 3; ++index) {
        QWidget* widget = order[index]->widget;
        if (!widget)
            throw std::runtime_error("A child window of the main window could not be created.");
        // The size is read before hosting, then given to the sub-window, frame included.
        const QSize designed = widget->size();
        Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                | Qt::WindowCloseButtonHint;
        // Only the program view gets a maximize button.
        if (index == Index(ChildRole::ProgramView))
            flags |= Qt::WindowMaximizeButtonHint;
        QMdiSubWindow* sub = m_mdiArea->addSubWindow(widget, flags);
        sub->setObjectName(widget->objectName() + QStringLiteral("Window"));
        sub->setWindowTitle(widget->windowTitle());
        sub->resize(designed);
        // The sub-window is filtered for close, show and hide events, and the widget for title
        // changes and layout requests.
        sub->installEventFilter(this);
        widget->installEventFilter(this);
        m_sub[index] = sub;
        // Hidden to match its unchecked Window item.
        if (index == Index(ChildRole::ProgramView))
            sub->hide();
        else
            sub->show();
    }
}

bool MDIForm1::eventFilter(QObject* watched, QEvent* event)
{
    for (int index = 0; index < 3; ++index) {
        QMdiSubWindow* sub = m_sub[index];
        if (!sub)
            continue;
        if (watched == sub && event->type() == QEvent::Close && !m_closing) {
            // The children are never closed by the user: they hide, and their Window item loses
            // its check mark.
            event->ignore();
            sub->hide();
            Item(QString::fromLatin1(kWindowItems[index]))->setChecked(false);
            return true;
        }
        // Keeps the sub-window's title in step with its widget, for example after a language
        // change.
        if (watched == sub->widget() && event->type() == QEvent::WindowTitleChange)
            sub->setWindowTitle(sub->widget()->windowTitle());
        // Each Window item carries its check mark exactly while its window is shown, whoever
        // shows or hides it.
        if (watched == sub && (event->type() == QEvent::Show || event->type() == QEvent::Hide) && !m_closing) {
            if (QAction* item = Item(QString::fromLatin1(kWindowItems[index])))
                item->setChecked(!sub->isHidden());
        }
        // A page that grew (a longer text, controls shown) may need a larger wizard; a program
        // view that appears takes its share of the height.
        const bool programShown = index == Index(ChildRole::ProgramView) && watched == sub
                                  && event->type() == QEvent::Show;
        // m_arrangePending merges any number of requests made in one event-loop turn into a single
        // deferred RearrangeChildren.
        if (((watched == sub->widget() && event->type() == QEvent::LayoutRequest) || programShown)
            && !m_arrangePending) {
            m_arrangePending = true;
            QTimer::singleShot(0, this, [this] {
                m_arrangePending = false;
                // Checked again when the timer fires, because an arrangement or a close may have
                // begun after the request was queued.
                if (!m_arranging && !m_closing)
                    RearrangeChildren();
            });
        }
    }
    // Apart from the close handled above, no event is consumed; all of them pass on.
    return QMainWindow::eventFilter(watched, event);
}

void MDIForm1::ToggleChild(ChildRole role, const QString& itemName)
{
    // The item's check mark has already turned: it is the new state.
    QAction* item = Item(itemName);
    QMdiSubWindow* sub = SubWindow(role);
    if (!sub)
        return;
    const bool show = item->isChecked();
    sub->setVisible(show);
    // Showing the program view arranges at once, unless an arrangement is already running. The
    // Show event also queues a rearrangement through eventFilter.
    if (show && role == ChildRole::ProgramView && !m_arranging)
        ArrangeChildWindows(*this);
}

// Callers such as Activate start from the stored setting rather than from the item, so the item's
// mark is set here too. The setting is written on every call, including each activation.
void MDIForm1::SetToolTipsState(bool on)
{
    for (const ChildWindow* child : {&m_children.wizard, &m_children.programView, &m_children.tree}) {
        if (child->activateToolTips)
            child->activateToolTips(on);
    }
    Item(QStringLiteral("mnuToolTips"))->setChecked(on);
    // A failed write is only reported; the tool tips stay as set.
    if (!SaveSetting(kAppKey, kSectionOptions, QStringLiteral("ToolTips"), on ? QStringLiteral("True") : QStringLiteral("False")))
        ShowMessage(SettingsNotWrittenMessage(), MessageIcon::Exclamation);
}

// A missing key means tool tips on.
void MDIForm1::Activate()
{
    const QString value = GetSetting(kAppKey, kSectionOptions, QStringLiteral("ToolTips"), QStringLiteral("True"));
    SetToolTipsState(TextToFlag(value, true));
}

void MDIForm1::ChooseLanguage(bool local)
{
    // Both the job state and the manager are updated before ApplyLanguage rebuilds the texts.
    Job().UseLocalLanguage = local;
    if (ILanguageManager* manager = Job().LanguageManager)
        manager->SetLocalLanguage(local);
    // The items are not grouped, so both marks are set here.
    Item(QStringLiteral("mnuLocalLang"))->setChecked(local);
    Item(QStringLiteral("mnuEnglishLang"))->setChecked(!local);
    ApplyLanguage();
}

// The order of windows and of the tool-tip calls matches zq::ApplyLanguage in LanguageApplication.
void MDIForm1::ApplyLanguage()
{
    // Qt's own buttons and dialogs speak the language of the program's texts.
    UseQtTranslationOf(Job().LanguageManager);
    if (m_children.tree.setUIStrings)
        m_children.tree.setUIStrings();
    SetUIStringsThis();
    if (m_children.wizard.setUIStrings)
        m_children.wizard.setUIStrings();
    if (m_children.programView.setUIStrings)
        m_children.programView.setUIStrings();
    // The current mark of the item is used here, not the stored setting.
    const bool on = Item(QStringLiteral("mnuToolTips"))->isChecked();
    for (const ChildWindow* child : {&m_children.wizard, &m_children.programView, &m_children.tree}) {
        if (child->activateToolTips)
            child->activateToolTips(on);
    }
    // Texts of another length: the children take the sizes they now need.
    RearrangeChildren();
}

void MDIForm1::RearrangeChildren(bool mayGrow)
{
    // Nested calls and calls made before HostChildren are ignored; HostChildren fills m_sub[0]
    // first.
    if (m_arranging || !m_sub[0])
        return;
    // m_arranging stays set while ArrangeChildWindows runs, so resizes it causes (through GrowBy)
    // do not start a second pass in resizeEvent.
    m_arranging = true;
    ArrangeChildWindows(*this, mayGrow);
    m_arranging = false;
    // Centres the window only when ResizeToOpeningSize or GrowBy has asked for it.
    CentreIfAsked();
}

void MDIForm1::CentreIfAsked()
{
    const bool centre = m_centreNextResize;
    // The flag is cleared before the checks, so a request made while minimized or maximized is
    // dropped.
    m_centreNextResize = false;
    if (!centre || isMinimized() || isMaximized())
        return;
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        const QRect frame = frameGeometry();
        // Example: a free area of 1920 × 1040 at 0,0 and a 1200 × 900 frame move the window to
        // 360, 70.
        move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
    }
    // Placement is watched even when no screen was found.
    WatchPlacement();
}

void MDIForm1::WatchPlacement()
{
    m_watchPlacement = true;
    // Each call gets a new generation number, and only the timer of the latest call clears the
    // flag. Overlapping placements are therefore watched until one second after the last one.
    const int placement = ++m_placements;
    QTimer::singleShot(1000, this, [this, placement] {
        if (placement == m_placements)
            m_watchPlacement = false;  // a later placement watches on
    });
}

void MDIForm1::KeepOnScreen()
{
    if (!isVisible() || isMinimized() || isMaximized() || m_closing)
        return;
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    // Example: a free area 1920 wide at 0 and a 1200-wide frame at x 1000 give x = max(0,
    // min(1000, 1920 − 1200)) = 720. A frame wider than the area gets x 0, so its left edge is
    // shown.
    if (area.contains(frame))
        return;
    // The program never makes the window larger than the area; its top left stays in view.
    move(std::max(area.left(), std::min(frame.x(), area.right() + 1 - frame.width())),
         std::max(area.top(), std::min(frame.y(), area.bottom() + 1 - frame.height())));
}

void MDIForm1::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // Deferred until the event loop runs again, after this move has been handled. Only moves made
    // during a watched placement are corrected.
    if (m_watchPlacement)
        QTimer::singleShot(0, this, [this] { KeepOnScreen(); });
}

void MDIForm1::RunCommand(const std::function<void()>& command)
{
    if (command)
        command();
}

void MDIForm1::OpenDocument(const QString& name)
{
    // Without SetDocumentOpener, a desktop opener is created once and reused. m_desktopOpener owns
    // it, while m_opener only points to whichever opener is in use.
    if (!m_opener) {
        if (!m_desktopOpener)
            m_desktopOpener = std::make_unique<DesktopDocumentOpener>();
        m_opener = m_desktopOpener.get();
    }
    DocumentOpenResult result;
    {
        // The wait cursor is pushed and popped around the open call alone.
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        result = OpenProgramDocument(name, *m_opener);
        QGuiApplication::restoreOverrideCursor();
    }
    if (!result.opened)
        ShowMessage(result.message, MessageIcon::Exclamation);
}

void MDIForm1::ShowWhatsNew()
{
    frmWhatsNew notes(this);
    // Over the middle of the main window, or of the screen while the main window is not shown.
    const QRect over = isVisible() ? frameGeometry() : (screen() ? screen()->availableGeometry() : QRect());
    // With no screen the rectangle is invalid, and the dialog keeps its own position.
    if (over.isValid()) {
        QRect place(QPoint(), notes.size());
        place.moveCenter(over.center());
        notes.move(place.topLeft());
    }
    // Modal: the call returns once the notes are closed.
    notes.exec();
}

void MDIForm1::ShowAbout()
{
    // The splash window is reused as the About box, with its buttons added.
    frmSplash about(this);
    about.ShowAboutButtons();
    about.exec();
}

void MDIForm1::GrowBy(int dw, int dh)
{
    // The call is ignored only when neither value is positive. GrowBy(40, -10) still resizes to
    // width + 40 and height − 10.
    if (isMaximized() || isMinimized() || (dw <= 0 && dh <= 0))
        return;
    // When called during an arrangement, the resizeEvent returns early and RearrangeChildren
    // centres the window afterwards.
    m_centreNextResize = true;
    resize(width() + dw, height() + dh);
}

void MDIForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Runs each time the window gains activation, for example after a modal dialog closes, and so
    // reapplies and saves the ToolTips setting each time.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_closing)
        Activate();
}

void MDIForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Resizes made during an arrangement belong to that arrangement. Before any children are
    // hosted, a program-chosen size can still be centred.
    if (m_arranging || !m_sub[0]) {
        if (!m_sub[0])
            CentreIfAsked();
        return;
    }
    // Only a size the program chose (the opening size, a window grown to fit its children)
    // centres the window; the user's own resizing leaves it where it is, and the children share
    // the size the user gave it.
    RearrangeChildren(false);
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    // A repeated close request is accepted without saving or closing the catalogue again.
    if (m_closing) {
        event->accept();
        return;
    }
    // Set first, so that from here on eventFilter lets the children close and leaves the Window
    // check marks as they are while the settings are saved.
    m_closing = true;
    // Settings are saved before the catalogue database is closed.
    SaveSettingsOnExit(*this);
    if (CatalogueConnection* catalogue = Job().CatalogueDatabase)
        catalogue->Close();
    event->accept();
    emit shutDown();
}

} // namespace zq
