#pragma once
// The fonts of the system language's character set on the controls of a window.
#include <QStringList>

class QWidget;

namespace zq {

// Gives every control of the window the fonts of the system language's pack: its character set
// (kept on the control as the property "fontCharset", and choosing fonts that hold that script),
// and for Korean "MS Sans Serif" on labels, frames, grid headers and the tab control (the tab
// control with character set 129), for Japanese "Arial Unicode MS" on every control. A control
// that has no such font, or a manager that cannot name its language, is passed over.
void ApplyLanguageFonts(QWidget* form);

// The installed font families that serve a character set (0: none needed).
QStringList FontFamiliesForCharset(int charset);

// Maps the font names the windows ask for ("Arial", "Arial Unicode MS", "Courier New",
// "MS Sans Serif") to installed Unicode families. Done once; later calls do nothing.
void InstallFontSubstitutions();

} // namespace zq
