/*
 * Keeps the one registered wizard port in a function-local static, which starts out null.
 */
#include "core/WizardPort.h"

namespace zq {

namespace {
IWizardPort*& portSlot()
{
    static IWizardPort* port = nullptr;
    return port;
}
} // namespace

void SetWizardPort(IWizardPort* port)
{
    portSlot() = port;
}

IWizardPort* WizardPort()
{
    return portSlot();
}

} // namespace zq
