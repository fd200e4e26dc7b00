#pragma once

namespace tovanel::ui {

class CTovanelView;
class CommandRouter;

// Page 3: the favourite groups in 1045, the current group's entries in 1048
// and the selected entry's details.
class FavoritePage final {
  public:
    explicit FavoritePage(CTovanelView& view) : m_view(view) {}

    // Commands 32784-32786; called once by the view.
    void registerCommands(CommandRouter& router);
    // Notifications of 1045 and 1048.
    void connectControls();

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

  private:
    CTovanelView& m_view;
};

} // namespace tovanel::ui
