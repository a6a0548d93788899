#pragma once
// The server side of a component library: its live-object count, its self-registration in the
// registry of the folder it was loaded from, and the four exported server functions.
//
// A library defines its one class and then writes, at namespace scope:
//   ZQ_COMPONENT_SERVER(zq::clsZQPolish, "{class id}", "ZQ_pol.clsZQPolish", "_clsZQPolish")
// The class needs a static `Create(QString* error)` that returns a new object or null.
#include "localization/component/ComponentAbi.h"

#include <QObject>
#include <QString>

namespace zq::com {

// Member of every object a library hands out: counts the objects alive in this library.
class LiveObject {
public:
    LiveObject();
    ~LiveObject();
    LiveObject(const LiveObject&) = delete;
    LiveObject& operator=(const LiveObject&) = delete;
};

// Objects of this library alive now.
int LiveObjectCount();

// The file of the library this code is linked into.
QString ThisLibraryPath();

HRESULT RegisterThisLibrary(const char* classId, const char* progId, const char* interfaceName);
HRESULT UnregisterThisLibrary(const char* classId);
HRESULT GetClassObject(const char* servedClassId, IClassFactory* factory, const char* classId,
                       const char* interfaceId, void** object);

template <typename T>
class ClassFactory final : public IClassFactory {
public:
    HRESULT CreateInstance(QObject** object, QString* errorDescription) override
    {
        if (!object)
            return E_POINTER;
        QString reason;
        *object = T::Create(&reason);
        if (*object)
            return S_OK;
        if (errorDescription)
            *errorDescription = reason;
        return E_FAIL;
    }
};

} // namespace zq::com

#define ZQ_COMPONENT_EXPORT extern "C" __attribute__((visibility("default")))

#define ZQ_COMPONENT_SERVER(Class, ClassId, ProgId, InterfaceName)                                       \
    ZQ_COMPONENT_EXPORT zq::com::HRESULT DllRegisterServer()                                              \
    {                                                                                                     \
        return zq::com::RegisterThisLibrary(ClassId, ProgId, InterfaceName);                              \
    }                                                                                                     \
    ZQ_COMPONENT_EXPORT zq::com::HRESULT DllUnregisterServer()                                            \
    {                                                                                                     \
        return zq::com::UnregisterThisLibrary(ClassId);                                                   \
    }                                                                                                     \
    ZQ_COMPONENT_EXPORT zq::com::HRESULT DllGetClassObject(const char* classId, const char* interfaceId, \
                                                           void** object)                                 \
    {                                                                                                     \
        static zq::com::ClassFactory<Class> factory;                                                      \
        return zq::com::GetClassObject(ClassId, &factory, classId, interfaceId, object);                  \
    }                                                                                                     \
    ZQ_COMPONENT_EXPORT zq::com::HRESULT DllCanUnloadNow()                                                \
    {                                                                                                     \
        return zq::com::LiveObjectCount() == 0 ? zq::com::S_OK : zq::com::S_FALSE;                        \
    }
