#pragma once
// Message boxes as the records and generators raise them, without a window of their own.
#include <QString>

namespace zq {

enum class MessageIcon { None, Critical, Question, Exclamation, Information };

class INotifier {
public:
    virtual ~INotifier() = default;
    // Shows a message with an OK button and waits until it is closed. An empty title means the
    // application's own title.
    virtual void ShowMessage(const QString& text, MessageIcon icon, const QString& title) = 0;
};

// A message that a stage of the generation hands back instead of showing it: Finish shows it.
struct Refusal {
    QString text;
    MessageIcon icon = MessageIcon::Exclamation;
    QString title;    // empty: the application's own title
    int textId = 0;   // the language text the message is, when it is one (0 otherwise)
};

// Shows a refusal through the notifier.
void ShowRefusal(const Refusal& refusal);

// The registration point. Null unregisters; the caller keeps ownership.
void SetNotifier(INotifier* notifier);
INotifier* Notifier();

// Null-safe: with no notifier registered the message is dropped.
void ShowMessage(const QString& text, MessageIcon icon = MessageIcon::None, const QString& title = QString());

} // namespace zq
