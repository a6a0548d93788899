// What the user does while the tooling step searches the catalogue, as start-up builds the
// program: the please-wait window is the only window that takes input then. A click or a key
// meant for another window is dropped, never kept and run once the search is over; the
// window's own Cancel still asks.
#include "tests/ui/realwindows/RealWindows.h"

#include "ui/common/frmStatus.h"
#include "ui/main/MDIForm1.h"
#include "ui/wizard/pages/ToolingPage.h"
#include "ui/wizard/frmZQWizard.h"
#include "ui/wizard/tooling/ToolCatalogue.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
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
