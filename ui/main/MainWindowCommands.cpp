#include "ui/main/MainWindowCommands.h"

namespace zq {

MainWindowCommands CreateMainWindowCommands(MDIForm1&)
{
    // NOT WIRED YET: the result commands (save, print, copy) and the units commands are plugged
    // in here when they exist; until then their menu items do nothing.
    return {};
}

} // namespace zq
