#pragma once

#include <QString>

namespace tovanel {
class Prompter;
}

namespace tovanel::ui {

class CTovanelView;

// At start-up: the unsaved lists of editors that are gone are offered back,
// oldest first. Yes brings the list back with its file name and page, still
// unsaved; No moves it into the backups. Once one is restored the others stay
// for the next start, so that no restored list is replaced unasked. True when
// a list was restored.
bool offerRecoveries(CTovanelView& view, Prompter& prompter, const QString& recoveryFolder);

} // namespace tovanel::ui
