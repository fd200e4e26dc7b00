#pragma once

#include "database/blockmove.h"
#include "view/formpage.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace tovanel {
class CTovanelDoc;
}

namespace tovanel::ui {

class CTovanelView;
class CommandRouter;
class CFavoriteGroupDlg;
struct FavoriteGroupValues;

// Page 3: the favourite groups in 1045, the current group's entries in 1048
// and the selected entry's details.
// Writes the default groups ("News", "Sports", ...) into a list that has no
// favourite group; true when it did. Runs where a list arrives and where its
// last group is deleted, inside that step, never from a fill.
bool addDefaultFavoriteGroups(CTovanelDoc& doc);

class FavoritePage final : public FormPage {
  public:
    explicit FavoritePage(CTovanelView& view);

    // The group, the entry and the list's scroll.
    EditPlace place() const override;
    void restorePlace(const EditPlace& place) override;

    // Commands 32784-32786; called once by the view.
    void registerCommands(CommandRouter& router) override;
    // Notifications of 1045 and 1048.
    void connectControls() override;

    // ---- Its place in the form's page table ----------------------------------
    void layOut(int page) override;
    void takeFocus(int page) override;
    void languageChanged(int shown) override;
    // A list without favourite groups gets the default ones.
    void listArrives() override;

    void FillFavoritePage(int group);
    void FillFavoriteList(int group, int row);
    void ShowFavoriteEntryDetails();
    void AddFavoriteGroup();    // 32784
    void EditFavoriteGroup();   // 32786
    void DeleteFavoriteGroup(); // 32785
    void RemoveFavoriteEntry();

    // ---- Control notifications ---------------------------------------------
    void OnGroupSelChange();
    void OnEntrySelChange();

    // ---- Pending actions (checks 6-9); the dispatcher cleared the flag -----
    void dispatchRemoveEntry() { RemoveFavoriteEntry(); }
    void dispatchAddGroup() { AddFavoriteGroup(); }
    void dispatchDeleteGroup() { DeleteFavoriteGroup(); }
    void dispatchEditGroup() { EditFavoriteGroup(); }
    // Alt+Up 1, Alt+Down 2, and a drag to `row`, of the selected entries.
    void dispatchEntriesMove(blockorder::MoveKind kind);
    void dispatchEntriesDrag(int row);

    // The groups in use (records 0..n-1), never more than the table holds.
    std::size_t groupCount() const;
    // The group selected in 1045, if it is one in use.
    std::optional<std::size_t> selectedGroup() const;

    // Shows the group dialog modally; true for OK. Tests drive the dialog here.
    using DialogRunner = std::function<bool(CFavoriteGroupDlg&)>;
    void setDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }

  private:
    // Carries out a planned move of the selected entries as one edit
    // (`gesture` non-zero: a step of that drag) and selects them where they landed.
    void applyEntriesMove(std::size_t group, const std::vector<std::size_t>& positions,
                          const blockorder::BlockMove& move, std::uint32_t gesture);
    // The group's selected entries are now at rows `rows`.
    void showMovedEntries(std::size_t group, const std::vector<int>& rows);
    // Shows the dialog over `group` and copies of the service tables; true
    // for OK, with `group` as the dialog returned it.
    bool runGroupDialog(FavoriteGroupValues& group);
    void showKindLabel(std::optional<std::size_t> group);
    // The first group in use, other than `except`, named `name`.
    std::optional<std::size_t> findGroupNamed(std::string_view name, std::optional<std::size_t> except) const;

    CTovanelView& m_view;
    DialogRunner m_runDialog;
};

} // namespace tovanel::ui
