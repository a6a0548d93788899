/*
 * Step 0 lists the thread types in the current language. Choosing a row writes its EI and RL into
 * the thread, shows the row's picture and counts the choice, and Tell reports that count to the
 * other steps. Each language change refills the list, selects the first row with signals blocked
 * and then applies that row explicitly, so a refill also counts as a choice. Return or Enter with
 * no row chosen shows a message and does not press Next.
 */
#include "ui/wizard/pages/ThreadTypePage.h"

#include "core/ILanguageManager.h"
#include "resources/Pictures.h"
#include "ui/wizard/logic/ThreadChoices.h"
#include "ui/wizard/pages/PageFrame.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zq {

ThreadTypePage::ThreadTypePage(const StepContext& context) : WizardPage(context, 0)
{
    AddPageFrame(this, QStringLiteral("lbl(0)"));
    auto* prompt = new QLabel(this);
    prompt->setObjectName(QStringLiteral("lblDefn(2)"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstEIRL"));
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("imgType"));
    m_picture->setScaledContents(true);
    m_picture->setFixedSize(160, 120);
    auto* box = static_cast<QVBoxLayout*>(layout());
    box->addWidget(prompt);
    auto* row = new QHBoxLayout;
    row->addWidget(m_list, 1);
    row->addWidget(m_picture);
    box->addLayout(row, 1);

    // Clearing the list reports row -1, which is ignored.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            lstEIRL_Click();
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { Wizard().PressNext(); });
    m_list->installEventFilter(this);
}

void ThreadTypePage::SetUIStrings()
{
    FillThreadTypeList();
}

void ThreadTypePage::FillThreadTypeList()
{
    {
        const QSignalBlocker blocker(m_list);
        m_list->clear();
        for (int i = 0; i < kThreadTypeCount; ++i)
            m_list->addItem(GetText(ThreadTypeAt(i).textId));
        // With the signals blocked, this selection does not run the click handler, so it is
        // applied once, explicitly, below.
        m_list->setCurrentRow(0);
    }
    lstEIRL_Click();
}

void ThreadTypePage::Enter()
{
    Wizard().SetNextEnabled(m_list->currentRow() >= 0);
    // This is the first step, so there is nothing to go back to.
    Wizard().SetBackEnabled(false);
    m_list->setFocus();
}

void ThreadTypePage::lstEIRL_Click()
{
    const int row = m_list->currentRow();
    // A row beyond the known thread types writes nothing.
    if (row < 0 || row >= kThreadTypeCount)
        return;
    const ThreadType& type = ThreadTypeAt(row);
    Context().Thread().SetEI(type.ei);
    Context().Thread().SetRL(type.rl);
    m_picture->setPixmap(LoadPicture(ThreadTypePicture(row)));
    m_picture->setProperty("pictureName", ThreadTypePicture(row));
    // The count goes up on every applied row, including each refill of the list.
    ++m_choices;
    Wizard().SetNextEnabled(true);
}

void ThreadTypePage::Tell(StepFacts& facts) const
{
    facts.threadTypeChoices = m_choices;
}

bool ThreadTypePage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // With no row chosen the key is consumed after message 1145. With a row chosen it goes on
        // to the list as usual.
        if (enter && m_list->currentRow() < 0) {
            Context().Notify(GetText(1145), MessageIcon::Information);
            return true;  // the key does not press Next
        }
    }
    return WizardPage::eventFilter(watched, event);
}

} // namespace zq
