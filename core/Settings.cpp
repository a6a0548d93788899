#include "core/Settings.h"

#include "core/VbNumbers.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace zq {

namespace {

// QSettings writes keys without a group under "[General]" and escapes a group of that name, so
// the section "General" is kept at the top level, which the file shows as "[General]".
QString keyOf(const QString& section, const QString& name)
{
    if (section.compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0)
        return name;
    return section + u'/' + name;
}

} // namespace

QString SettingsFilePath(const QString& appKey)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base + u'/' + appKey + u'/' + appKey + QStringLiteral(".ini");
}

QString GetSetting(const QString& appKey, const QString& section, const QString& name,
                   const QString& defaultValue)
{
    QSettings settings(SettingsFilePath(appKey), QSettings::IniFormat);
    const QVariant value = settings.value(keyOf(section, name));
    if (!value.isValid())
        return defaultValue;
    return value.toString();
}

bool SaveSetting(const QString& appKey, const QString& section, const QString& name,
                 const QString& value)
{
    const QString path = SettingsFilePath(appKey);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(keyOf(section, name), value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

int ReadSpecialToolingSwitch()
{
    const QString text = GetSetting(kSpecialToolingKey, kSectionOptions, kSpecialToolingValue,
                                    QStringLiteral("0"));
    return TextToWholeNumber(text, 0);
}

} // namespace zq
