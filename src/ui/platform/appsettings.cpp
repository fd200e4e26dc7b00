#include "platform/appsettings.h"

#include "platform/qtprompter.h"
#include "resources/strings.h"

namespace tovanel::ui {

AppSettings::AppSettings()
    : QSettings(QStringLiteral("Local AppWizard-Generated Applications"),
                toQString(res::loadString(res::kIdsAppTitle))) {}

} // namespace tovanel::ui
