#include "platform/appsettings.h"

#include "platform/qtprompter.h"
#include "resources/strings.h"

namespace tovanel::ui {

namespace {
// Copies the old place's settings into `settings` when it holds none yet.
// Once anything is stored in the new place, the old one is not read again.
void takeOverOldSettings(QSettings& settings) {
    if (!settings.allKeys().isEmpty())
        return;
    // In the new place's format: the system's own, so the registry on
    // Windows, unless a test moved all settings into files of its own, where
    // the old place has to be looked for too.
    QSettings old(QSettings::defaultFormat(), QSettings::UserScope,
                  QString::fromLatin1(kOldSettingsOrganization),
                  toQString(res::loadString(res::kIdsAppTitle)));
    const QStringList keys = old.allKeys();
    for (const QString& key : keys)
        settings.setValue(key, old.value(key));
    if (!keys.isEmpty())
        settings.sync();
}
} // namespace

// The default format is the system's own (the registry on Windows) unless a
// test moved every setting into a folder of its own.
AppSettings::AppSettings()
    : QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("tovanel"),
                QStringLiteral("tovanel")) {
    takeOverOldSettings(*this);
}

} // namespace tovanel::ui
