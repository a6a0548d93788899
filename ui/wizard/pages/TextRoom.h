#pragma once
// Room for texts: a locked box (units, "[% of Feed]") as wide as the text it shows in its own
// font, whatever the language writes into it.
class QLineEdit;

namespace zq::pages {

// Keeps the box at least `leastWidth` pixels wide and wide enough for its text, now and after
// every change of its text or font.
void KeepTextWhole(QLineEdit* box, int leastWidth = 0);

// The width of a box for a number of up to ten characters ("-1234.5678") in its own font.
int NumberBoxWidth(const QLineEdit* box);

} // namespace zq::pages
