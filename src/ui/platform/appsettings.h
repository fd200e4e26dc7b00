#pragma once

#include <QSettings>

namespace tovanel::ui {

// The editor's settings under the platform's own key ("Local
// AppWizard-Generated Applications", the application's title), kept apart
// from the application's name, which is the window class "tovanel".
class AppSettings final : public QSettings {
  public:
    AppSettings();
};

} // namespace tovanel::ui
