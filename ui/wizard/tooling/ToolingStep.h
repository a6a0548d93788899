#pragma once
// Entering the tooling step: the road it takes (thread not developed, manual tool data, catalogue
// search, no catalogue tool) and the change handling of the manual tool boxes. The page widget
// shows what the road asks for; everything it decides lives here.
#include "ui/wizard/tooling/ToolCatalogue.h"

#include <QString>

namespace zq {

// The please-wait window of the search.
class IPleaseWait {
public:
    virtual ~IPleaseWait() = default;
    virtual void ShowStatus(const QString& line1, const QString& line2) = 0;
    // Closing a window that is not open does nothing.
    virtual void CloseStatus() = 0;
};

// The manual tool boxes as the user left them.
struct ManualToolBoxes {
    QString cutterName = QStringLiteral("Default");
    QString insertName = QStringLiteral("Default");
    QString d2;
    QString le;
    QString flutes = QStringLiteral("1");
};

enum class ToolingRoad {
    NotDeveloped,  // no formula for the thread: back to the standard step
    Manual,        // the special standards or pitch: the manual tool fields
    Catalogue,     // candidates found
    NoTools,       // no candidate, normal mode: back to the measurements step
    SpecialOnly,   // no candidate, special-tooling mode: the special row alone
    Failed,        // the search failed (message shown): back to the measurements step
};

struct ToolingEntry {
    ToolingRoad road = ToolingRoad::Failed;
    int page = 4;              // the step to show afterwards
    CandidateRows candidates;  // the catalogue road's list
};

class ToolingStep {
public:
    ToolingStep(IToolCatalogue& catalogue, IPleaseWait* pleaseWait) : m_catalogue(catalogue), m_wait(pleaseWait) {}

    // `pitchListText` is the pitch list's text ("OTHER" for a typed pitch), `pitchBoxText` the
    // typed pitch of the manual road.
    ToolingEntry Enter(const QString& pitchListText, const QString& pitchBoxText, const ManualToolBoxes& boxes);

    // Change handling of the manual boxes. The number boxes take the measurement units and store
    // millimetres; an empty box, a lone separator or 0 changes nothing.
    static void CutterNameChanged(const QString& text);
    static void InsertNameChanged(const QString& text);
    static void D2Changed(const QString& text);
    static void LeChanged(const QString& text);
    static void FlutesChanged(const QString& text);
    // The flutes box must hold a whole number of the record's range: otherwise message 1144 and
    // false (the step stays).
    static bool CheckFlutes(const QString& text);

private:
    ToolingEntry EnterManual(const QString& pitchBoxText, const ManualToolBoxes& boxes);
    ToolingEntry EnterCatalogue();
    ToolingEntry HandleNoCatalogueTools();
    IToolCatalogue& m_catalogue;
    IPleaseWait* m_wait;
};

// A number typed in the manual boxes, in millimetres; nullopt for an empty box, a lone
// separator, 0 or a text that is not a number.
std::optional<double> ManualLength(const QString& text);

} // namespace zq
