/*
 * Server half of the component scheme, compiled into each component library. LiveObject members
 * raise and lower a per-library atomic count, which DllCanUnloadNow reports. Self-registration
 * finds the library's own file with dladdr and records it, by file name only, in the registry of
 * the folder the library lives in. GetClassObject hands out the library's static factory only when
 * both the class id and the interface id match.
 */
#include "localization/component/ComponentServer.h"

#include "localization/component/ComponentRegistry.h"

#include <QFileInfo>
#include <QtGlobal>
#include <atomic>
#include <cstring>
#include <dlfcn.h>

namespace zq::com {

namespace {

// One counter per library: this file is linked into every component library with its symbols
// kept private to that library.
std::atomic<int> g_liveObjects{0};

} // namespace

LiveObject::LiveObject() { ++g_liveObjects; }
LiveObject::~LiveObject() { --g_liveObjects; }

int LiveObjectCount() { return g_liveObjects.load(); }

QString ThisLibraryPath()
{
    Dl_info info{};
    // dladdr on the address of a function in this library gives the file the loader mapped it
    // from. A result of 0 or a missing name gives an empty path, which registration turns into
    // SELFREG_E_CLASS.
    if (dladdr(reinterpret_cast<const void*>(&ThisLibraryPath), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

HRESULT RegisterThisLibrary(const char* classId, const char* progId, const char* interfaceName)
{
    const QFileInfo library(ThisLibraryPath());
    if (library.fileName().isEmpty())
        return SELFREG_E_CLASS;
    QString error;
    // Only the file name is stored, and the entry goes into the library's own folder, as the
    // registry's plain-name rule requires.
    const ComponentEntry entry{QString::fromLatin1(classId), QString::fromLatin1(progId), library.fileName(),
                               QString::fromLatin1(interfaceName)};
    if (!RegisterComponent(library.absolutePath(), entry, &error)) {
        qWarning("%s", qPrintable(error));
        return SELFREG_E_CLASS;
    }
    return S_OK;
}

HRESULT UnregisterThisLibrary(const char* classId)
{
    const QFileInfo library(ThisLibraryPath());
    if (library.fileName().isEmpty())
        return SELFREG_E_CLASS;
    QString error;
    if (!UnregisterComponent(library.absolutePath(), QString::fromLatin1(classId), &error)) {
        qWarning("%s", qPrintable(error));
        return SELFREG_E_CLASS;
    }
    return S_OK;
}

HRESULT GetClassObject(const char* servedClassId, IClassFactory* factory, const char* classId,
                       const char* interfaceId, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // Both ids are normalized, so case and braces do not matter. *object was cleared above, so
    // every failure leaves it null.
    if (!classId || NormalizeClassId(QString::fromLatin1(classId)) != NormalizeClassId(QString::fromLatin1(servedClassId)))
        return CLASS_E_CLASSNOTAVAILABLE;
    if (!interfaceId || std::strcmp(interfaceId, kClassFactoryInterfaceId) != 0)
        return E_NOINTERFACE;
    *object = factory;
    return S_OK;
}

} // namespace zq::com
