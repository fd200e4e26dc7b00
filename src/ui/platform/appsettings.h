#pragma once

#include <QSettings>

namespace tovanel::ui {

// The editor's settings, kept under the application's name ("tovanel"). The
// first time they are opened and hold nothing, whatever an older version
// kept under the original's key (see kOldSettingsOrganization) is copied in,
// so that no choice is lost; the old place is read, never written.
class AppSettings final : public QSettings {
  public:
    AppSettings();
};

// Where older versions kept the settings: the original's organisation key and
// its title as the application's.
inline constexpr char kOldSettingsOrganization[] = "Local AppWizard-Generated Applications";

} // namespace tovanel::ui
