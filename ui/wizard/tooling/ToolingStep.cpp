/*
 * Chooses the road the tooling step takes and keeps the tooling record in step with the manual
 * boxes. Enter checks for an undeveloped thread first, then routes the "OTHER" pitch and standards
 * to the manual road, and otherwise runs the catalogue search. The search runs under a please-wait
 * window held by StatusGuard and a CatalogueRun. An empty candidate list goes to
 * HandleNoCatalogueTools, which decides by the special-tooling mode. The static change handlers
 * parse the box texts and write millimetres into the tooling record.
 */
#include "ui/wizard/tooling/ToolingStep.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"
#include "core/Notifier.h"
#include "core/ProgramConstants.h"
#include "core/VbNumbers.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/wizard/tooling/ToolChoice.h"
#include "ui/wizard/tooling/ToolListSearch.h"

#include <cmath>

namespace zq {

namespace {

// Closes the please-wait window on every way out of the search.
class StatusGuard {
public:
    StatusGuard(IPleaseWait* wait, const QString& line1, const QString& line2) : m_wait(wait)
    {
        if (m_wait)
            m_wait->ShowStatus(line1, line2);
    }
    ~StatusGuard() { Close(); }
    void Close()
    {
        if (m_wait)
            m_wait->CloseStatus();
        // Clearing the pointer makes the destructor's Close a no-op after an explicit Close, so
        // the window is closed once.
        m_wait = nullptr;
    }

private:
    IPleaseWait* m_wait;
};

} // namespace

std::optional<double> ManualLength(const QString& text)
{
    double number = 0.0;
    if (!TryParseLocaleNumber(text.trimmed(), &number) || !std::isfinite(number) || number == 0)
        return std::nullopt;
    // Inch input is converted with kMmPerInch so the record always holds millimetres.
    return Job().MeasurementUnits == kMetric ? number : number * kMmPerInch;
}

void ToolingStep::CutterNameChanged(const QString& text)
{
    if (!text.isEmpty())
        ToolingData().SetHolder(text);
}

void ToolingStep::InsertNameChanged(const QString& text)
{
    if (!text.isEmpty())
        ToolingData().SetInsert(text);
}

void ToolingStep::D2Changed(const QString& text)
{
    if (const std::optional<double> value = ManualLength(text))
        ToolingData().SetD2(*value);
}

void ToolingStep::LeChanged(const QString& text)
{
    if (const std::optional<double> value = ManualLength(text))
        ToolingData().SetLe(*value);
}

void ToolingStep::FlutesChanged(const QString& text)
{
    double number = 0.0;
    // The parse rejects an empty box, a lone separator or 0 silently. FluteCount then checks the
    // range, and an out-of-range count is also ignored here without the message CheckFlutes shows.
    if (!TryParseLocaleNumber(text.trimmed(), &number) || number == 0)
        return;
    if (const std::optional<qint16> flutes = FluteCount(text))
        ToolingData().SetNumberOfInserts(*flutes);
}

bool ToolingStep::CheckFlutes(const QString& text)
{
    if (FluteCount(text))
        return true;
    ShowMessage(GetText(1144), MessageIcon::Critical);
    return false;
}

ToolingEntry ToolingStep::Enter(const QString& pitchListText, const QString& pitchBoxText, const ManualToolBoxes& boxes)
{
    const clsThread& thread = ThreadData();
    // This test comes before the "OTHER" checks, so a minor diameter of 9999 leads to NotDeveloped
    // even for the manual standards.
    if (thread.MinorDia() == 9999) {
        ShowMessage(GetText(1163) + thread.Standard() + GetText(1007), MessageIcon::Information);
        ToolingEntry entry;
        entry.road = ToolingRoad::NotDeveloped;
        entry.page = 1;
        return entry;
    }
    const QString standard = thread.Standard();
    if (pitchListText == QLatin1String("OTHER") || standard == QLatin1String("OTHER") ||
        standard == QLatin1String("OTHER CONICAL"))
        return EnterManual(pitchBoxText, boxes);
    return EnterCatalogue();
}

ToolingEntry ToolingStep::EnterManual(const QString& pitchBoxText, const ManualToolBoxes& boxes)
{
    clsThread& thread = ThreadData();
    clsTooling& tooling = ToolingData();
    ToolingEntry entry;
    entry.road = ToolingRoad::Manual;
    double pitch = 0.0;
    if (!TryParseLocaleNumber(pitchBoxText.trimmed(), &pitch)) {
        ShowMessage(GetText(1185) + QStringLiteral("\n") + GetText(1140) + QStringLiteral("\n") + GetText(1143),
                    MessageIcon::Exclamation);
        entry.road = ToolingRoad::Failed;
        entry.page = 2;
        return entry;
    }
    tooling.SetHolder(boxes.cutterName);
    tooling.SetInsert(boxes.insertName);
    // The pitch is stored before L1 is computed, so PitchMM already reflects the typed pitch. For
    // example, 1.5 mm and a length of 20 give an L1 of 21.5.
    thread.SetPitch(NumberText(pitch));
    // Reach: the thread and one pitch, both in millimetres.
    tooling.SetL1(thread.PitchMM() + thread.Length());
    // The boxes may hold the values of an earlier visit: the record takes them again.
    D2Changed(boxes.d2);
    LeChanged(boxes.le);
    if (const std::optional<qint16> flutes = FluteCount(boxes.flutes))
        tooling.SetNumberOfInserts(*flutes);
    else
        CheckFlutes(boxes.flutes);
    return entry;
}

ToolingEntry ToolingStep::EnterCatalogue()
{
    ToolingEntry entry;
    StatusGuard status(m_wait, GetText(1147), GetText(1161));
    try {
        // The catalogue stays as it is during the search: each stored query is prepared once.
        const CatalogueRun catalogueRun(m_catalogue.Connection());
        ToolListSearch search(m_catalogue);
        // Only "I" counts as internal; any other EI value searches the external lists.
        entry.candidates = ThreadData().EI() == QLatin1String("I") ? search.BuildInternalToolList()
                                                                  : search.BuildExternalToolList();
    } catch (const CatalogueError& error) {
        // The wait window is closed before the message box appears.
        status.Close();
        ShowMessage(error.description(), MessageIcon::Critical);
        entry.road = ToolingRoad::Failed;
        entry.page = 2;
        return entry;
    }
    if (entry.candidates.rows.isEmpty()) {
        status.Close();
        return HandleNoCatalogueTools();
    }
    entry.road = ToolingRoad::Catalogue;
    return entry;
}

ToolingEntry ToolingStep::HandleNoCatalogueTools()
{
    ToolingEntry entry;
    if (!Job().SpecialToolingMode) {
        ShowMessage(GetText(1162) + QStringLiteral("\r") + GetText(1146), MessageIcon::Critical);
        entry.road = ToolingRoad::NoTools;
        entry.page = 2;
        return entry;
    }
    ShowMessage(GetText(1162) + QStringLiteral("\r") + GetText(1149), MessageIcon::Exclamation);
    // The SpecialOnly road keeps the entry's default page.
    entry.road = ToolingRoad::SpecialOnly;
    return entry;
}

} // namespace zq
