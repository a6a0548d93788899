// zq-regsvr [-u] LIBRARY...: registers (or with -u unregisters) component libraries in the
// registry of the folder each one lies in, by calling its own DllRegisterServer.
#include "localization/component/ComponentAbi.h"

#include <QFileInfo>
#include <QLibrary>
#include <QString>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    bool unregister = false;
    int failures = 0;
    int libraries = 0;
    for (int i = 1; i < argc; ++i) {
        // -u may appear anywhere and applies to every library named after it; for example "a.so -u
        // b.so" registers a and unregisters b.
        if (std::strcmp(argv[i], "-u") == 0) {
            unregister = true;
            continue;
        }
        ++libraries;
        const QString path = QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath();
        QLibrary library(path);
        if (!library.load()) {
            std::fprintf(stderr, "zq-regsvr: %s\n", qPrintable(library.errorString()));
            ++failures;
            continue;
        }
        const char* name = unregister ? zq::com::kDllUnregisterServer : zq::com::kDllRegisterServer;
        // Registration and unregistration entry points are called through the same
        // function-pointer type.
        const auto function = reinterpret_cast<zq::com::DllRegisterServerFunction>(library.resolve(name));
        if (!function) {
            std::fprintf(stderr, "zq-regsvr: %s has no %s\n", qPrintable(path), name);
            ++failures;
            continue;
        }
        // A failing HRESULT is printed as eight hexadecimal digits.
        if (const zq::com::HRESULT result = function(); !zq::com::Succeeded(result)) {
            std::fprintf(stderr, "zq-regsvr: %s of %s failed (0x%08X)\n", name, qPrintable(path),
                         static_cast<unsigned>(result));
            ++failures;
        }
    }
    // No library argument at all, even with -u, is a usage error with exit code 2; otherwise any
    // failed library gives 1.
    if (libraries == 0) {
        std::fprintf(stderr, "usage: zq-regsvr [-u] LIBRARY...\n");
        return 2;
    }
    return failures == 0 ? 0 : 1;
}
