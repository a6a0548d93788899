// What the user sees and does while the tooling step searches the catalogue, as start-up builds
// the program: the please-wait window is drawn whole before the search starts, and it is the only
// window that takes input then. A click or a key meant for another window is dropped, never kept
// and run once the search is over; the window's own Cancel still asks.
#include "tests/ui/realwindows/RealWindows.h"

#include "ui/common/frmStatus.h"
#include "ui/main/MDIForm1.h"
#include "ui/wizard/pages/ToolingPage.h"
#include "ui/wizard/frmZQWizard.h"
#include "ui/wizard/tooling/ToolCatalogue.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <utility>

namespace zq::test {
namespace {

// The job's catalogue, with a user who acts while its first query runs.
class CatalogueWithAUser final : public ConnectionToolCatalogue {
public:
    CatalogueWithAUser() : ConnectionToolCatalogue(JobCatalogue()) {}
    // What the user does during the next search.
    void ActDuringTheNextSearch(std::function<void()> act) { m_act = std::move(act); }
    QueryRows RunStoredQuery(const QString& name, const QueryParameters& parameters) override
    {
        if (m_act)
            std::exchange(m_act, nullptr)();
        return ConnectionToolCatalogue::RunStoredQuery(name, parameters);
    }

private:
    std::function<void()> m_act;
};

// A left click at the middle of `target`, queued for its window as the window system queues it.
void QueueClick(QWidget* target, QPoint at = QPoint(-1, -1))
{
    if (at == QPoint(-1, -1))
        at = target->rect().center();
    QWidget* window = target->window();
    const QPointF local = target->mapTo(window, at);
    const QPointF global = target->mapToGlobal(at);
    QCoreApplication::postEvent(window->windowHandle(), new QMouseEvent(QEvent::MouseButtonPress, local, global,
                                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(window->windowHandle(), new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void QueueKey(QWidget* window, Qt::Key key)
{
    QCoreApplication::postEvent(window->windowHandle(), new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(window->windowHandle(), new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

// The widget whose window `window` is, if any.
QWidget* WidgetOf(const QObject* window)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window)
            return widget;
    return nullptr;
}

// A busy window system: the window named `name` is shown, yet put on the screen only `delay`
// milliseconds later (its first expose arrives late).
class LateWindowSystem : public QObject {
public:
    LateWindowSystem(QString name, int delay) : m_name(std::move(name)), m_delay(delay)
    {
        qApp->installEventFilter(this);
    }
    ~LateWindowSystem() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_held || event->type() != QEvent::Expose || !watched->isWindowType())
            return false;
        const QWidget* owner = WidgetOf(watched);
        if (!owner || owner->objectName() != m_name)
            return false;
        m_held = true;
        QPointer<QWindow> window = static_cast<QWindow*>(watched);
        QTimer::singleShot(m_delay, qApp, [window] {
            if (!window)
                return;
            QExposeEvent late(QRegion(QRect(QPoint(), window->size())));
            QCoreApplication::sendEvent(window, &late);
        });
        return true;
    }

private:
    QString m_name;
    int m_delay;
    bool m_held = false;
};

// The paint events the parts of the window named `name` received, by the parts' names.
class PaintsIn : public QObject {
public:
    explicit PaintsIn(QString name) : m_name(std::move(name)) { qApp->installEventFilter(this); }
    ~PaintsIn() override { qApp->removeEventFilter(this); }
    int Of(const QString& part) const { return m_paints.value(part); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            const auto* widget = static_cast<QWidget*>(watched);
            if (widget->window()->objectName() == m_name)
                ++m_paints[widget->objectName()];
        }
        return false;
    }

private:
    QString m_name;
    QMap<QString, int> m_paints;
};

// Whether `area` of `image` holds more than one colour (something is drawn there).
bool HoldsADrawing(const QImage& image, const QRect& area)
{
    const QRect inside = area.intersected(image.rect());
    if (inside.isEmpty())
        return false;
    const QRgb first = image.pixel(inside.topLeft());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

class InputDuringTheToolSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.Start());
        page = app.main->findChild<ToolingPage*>();
        ASSERT_NE(page, nullptr);
        catalogue = std::make_unique<CatalogueWithAUser>();
        page->SetCatalogue(catalogue.get());
    }
    void TearDown() override
    {
        if (page)
            page->SetCatalogue(nullptr);
    }
    // Walks to the tooling step; `act` runs while the search is under way.
    void SearchWhile(std::function<void()> act)
    {
        catalogue->ActDuringTheNextSearch(std::move(act));
        ASSERT_NO_FATAL_FAILURE(app.WalkToTooling());
    }
    RealProgram app;
    ToolingPage* page = nullptr;
    std::unique_ptr<CatalogueWithAUser> catalogue;
};

// The search pumps no events: what the window shows during it is what was drawn before it.
TEST_F(InputDuringTheToolSearch, ThePleaseWaitWindowIsDrawnWholeBeforeTheSearchStarts)
{
    for (const int late : {300, 0}) {
        SCOPED_TRACE(late ? "put on the screen late" : "put on the screen at once");
        std::unique_ptr<LateWindowSystem> windowSystem;
        if (late)
            windowSystem = std::make_unique<LateWindowSystem>(QStringLiteral("frmStatus"), late);
        PaintsIn paints(QStringLiteral("frmStatus"));
        bool looked = false;
        ASSERT_NO_FATAL_FAILURE(SearchWhile([&] {
            looked = true;
            auto* status = app.main->findChild<frmStatus*>();
            ASSERT_NE(status, nullptr);
            ASSERT_TRUE(status->isVisible());
            EXPECT_EQ(status->lbl(0)->text(), QStringLiteral("Please Wait"));
            EXPECT_EQ(status->lbl(1)->text(), QStringLiteral("searching for the right tool"));
            // What the screen holds of the window.
            const QPixmap shown = status->screen()->grabWindow(status->winId());
            const QImage screen = shown.toImage();
            const qreal ratio = shown.devicePixelRatio();
            for (const char* name : {"lbl(0)", "lbl(1)", "cmdCancel"}) {
                SCOPED_TRACE(name);
                auto* part = status->findChild<QWidget*>(QString::fromLatin1(name));
                ASSERT_NE(part, nullptr);
                EXPECT_TRUE(part->isVisible());
                EXPECT_FALSE(part->geometry().isEmpty());
                EXPECT_TRUE(status->rect().contains(part->geometry()));
                EXPECT_GE(paints.Of(QString::fromLatin1(name)), 1);
                const QRect drawn = part->geometry();
                EXPECT_TRUE(HoldsADrawing(screen, QRect(drawn.topLeft() * ratio, drawn.size() * ratio)));
            }
        }));
        ASSERT_TRUE(looked);
        app.back->click();
        app.back->click();
        app.back->click();
        app.back->click();
        ASSERT_EQ(app.wizard->Tab(), 0);
    }
}

TEST_F(InputDuringTheToolSearch, AClickOrAKeyForTheWizardOrTheMenusIsDroppedNotRunAfterwards)
{
    struct Case {
        const char* what;
        std::function<void(RealProgram&)> act;
    };
    const Case cases[] = {
        {"Back clicked", [](RealProgram& p) { QueueClick(p.back); }},
        {"Next clicked", [](RealProgram& p) { QueueClick(p.next); }},
        // The search leaves the focus on the tool grid, where Return goes on to the next step.
        {"Return pressed", [](RealProgram& p) { QueueKey(p.main, Qt::Key_Return); }},
        {"a menu clicked",
         [](RealProgram& p) {
             QMenuBar* menus = p.main->menuBar();
             QueueClick(menus, menus->actionGeometry(menus->actions().value(0)).center());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool acted = false;
        ASSERT_NO_FATAL_FAILURE(SearchWhile([&] {
            acted = true;
            c.act(app);
        }));
        ASSERT_TRUE(acted);
        // Whatever the search left queued has its turn now.
        QTest::qWait(50);
        EXPECT_EQ(app.wizard->Tab(), 4);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_GT(app.Find<QTableView>(QStringLiteral("grdTools"))->model()->rowCount(), 0);
        // The step takes input again once the search is over.
        app.back->click();
        ASSERT_EQ(app.wizard->Tab(), 3);
        app.back->click();
        app.back->click();
        app.back->click();
        ASSERT_EQ(app.wizard->Tab(), 0);
    }
    // Afterwards a real click on Back reaches the wizard.
    ASSERT_NO_FATAL_FAILURE(SearchWhile(nullptr));
    QueueClick(app.back);
    QTest::qWait(50);
    EXPECT_EQ(app.wizard->Tab(), 3);
}

TEST_F(InputDuringTheToolSearch, CancelClickedDuringTheSearchStillAsksAndEndsTheProgramOnYes)
{
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        int ended = 0;
        QString asked;
        frmStatus* status = nullptr;
        // The question comes as a message box; it is answered once it shows.
        QTimer answerer;
        answerer.setInterval(10);
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked = box->text();
                box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
            }
        });
        answerer.start();
        ASSERT_NO_FATAL_FAILURE(SearchWhile([&] {
            status = app.main->findChild<frmStatus*>();
            ASSERT_NE(status, nullptr);
            ASSERT_TRUE(status->isVisible());
            status->endProgram = [&] { ++ended; };
            QueueClick(status->findChild<QPushButton*>(QStringLiteral("cmdCancel")));
        }));
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(asked, QStringLiteral("This will stop the program and force you to restart\r\nAre you sure you want to exit?"));
        EXPECT_EQ(ended, yes ? 1 : 0);
        EXPECT_FALSE(status->isVisible());
        // Answered No, the search went on to its tools.
        EXPECT_EQ(app.wizard->Tab(), 4);
        EXPECT_GT(app.Find<QTableView>(QStringLiteral("grdTools"))->model()->rowCount(), 0);
        app.back->click();
        app.back->click();
        app.back->click();
        app.back->click();
        ASSERT_EQ(app.wizard->Tab(), 0);
    }
}

} // namespace
} // namespace zq::test
