/*
 * Client half of the component scheme: turns a class id into a live object and calls object
 * members by name through Qt's meta-object system. CreateInstance goes through registry lookup, a
 * file check, library load, resolution of DllGetClassObject, a factory request and object
 * creation. It stops at the first step that fails, with a message naming the library and the
 * class. CallByName picks a public method by case-insensitive name and parameter count, converts
 * the arguments to the parameter types and invokes the method through QMetaObject::metacall with a
 * raw argument array. The two functions share no state.
 */
#include "localization/component/ComponentClient.h"

#include "localization/component/ComponentAbi.h"
#include "localization/component/ComponentRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMetaMethod>
#include <vector>

namespace zq::com {

QObject* CreateInstance(const QString& folder, const QString& classId, QString* error)
{
    QString message;
    const std::optional<ComponentEntry> entry = FindComponent(folder, classId, &message);
    if (!entry) {
        *error = message;
        return nullptr;
    }
    // The registry's library is a plain file name, so joining it to folder keeps loading inside
    // that folder.
    const QString path = QDir(folder).filePath(entry->library);
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("The library %1 of the class %2 (%3) is missing.").arg(path, entry->classId, entry->progId);
        return nullptr;
    }
    // The library stays loaded for the rest of the process, like an in-process server whose
    // objects may live until the end.
    QLibrary library(path);
    if (!library.load()) {
        *error = QStringLiteral("The library %1 of the class %2 (%3) cannot be loaded: %4")
                     .arg(path, entry->classId, entry->progId, library.errorString());
        return nullptr;
    }
    // resolve returns an untyped symbol; the cast relies on the library exporting
    // DllGetClassObject with the signature declared in ComponentAbi.h.
    const auto getClassObject = reinterpret_cast<DllGetClassObjectFunction>(library.resolve(kDllGetClassObject));
    if (!getClassObject) {
        *error = QStringLiteral("The library %1 is no component server: it has no %2.").arg(path, QLatin1String(kDllGetClassObject));
        return nullptr;
    }
    void* factoryPointer = nullptr;
    // id must outlive the call because constData points into it. The registry's normalized
    // spelling is passed, not the caller's spelling.
    const QByteArray id = entry->classId.toLatin1();
    const HRESULT found = getClassObject(id.constData(), kClassFactoryInterfaceId, &factoryPointer);
    if (!Succeeded(found) || !factoryPointer) {
        *error = QStringLiteral("The library %1 does not serve the class %2 (%3).").arg(path, entry->classId, entry->progId);
        return nullptr;
    }
    // The void pointer is an IClassFactory only because the request named
    // kClassFactoryInterfaceId; GetClassObject in ComponentServer.cpp answers that id with its
    // factory.
    auto* factory = static_cast<IClassFactory*>(factoryPointer);
    QObject* object = nullptr;
    QString reason;
    const HRESULT created = factory->CreateInstance(&object, &reason);
    // A factory may report failure yet leave an object behind; deleting it keeps the rule that
    // null means nothing was made. An empty reason falls back to a generic message.
    if (!Succeeded(created) || !object) {
        delete object;
        *error = reason.isEmpty() ? QStringLiteral("The object of the class %1 (%2) cannot be created.").arg(entry->classId, entry->progId)
                                  : reason;
        return nullptr;
    }
    return object;
}

bool CallByName(QObject* object, const QString& name, const QVariantList& arguments, QVariant* result,
                QString* error)
{
    if (!object) {
        *error = QStringLiteral("No object to call %1 on.").arg(name);
        return false;
    }
    const QMetaObject* meta = object->metaObject();
    QMetaMethod method;
    // The first match in meta-object order wins. Signals, slots and constructors are skipped,
    // because only public members of type QMetaMethod::Method pass the filter.
    for (int index = 0; index < meta->methodCount(); ++index) {
        const QMetaMethod candidate = meta->method(index);
        if (candidate.access() != QMetaMethod::Public || candidate.methodType() != QMetaMethod::Method)
            continue;
        if (candidate.parameterCount() != arguments.size())
            continue;
        if (QString::fromLatin1(candidate.name()).compare(name, Qt::CaseInsensitive) == 0) {
            method = candidate;
            break;
        }
    }
    if (!method.isValid()) {
        *error = QStringLiteral("Object doesn't support this property or method: %1.%2")
                     .arg(QString::fromLatin1(meta->className()), name);
        return false;
    }

    std::vector<QVariant> converted;
    converted.reserve(static_cast<std::size_t>(arguments.size()));
    for (int i = 0; i < arguments.size(); ++i) {
        QVariant value = arguments[i];
        const QMetaType type = method.parameterMetaType(i);
        // convert changes value in place. An argument that already has the parameter's exact type
        // passes unchanged, while QVariant(QString("5")) for an int parameter becomes 5.
        if (value.metaType() != type && !value.convert(type)) {
            *error = QStringLiteral("Type mismatch in argument %1 of %2.%3")
                         .arg(i + 1)
                         .arg(QString::fromLatin1(meta->className()), name);
            return false;
        }
        converted.push_back(std::move(value));
    }

    const QMetaType returnType = method.returnMetaType();
    const bool hasResult = returnType.isValid() && returnType.id() != QMetaType::Void;
    // QVariant(returnType) default-constructs a value of the return type, and the invoked method
    // writes its answer into that storage through argv[0].
    QVariant answer = hasResult ? QVariant(returnType) : QVariant();
    std::vector<void*> argv;
    // metacall expects slot 0 for the return value (null when there is none), then one pointer per
    // argument in parameter order. The pointers point into converted, which must not grow or
    // shrink from here on.
    argv.push_back(hasResult ? answer.data() : nullptr);
    for (QVariant& value : converted)
        argv.push_back(value.data());
    // InvokeMetaMethod takes the absolute index that methodIndex gives. A true result means a
    // member was found and its arguments were converted; metacall's return value is not consulted.
    QMetaObject::metacall(object, QMetaObject::InvokeMetaMethod, method.methodIndex(), argv.data());
    if (result)
        *result = answer;
    return true;
}

} // namespace zq::com
