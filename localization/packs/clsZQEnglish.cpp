// The English language pack: the reference texts, reached by the manager through its own
// interface. Unlike the other packs it has no language name.
#include "localization/ClassIds.h"
#include "localization/component/ComponentServer.h"
#include "localization/packs/EnglishPackInterface.h"
#include "localization/packs/PackTable.h"

#include <QObject>

namespace zq {

class clsZQEnglish : public QObject, public _clsZQEnglish {
    Q_OBJECT
    Q_INTERFACES(zq::_clsZQEnglish)
    Q_CLASSINFO("StringTableLanguage", "1033")

public:
    static QObject* Create(QString*) { return new clsZQEnglish; }

    Q_INVOKABLE QString GetStringByID(int id) override { return lang::EmbeddedText(id); }
    Q_INVOKABLE int GetCharSet() override { return 0; }
    Q_INVOKABLE int GetLanguageID() override { return 0; }

private:
    com::LiveObject m_live;
};

} // namespace zq

ZQ_COMPONENT_SERVER(zq::clsZQEnglish, zq::lang::kEnglishPack.classId, zq::lang::kEnglishPack.progId,
                    zq::lang::kEnglishPack.interfaceName)

#include "clsZQEnglish.moc"
