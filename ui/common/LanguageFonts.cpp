/*
 * Gives the controls of a form font families that hold the glyphs of the language manager's
 * language. InstallFontSubstitutions maps four requested family names onto installed families,
 * filling the tables on its first call only. ApplyLanguageFonts then walks every child widget: it
 * puts the charset's families behind each font's own, and for Korean and Japanese it puts a named
 * family first. The charset is also stored on each widget as the "fontCharset" property, and a
 * grid's headers get a font of their own.
 */
#include "ui/common/LanguageFonts.h"

#include "core/ILanguageManager.h"
#include "core/JobState.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>

namespace zq {

namespace {

// The first of the wanted families that is installed, then the rest that are.
QStringList Installed(const QStringList& wanted)
{
    // The order of `wanted` is kept and families not installed are dropped. The match ignores case
    // but returns the wanted spelling. The result may be empty.
    const QStringList families = QFontDatabase::families();
    QStringList result;
    for (const QString& family : wanted) {
        if (families.contains(family, Qt::CaseInsensitive))
            result.append(family);
    }
    return result;
}

const QString kMsSansSerif = QStringLiteral("MS Sans Serif");
const QString kArialUnicode = QStringLiteral("Arial Unicode MS");

// A font counts as fixed-pitch by its own flag or by the TypeWriter style hint.
bool IsFixedPitch(const QFont& font)
{
    return font.fixedPitch() || font.styleHint() == QFont::TypeWriter;
}

// The list is rebuilt from the primary family alone, so a second call, as on the Korean tab path,
// replaces the earlier charset's families rather than adding to them. Example: a proportional font
// with charset 128 ends as its own family followed by the installed Japanese families.
void SetCharset(QWidget* widget, QFont& font, int charset)
{
    widget->setProperty("fontCharset", charset);
    QStringList families{font.family()};
    // A fixed-pitch family keeps its fixed-pitch stand-ins ahead of the language's families,
    // which are tried first otherwise.
    if (IsFixedPitch(font)) {
        for (const QString& family : QFont::substitutes(font.family())) {
            if (!families.contains(family))
                families.append(family);
        }
    }
    for (const QString& family : FontFamiliesForCharset(charset)) {
        if (!families.contains(family))
            families.append(family);
    }
    font.setFamilies(families);
}

// Only the first family is swapped, so the fallbacks SetCharset put behind it stay. A font with no
// family list gets the family alone.
void SetFamily(QFont& font, const QString& family)
{
    QStringList families = font.families();
    if (families.isEmpty())
        families.append(family);
    else
        families[0] = family;
    font.setFamilies(families);
}

bool IsTabControl(const QWidget* widget)
{
    return qobject_cast<const QTabWidget*>(widget) != nullptr
           || widget->objectName().startsWith(QStringLiteral("sst"));
}

} // namespace

// Each case lists families in order of preference and keeps only the installed ones. Any other
// charset, 0 included, adds nothing.
QStringList FontFamiliesForCharset(int charset)
{
    switch (charset) {
    case 128:  // Shift-JIS
        return Installed({QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Droid Sans Fallback"),
                          QStringLiteral("IPAGothic"), QStringLiteral("TakaoGothic")});
    case 129:  // Hangul
        return Installed({QStringLiteral("Noto Sans CJK KR"), QStringLiteral("NanumGothic"),
                          QStringLiteral("UnDotum"), QStringLiteral("Droid Sans Fallback")});
    case 134:  // GB 2312
        return Installed({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Droid Sans Fallback"),
                          QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("AR PL UMing CN")});
    case 204:  // Cyrillic
    case 238:  // East European
        return Installed({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("Noto Sans")});
    default:
        return {};
    }
}

// The static flag makes later calls return at once. So the tables reflect the fonts installed at
// the first call.
void InstallFontSubstitutions()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const QStringList sans = Installed({QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                                        QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")});
    const QStringList mono = Installed({QStringLiteral("Liberation Mono"), QStringLiteral("Nimbus Mono PS"),
                                        QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono")});
    QStringList unicode = Installed({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")});
    // Arial Unicode MS gets the general families first, then those of charsets 128, 134 and 129,
    // without duplicates.
    for (int charset : {128, 134, 129}) {
        for (const QString& family : FontFamiliesForCharset(charset)) {
            if (!unicode.contains(family))
                unicode.append(family);
        }
    }
    // MS Sans Serif maps to the Korean families ahead of the sans list. Setting it first in the
    // Korean branch below therefore reaches Korean glyphs.
    QStringList korean = FontFamiliesForCharset(129);
    korean.append(sans);
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("Courier New"), mono);
    QFont::insertSubstitutions(kArialUnicode, unicode);
    QFont::insertSubstitutions(kMsSansSerif, korean);
}

void ApplyLanguageFonts(QWidget* form)
{
    if (!form)
        return;
    InstallFontSubstitutions();
    // With no language manager, the substitutions are still installed but no control changes.
    ILanguageManager* manager = Job().LanguageManager;
    if (!manager)
        return;
    // findChildren searches recursively, so nested controls are reached. The form itself is not in
    // the list.
    const QList<QWidget*> controls = form->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        int charset = 0;
        QString languageName;
        bool haveName = false;
        // Each query is guarded on its own and asked again for every control. A throwing
        // GetCharset gives -1, which skips every charset change. A throwing GetLanguageName skips
        // only the Korean and Japanese steps.
        try {
            charset = manager->GetCharset();
        } catch (...) {
            charset = -1;
        }
        try {
            languageName = manager->GetLanguageName();
            haveName = true;
        } catch (...) {
            haveName = false;
        }

        QFont font = control->font();
        if (charset >= 0)
            SetCharset(control, font, charset);
        // The fixed cells of a grid: its headers.
        auto* grid = qobject_cast<QTableView*>(control);
        // For a control that is not a grid, fixedFont stays a default font that is never applied.
        QFont fixedFont = grid ? grid->horizontalHeader()->font() : QFont();
        if (grid && charset >= 0)
            SetCharset(grid->horizontalHeader(), fixedFont, charset);

        // For Korean, labels, group boxes, grid headers and tab controls get MS Sans Serif first.
        // A tab control is also rebuilt with charset 129, whatever the manager reported.
        if (haveName && languageName == QStringLiteral("Korean")) {
            if (qobject_cast<QLabel*>(control) || qobject_cast<QGroupBox*>(control))
                SetFamily(font, kMsSansSerif);
            if (grid)
                SetFamily(fixedFont, kMsSansSerif);
            if (IsTabControl(control)) {
                SetFamily(font, kMsSansSerif);
                SetCharset(control, font, 129);
            }
        }
        // A text of columns (the program view) keeps its fixed-pitch family first; the
        // language's glyphs come from the families behind it.
        if (haveName && languageName == QStringLiteral("Japanese") && !IsFixedPitch(font))
            SetFamily(font, kArialUnicode);

        // The font is set once, after all changes. Both headers share the horizontal header's
        // adjusted font.
        control->setFont(font);
        if (grid) {
            grid->horizontalHeader()->setFont(fixedFont);
            grid->verticalHeader()->setFont(fixedFont);
        }
    }
}

} // namespace zq
