#pragma once
// The binary contract between the program, the language manager and the language packs: every
// component library exports the four server functions below (extern "C"), hands out a class
// factory for its one class and answers with the usual result codes.
#include <cstdint>

class QObject;
class QString;

namespace zq::com {

using HRESULT = std::int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111u);
inline constexpr HRESULT SELFREG_E_CLASS = static_cast<HRESULT>(0x80040201u);

inline constexpr bool Succeeded(HRESULT result) { return result >= 0; }

// The interface id a caller passes to DllGetClassObject to get the factory below.
inline constexpr const char* kClassFactoryInterfaceId = "IClassFactory";

// Makes objects of the library's class. The caller owns what it gets; on failure the object
// stays null and errorDescription (when given) says why.
class IClassFactory {
public:
    virtual HRESULT CreateInstance(QObject** object, QString* errorDescription) = 0;

protected:
    ~IClassFactory() = default;
};

// The exported server functions, as the loader resolves them.
using DllRegisterServerFunction = HRESULT (*)();
using DllUnregisterServerFunction = HRESULT (*)();
using DllGetClassObjectFunction = HRESULT (*)(const char* classId, const char* interfaceId, void** object);
using DllCanUnloadNowFunction = HRESULT (*)();

inline constexpr const char* kDllRegisterServer = "DllRegisterServer";
inline constexpr const char* kDllUnregisterServer = "DllUnregisterServer";
inline constexpr const char* kDllGetClassObject = "DllGetClassObject";
inline constexpr const char* kDllCanUnloadNow = "DllCanUnloadNow";

} // namespace zq::com
