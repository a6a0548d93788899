#pragma once
// The one orderly way to end the program, reachable from every window.
class QWidget;

namespace zq {

// The main window the shut-down closes first; null when there is none. Start-up sets it.
void SetShutDownWindow(QWidget* window);
QWidget* ShutDownWindow();

// Ends the program the one orderly way: the main window closes (settings saved, catalogue
// closed) and the event loop ends. Without a main window the event loop simply ends.
void RequestOrderlyShutDown();

} // namespace zq
