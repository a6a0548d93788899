#include "localization/packs/PackTable.h"

#include "localization/text/TextTable.h"

#include <QByteArray>

namespace zq::lang {

QString EmbeddedText(int id)
{
    // The table is read once per library; the build has already refused a faulty table.
    static const TextTable table = ParseTextTable(QByteArray::fromRawData(
        reinterpret_cast<const char*>(kEmbeddedTextTable), static_cast<qsizetype>(kEmbeddedTextTableSize)));
    return table.text(id);
}

} // namespace zq::lang
