// Linked into every editor test: before anything reads a setting, the
// settings (recent files, window place, serial ports), the backups and the
// recovery move to a temporary folder, so a test run never touches the
// user's own.
#include "isolatedsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace tovanel::test {

QString scratchBase() {
#ifdef Q_OS_LINUX
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    if (shm.isDir() && shm.isWritable())
        return shm.filePath();
#endif
    return QDir::tempPath();
}

namespace {
struct IsolatedSettings {
    QTemporaryDir dir{scratchBase() + QStringLiteral("/tovanel-settings-XXXXXX")};
    IsolatedSettings() {
        // Programs the test starts inherit it too.
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        // Backups and recoveries too stay out of the user's own folders.
        qputenv("XDG_DATA_HOME", (dir.path() + QStringLiteral("/data")).toLocal8Bit());
        qputenv("XDG_STATE_HOME", (dir.path() + QStringLiteral("/state")).toLocal8Bit());
#ifdef Q_OS_WIN
        // There the safety net reads variables of its own, and the native
        // settings are the registry, which no path moves: the tests' settings
        // are files in the folder instead.
        qputenv("TOVANEL_DATA", QDir::toNativeSeparators(dir.path() + QStringLiteral("/data/tovanel/backups")).toLocal8Bit());
        qputenv("TOVANEL_STATE",
                QDir::toNativeSeparators(dir.path() + QStringLiteral("/state/tovanel/recovery")).toLocal8Bit());
        QSettings::setDefaultFormat(QSettings::IniFormat);
        // Wine hands no QT_* variable of Linux's to a Windows program, so the
        // tests choose their platform themselves ("-platform" still wins).
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // The fonts: the DejaVu ones the tests were written against, read by
        // the offscreen platform's own font database.
        qputenv("QT_QPA_FONTDIR", TOVANEL_TEST_FONTS_DIR);
#else
        // The fonts too: only the ones the tests were written against.
        qputenv("FONTCONFIG_FILE", TOVANEL_TEST_FONTS_CONF);
#endif
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, dir.path());
    }
};

IsolatedSettings& isolated() {
    static IsolatedSettings settings;
    return settings;
}

// Runs before main(), so before the first QSettings.
const bool kIsolated = (isolated(), true);
} // namespace

QString isolatedSettingsFolder() {
    return isolated().dir.path();
}

} // namespace tovanel::test
