#pragma once
// The first-run question for the measurement system and, a second time, for the tooling system.
// OK closes it only after a choice; the choice stays when it closes and between two uses.
#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace zq {

class frmMeasurments : public QDialog {
    Q_OBJECT
public:
    explicit frmMeasurments(QWidget* parent = nullptr);

    // "Metric" or "Inch" once a choice was made; empty before.
    QString MeasurementSystem;

    // The caption and the captions of the two choices for one use.
    void SetCaptions(const QString& caption, const QString& metricCaption, const QString& inchCaption);
    QRadioButton* optUM(int index) const { return m_options[index]; }
    QPushButton* cmdOK() const { return m_ok; }

public slots:
    // There is no way out but OK.
    void reject() override {}

private:
    void Ok();
    // The window's size for its texts: caption, choices and note whole.
    void FitToTexts();
    int CaptionWidth() const;

    QRadioButton* m_options[2] = {nullptr, nullptr};
    QPushButton* m_ok = nullptr;
    QLabel* m_note = nullptr;
};

} // namespace zq
