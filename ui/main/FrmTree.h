#pragma once
// The data summary window: one tree of every input and derived value of the job (the thread,
// the tooling and the operation, each split into entered and calculated values). The job records
// write their own lines through the summary sink this window implements.
#include "core/SummarySink.h"

#include <QHash>
#include <QIcon>
#include <QString>
#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace zq {

class ActionPanel;
class frmCNCProgram;

class FrmTree : public QWidget, public ISummarySink {
    Q_OBJECT
public:
    // Item data roles of the tree's nodes, for whoever reads the tree (tests, the text rendering).
    static constexpr int KeyRole = Qt::UserRole + 1;           // SummaryKey::id() of the node
    static constexpr int LabelRole = Qt::UserRole + 2;         // the label the node was built with
    static constexpr int PictureRole = Qt::UserRole + 3;       // picture key while collapsed
    static constexpr int OpenPictureRole = Qt::UserRole + 4;   // picture key while expanded

    explicit FrmTree(QWidget* parent = nullptr);
    ~FrmTree() override;

    // The program view that KillOperation resets; may be null.
    void SetProgramView(frmCNCProgram* view) { m_programView = view; }

    // ISummarySink: the records' writes.
    void SetLine(const SummaryLine& line) override;
    void AddLine(const SummaryKey& parent, const SummaryKey& line, const QString& closedPicture,
                 const QString& openPicture) override;
    void RemoveLine(const SummaryKey& key) override;

    // Writes the value of one line. With ToDo "Change" the number in Information is rounded by
    // DecimalPlaces and given its unit, and Information is rewritten with that text. An empty
    // Information shows the label alone. A key that names no line changes nothing; a "Change"
    // text that is no number leaves the tree and Information as they were.
    void SetNodeInformation(const SummaryKey& NodeKey, QString& Information, const QString& ToDo,
                            qint16 DecimalPlaces);
    // Adds Kid as the last child of Parent unless a node Kid exists already (Done becomes true
    // when that node has children). A missing parent adds nothing.
    void Addnodes(const SummaryKey& Parent, const SummaryKey& Kid, bool& Done, const QString& ClosedDrawing,
                  const QString& OpenDrawing);
    // An input changed after a generation: clears the calculated operation values, forgets the
    // program and puts both windows back to their plain captions.
    void KillOperation();
    // Caption, the whole tree rebuilt in the current language (every value is lost), fonts.
    void SetUIStrings();
    // Removes every node and adds the root.
    void InitiateTree();
    void ActivateToolTips(bool Really);
    // As wide as the tree's labels need in the current language, with room for a value.
    QSize sizeHint() const override;
    // The plain-text rendering of the tree, lines ending with CR LF.
    void CreateText(QString& TextOut) const;
    QString CreateText() const;

    // After a generation: caption "Data Summary " and the stamp.
    void ShowGenerationStamp(const QString& stamp);
    // The root text after a change of the measurement units.
    void RefreshRootText();
    // Lets the next close really close the window (the main window is closing).
    void Unload();

    QTreeWidget* tree() const { return m_tree; }
    ActionPanel* actions() const { return m_actions; }
    // The node of a key, null when there is none.
    QTreeWidgetItem* Node(const SummaryKey& key) const;

signals:
    // A button of the panel was clicked: 0 save, 1 print, 2 copy.
    void actionRequested(int index);
    // The user closed the window with its close button; it is only hidden.
    void hiddenByUser();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const SummaryKey& key, const QString& text,
                             const QString& closedPicture, const QString& openPicture);
    void SetPicture(QTreeWidgetItem* item, const QString& picture);
    void UpdateIcon(QTreeWidgetItem* item);
    void Forget(QTreeWidgetItem* item);
    QIcon Icon(const QString& picture);
    static QString RootText();

    QTreeWidget* m_tree = nullptr;
    ActionPanel* m_actions = nullptr;
    frmCNCProgram* m_programView = nullptr;
    QHash<QString, QTreeWidgetItem*> m_nodes;
    QHash<QString, QIcon> m_icons;
    bool m_unloading = false;
    bool m_building = false;
    bool m_expandWait = false;  // the hourglass of an opened node is up until the redraw
};

} // namespace zq
