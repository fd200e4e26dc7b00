/*
 * Keeps one QAction per command id, made the first time the id is seen in the menu, accelerator or
 * toolbar tables, and wired so that triggering it calls dispatch. dispatch asks the query for the
 * command's state, runs the registered handler only when the command is enabled, then refreshes
 * every action through updateUI. Menus are built from flat entry tables by the recursive fillMenu,
 * and each menu title is kept with its source text so that retranslate can set it again.
 * AcceleratorTable filters key events for the whole application and sends matching keys to
 * dispatch.
 */
#include "platform/commandrouter.h"

#include "platform/language.h"
#include "platform/popupchooser.h"
#include "platform/qtprompter.h"
#include "resources/commandrules.h"
#include "resources/strings.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <algorithm>

namespace tovanel::ui {

// Menus come before accelerators and the toolbar, so a command found in both gets its menu text;
// the later calls pass no text and leave it.
CommandRouter::CommandRouter(QObject* parent) : QObject(parent) {
    // Every command known to a menu, the accelerators or the toolbar.
    for (const res::MenuEntry& e : res::kMenu128)
        if (e.kind == res::MenuKind::Item)
            ensureAction(e.id, e.text);
    for (const res::MenuEntry& e : res::kMenu146)
        if (e.kind == res::MenuKind::Item)
            ensureAction(e.id, e.text);
    for (const res::Accelerator& a : res::kAccelerators128)
        ensureAction(a.id, nullptr);
    for (int id : res::kToolbar128)
        if (id != 0)
            ensureAction(id, nullptr);
}

CommandRouter::~CommandRouter() = default;

// The first text given for an id wins. An action first made without text, from an accelerator,
// takes the text of a later menu entry. A second menu text for the same id is ignored.
QAction* CommandRouter::ensureAction(int id, const char* text) {
    auto it = m_actions.find(id);
    if (it != m_actions.end()) {
        if (text && !m_menuTexts.contains(id)) {
            m_menuTexts[id] = text;
            it->second->setText(uiText("Menu", text));
        }
        return it->second;
    }
    auto* a = new QAction(this);
    a->setData(id);
    if (text)
        m_menuTexts[id] = text;
    m_actions.emplace(id, a);
    applyTexts(id, a);
    // Page-switch commands are checkable so that the rule's checked state can show which page is
    // current.
    if (res::commandRule(id).rule == res::UpdateRule::PageSwitch)
        a->setCheckable(true);
    // Every trigger goes through dispatch, so a disabled or unhandled command cannot run its
    // handler directly.
    connect(a, &QAction::triggered, this, [this, id] { dispatch(id); });
    return a;
}

// The status text is the first line of the translated string. For a source "A\nB" it is "A" and
// the tip is "B".
QString commandStatusText(int id) {
    const QString s = uiText("Command", res::loadString(id));
    return s.section(QLatin1Char('\n'), 0, 0);
}

// The newline is looked for in the untranslated source. The tip is everything after the first
// line.
QString commandTipText(int id) {
    const std::string_view source = res::loadString(id);
    if (source.find('\n') == std::string_view::npos)
        return {};
    return uiText("Command", source).section(QLatin1Char('\n'), 1);
}

void CommandRouter::applyTexts(int id, QAction* a) {
    if (const auto t = m_menuTexts.find(id); t != m_menuTexts.end())
        a->setText(uiText("Menu", t->second));
    // Ids without a string keep whatever tips they already have.
    if (!res::loadString(id).empty()) {
        a->setStatusTip(commandStatusText(id));
        a->setToolTip(commandTipText(id));
    }
}

void CommandRouter::retranslate() {
    for (auto& [id, a] : m_actions)
        applyTexts(id, a);
    for (auto& [menu, text] : m_menuTitles)
        if (menu)
            menu->setTitle(uiText("Menu", text));
}

QAction* CommandRouter::action(int id) const {
    auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CommandRouter::setHandler(int id, std::function<void()> handler) {
    m_handlers[id] = std::move(handler);
}

// The state is read and applied before running, because a checkable QAction has already flipped
// itself when it was triggered.
bool CommandRouter::dispatch(int id) {
    const CmdUI state = query(id);
    if (QAction* a = action(id)) {
        a->setEnabled(state.enabled);
        // A checkable action flips itself when triggered; the rules decide.
        a->setChecked(state.checked);
    }
    if (!state.enabled)
        return false;
    // The signal is sent before the handler runs.
    emit commandIssued(id);
    auto it = m_handlers.find(id);
    if (it != m_handlers.end() && it->second)
        it->second();
    // The handler may change what other commands allow, so every action is brought up to date.
    updateUI();
    return true;
}

void CommandRouter::updateUI() {
    for (auto& [id, a] : m_actions) {
        const CmdUI state = query(id);
        a->setEnabled(state.enabled);
        if (a->isCheckable())
            a->setChecked(state.checked);
    }
}

std::size_t CommandRouter::fillMenu(QMenu* menu, std::span<const res::MenuEntry> entries, std::size_t at) {
    return fillMenu(
        menu, entries, at, [this](const res::MenuEntry& e, QMenu*) { return ensureAction(e.id, e.text); },
        this);
}

// Consumes entries from `at` up to the End that closes this level, and returns the index just
// after it. For example, Item, Popup, Item, End, End starting at 0 recurses at index 2, comes back
// at 4 and returns 5. Only a CommandRouter updater gets an updateUI hook and a title record for
// its submenus. The static popup path passes nullptr.
std::size_t CommandRouter::fillMenu(QMenu* menu, std::span<const res::MenuEntry> entries, std::size_t at,
                                    const ItemMaker& item, QObject* updater) {
    while (at < entries.size()) {
        const res::MenuEntry& e = entries[at++];
        switch (e.kind) {
        case res::MenuKind::End:
            return at;
        case res::MenuKind::Separator:
            menu->addSeparator();
            break;
        case res::MenuKind::Item:
            menu->addAction(item(e, menu));
            break;
        case res::MenuKind::Popup: {
            QMenu* sub = menu->addMenu(uiText("Menu", e.text));
            if (auto* router = qobject_cast<CommandRouter*>(updater)) {
                connect(sub, &QMenu::aboutToShow, router, &CommandRouter::updateUI);
                router->m_menuTitles.emplace_back(sub, e.text);
            }
            at = fillMenu(sub, entries, at, item, updater);
            break;
        }
        }
    }
    return at;
}

// Every top-level popup before the wanted one is still built, only so that `at` moves past its
// entries. Returns 0 when `submenu` is past the last popup.
int CommandRouter::trackPopupMenu(int menuId, int submenu, QPoint globalPos, QWidget* owner,
                                  const PopupAdjust* adjust) {
    const auto entries = res::menuResource(menuId);
    int chosen = 0;
    // `chosen` is captured by reference. This is only valid because exec below is modal and
    // returns before the function does.
    const ItemMaker item = [&chosen, adjust](const res::MenuEntry& e, QMenu* parent) {
        auto* a = new QAction(uiText("Menu", e.text), parent);
        a->setData(e.id);
        const int id = e.id;
        connect(a, &QAction::triggered, parent, [&chosen, id] { chosen = id; });
        if (adjust) {
            a->setEnabled(!adjust->disabled.count(id));
            if (const auto tip = adjust->tips.find(id); tip != adjust->tips.end()) {
                a->setToolTip(tip->second);
                parent->setToolTipsVisible(true);
            }
            // A named id is shown only when adjust gives it a text, and it then uses that text in
            // place of the table's.
            if (adjust->named.count(id)) {
                const auto text = adjust->texts.find(id);
                a->setVisible(text != adjust->texts.end());
                if (text != adjust->texts.end())
                    a->setText(text->second);
            }
        }
        return a;
    };
    std::size_t at = 0;
    int index = 0;
    while (at < entries.size()) {
        const res::MenuEntry& e = entries[at++];
        if (e.kind != res::MenuKind::Popup)
            continue;
        QMenu menu(uiText("Menu", e.text), owner);
        at = fillMenu(&menu, entries, at, item, nullptr);
        if (index++ != submenu)
            continue;
        // A submenu whose items were all left out is shown disabled.
        for (QAction* a : menu.actions())
            if (QMenu* sub = a->menu()) {
                const auto items = sub->actions();
                a->setEnabled(
                    std::any_of(items.begin(), items.end(), [](QAction* i) { return i->isVisible(); }));
            }
        // The menu lives on the stack and is destroyed when the function returns, taking its
        // actions and connections with it.
        menu.exec(globalPos);
        return chosen;
    }
    return 0;
}

// Each top-level popup becomes one menu on the bar. Its title is recorded for retranslate, and
// updateUI runs before it opens.
void CommandRouter::buildMenuBar(QMenuBar* bar, int menuId) {
    const auto entries = res::menuResource(menuId);
    std::size_t at = 0;
    while (at < entries.size()) {
        const res::MenuEntry& e = entries[at++];
        if (e.kind != res::MenuKind::Popup)
            continue;
        QMenu* menu = bar->addMenu(uiText("Menu", e.text));
        m_menuTitles.emplace_back(menu, e.text);
        connect(menu, &QMenu::aboutToShow, this, &CommandRouter::updateUI);
        at = fillMenu(menu, entries, at);
    }
}

// Popups before `submenu` are built and then deleted. Their QPointer entries go null and are
// purged on a later pass. Returns nullptr when there are fewer popups than `submenu` + 1.
QMenu* CommandRouter::createPopupMenu(int menuId, int submenu, QWidget* parent) {
    const auto entries = res::menuResource(menuId);
    std::size_t at = 0;
    int index = 0;
    while (at < entries.size()) {
        const res::MenuEntry& e = entries[at++];
        if (e.kind != res::MenuKind::Popup)
            continue;
        // Menus made here may be deleted by their owners; forget those.
        std::erase_if(m_menuTitles, [](const auto& m) { return m.first.isNull(); });
        auto* menu = new QMenu(uiText("Menu", e.text), parent);
        m_menuTitles.emplace_back(menu, e.text);
        at = fillMenu(menu, entries, at);
        if (index++ == submenu) {
            connect(menu, &QMenu::aboutToShow, this, &CommandRouter::updateUI);
            return menu;
        }
        delete menu;
    }
    return nullptr;
}

// Zero ids are separators and use up no image, so for the ids {A, 0, B} A gets image 0 and B gets
// image 1. An existing icon is kept.
void CommandRouter::buildToolBar(QToolBar* bar, const std::function<QIcon(int)>& images) {
    int image = 0;
    for (int id : res::kToolbar128) {
        if (id == 0) {
            bar->addSeparator();
            continue;
        }
        QAction* a = ensureAction(id, nullptr);
        if (a->icon().isNull())
            a->setIcon(images(image));
        ++image;
        bar->addAction(a);
    }
}

// The filter is installed on the application, so it sees keys before any control of the window.
// Parenting to the window ties its lifetime to it.
AcceleratorTable::AcceleratorTable(QWidget* window, CommandRouter& router)
    : QObject(window), m_window(window), m_router(router) {
    qApp->installEventFilter(this);
}

AcceleratorTable::~AcceleratorTable() {
    qApp->removeEventFilter(this);
}

// The keypad flag is dropped, so keypad keys match their main-keyboard entries. Only the first key
// of each sequence is compared, and the first matching entry in table order wins.
int AcceleratorTable::commandFor(QKeyCombination key) {
    const QKeyCombination plain(key.keyboardModifiers() & ~Qt::KeypadModifier, key.key());
    for (const res::Accelerator& a : res::kAccelerators128) {
        const QKeySequence seq(QString::fromUtf8(a.key));
        if (!seq.isEmpty() && seq[0] == plain)
            return a.id;
    }
    return 0;
}

bool AcceleratorTable::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if (t != QEvent::ShortcutOverride && t != QEvent::KeyPress)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // Keys meant for other top-level windows pass through untouched.
    if (!w || w->window() != m_window)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const int id = commandFor(key->keyCombination());
    if (id == 0)
        return false;
    // An edit that asks for them (the in-place rename) cuts, copies and pastes
    // its own text.
    if ((id == res::kCmdEditCopy || id == res::kCmdEditCut || id == res::kCmdEditPaste) &&
        w->property("keepsClipboardKeys").toBool())
        return false;
    if (t == QEvent::ShortcutOverride) {
        // Claim the key so that no control shortcut or menu mnemonic takes it;
        // the key press that follows carries the command out.
        event->accept();
        return true;
    }
    // Returning true even when dispatch refuses a disabled command keeps the key away from the
    // control.
    m_router.dispatch(id);
    return true;
}

} // namespace tovanel::ui
