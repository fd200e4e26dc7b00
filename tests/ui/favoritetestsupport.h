/*
 * Sets up an editor on a loaded document, showing the favourites page, whose popup menu and group
 * dialog are driven by queues the test fills beforehand. ScriptedPopup hands out queued answers
 * and records each menu it is asked for. FavoriteForm wires the document, router and view,
 * installs that popup and a dialog runner that pops the next scripted step, then switches to the
 * favourites page. Tests queue answers and steps, act through run, selectGroup or selectRow, call
 * settle to drain posted work, and read the result back through names, entries and rows.
 */
#pragma once

// A loaded form on the favourites page, with a scripted dialog and popup menu.
#include "app/editorassembly.h"
#include "app/splashwnd.h"
#include "commands/dispatcher.h"
#include "dialogs/favoritegroupdlg.h"
#include "pages/favoritepage.h"
#include "platform/popupchooser.h"
#include "uitestsupport.h"
#include "view/tovanelview.h"
#include "widgets/favoritelistbox.h"
#include "widgets/rowhelpers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace tovanel::test {

class ScriptedPopup final : public ui::PopupChooser {
  public:
    // Each call is recorded, even with no answer queued; an empty queue answers 0.
    int choose(int menuId, int submenu, QPoint, QWidget*) override {
        asked.push_back({menuId, submenu});
        if (answers.empty())
            return 0;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<int> answers;
    std::vector<std::pair<int, int>> asked;
};

struct FavoriteForm {
    std::unique_ptr<CTovanelDoc> doc;
    FakePrompter prompter;
    ui::CommandRouter router;
    std::unique_ptr<ui::EditorAssembly> editor;
    ui::CTovanelView* view = nullptr;
    ScriptedPopup popup;
    // What the next dialog does; false (Cancel) when none is scripted.
    std::deque<std::function<bool(ui::CFavoriteGroupDlg&)>> dialogs;
    int dialogsShown = 0;

    // `groups` are laid before the view shows page 3.
    explicit FavoriteForm(const std::function<void(CTovanelDoc&)>& groups = {}) : doc(makeLoadedDoc(1000)) {
        // The fake prompter is set before the groups and the view, so any prompt they raise
        // reaches it.
        doc->setPrompter(&prompter);
        if (groups)
            groups(*doc);
        editor = std::make_unique<ui::EditorAssembly>(*doc, router);
        view = &editor->view();
        // The router asks the view whether a command is enabled; the lambda captures this, which
        // is safe because the form owns the router.
        router.setUpdateQuery([this](int id) { return view->OnUpdateCommand(id); });
        view->OnInitialUpdate();
        // The list arrives as an open brings it.
        view->OnDatabaseReplaced(namedFile(QStringLiteral("favourites.std")));
        view->setPopupChooser(&popup);
        // Every dialog the page opens is counted in dialogsShown; an unscripted one returns false
        // without being shown, while a scripted one is shown before its step runs.
        page().setDialogRunner([this](ui::CFavoriteGroupDlg& dlg) {
            ++dialogsShown;
            if (dialogs.empty())
                return false;
            auto step = std::move(dialogs.front());
            dialogs.pop_front();
            dlg.show();
            return step(dlg);
        });
        view->OnPageCommand(ui::kPageFavorite);
    }
    // Members are destroyed in reverse order, which would remove popup and dialogs before the
    // editor whose view points at them; resetting the editor first avoids that.
    ~FavoriteForm() { editor.reset(); }

    ui::FavoritePage& page() const { return editor->favoritePage(); }
    ui::CFavoriteListBox& list() const { return view->favoriteList(); }
    QComboBox* combo() const { return view->item<QComboBox>(1045); }
    QString label() const { return view->item<QLabel>(1046)->text(); }
    int groupCount() const { return doc->systemSettings().favoriteGroupCount(); }
    std::string name(std::size_t g) const { return std::string(std::as_const(*doc).favoriteGroup(g).name()); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        // Capped at 10 groups and, below, 50 entries, so a corrupt count cannot run away.
        for (int g = 0; g < groupCount() && g < 10; ++g)
            out.push_back(name(static_cast<std::size_t>(g)));
        return out;
    }
    std::vector<int> entries(std::size_t g) const {
        const ConstFavoriteGroup rec = std::as_const(*doc).favoriteGroup(g);
        std::vector<int> out;
        for (std::size_t i = 0; i < rec.entryCount() && i < 50; ++i)
            out.push_back(rec.entry(i));
        return out;
    }
    QStringList rows() const {
        QStringList out;
        for (int i = 0; i < list().GetCount(); ++i)
            out << list().GetText(i);
        return out;
    }
    // Selects group g in the drop-down as the user would.
    void selectGroup(int g) {
        combo()->setCurrentIndex(g);
        // setCurrentIndex does not emit activated, which the page listens to, so the signal is
        // emitted by hand.
        emit combo()->activated(g);
    }
    void selectRow(int r) { list().setCurrentRow(r); }
    // Runs every posted dispatcher turn.
    void settle() {
        // At most 50 rounds, so a dispatcher that keeps posting work cannot hang the test.
        for (int i = 0; i < 50 && (editor->dispatcher().posted() || editor->dispatcher().anyPending()); ++i)
            QCoreApplication::processEvents();
    }
    void run(int command) { router.dispatch(command); }
};

// A dialog step: types a name, adds services by row, presses OK.
inline std::function<bool(ui::CFavoriteGroupDlg&)> okWith(const QString& name, std::vector<int> add = {}) {
    return [name, add](ui::CFavoriteGroupDlg& dlg) {
        // selectAll followed by insert replaces whatever name the dialog already held.
        dlg.nameEdit()->selectAll();
        dlg.nameEdit()->insert(name);
        for (int row : add) {
            dlg.allList()->setCurrentRow(row);
            dlg.OnAllDblClk();
        }
        dlg.findChild<QPushButton*>(QStringLiteral("idok"))->click();
        // The step returns false whenever the dialog did not end accepted, for example when OK was
        // refused.
        return dlg.result() == QDialog::Accepted;
    };
}

} // namespace tovanel::test
