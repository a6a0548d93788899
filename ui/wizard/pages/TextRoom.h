#pragma once
// Room for texts: a locked box (units, "[% of Feed]") as wide as the text it shows in its own
// font, whatever the language writes into it.
class QLineEdit;

namespace zq::pages {

// Keeps the box at least `leastWidth` pixels wide and wide enough for its text, now and after
// every change of its text or font.
void KeepTextWhole(QLineEdit* box, int leastWidth = 0);

} // namespace zq::pages
