#pragma once
// The hourglass for the whole program while a command runs; the default pointer comes back when
// the guard goes out of scope, whatever way the command ends.
#include <QCursor>
#include <QGuiApplication>

namespace zq {

class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace zq
