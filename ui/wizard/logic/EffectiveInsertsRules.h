#pragma once
// The effective-inserts step of the multi-pocket holders: the insert counts that divide the
// pocket count evenly, the count chosen and the plug inserts that close the other pockets.
#include <QList>
#include <QString>
#include <QStringList>

namespace zq {

struct ChosenTool;

// Every divisor of the pocket count, ascending: 6 gives 1, 2, 3, 6. Below 1: none.
QList<int> ListEqualPocketCounts(int pockets);

class EffectiveInsertsRules {
public:
    enum class Choice { None, AllPockets, FromList };
    enum class FillResult { Skipped, Filled, NotANumber, NoPockets };

    struct State {
        Choice choice = Choice::None;
        QStringList counts;       // the entries of the list
        int selectedIndex = -1;   // -1: no entry selected
        bool listEnabled = false;
        QString plugInsertsText;  // the plug-insert box
    };

    const State& state() const { return m_state; }

    // The ordering code of the plug insert, set by the tool choice for multi-pocket holders.
    void SetPlugInsertCode(const QString& code) { m_plugInsertCode = code; }
    QString PlugInsertCode() const { return m_plugInsertCode; }

    // Page entry. Another family than "WRV" changes nothing. A pocket count that is not a number
    // (NotANumber) or below 1 (NoPockets, the list left empty) ends the entry; the caller treats
    // it as a failed page entry.
    FillResult FillEffectiveInsertsList(const ChosenTool& tool);

    // Selects an option as a click does: its handling runs only when the selection changes.
    void SelectChoice(Choice choice);
    // Selects a list entry (its handling runs).
    void SelectCount(int index);

private:
    void OnChoice(Choice choice);
    void SelectPocketsEntry();

    State m_state;
    QString m_plugInsertCode;
};

} // namespace zq
