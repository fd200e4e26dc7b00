#include "platform/popupchooser.h"

#include "platform/commandrouter.h"

namespace tovanel::ui {

int QtPopupChooser::choose(int menuId, int submenu, QPoint globalPos, QWidget* owner) {
    return CommandRouter::trackPopupMenu(menuId, submenu, globalPos, owner);
}

QtPopupChooser& QtPopupChooser::instance() {
    static QtPopupChooser chooser;
    return chooser;
}

} // namespace tovanel::ui
