#pragma once
// The per-user settings store: text values addressed by application key, section and value name.
// Each application key is one INI file in the user's configuration folder
// ($XDG_CONFIG_HOME or ~/.config), "<key>/<key>.ini".
#include <QString>

namespace zq {

inline const QString kAppKey = QStringLiteral("ZQCNCGen");
inline const QString kSectionGeneral = QStringLiteral("General");
inline const QString kSectionOptions = QStringLiteral("Options");

// The hidden special-tooling switch: a value of section "Options" under a key of its own, set
// outside the program and never written by it. Value 1 offers the special standards and pitches.
inline const QString kSpecialToolingKey = QStringLiteral("384ZQC127");
inline const QString kSpecialToolingValue = QStringLiteral("specialtooling");

// The stored text, or defaultValue when the value is absent.
QString GetSetting(const QString& appKey, const QString& section, const QString& name,
                   const QString& defaultValue = QString());
// Stores the text, creating key, section and value as needed. Returns false when the store
// could not be written.
bool SaveSetting(const QString& appKey, const QString& section, const QString& name,
                 const QString& value);

// The path of the file that holds an application key's settings.
QString SettingsFilePath(const QString& appKey);

// The special-tooling switch read as a whole number (default 0; a text that is not a number is 0).
int ReadSpecialToolingSwitch();

} // namespace zq
