#pragma once
// The English text table (strings/ZQ_eng.txt) as the program carries it inside itself.
#include <QString>

namespace zq::lang {

// The English text of the number; "" for a number the table lacks.
QString EnglishText(int id);

} // namespace zq::lang
