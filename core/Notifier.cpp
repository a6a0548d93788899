/*
 * Keeps one registered notifier in a function-local static pointer. Every message, refusals
 * included, passes through it and is dropped while none is registered.
 */
#include "core/Notifier.h"

namespace zq {

namespace {
INotifier*& notifierSlot()
{
    static INotifier* notifier = nullptr;
    return notifier;
}
} // namespace

void SetNotifier(INotifier* notifier)
{
    notifierSlot() = notifier;
}

INotifier* Notifier()
{
    return notifierSlot();
}

void ShowMessage(const QString& text, MessageIcon icon, const QString& title)
{
    if (INotifier* notifier = notifierSlot())
        notifier->ShowMessage(text, icon, title);
}

void ShowRefusal(const Refusal& refusal)
{
    ShowMessage(refusal.text, refusal.icon, refusal.title);
}

} // namespace zq
