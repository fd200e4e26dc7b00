#pragma once

#include "platform/filechooser.h"
#include "platform/popupchooser.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

namespace tovanel::test {

// Answers the open and save dialogs from scripts (cancelled once a script
// is used up) and records which dialogs were shown and the folder each would
// have started in.
class FakeFileChooser final : public ui::FileChooser {
  public:
    std::optional<QString> openFile(QWidget*) override {
        shown.push_back(QStringLiteral("open"));
        openFolders.append(startFolder());
        return next(openAnswers);
    }
    std::optional<QString> saveFile(QWidget*) override {
        shown.push_back(QStringLiteral("save"));
        saveFolders.append(startFolder());
        return next(saveAnswers);
    }

    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::vector<QString> shown;
    QStringList openFolders, saveFolders;

  private:
    static std::optional<QString> next(std::deque<std::optional<QString>>& script) {
        std::optional<QString> a;
        if (!script.empty()) {
            a.swap(script.front());
            script.pop_front();
        }
        return a;
    }
};

// Chooses right-click menu items from a script (0, dismissed, once it is used
// up) and records each menu shown.
class FakePopupChooser final : public ui::PopupChooser {
  public:
    struct Shown {
        int menuId;
        int submenu;
        QPoint pos;
    };
    // Records what the menu would show; a scripted choice of an item shown
    // disabled or left out chooses nothing, as with the real menu.
    int choose(int menuId, int submenu, QPoint globalPos, QWidget* owner,
               const ui::PopupAdjust& adjust) override {
        lastAdjust = adjust;
        return PopupChooser::choose(menuId, submenu, globalPos, owner, adjust);
    }
    ui::PopupAdjust lastAdjust;
    int choose(int menuId, int submenu, QPoint globalPos, QWidget*) override {
        shown.push_back({menuId, submenu, globalPos});
        if (answers.empty())
            return 0;
        const int id = answers.front();
        answers.pop_front();
        return id;
    }

    std::deque<int> answers;
    std::vector<Shown> shown;
};

} // namespace tovanel::test
