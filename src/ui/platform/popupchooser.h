#pragma once

#include <QPoint>

class QWidget;

namespace tovanel::ui {

// Shows a right-click menu and returns the chosen command id (0 when it was
// dismissed). The editor shows the menu; tests answer from a script.
class PopupChooser {
  public:
    virtual ~PopupChooser() = default;
    virtual int choose(int menuId, int submenu, QPoint globalPos, QWidget* owner) = 0;
};

// Shows submenu `submenu` of menu resource `menuId` with CommandRouter::trackPopupMenu.
class QtPopupChooser final : public PopupChooser {
  public:
    int choose(int menuId, int submenu, QPoint globalPos, QWidget* owner) override;
    static QtPopupChooser& instance();
};

} // namespace tovanel::ui
