#pragma once
// Creating objects by class id and calling their members by name.
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace zq::com {

// Creates an object of a class registered in the folder's registry: loads the library that the
// registry names (only from that folder), asks it for its class factory and lets the factory
// make the object. Returns null with a readable error when the class is not registered, the
// library is missing or cannot be loaded, or the library refuses the class.
QObject* CreateInstance(const QString& folder, const QString& classId, QString* error);

// Calls a member of the object by name, as automation does: the name is matched without regard
// to case among the object's invokable members with as many parameters as there are arguments,
// each argument is converted to its parameter's type, and the member's answer comes back in
// result (an invalid variant for a member without one). Fails with a readable error when there
// is no such member or an argument does not convert.
bool CallByName(QObject* object, const QString& name, const QVariantList& arguments, QVariant* result,
                QString* error);

} // namespace zq::com
