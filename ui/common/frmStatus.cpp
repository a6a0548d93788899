#include "ui/common/frmStatus.h"

#include "core/ILanguageManager.h"
#include "core/Version.h"
#include "ui/common/DialogTwips.h"
#include "ui/common/LanguageFonts.h"
#include "ui/common/MessageBoxTitle.h"
#include "ui/common/OrderlyShutDown.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace zq {

frmStatus::frmStatus(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmStatus"));
    setWindowTitle(QStringLiteral("Status"));
    setFixedSize(Tw(4815), Tw(1590));
    m_lines[0] = new QLabel(this);
    m_lines[0]->setObjectName(QStringLiteral("lbl(0)"));
    m_lines[0]->setGeometry(TwRect(60, 120, 4695, 315));
    m_lines[0]->setAlignment(Qt::AlignCenter);
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    m_lines[0]->setFont(bold);
    m_lines[1] = new QLabel(this);
    m_lines[1]->setObjectName(QStringLiteral("lbl(1)"));
    m_lines[1]->setGeometry(TwRect(60, 540, 4695, 660));
    m_lines[1]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_lines[1]->setWordWrap(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setGeometry(TwRect(3720, 1260, 975, 315));
    // Ending the program takes a deliberate click: Return on the window presses nothing, and
    // the question's default answer is No.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &frmStatus::Cancel);

    ApplyLanguageFonts(this);
    askYesNo = [this](const QString& text) {
        QMessageBox box(QMessageBox::Question, GetProductName(), text, QMessageBox::Yes | QMessageBox::No, this);
        box.setDefaultButton(QMessageBox::No);
        KeepTitleWhole(box);
        return box.exec() == QMessageBox::Yes;
    };
    endProgram = [] { RequestOrderlyShutDown(); };
}

void frmStatus::ShowStatus(const QString& strg1, const QString& strg2)
{
    m_lines[0]->setText(strg1);
    m_lines[1]->setText(strg2);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.center() - rect().center());
    }
    // Application-modal, yet shown without blocking the caller: the events pumped here and on
    // closing reach only this window.
    setWindowModality(Qt::ApplicationModal);
    show();
    // The caller's search pumps no events, so the window is drawn whole now. A busy window
    // system puts a window on the screen a while after it was shown; drawn before that, it
    // would keep only its frame and title until the search is over.
    if (!OnScreen()) {
        QEventLoop wait;
        QElapsedTimer waited;
        waited.start();
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, &wait, [&] {
            if (OnScreen() || waited.elapsed() >= kLongestWaitMilliseconds)
                wait.quit();
        });
        poll.start();
        wait.exec();
    }
    repaint();
    // The drawing reaches the window system before the caller goes on.
    QGuiApplication::sync();
}

bool frmStatus::OnScreen() const
{
    const QWindow* window = windowHandle();
    return window && window->isExposed() && testAttribute(Qt::WA_Mapped);
}

void frmStatus::CloseStatus()
{
    if (!isVisible())
        return;
    QCoreApplication::processEvents();
    hide();
}

void frmStatus::Cancel()
{
    const QString question = GetText(1188) + QStringLiteral("\r\n") + GetText(1036);
    if (askYesNo && askYesNo(question)) {
        hide();
        if (endProgram)
            endProgram();
    }
}

} // namespace zq
