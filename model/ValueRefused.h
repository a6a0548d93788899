#pragma once
// A derived value that cannot be had from the current job (a zero pitch, a zero divisor, a count
// beyond its range). The records and helpers raise it instead of dividing by zero or looping
// without end; the caller shows the message of the step that validates the offending value.
#include <QString>

#include <stdexcept>

namespace zq {

class ValueRefused : public std::runtime_error {
public:
    explicit ValueRefused(const QString& description)
        : std::runtime_error(description.toStdString()), m_description(description) {}
    QString description() const { return m_description; }

private:
    QString m_description;
};

} // namespace zq
