#pragma once
// Messages of the program in message boxes, with the program's title when none is given.
#include "core/Notifier.h"

namespace zq {

class MessageBoxNotifier final : public INotifier {
public:
    void ShowMessage(const QString& text, MessageIcon icon, const QString& title) override;
};

} // namespace zq
