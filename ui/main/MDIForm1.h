#pragma once
// The main window: a multiple-document frame that holds the data summary, the wizard and the
// program view, and carries the menu bar through which every command is reached.
#include "ui/main/ChildWindows.h"
#include "ui/main/MainWindowCommands.h"

#include <QHash>
#include <QMainWindow>

#include <memory>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace zq {

class IDocumentOpener;

enum class ChildRole { Tree, Wizard, ProgramView };

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget* parent = nullptr);
    ~MDIForm1() override;

    // The window's caption: "Ormath ZQ CNC Generator Version 9.0.1 [Build 80]" for 9.0 build 80.
    static QString Caption();

    // Loading: menu texts, the disabled menus, the unit check marks, then the three children
    // (the program view hidden), the size, "Maximazed", the caption and the release notes when
    // "WhatsNew" reads true. An error from the children on is reported and ends the loading;
    // the window stays usable with what was done. Returns false after such an error.
    bool Load(const ChildWindowFactory& createChildren);

    // Menu captions of the current language; the two language items from the manager.
    void SetUIStringsThis();
    // All windows in the current language: the summary, the menus, the wizard, the program view,
    // then the tool tips of the wizard, the program view and the summary by the ToolTips item.
    void ApplyLanguage();
    // What runs each time the window becomes active: "ToolTips" read and applied.
    void Activate();

    // A menu item (or the item of a menu) by its object name; null when there is none.
    QAction* Item(const QString& name) const;
    QMenu* Menu(const QString& name) const;
    QMdiArea* mdiArea() const { return m_mdiArea; }
    QMdiSubWindow* SubWindow(ChildRole role) const;
    const ChildWindow& Child(ChildRole role) const;

    // The commands whose work lives elsewhere (save, print, copy, units).
    void SetCommands(MainWindowCommands commands) { m_commands = std::move(commands); }
    // The viewer of the Help menu's documents (default: the desktop's).
    void SetDocumentOpener(IDocumentOpener* opener) { m_opener = opener; }

    // Makes the client area larger by the given pixels (the arrangement of the children asked
    // for more room than the window has). Nothing while maximized or minimized.
    void GrowBy(int dw, int dh);

    // Opens a document of the program folder with the desktop's viewer and returns at once; a
    // missing file or a viewer that refuses is reported.
    void OpenDocument(const QString& name);

signals:
    // The window has closed through File > Exit or its close box; the program ends.
    void shutDown();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    QMenu* AddMenu(QMenu* parent, const QString& name);
    QAction* AddItem(QMenu* parent, const QString& name);
    void HostChildren(ChildWindows children);
    // The opening size: the children at the sizes they need, within the screen; centred.
    void ResizeToOpeningSize();
    // Arranges the children again (a resize, another language) and centres the window when
    // the program itself chose its size.
    void RearrangeChildren(bool mayGrow = true);
    void CentreIfAsked();
    // Brings the window's frame back within its screen's free area. The window system may add
    // the frame only after the program has placed the window, and place it lower than asked: a
    // placement the program made is watched for a moment, and each move the window system
    // reports then is kept on the screen.
    void KeepOnScreen();
    void WatchPlacement();
    void ToggleChild(ChildRole role, const QString& itemName);
    void SetToolTipsState(bool on);
    void ChooseLanguage(bool local);
    void ShowWhatsNew();
    void ShowAbout();
    void RunCommand(const std::function<void()>& command);

    QMdiArea* m_mdiArea = nullptr;
    QHash<QString, QAction*> m_items;
    QHash<QString, QMenu*> m_menus;
    ChildWindows m_children;
    QMdiSubWindow* m_sub[3] = {nullptr, nullptr, nullptr};
    MainWindowCommands m_commands;
    IDocumentOpener* m_opener = nullptr;
    std::unique_ptr<IDocumentOpener> m_desktopOpener;
    bool m_arranging = false;
    bool m_arrangePending = false;
    bool m_centreNextResize = false;
    bool m_watchPlacement = false;
    int m_placements = 0;
    bool m_closing = false;
};

} // namespace zq
