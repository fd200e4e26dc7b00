#pragma once

#include "commandids.h"

#include <span>

// Menus 128 (the main menu) and 146 (the list controls' right-click menus),
// written as a flat script: a popup opens a submenu that runs to its End.
namespace tovanel::res {

enum class MenuKind { Popup, Item, Separator, End };

struct MenuEntry {
    MenuKind kind;
    int id;
    const char* text;
};

inline constexpr char kDistributorAddress[] = "https://example.org/tovanel";

inline constexpr MenuEntry kMenu128[] = {
    {MenuKind::Popup, 0, "&Dosya"},
    {MenuKind::Item, kCmdFileOpen, "&Aç...\tCtrl+O"},
    {MenuKind::Item, kCmdFileSave, "&Kaydet\tCtrl+S"},
    {MenuKind::Item, kCmdFileSaveAs, "Farklı/Kaydet"},
    {MenuKind::Separator, 0, nullptr},
    {MenuKind::Item, kCmdAppExit, "Çı&kış"},
    {MenuKind::End, 0, nullptr},

    {MenuKind::Popup, 0, "&Seri"},
    {MenuKind::Item, kCmdUploadInfo, "&Uydudan yükle\tCtrl+U"},
    {MenuKind::Item, kCmdDownloadInfo, "&Uyduya yükle\tCtrl+D"},
    {MenuKind::Separator, 0, nullptr},
    {MenuKind::Item, kCmdSerialSettings, "Seri Port Ayarı\tCtrl+P"},
    {MenuKind::End, 0, nullptr},

    {MenuKind::Popup, 0, "&Göz At"},
    {MenuKind::Item, kCmdPageSatellite, "Uydu Bilgileri\tF1"},
    {MenuKind::Item, kCmdPageTv, "TV Servisi\tF2"},
    {MenuKind::Item, kCmdPageRadio, "Radyo Servisi\tF3"},
    {MenuKind::Item, kCmdPageFavorite, "Favori Grup\tF4"},
    {MenuKind::End, 0, nullptr},

    {MenuKind::Popup, 0, "F&onksiyonlar"},
    {MenuKind::Item, kCmdEditUndo, "Geri al\tCtrl+Z"},
    {MenuKind::Item, kCmdEditRedo, "Yinele\tCtrl+Y"},
    {MenuKind::Separator, 0, nullptr},
    {MenuKind::Popup, 0, "Uydu,TP"},
    {MenuKind::Item, kCmdAddSatellite, "Yeni Uydu\tAlt+S"},
    {MenuKind::Item, kCmdDeleteSatellite, "Uydu Silme"},
    {MenuKind::Separator, 0, nullptr},
    {MenuKind::Item, kCmdAddTransponder, "Yeni Tp yerleştir\tAlt+T"},
    {MenuKind::Item, kCmdDeleteTransponder, "TP. Silme"},
    {MenuKind::End, 0, nullptr},
    {MenuKind::Popup, 0, "TV Servisi"},
    {MenuKind::Item, kCmdDeleteTvService, "Servis Sİlme"},
    {MenuKind::Popup, 0, "Taşıma"},
    {MenuKind::Item, kCmdTvSortAlphabetical, "Alfabetik"},
    {MenuKind::Item, kCmdTvSortScrambled, "Şifreli den şifresize"},
    {MenuKind::Item, kCmdTvSortFavorites, "FAV to NoFAV"},
    {MenuKind::Item, kCmdTvSortSatellite, "Uydu Adı"},
    {MenuKind::End, 0, nullptr},
    {MenuKind::End, 0, nullptr},
    {MenuKind::Popup, 0, "Radyo Servisi"},
    {MenuKind::Item, kCmdDeleteRadioService, "Servis Silme"},
    {MenuKind::Popup, 0, "Taşı"},
    {MenuKind::Item, kCmdRadioSortAlphabetical, "Alfabetik"},
    {MenuKind::Item, kCmdRadioSortScrambled, "Şifreli den Şifresize"},
    {MenuKind::Item, kCmdRadioSortFavorites, "FAV to NoFAV"},
    {MenuKind::Item, kCmdRadioSortSatellite, "Uydu Adı"},
    {MenuKind::End, 0, nullptr},
    {MenuKind::End, 0, nullptr},
    {MenuKind::Popup, 0, "Fav&Grup"},
    {MenuKind::Item, kCmdAddFavoriteGroup, "Yeni Favori Grup Yarat\tAlt+A"},
    {MenuKind::Item, kCmdDeleteFavoriteGroup, "Şimdiki Fav.Grubu Sil\tAlt+D"},
    {MenuKind::Item, kCmdEditFavoriteGroup, "Şimdiki Fav.Grubu düzenle\tAlt+E"},
    {MenuKind::End, 0, nullptr},
    // Search, duplicates and the reference order.
    {MenuKind::Separator, 0, nullptr},
    {MenuKind::Item, kCmdFindService, "Servis ara\tCtrl+F"},
    {MenuKind::Item, kCmdNextDuplicate, "Sonraki çift servis\tF7"},
    {MenuKind::Item, kCmdReorderLikeReference, "Referans listeden sırala…"},
    {MenuKind::Item, kCmdMoveToPosition, "Konuma taşı…\tCtrl+G"},
    {MenuKind::End, 0, nullptr},

    {MenuKind::Popup, 0, "&Yardım"},
    {MenuKind::Item, kCmdAppAbout, "&https://example.org/tovanel"},
    {MenuKind::End, 0, nullptr},
};

// Submenu 0 belongs to the service list, submenu 1 to the favourite list.
inline constexpr MenuEntry kMenu146[] = {
    {MenuKind::Popup, 0, "Popup Menu 1"},
    {MenuKind::Item, kCmdPopupCut, "Kes"},
    {MenuKind::Item, kCmdPopupCopy, "Kopyala"},
    {MenuKind::Item, kCmdPopupPaste, "Yapıştır"},
    {MenuKind::Separator, 0, nullptr},
    {MenuKind::Item, kCmdPopupRename, "İsim değiş"},
    {MenuKind::Item, kCmdPopupDelete, "Sil"},
    {MenuKind::Separator, 0, nullptr},
    {MenuKind::Item, kCmdPopupMoveTo, "Konuma taşı…\tCtrl+G"},
    // The items take the names of the groups of the shown table's kind.
    {MenuKind::Popup, 0, "Favori gruba ekle"},
    {MenuKind::Item, kCmdPopupAddToGroup + 0, "1"},
    {MenuKind::Item, kCmdPopupAddToGroup + 1, "2"},
    {MenuKind::Item, kCmdPopupAddToGroup + 2, "3"},
    {MenuKind::Item, kCmdPopupAddToGroup + 3, "4"},
    {MenuKind::Item, kCmdPopupAddToGroup + 4, "5"},
    {MenuKind::Item, kCmdPopupAddToGroup + 5, "6"},
    {MenuKind::Item, kCmdPopupAddToGroup + 6, "7"},
    {MenuKind::Item, kCmdPopupAddToGroup + 7, "8"},
    {MenuKind::Item, kCmdPopupAddToGroup + 8, "9"},
    {MenuKind::Item, kCmdPopupAddToGroup + 9, "10"},
    {MenuKind::End, 0, nullptr},
    {MenuKind::Separator, 0, nullptr},
    {MenuKind::Popup, 0, "Değişiklik"},
    {MenuKind::Item, kCmdPopupSortAlphabetical, "Alfabetik"},
    {MenuKind::Item, kCmdPopupSortScrambled, "ŞİF den Şifresiz"},
    {MenuKind::Item, kCmdPopupSortFavorites, "Fav dan NoFav"},
    {MenuKind::Item, kCmdPopupSortSatellite, "Uydu İsmi"},
    {MenuKind::End, 0, nullptr},
    {MenuKind::End, 0, nullptr},

    {MenuKind::Popup, 0, "Popup Menu 2"},
    {MenuKind::Item, kCmdPopupAddGroup, "Yeni fav grup yap"},
    {MenuKind::Item, kCmdPopupEditGroup, "Şimdiki fav grubu hazırla"},
    {MenuKind::Item, kCmdPopupDeleteGroup, "Şimdiki fav grubu sil"},
    {MenuKind::End, 0, nullptr},
};

inline std::span<const MenuEntry> menuResource(int menuId) {
    if (menuId == kMainMenu)
        return kMenu128;
    if (menuId == kListPopupMenu)
        return kMenu146;
    return {};
}

struct Accelerator {
    const char* key; // in the portable key-sequence notation, e.g. "Ctrl+O"
    int id;
};

inline constexpr Accelerator kAccelerators128[] = {
    {"Ctrl+O", kCmdFileOpen},
    {"Ctrl+S", kCmdFileSave},
    {"Ctrl+U", kCmdUploadInfo},
    {"Ctrl+D", kCmdDownloadInfo},
    {"Ctrl+P", kCmdSerialSettings},
    {"Ctrl+C", kCmdEditCopy},
    {"Ctrl+X", kCmdEditCut},
    {"Ctrl+V", kCmdEditPaste},
    {"Ctrl+Z", kCmdEditUndo},
    {"Ctrl+Y", kCmdEditRedo},
    {"Ctrl+Shift+Z", kCmdEditRedo},
    {"F1", kCmdPageSatellite},
    {"F2", kCmdPageTv},
    {"F3", kCmdPageRadio},
    {"F4", kCmdPageFavorite},
    {"Alt+S", kCmdAddSatellite},
    {"Alt+T", kCmdAddTransponder},
    {"Alt+A", kCmdAddFavoriteGroup},
    {"Alt+D", kCmdDeleteFavoriteGroup},
    {"Alt+E", kCmdEditFavoriteGroup},
    // Search and duplicates.
    {"Ctrl+F", kCmdFindService},
    {"F7", kCmdNextDuplicate},
    {"Ctrl+G", kCmdMoveToPosition},
};

// Toolbar 128: 0 is a separator; buttons take the images of bitmap 128 in order.
inline constexpr int kToolbar128[] = {
    kCmdFileOpen,
    kCmdFileSave,
    0,
    kCmdUploadInfo,
    kCmdDownloadInfo,
    kCmdSerialSettings,
    0,
    kCmdPageSatellite,
    kCmdPageTv,
    kCmdPageRadio,
    kCmdPageFavorite,
    0,
    kCmdAppAbout,
};
inline constexpr int kToolbarButtonWidth = 16;
inline constexpr int kToolbarButtonHeight = 15;

} // namespace tovanel::res
