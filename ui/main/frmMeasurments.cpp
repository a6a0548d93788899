#include "ui/main/frmMeasurments.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Notifier.h"
#include "ui/main/DialogTwips.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace zq {

frmMeasurments::frmMeasurments(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmMeasurments"));
    setFixedSize(Tw(4230), Tw(1965));
    for (int index = 0; index < 2; ++index) {
        auto* option = new QRadioButton(this);
        option->setObjectName(QStringLiteral("optUM(%1)").arg(index));
        option->setGeometry(TwRect(600, index == 0 ? 120 : 420, 2475, 255));
        connect(option, &QRadioButton::clicked, this,
                [this, index] { MeasurementSystem = index == 0 ? kMetric : kInch; });
        m_options[index] = option;
    }
    auto* note = new QLabel(GetText(1222), this);
    note->setObjectName(QStringLiteral("Label1"));
    note->setGeometry(TwRect(300, 780, 2895, 555));
    note->setFrameShape(QFrame::Box);
    note->setWordWrap(true);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setGeometry(TwRect(3000, 1500, 1035, 375));
    connect(m_ok, &QPushButton::clicked, this, &frmMeasurments::Ok);
}

void frmMeasurments::SetCaptions(const QString& caption, const QString& metricCaption, const QString& inchCaption)
{
    setWindowTitle(caption);
    m_options[0]->setText(metricCaption);
    m_options[1]->setText(inchCaption);
}

void frmMeasurments::Ok()
{
    if (MeasurementSystem.isEmpty()) {
        ShowMessage(GetText(1289), MessageIcon::Exclamation);
        return;
    }
    accept();
}

} // namespace zq
