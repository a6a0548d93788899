#pragma once
// The text table a pack library carries inside itself, built from its file in strings/.
#include <QString>
#include <cstddef>

namespace zq::lang {

// Defined by the source the build generates for each pack library.
extern const unsigned char kEmbeddedTextTable[];
extern const std::size_t kEmbeddedTextTableSize;

// The text of the number in this library's table; "" for a number the table lacks.
QString EmbeddedText(int id);

} // namespace zq::lang
