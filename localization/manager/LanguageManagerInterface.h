#pragma once
// The manager's own interface, as the program calls it: the operations in their fixed order.
// A failing operation throws std::runtime_error with the error's description.
#include <QObject>
#include <QString>

namespace zq {

class _clsZQLanguageManager {
public:
    virtual ~_clsZQLanguageManager() = default;

    virtual void SetLocalLanguage(bool local) = 0; // LocalLanguage (set)
    virtual bool LocalLanguage() = 0;              // LocalLanguage (get)
    virtual QString GetLocalLanguageName() = 0;
    virtual bool IsLocalizeble() = 0;
    virtual int GetCharset() = 0;
    virtual QString GetStringByID(int id) = 0;
    virtual QString GetLanguageName() = 0;
    virtual int GetLanguageID() = 0;
};

} // namespace zq

Q_DECLARE_INTERFACE(zq::_clsZQLanguageManager, "com.zelvane.ZQLangMngr._clsZQLanguageManager/1.0")
