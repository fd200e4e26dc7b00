/*
 * Shows right-click menus through CommandRouter::trackPopupMenu. The adjusted overload hands its
 * adjustments to the router instead of filtering the result afterwards. instance returns one
 * shared chooser, built on first use.
 */
#include "platform/popupchooser.h"

#include "platform/commandrouter.h"

namespace tovanel::ui {

int QtPopupChooser::choose(int menuId, int submenu, QPoint globalPos, QWidget* owner) {
    return CommandRouter::trackPopupMenu(menuId, submenu, globalPos, owner);
}

int QtPopupChooser::choose(int menuId, int submenu, QPoint globalPos, QWidget* owner,
                           const PopupAdjust& adjust) {
    return CommandRouter::trackPopupMenu(menuId, submenu, globalPos, owner, &adjust);
}

QtPopupChooser& QtPopupChooser::instance() {
    static QtPopupChooser chooser;
    return chooser;
}

} // namespace tovanel::ui
