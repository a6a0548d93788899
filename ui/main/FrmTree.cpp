/*
 * Builds and keeps the data summary tree. Every node is registered in m_nodes under its SummaryKey
 * id, so the sink writes (SetLine, AddLine, RemoveLine) and SetNodeInformation find their line by
 * key and never search the tree. SetUIStrings throws the whole tree away and rebuilds its skeleton
 * from kSkeleton, with m_building set so that the expansions it makes only update icons. Icons are
 * cached per picture key and picked from the node's expansion state. CreateText renders the root
 * and three levels below it as text, and closing the window only hides it until Unload has been
 * called.
 */
#include "ui/main/FrmTree.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Version.h"
#include "resources/Pictures.h"
#include "ui/main/ActionPanel.h"
#include "ui/main/ResultWindowClose.h"
#include "ui/main/LanguageApplication.h"
#include "ui/main/Twips.h"
#include "ui/main/frmCNCProgram.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace zq {

namespace {

// Picture keys: they are stored in the PictureRole and OpenPictureRole of an item and are loaded
// through LoadPictureIcon by Icon.
const QString kZelvane = QStringLiteral("Zelvane");
const QString kCabClose = QStringLiteral("CabClose");
const QString kCabOpen = QStringLiteral("CabOpen");
const QString kClosedFolder = QStringLiteral("ClosedFolder");
const QString kOpenFolder = QStringLiteral("OpenFolder");
const QString kAnyDoc = QStringLiteral("AnyDoc");
const QString kTextPicture = QStringLiteral("Text");

// Text number of the root node. Every section in kSkeleton names it as its parent, and it is the
// one key whose LabelRole holds the full root text rather than key.label().
constexpr int kRootKey = 1233;

// One node of the tree as the language refresh builds it, in building order.
struct NodeSpec {
    // Nonzero wins over the fixed key in KeyOf; fixed is read only when textId is 0.
    int textId;          // 0: the fixed key below
    const char* fixed;   // the fixed key of a line that reads the same in every language
    int parent;          // text number of the parent
    // SetUIStrings uses this to pick the pictures: 0 the cab pair, 1 the folder pair, 2 AnyDoc
    // closed.
    int kind;            // 0 section, 1 group, 2 line
    bool expanded;
};

// Order matters: each entry's parent is the root or an entry listed earlier, because Addnodes adds
// nothing when the parent node does not exist yet.
constexpr NodeSpec kSkeleton[] = {
    {1234, nullptr, 1233, 0, true},
    {1235, nullptr, 1234, 1, true},
    {0, "EI", 1235, 2, false},
    {0, "RL", 1235, 2, false},
    {1279, nullptr, 1235, 2, false},
    {1280, nullptr, 1235, 2, false},
    {1281, nullptr, 1235, 2, false},
    {1282, nullptr, 1235, 2, false},
    {0, "Do", 1235, 2, false},
    {1284, nullptr, 1235, 2, false},
    {1129, nullptr, 1235, 2, false},
    {1236, nullptr, 1234, 1, false},
    {1237, nullptr, 1236, 2, false},
    {1238, nullptr, 1236, 2, false},
    {1239, nullptr, 1236, 2, false},
    {1240, nullptr, 1236, 2, false},
    {1241, nullptr, 1233, 0, true},
    {1242, nullptr, 1241, 1, true},
    {1243, nullptr, 1242, 2, false},
    {1244, nullptr, 1242, 2, false},
    {1245, nullptr, 1242, 2, false},
    {1246, nullptr, 1242, 2, false},
    {1247, nullptr, 1241, 1, false},
    {1248, nullptr, 1247, 2, false},
    {1249, nullptr, 1247, 2, false},
    {0, "Le", 1247, 2, false},
    {0, "L1", 1247, 2, false},
    {0, "D2", 1247, 2, false},
    {0, "D", 1247, 2, false},
    {1254, nullptr, 1247, 2, false},
    {1255, nullptr, 1247, 2, false},
    {1256, nullptr, 1247, 2, false},
    {1257, nullptr, 1247, 2, false},
    {1258, nullptr, 1233, 0, true},
    {1259, nullptr, 1258, 1, true},
    {1260, nullptr, 1259, 2, false},
    {1261, nullptr, 1259, 2, false},
    {1262, nullptr, 1259, 2, false},
    {1263, nullptr, 1259, 2, false},
    {1264, nullptr, 1259, 2, false},
    {1265, nullptr, 1259, 2, false},
    {1266, nullptr, 1259, 2, false},
    {1267, nullptr, 1259, 2, false},
    {1268, nullptr, 1259, 2, false},
    {1269, nullptr, 1259, 2, false},
    {1270, nullptr, 1258, 1, false},
    {1271, nullptr, 1270, 2, false},
    {1272, nullptr, 1270, 2, false},
    {1273, nullptr, 1270, 2, false},
    {1274, nullptr, 1270, 2, false},
    {1275, nullptr, 1270, 2, false},
    {1276, nullptr, 1270, 2, false},
    {1277, nullptr, 1270, 2, false},
};

SummaryKey KeyOf(const NodeSpec& node)
{
    return node.textId != 0 ? SummaryKey::Text(node.textId) : SummaryKey::Fixed(QString::fromLatin1(node.fixed));
}

// Width of the action panel, passed with a height of 1200 and the three button positions.
constexpr int kPanelWidthTwips = 450;

} // namespace

FrmTree::FrmTree(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmTree"));
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("tvwFolders"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setIconSize(QSize(16, 16));
    QFont font(QStringLiteral("Arial Unicode MS"));
    font.setPointSizeF(8.25);
    m_tree->setFont(font);
    // A line is never cut short with "...": the column is as wide as its longest line, and a
    // line longer than the window scrolls.
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_tree->setTextElideMode(Qt::ElideNone);
    connect(m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        // SetUIStrings expands many nodes at once, so during a rebuild only the icon changes and
        // no wait cursor is shown.
        if (m_building) {
            UpdateIcon(item);
            return;
        }
        // The user opened a node: the hourglass while the tree redraws. The view is still laying
        // itself out when it reports the expansion, so the redraw runs after this handler, from
        // the event loop; painting from a nested loop here would draw a half-laid-out tree.
        UpdateIcon(item);
        // Override cursors stack, so the flag makes sure at most one is pushed until the queued
        // restore pops it.
        if (!m_expandWait) {
            m_expandWait = true;
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            // Restored even when the window goes before the redraw.
            QTimer::singleShot(0, qApp, [self = QPointer<FrmTree>(this)]() {
                QGuiApplication::restoreOverrideCursor();
                // self is null once the window is gone; only the flag write is skipped, and the
                // cursor has already been restored.
                if (self)
                    self->m_expandWait = false;
            });
        }
    });
    // A collapse has no wait cursor; it only flips the icon back to the closed picture.
    connect(m_tree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { UpdateIcon(item); });

    m_actions = new ActionPanel(this, QSize(kPanelWidthTwips, 1200), {QPoint(60, 60), QPoint(60, 420), QPoint(60, 795)});
    // Clicks on the panel are forwarded unchanged as actionRequested(index).
    connect(m_actions, &ActionPanel::actionClicked, this, &FrmTree::actionRequested);

    // The same twips size is the floor of sizeHint, so the window never asks to be smaller than it
    // opens.
    resize(TwipsToPixels(3285, this), TwipsToPixels(5340, this));
    SetUIStrings();
}

FrmTree::~FrmTree()
{
    // Unregisters only while this window is still the registered sink, so a sink set in the
    // meantime stays in place.
    if (SummarySink() == this)
        SetSummarySink(nullptr);
}

QIcon FrmTree::Icon(const QString& picture)
{
    // Each picture key is loaded once; whatever LoadPictureIcon returns is cached, including an
    // empty icon.
    auto it = m_icons.constFind(picture);
    if (it != m_icons.constEnd())
        return *it;
    const QIcon icon = LoadPictureIcon(picture);
    m_icons.insert(picture, icon);
    return icon;
}

QString FrmTree::RootText()
{
    // Depends on the current measurement units, so RefreshRootText must recompute it after the
    // units change.
    return QStringLiteral("Ormath Thread ") + Job().MeasurementUnits + QStringLiteral(" Data");
}

QTreeWidgetItem* FrmTree::Node(const SummaryKey& key) const
{
    return m_nodes.value(key.id(), nullptr);
}

QTreeWidgetItem* FrmTree::AddNode(QTreeWidgetItem* parent, const SummaryKey& key, const QString& text,
                                  const QString& closedPicture, const QString& openPicture)
{
    // A duplicate key adds nothing and returns null, which keeps exactly one item per key in
    // m_nodes.
    if (m_nodes.contains(key.id()))
        return nullptr;
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    item->setText(0, text);
    item->setData(0, KeyRole, key.id());
    // LabelRole keeps the bare label that SetNodeInformation rebuilds "label = value" from; only
    // the root stores its displayed text there.
    item->setData(0, LabelRole, key == SummaryKey::Text(kRootKey) ? text : key.label());
    item->setData(0, PictureRole, closedPicture);
    item->setData(0, OpenPictureRole, openPicture);
    m_nodes.insert(key.id(), item);
    UpdateIcon(item);
    return item;
}

void FrmTree::UpdateIcon(QTreeWidgetItem* item)
{
    // Only a node with lines below it shows itself opened; a line keeps its picture however the
    // view marks it (opening everything with "*" marks the lines too).
    const int role = item->isExpanded() && item->childCount() > 0 ? OpenPictureRole : PictureRole;
    // Example: a kind-2 line carries OpenFolder as its open picture, but with no children it keeps
    // showing AnyDoc even while marked expanded.
    item->setIcon(0, Icon(item->data(0, role).toString()));
}

void FrmTree::SetPicture(QTreeWidgetItem* item, const QString& picture)
{
    item->setData(0, PictureRole, picture);
    UpdateIcon(item);
}

void FrmTree::Forget(QTreeWidgetItem* item)
{
    for (int i = 0; i < item->childCount(); ++i)
        Forget(item->child(i));
    // Deleting an item deletes its children too, so every descendant is dropped from m_nodes
    // first; otherwise dangling pointers would stay in the hash.
    m_nodes.remove(item->data(0, KeyRole).toString());
}

void FrmTree::SetLine(const SummaryLine& line)
{
    // A copy is needed because SetNodeInformation takes a non-const reference and may rewrite it,
    // while line is const.
    QString information = line.information;
    SetNodeInformation(line.key, information,
                       line.toDo == SummaryToDo::Change ? QStringLiteral("Change") : QStringLiteral("NoChange"),
                       line.decimalPlaces);
}

void FrmTree::AddLine(const SummaryKey& parent, const SummaryKey& line, const QString& closedPicture,
                      const QString& openPicture)
{
    bool done = false;
    // Whether the line already existed with children is not needed by the sink, so Done is
    // ignored.
    Addnodes(parent, line, done, closedPicture, openPicture);
}

void FrmTree::RemoveLine(const SummaryKey& key)
{
    QTreeWidgetItem* item = Node(key);
    if (!item)
        return;
    Forget(item);
    delete item;
}

void FrmTree::SetNodeInformation(const SummaryKey& NodeKey, QString& Information, const QString& ToDo,
                                 qint16 DecimalPlaces)
{
    // An empty value takes the line back to its label alone, with the AnyDoc picture.
    if (Information.isEmpty()) {
        if (QTreeWidgetItem* item = Node(NodeKey)) {
            item->setText(0, item->data(0, LabelRole).toString());
            SetPicture(item, kAnyDoc);
        }
        return;
    }
    if (ToDo == QStringLiteral("Change")) {
        const std::optional<QString> formatted = FormatSummaryInformation(
            SummaryLine{NodeKey, Information, SummaryToDo::Change, DecimalPlaces}, Job().MeasurementUnits);
        // The node is left untouched because the function returns before looking it up.
        if (!formatted)
            return;  // not a number: the line and the caller's text stay as they were
        Information = *formatted;
    }
    if (QTreeWidgetItem* item = Node(NodeKey)) {
        // Built from LabelRole, not from the current text, so a second write replaces the value
        // instead of appending to it; value x on label L reads "L = x".
        item->setText(0, item->data(0, LabelRole).toString() + QStringLiteral(" = ") + Information);
        SetPicture(item, kTextPicture);
    }
}

void FrmTree::Addnodes(const SummaryKey& Parent, const SummaryKey& Kid, bool& Done, const QString& ClosedDrawing,
                       const QString& OpenDrawing)
{
    if (QTreeWidgetItem* existing = Node(Kid)) {
        // An existing key is never moved under a different Parent; the only information given back
        // is whether it has children.
        if (existing->childCount() > 0)
            Done = true;
        return;  // a key exists only once
    }
    QTreeWidgetItem* parent = Node(Parent);
    if (!parent)
        return;
    // The label of the key is also its displayed text until a value is written.
    AddNode(parent, Kid, Kid.label(), ClosedDrawing, OpenDrawing);
}

void FrmTree::KillOperation()
{
    // Each result line is cleared through the empty-value path, so it shows its label and AnyDoc
    // again.
    for (int id : kResultLineTexts) {
        QString empty;
        SetNodeInformation(SummaryKey::Text(id), empty, QStringLiteral("NoChange"), 0);
    }
    Job().ProgramGenerated = false;
    // The same caption text 1072 that SetUIStrings sets.
    setWindowTitle(GetText(1072));
    if (m_programView)
        m_programView->ShowPlaceholder();
}

void FrmTree::InitiateTree()
{
    // The items and the key hash are cleared together so m_nodes never points at deleted items.
    m_tree->clear();
    m_nodes.clear();
    AddNode(nullptr, SummaryKey::Text(kRootKey), RootText(), kZelvane, kZelvane);
}

void FrmTree::SetUIStrings()
{
    // Stays set until the skeleton is built and expanded, so the expansions below skip the wait
    // cursor.
    m_building = true;
    setWindowTitle(GetText(1072));
    InitiateTree();
    for (const NodeSpec& node : kSkeleton) {
        bool done = false;
        // A line gets OpenFolder as its open picture, but UpdateIcon shows that picture only while
        // the node has children.
        const QString& closed = node.kind == 0 ? kCabClose : node.kind == 1 ? kClosedFolder : kAnyDoc;
        const QString& open = node.kind == 0 ? kCabOpen : kOpenFolder;
        Addnodes(SummaryKey::Text(node.parent), KeyOf(node), done, closed, open);
    }
    // The root is opened first, then every entry marked expanded, in skeleton order.
    if (QTreeWidgetItem* root = Node(SummaryKey::Text(kRootKey)))
        root->setExpanded(true);
    for (const NodeSpec& node : kSkeleton) {
        if (node.expanded) {
            if (QTreeWidgetItem* item = Node(KeyOf(node)))
                item->setExpanded(true);
        }
    }
    if (QTreeWidgetItem* root = Node(SummaryKey::Text(kRootKey)))
        m_tree->scrollToItem(root);
    m_building = false;
    ApplyLanguageFonts(this);
}

// Per node: (depth + 1) × indentation + icon width + 8 + label width. With indentation 20, icon 16
// and a label 100 wide at depth 3, that is 80 + 16 + 8 + 100 plus the width of the sample value.
// Frame and scroll bar are added after the widest node.
QSize FrmTree::sizeHint() const
{
    // Wide enough for every label of the current language, a value line with room for a
    // value and its unit.
    const QFontMetrics metrics(m_tree->font());
    const QString value = QStringLiteral(" = 00000.00000 mm/min");
    int widest = 0;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        int depth = 0;
        for (const QTreeWidgetItem* parent = (*it)->parent(); parent; parent = parent->parent())
            ++depth;
        QString label = (*it)->data(0, LabelRole).toString();
        // A node without a stored label, if any, is measured by its displayed text.
        if (label.isEmpty())
            label = (*it)->text(0);
        // Depth 3 is a line under root, section and group; only childless lines there get the
        // sample value appended.
        if ((*it)->childCount() == 0 && depth >= 3)
            label += value;
        const int width = (depth + 1) * m_tree->indentation() + m_tree->iconSize().width() + 8
                          + metrics.horizontalAdvance(label);
        widest = std::max(widest, width);
    }
    widest += 2 * m_tree->frameWidth() + m_tree->verticalScrollBar()->sizeHint().width();
    // The height is always the opening height; only the width follows the contents.
    return QSize(std::max(widest, TwipsToPixels(3285, this)), TwipsToPixels(5340, this));
}

void FrmTree::ActivateToolTips(bool Really)
{
    if (Really) {
        m_actions->setToolTips(GetText(1160), GetText(1151), GetText(1142));
        m_tree->setToolTip(GetText(1165));
    } else {
        m_actions->setToolTips(QString(), QString(), QString());
        m_tree->setToolTip(QString());
    }
}

void FrmTree::CreateText(QString& TextOut) const
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = GetVersionText() + crlf;
    // An empty tree gives only the version line; nodes deeper than the lines under groups are not
    // rendered.
    if (m_tree->topLevelItemCount() > 0) {
        const QTreeWidgetItem* root = m_tree->topLevelItem(0);
        // The root is underlined with 25 dashes, each section with 22 indented by two spaces.
        text += root->text(0) + crlf + QString(25, QLatin1Char('-')) + crlf;
        for (int s = 0; s < root->childCount(); ++s) {
            const QTreeWidgetItem* section = root->child(s);
            text += QStringLiteral("  ") + section->text(0) + crlf + QStringLiteral("  ")
                    + QString(22, QLatin1Char('-')) + crlf;
            for (int g = 0; g < section->childCount(); ++g) {
                const QTreeWidgetItem* group = section->child(g);
                text += QStringLiteral("   ** ") + group->text(0) + QStringLiteral(" **") + crlf;
                for (int l = 0; l < group->childCount(); ++l)
                    text += QStringLiteral("      * ") + group->child(l)->text(0) + crlf;
            }
        }
    }
    TextOut = text;
}

QString FrmTree::CreateText() const
{
    QString text;
    CreateText(text);
    return text;
}

void FrmTree::ShowGenerationStamp(const QString& stamp)
{
    setWindowTitle(QStringLiteral("Data Summary ") + stamp);
}

void FrmTree::RefreshRootText()
{
    if (QTreeWidgetItem* root = Node(SummaryKey::Text(kRootKey))) {
        root->setText(0, RootText());
        // The LabelRole is updated too, since sizeHint and the "label = value" rebuild read the
        // label from there.
        root->setData(0, LabelRole, RootText());
    }
}

void FrmTree::Unload()
{
    // Set before closing so that closeEvent passes it to HideInsteadOfClose and the window really
    // closes.
    m_unloading = true;
    CloseResultWindow(this);
}

void FrmTree::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The tree fills the whole window; the panel sits 300 twips from the right edge and 60 down,
    // raised so the tree does not cover it.
    m_tree->setGeometry(0, 0, width(), height());
    m_actions->move(width() - m_actions->width() - TwipsToPixels(300, this), TwipsToPixels(60, this));
    m_actions->raise();
}

void FrmTree::closeEvent(QCloseEvent* event)
{
    // hiddenByUser is emitted only when the close was turned into a hide.
    if (HideInsteadOfClose(this, event, m_unloading))
        emit hiddenByUser();
    else
        QWidget::closeEvent(event);
}

} // namespace zq
