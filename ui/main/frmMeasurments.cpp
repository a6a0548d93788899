/*
 * Builds the unit question: two radio buttons that set MeasurementSystem to kMetric or kInch when
 * clicked, the note 1222, and OK, which accepts only once MeasurementSystem holds a choice.
 * FitToTexts sizes the dialog at construction and again whenever SetCaptions changes the title or
 * the choices. Nothing here clears MeasurementSystem, so when the same dialog is shown again an
 * earlier choice is still there and OK accepts at once.
 */
#include "ui/main/frmMeasurments.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Notifier.h"
#include "ui/common/DialogTwips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QPushButton>
#include <QRadioButton>

namespace zq {

frmMeasurments::frmMeasurments(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmMeasurments"));
    auto* layout = new QVBoxLayout(this);
    auto* options = new QVBoxLayout;
    // The choices start 600 twips from the left edge; the outer layout's own margin is taken off
    // so it is not counted twice.
    options->setContentsMargins(Tw(600) - layout->contentsMargins().left(), 0, 0, 0);
    for (int index = 0; index < 2; ++index) {
        auto* option = new QRadioButton(this);
        option->setObjectName(QStringLiteral("optUM(%1)").arg(index));
        connect(option, &QRadioButton::clicked, this,
                [this, index] { MeasurementSystem = index == 0 ? kMetric : kInch; });
        m_options[index] = option;
        options->addWidget(option);
    }
    layout->addLayout(options);
    m_note = new QLabel(GetText(1222), this);
    m_note->setObjectName(QStringLiteral("Label1"));
    m_note->setFrameShape(QFrame::Box);
    m_note->setWordWrap(true);
    m_note->setMargin(4);
    layout->addWidget(m_note);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setMinimumWidth(Tw(1035));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &frmMeasurments::Ok);
    FitToTexts();
}

void frmMeasurments::SetCaptions(const QString& caption, const QString& metricCaption, const QString& inchCaption)
{
    setWindowTitle(caption);
    m_options[0]->setText(metricCaption);
    m_options[1]->setText(inchCaption);
    FitToTexts();
}

int frmMeasurments::CaptionWidth() const
{
    // The caption in the title bar's bold type, with room for the window manager's icon and
    // buttons.
    QFont bold = font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(windowTitle()) + 120;
}

void frmMeasurments::FitToTexts()
{
    // At least the designed 4230 x 1965 twips; as wide as the caption and the choices need,
    // and high enough for the whole note at that width.
    layout()->activate();
    const int width = std::max({Tw(4230), CaptionWidth(), layout()->minimumSize().width()});
    // totalHeightForWidth includes the wrapped note at the chosen width.
    const int height = std::max(Tw(1965), layout()->totalHeightForWidth(width));
    setFixedSize(width, height);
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
