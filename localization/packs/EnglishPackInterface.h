#pragma once
// The English pack's own interface, through which the manager calls it directly. It has no
// language name.
#include <QObject>
#include <QString>

namespace zq {

class _clsZQEnglish {
public:
    virtual ~_clsZQEnglish() = default;

    virtual QString GetStringByID(int id) = 0;
    virtual int GetCharSet() = 0;
    virtual int GetLanguageID() = 0;
};

} // namespace zq

Q_DECLARE_INTERFACE(zq::_clsZQEnglish, "com.zelvane.ZQ_eng._clsZQEnglish/1.0")
