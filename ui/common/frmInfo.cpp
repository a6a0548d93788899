/*
 * Builds a fixed-size pale yellow dialog of three bold captions beside three value labels; SetTool
 * fills the values, and Esc, a press on the window or a release on any label accepts it.
 */
#include "ui/common/frmInfo.h"

#include "ui/common/DialogTwips.h"

#include <QKeyEvent>
#include <QLabel>

namespace zq {

frmInfo::frmInfo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Tooling Information"));
    setFixedSize(Tw(2805), Tw(1095));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 192));
    setPalette(palette);

    // Captions step 300 down from 120, so caption 2 lands at 720, the same top as lblHolderFamily.
    const char* const captions[] = {"Insert:", "Holder:", "Holder Family:"};
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    for (int index = 0; index < 3; ++index) {
        auto* caption = new QLabel(QString::fromLatin1(captions[index]), this);
        caption->setObjectName(QStringLiteral("lbl(%1)").arg(index));
        caption->setFont(bold);
        caption->setAlignment(Qt::AlignRight);
        caption->adjustSize();
        caption->move(Tw(60), Tw(120 + 300 * index));
        // With the filter, a release on a caption closes the dialog just as one on a value does.
        caption->installEventFilter(this);
    }
    // Value labels start empty; SetTool sizes them again once it gives them text.
    auto value = [this](const char* name, int left, int top) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->move(Tw(left), Tw(top));
        label->installEventFilter(this);
        return label;
    };
    m_insert = value("lblInsert", 720, 120);
    m_holder = value("lblHolder", 780, 420);
    m_family = value("lblHolderFamily", 1380, 720);
}

void frmInfo::SetTool(const QString& family, const QString& holder, const QString& insert)
{
    // The labels sit in no layout, so each is resized to its new text.
    for (auto [label, text] : {std::pair{m_family, family}, {m_holder, holder}, {m_insert, insert}}) {
        label->setText(text);
        label->adjustSize();
    }
}

void frmInfo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmInfo::mousePressEvent(QMouseEvent*)
{
    accept();
}

bool frmInfo::eventFilter(QObject* watched, QEvent* event)
{
    // Only label releases are consumed; other events and watched objects go on to QDialog's
    // filter.
    if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QLabel*>(watched)) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zq
