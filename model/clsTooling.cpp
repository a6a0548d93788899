/*
 * Implements the job's single shared tooling record. Each summary-backed setter stores its value
 * and rewrites the summary line for it, with lengths converted to summary units. Counts are
 * written as plain integers. The chamfer-path choice is shown as one of two texts.
 */
#include "model/clsTooling.h"

#include "core/ILanguageManager.h"
#include "core/JobEnums.h"
#include "core/VbNumbers.h"
#include "model/RecordSupport.h"

namespace zq {

using record::InSummaryUnits;
using record::Line;

namespace {

// Cutting diameter and reach show two decimals in millimetres and three in inches.
QString ToolSizeText(double millimetres)
{
    // Example: in inch mode, 12.7 mm is shown with three decimals, as 0.500.
    return FormatNumber(InSummaryUnits(millimetres), record::InchMode() ? u"#0.000" : u"#0.00");
}

} // namespace

// A function-local static, built on first use and shared by every caller.
clsTooling& ToolingData()
{
    static clsTooling record;
    return record;
}

void clsTooling::SetChamferLowestPoint(double value)
{
    m_chamferLowestPoint = value;
    Line(1257, NumberText(InSummaryUnits(value)), SummaryToDo::NoChange, 0);
}

void clsTooling::SetChamferGap(double value)
{
    m_chamferGap = value;
    Line(1256, NumberText(InSummaryUnits(value)), SummaryToDo::NoChange, 0);
}

void clsTooling::SetChamferLargeDiameter(double value)
{
    m_chamferLargeDiameter = value;
    Line(1255, NumberText(InSummaryUnits(value)), SummaryToDo::NoChange, 0);
}

void clsTooling::SetWPKPathType(const QString& value)
{
    m_wpkPathType = value;
    // Any value ChamferPathOf does not read as "with chamfer" shows text 1006.
    Line(1254, GetText(ChamferPathOf(value) == ChamferPathChoice::With ? 1005 : 1006), SummaryToDo::NoChange, 0);
}

void clsTooling::SetNumberOfInserts(qint16 value)
{
    m_numberOfInserts = value;
    Line(1248, QString::number(value), SummaryToDo::NoChange, 0);
}

void clsTooling::SetEffectiveInserts(qint16 value)
{
    m_effectiveInserts = value;
    Line(1249, QString::number(value), SummaryToDo::NoChange, 0);
}

void clsTooling::SetPlugInserts(const QString& value)
{
    m_plugInserts = value;
    Line(1246, value, SummaryToDo::NoChange, 0);
}

void clsTooling::SetLe(double value)
{
    m_le = value;
    // Le and D are always shown with four decimals, whatever the units. Reach and cutting diameter
    // instead follow ToolSizeText.
    Line("Le", FormatNumber(InSummaryUnits(value), u"#0.0000"), SummaryToDo::Change, 5);
}

void clsTooling::SetShankDiameter(double value)
{
    m_shankDiameter = value;
    Line("D", FormatNumber(InSummaryUnits(value), u"#0.0000"), SummaryToDo::Change, 5);
}

void clsTooling::SetL1(double value)
{
    m_l1 = value;
    Line("L1", ToolSizeText(value), SummaryToDo::Change, 5);
}

void clsTooling::SetD2(double value)
{
    m_d2 = value;
    Line("D2", ToolSizeText(value), SummaryToDo::Change, 5);
}

void clsTooling::SetInsert(const QString& value)
{
    m_insert = value;
    Line(1243, value, SummaryToDo::NoChange, 0);
}

void clsTooling::SetHolder(const QString& value)
{
    m_holder = value;
    Line(1245, value, SummaryToDo::NoChange, 0);
}

void clsTooling::SetCarbide(const QString& value)
{
    m_carbide = value;
    Line(1244, value, SummaryToDo::NoChange, 0);
}

} // namespace zq
