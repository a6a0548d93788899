#pragma once
// The text tables of the language packs: UTF-8 text, one text a line as the number, one TAB and
// the text in double quotes, with the escapes \" \\ and \n inside. Lines starting with "#" and
// empty lines are comments.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace zq::lang {

struct TextTable {
    QHash<int, QString> texts;
    // One readable line per fault ("line 12: ..."); the faulty lines are left out of texts.
    QStringList errors;

    // The text of a number; "" when the table lacks it.
    QString text(int id) const { return texts.value(id); }
};

TextTable ParseTextTable(const QByteArray& utf8);

} // namespace zq::lang
