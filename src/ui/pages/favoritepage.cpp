#include "pages/favoritepage.h"

#include "pages/favoritelistbox.h"
#include "pages/rowhelpers.h"
#include "platform/commandrouter.h"
#include "resources/commandids.h"
#include "tovanelview.h"

namespace tovanel::ui {

void FavoritePage::registerCommands(CommandRouter& router) {
    router.setHandler(res::kCmdAddFavoriteGroup, [this] { AddFavoriteGroup(); });
    router.setHandler(res::kCmdDeleteFavoriteGroup, [this] { DeleteFavoriteGroup(); });
    router.setHandler(res::kCmdEditFavoriteGroup, [this] { EditFavoriteGroup(); });
}

void FavoritePage::connectControls() {
    m_view.onNotify(res::kIdcFavoriteCombo, Notify::SelChange, [this] { OnGroupSelChange(); });
    m_view.onNotify(res::kIdcFavoriteList, Notify::SelChange, [this] { OnEntrySelChange(); });
}

// The page's fills, handlers and commands are written with the favourite page.
void FavoritePage::FillFavoritePage(int) {}
void FavoritePage::FillFavoriteList(int, int) {}
void FavoritePage::ShowFavoriteEntryDetails() {}
void FavoritePage::AddFavoriteGroup() {}
void FavoritePage::EditFavoriteGroup() {}
void FavoritePage::DeleteFavoriteGroup() {}
void FavoritePage::RemoveFavoriteEntry() {}
void FavoritePage::OnGroupSelChange() {}
void FavoritePage::OnEntrySelChange() {}

} // namespace tovanel::ui
