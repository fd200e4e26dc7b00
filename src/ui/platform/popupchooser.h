#pragma once

#include <QPoint>
#include <QString>

#include <map>
#include <set>

class QWidget;

namespace tovanel::ui {

// What a right-click menu shows beyond its resource: items that are disabled
// now, and items named at run time; an item in `named` without a text is
// left out, and a submenu left empty is disabled.
struct PopupAdjust {
    std::set<int> disabled;
    std::set<int> named;
    std::map<int, QString> texts;
    // Tool tips of items, saying why one is disabled.
    std::map<int, QString> tips;
};

// Shows a right-click menu and returns the chosen command id (0 when it was
// dismissed). The editor shows the menu; tests answer from a script.
class PopupChooser {
  public:
    virtual ~PopupChooser() = default;
    virtual int choose(int menuId, int submenu, QPoint globalPos, QWidget* owner) = 0;
    // The same menu with some items disabled or named now; a disabled item
    // cannot be chosen.
    virtual int choose(int menuId, int submenu, QPoint globalPos, QWidget* owner, const PopupAdjust& adjust) {
        const int id = choose(menuId, submenu, globalPos, owner);
        return adjust.disabled.count(id) || (adjust.named.count(id) && !adjust.texts.count(id)) ? 0 : id;
    }
};

// Shows submenu `submenu` of menu resource `menuId` with CommandRouter::trackPopupMenu.
class QtPopupChooser final : public PopupChooser {
  public:
    int choose(int menuId, int submenu, QPoint globalPos, QWidget* owner) override;
    int choose(int menuId, int submenu, QPoint globalPos, QWidget* owner, const PopupAdjust& adjust) override;
    static QtPopupChooser& instance();
};

} // namespace tovanel::ui
