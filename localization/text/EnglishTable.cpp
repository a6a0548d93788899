#include "localization/text/EnglishTable.h"

#include "localization/text/TextTable.h"

#include <QByteArray>

#include <cstddef>

namespace zq::lang {

// Defined by the source the build generates from strings/ZQ_eng.txt.
extern const unsigned char kEnglishTextTable[];
extern const std::size_t kEnglishTextTableSize;

QString EnglishText(int id)
{
    static const TextTable table = ParseTextTable(QByteArray::fromRawData(
        reinterpret_cast<const char*>(kEnglishTextTable), static_cast<qsizetype>(kEnglishTextTableSize)));
    return table.text(id);
}

} // namespace zq::lang
