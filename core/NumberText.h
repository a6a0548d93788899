#pragma once
// Decimal-separator helpers: users type numbers with either separator, the windows show them
// with the separator of the user's locale, catalogue filters and SQL need a period.
#include <QString>
#include <functional>
#include <optional>

namespace zq {

// The decimal separator of the user's locale; the empty text when it cannot be had.
QString GetDecimalSeparator();

// Tests (and nothing else) pin the separator; std::nullopt returns to the locale's.
void SetDecimalSeparatorOverride(std::optional<QString> separator);

// Cleans a number text as it is typed: trims it, turns every `find` into `repl`, and drops a last
// character that doubles the separator, that would be a second separator, or that is neither a
// digit nor the separator. Only the last character is ever dropped.
QString SanitizeNumericText(const QString& text, const QString& find, const QString& repl);

// What a numeric text box shows after its change event: the text cleaned for the locale's
// separator (only trimmed when the separator is neither "," nor "."). The caret goes to the end.
QString NormalizeNumericText(const QString& text);

// The trimmed text with every "," turned into "." when the locale's separator is a comma.
QString LocalToPeriodDecimal(const QString& text);

} // namespace zq
