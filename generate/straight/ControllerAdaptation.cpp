#include "generate/straight/ControllerAdaptation.h"

#include "core/Controllers.h"
#include "core/JobState.h"
#include "core/ProgramConstants.h"
#include "core/VbNumbers.h"

#include <QStringList>

namespace zq {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// Replaces the first occurrence of `find` in the line, if any.
void ReplaceFirst(QString& line, const QString& find, const QString& with)
{
    const qsizetype at = line.indexOf(find);
    if (at >= 0)
        line.replace(at, find.size(), with);
}

// The line from its `position`-th character on (counted from 1); empty when the line is shorter.
QString FromCharacter(const QString& line, qsizetype position)
{
    return line.mid(position - 1);
}

// Siemens 810M and Sinumeric 840D: spindle, offset and radius words of every line but the first two.
void AdaptSiemensLine(QString& line, const QString& radiusWord)
{
    if (line.contains(QStringLiteral("G43 H10")))
        line = QStringLiteral("D10") + FromCharacter(line, 8);
    if (line.contains(QStringLiteral("G43H10")))
        line = QStringLiteral("D10") + FromCharacter(line, 7);
    ReplaceFirst(line, QStringLiteral("D60"), QStringLiteral("D10"));
    ReplaceFirst(line, QStringLiteral("G49"), QStringLiteral("D0"));
    ReplaceFirst(line, QStringLiteral("R"), radiusWord);
}

} // namespace

QString GetToolCommentLine(const ControllerAdaptationInputs& inputs)
{
    QString diameter;
    QString unit;
    if (inputs.MeasurementUnits == kMetric) {
        diameter = NumberText(inputs.D2);
        unit = QStringLiteral("mm");
    } else {
        diameter = FormatNumber(inputs.D2 / kMmPerInch, u"0.####");
        unit = QStringLiteral("inch");
    }
    const QString size = QStringLiteral("Tool cutting diameter = ") + diameter + QLatin1Char(' ') + unit;

    if (inputs.ControllerIndex < 0 || inputs.ControllerIndex >= kControllerCount)
        return QString();
    const ControllerRow& row = ControllerTable()[inputs.ControllerIndex];
    return QString::fromLatin1(row.commentOpen) + size + QString::fromLatin1(row.commentClose);
}

void AdaptProgramText(QString& text, const ControllerAdaptationInputs& inputs)
{
    const QString& controller = inputs.ControllerName;
    const bool mazatrol = controller == QLatin1String("Mazatrol");
    const bool fanuc = controller == QLatin1String("Fanuc");
    const bool commentOnLineFour = controller == QLatin1String("Heidenhain")
                                   || controller == QLatin1String("Heidenhain-Vertical")
                                   || controller == QLatin1String("Mitsubishi");
    const bool siemens = controller == QLatin1String("Siemens");
    const bool sinumeric = controller == QLatin1String("Sinumeric840D");
    if (!mazatrol && !fanuc && !commentOnLineFour && !siemens && !sinumeric)
        return;  // a controller without rules keeps its program as it is

    // Lines inserted here take numbers too: a line's number is its place in the output.
    QStringList output;
    const QStringList input = text.split(kLineBreak, Qt::KeepEmptyParts);
    output.reserve(input.size() + 2);
    for (const QString& taken : input) {
        output.append(taken);
        const qsizetype n = output.size();
        QString& line = output.last();
        if (mazatrol) {
            if (n == 2) {
                line = QStringLiteral("O10") + FromCharacter(line, 6);
                output.append(GetToolCommentLine(inputs));
                if (!inputs.Taper)
                    output.append(QStringLiteral("G94"));
            } else if (n == 4) {
                // Only a conical program reaches line 4 here: its own third line.
                if (inputs.Taper)
                    output.append(QStringLiteral("G94"));
            } else {
                ReplaceFirst(line, QStringLiteral("M30"), QStringLiteral("M99"));
            }
        } else if (fanuc) {
            if (n == 2)
                output.append(GetToolCommentLine(inputs));
        } else if (commentOnLineFour) {
            if (n == 3)
                output.append(GetToolCommentLine(inputs));
        } else {
            if (n == 2) {
                output[0] = QStringLiteral("%MPF100") + FromCharacter(output[0], 6);
                output[1] = GetToolCommentLine(inputs);
            } else {
                AdaptSiemensLine(line, QString::fromLatin1(ControllerTable()[ControllerIndexOf(controller)].radiusWord));
            }
        }
    }
    text = output.join(kLineBreak);
}

} // namespace zq
