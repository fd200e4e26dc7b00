#pragma once

#include "resources/menus.h"

#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenuBar;
class QToolBar;
class QWidget;

namespace tovanel::ui {

struct PopupAdjust;

// What a command looks like right now.
struct CmdUI {
    bool enabled = true;
    bool checked = false;
};

// A command's status-bar text and its tool tip (empty when it has none), in
// the language shown.
QString commandStatusText(int id);
QString commandTipText(int id);

// One action per command id, made from the menu, accelerator, toolbar and
// string tables. Choosing a menu item or button, or pressing an accelerator,
// dispatches its id to the one handler registered for it; ids without a
// handler do nothing. Enable and check states come from one query function
// asked before a menu shows and on each refresh.
class CommandRouter final : public QObject {
    Q_OBJECT
  public:
    explicit CommandRouter(QObject* parent = nullptr);
    ~CommandRouter() override;

    QAction* action(int id) const;
    const std::map<int, QAction*>& actions() const { return m_actions; }

    void setHandler(int id, std::function<void()> handler);
    void setUpdateQuery(std::function<CmdUI(int)> query) { m_query = std::move(query); }

    // Runs the command if it is enabled now; true when it ran.
    bool dispatch(int id);
    // Asks the query for every command and applies the answers.
    void updateUI();
    CmdUI query(int id) const { return m_query ? m_query(id) : CmdUI{}; }

    // Builds menu resource `menuId` into a menu bar, or one of its submenus as
    // a popup menu owned by `parent`.
    void buildMenuBar(QMenuBar* bar, int menuId);
    QMenu* createPopupMenu(int menuId, int submenu, QWidget* parent);
    void buildToolBar(QToolBar* bar, const std::function<QIcon(int image)>& images);

    // Sets every action's and menu's texts again in the language shown.
    void retranslate();

    // Shows submenu `submenu` of menu resource `menuId` at a screen point for
    // a control that carries out the chosen command itself; the chosen
    // command's id, 0 when the menu was dismissed. Nothing is dispatched.
    static int trackPopupMenu(int menuId, int submenu, QPoint globalPos, QWidget* owner,
                              const PopupAdjust* adjust = nullptr);

  signals:
    void commandIssued(int id);

  private:
    QAction* ensureAction(int id, const char* text);
    void applyTexts(int id, QAction* a);
    using ItemMaker = std::function<QAction*(const res::MenuEntry&, QMenu*)>;
    std::size_t fillMenu(QMenu* menu, std::span<const res::MenuEntry> entries, std::size_t at);
    static std::size_t fillMenu(QMenu* menu, std::span<const res::MenuEntry> entries, std::size_t at,
                                const ItemMaker& item, QObject* updater);

    std::map<int, QAction*> m_actions;
    std::map<int, std::function<void()>> m_handlers;
    std::function<CmdUI(int)> m_query;
    // The tables' texts, looked up again when the language changes.
    std::map<int, const char*> m_menuTexts;
    std::vector<std::pair<QPointer<QMenu>, const char*>> m_menuTitles;
};

// Carries out accelerator table 128 for one window before its controls see
// the keys, as the accelerators take precedence over control keys and menu
// mnemonics there. A key whose command is disabled is swallowed.
class AcceleratorTable final : public QObject {
  public:
    AcceleratorTable(QWidget* window, CommandRouter& router);
    ~AcceleratorTable() override;

    // The command of a key press, or 0.
    static int commandFor(QKeyCombination key);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* m_window;
    CommandRouter& m_router;
};

} // namespace tovanel::ui
