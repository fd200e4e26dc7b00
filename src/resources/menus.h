/*
 * Describes the editor's main menu, the list pop-up menus, the keyboard shortcuts and the toolbar
 * as constant tables. A menu is one flat array of MenuEntry values: each Popup opens a submenu,
 * the following Items and Separators belong to the innermost open Popup, and its matching End
 * closes it, so Popups may nest, as "Uydu,TP" does inside "F&onksiyonlar". menuResource picks the
 * array for a menu id. Shortcut text inside an item's label is only shown to the user; the key
 * bindings are the separate kAccelerators128 table. kToolbar128 lists the toolbar's commands in
 * button order.
 */
#pragma once

#include "commandids.h"
#include "translate.h"

#include <span>

// Menus 128 (the main menu) and 146 (the list controls' right-click menus),
// written as a flat script: a popup opens a submenu that runs to its End.
namespace tovanel::res {

// Every Popup must be matched by exactly one End, or the entries after it fall into the wrong
// submenu; kMenu128 and kMenu146 each balance.
enum class MenuKind { Popup, Item, Separator, End };

// One step of a menu script; the menu a step belongs to comes only from its place in the array.
struct MenuEntry {
    // Decides how the other two fields are read.
    MenuKind kind;
    // Command id for an Item; every Popup, Separator and End in these tables uses 0.
    int id;
    // Translated label for Popups and Items; nullptr for Separators and Ends. '&' marks the
    // mnemonic letter, and anything after a tab is the shortcut shown beside the label.
    const char* text;
};

// Each top-level Popup becomes one entry of the menu bar. There are six of them, from "&Dosya" to
// "&Yardım".
inline constexpr MenuEntry kMenu128[] = {
    {MenuKind::Popup, 0, TOVANEL_TR("Menu", "&Dosya")},
    {MenuKind::Item, kCmdFileOpen, TOVANEL_TR("Menu", "&Aç...\tCtrl+O")},
    {MenuKind::Item, kCmdFileSave, TOVANEL_TR("Menu", "&Kaydet\tCtrl+S")},
    {MenuKind::Item, kCmdFileSaveAs, TOVANEL_TR("Menu", "Farklı/Kaydet")},
    {MenuKind::Separator, 0, nullptr},
    {MenuKind::Item, kCmdOpenOtherList, TOVANEL_TR("Menu", "Diğer listeyi aç…\tCtrl+Shift+O")},
    {MenuKind::Item, kCmdCloseOtherList, TOVANEL_TR("Menu", "Diğer listeyi kapat")},
    {MenuKind::Item, kCmdCopyToMyList, TOVANEL_TR("Menu", "Listeme kopyala\tCtrl+Shift+C")},
    {MenuKind::Separator, 0, nullptr},
    {MenuKind::Item, kCmdExportList, TOVANEL_TR("Menu", "Dışa aktar…")},
    {MenuKind::Item, kCmdPrintList, TOVANEL_TR("Menu", "Yazdır…")},
    {MenuKind::Separator, 0, nullptr},
    {MenuKind::Item, kCmdFileBackups, TOVANEL_TR("Menu", "Yedekler…")},
    {MenuKind::Separator, 0, nullptr},
    {MenuKind::Item, kCmdAppExit, TOVANEL_TR("Menu", "Çı&kış")},
    {MenuKind::End, 0, nullptr},

    {MenuKind::Popup, 0, TOVANEL_TR("Menu", "&Seri")},
    {MenuKind::Item, kCmdUploadInfo, TOVANEL_TR("Menu", "&Uydudan yükle\tCtrl+U")},
    {MenuKind::Item, kCmdDownloadInfo, TOVANEL_TR("Menu", "&Uyduya yükle\tCtrl+D")},
    {MenuKind::Separator, 0, nullptr},
    {MenuKind::Item, kCmdSerialSettings, TOVANEL_TR("Menu", "Seri Port Ayarı\tCtrl+P")},
    {MenuKind::End, 0, nullptr},

    {MenuKind::Popup, 0, TOVANEL_TR("Menu", "&Göz At")},
    {MenuKind::Item, kCmdPageSatellite, TOVANEL_TR("Menu", "Uydu Bilgileri\tF1")},
    {MenuKind::Item, kCmdPageTv, TOVANEL_TR("Menu", "TV Servisi\tF2")},
    {MenuKind::Item, kCmdPageRadio, TOVANEL_TR("Menu", "Radyo Servisi\tF3")},
    {MenuKind::Item, kCmdPageFavorite, TOVANEL_TR("Menu", "Favori Grup\tF4")},
    {MenuKind::Item, kCmdPageTable, TOVANEL_TR("Menu", "Tablo\tF5")},
    {MenuKind::End, 0, nullptr},

    {MenuKind::Popup, 0, TOVANEL_TR("Menu", "F&onksiyonlar")},
    {MenuKind::Item, kCmdEditUndo, TOVANEL_TR("Menu", "Geri al\tCtrl+Z")},
    {MenuKind::Item, kCmdEditRedo, TOVANEL_TR("Menu", "Yinele\tCtrl+Y")},
    {MenuKind::Separator, 0, nullptr},
    {MenuKind::Popup, 0, TOVANEL_TR("Menu", "Uydu,TP")},
    {MenuKind::Item, kCmdAddSatellite, TOVANEL_TR("Menu", "Yeni Uydu\tAlt+S")},
    {MenuKind::Item, kCmdDeleteSatellite, TOVANEL_TR("Menu", "Uydu Silme")},
    {MenuKind::Separator, 0, nullptr},
    {MenuKind::Item, kCmdAddTransponder, TOVANEL_TR("Menu", "Yeni Tp yerleştir\tAlt+T")},
    {MenuKind::Item, kCmdDeleteTransponder, TOVANEL_TR("Menu", "TP. Silme")},
    {MenuKind::Separator, 0, nullptr},
    {MenuKind::Item, kCmdImportTransponders, TOVANEL_TR("Menu", "Transponderleri içe aktar…")},
    {MenuKind::Item, kCmdNewSatelliteFromTable, TOVANEL_TR("Menu", "Tablodan yeni uydu…")},
    {MenuKind::End, 0, nullptr},
    {MenuKind::Popup, 0, TOVANEL_TR("Menu", "TV Servisi")},
    {MenuKind::Item, kCmdDeleteTvService, TOVANEL_TR("Menu", "Servis Sİlme")},
    {MenuKind::Popup, 0, TOVANEL_TR("Menu", "Taşıma")},
    {MenuKind::Item, kCmdTvSortAlphabetical, TOVANEL_TR("Menu", "Alfabetik")},
    {MenuKind::Item, kCmdTvSortScrambled, TOVANEL_TR("Menu", "Şifreli den şifresize")},
    {MenuKind::Item, kCmdTvSortFavorites, TOVANEL_TR("Menu", "FAV to NoFAV")},
    {MenuKind::Item, kCmdTvSortSatellite, TOVANEL_TR("Menu", "Uydu Adı")},
    {MenuKind::End, 0, nullptr},
    {MenuKind::End, 0, nullptr},
    {MenuKind::Popup, 0, TOVANEL_TR("Menu", "Radyo Servisi")},
    {MenuKind::Item, kCmdDeleteRadioService, TOVANEL_TR("Menu", "Servis Silme")},
    {MenuKind::Popup, 0, TOVANEL_TR("Menu", "Taşı")},
    {MenuKind::Item, kCmdRadioSortAlphabetical, TOVANEL_TR("Menu", "Alfabetik")},
    {MenuKind::Item, kCmdRadioSortScrambled, TOVANEL_TR("Menu", "Şifreli den Şifresize")},
    {MenuKind::Item, kCmdRadioSortFavorites, TOVANEL_TR("Menu", "FAV to NoFAV")},
    {MenuKind::Item, kCmdRadioSortSatellite, TOVANEL_TR("Menu", "Uydu Adı")},
    {MenuKind::End, 0, nullptr},
    {MenuKind::End, 0, nullptr},
    {MenuKind::Popup, 0, TOVANEL_TR("Menu", "Fav&Grup")},
    {MenuKind::Item, kCmdAddFavoriteGroup, TOVANEL_TR("Menu", "Yeni Favori Grup Yarat\tAlt+A")},
    {MenuKind::Item, kCmdDeleteFavoriteGroup, TOVANEL_TR("Menu", "Şimdiki Fav.Grubu Sil\tAlt+D")},
    {MenuKind::Item, kCmdEditFavoriteGroup, TOVANEL_TR("Menu", "Şimdiki Fav.Grubu düzenle\tAlt+E")},
    {MenuKind::End, 0, nullptr},
    // Search, duplicates and the reference order.
    {MenuKind::Separator, 0, nullptr},
    {MenuKind::Item, kCmdFindService, TOVANEL_TR("Menu", "Servis ara\tCtrl+F")},
    {MenuKind::Item, kCmdNextDuplicate, TOVANEL_TR("Menu", "Sonraki çift servis\tF7")},
    {MenuKind::Item, kCmdReorderLikeReference, TOVANEL_TR("Menu", "Referans listeden sırala…")},
    {MenuKind::Item, kCmdCompareWithFile, TOVANEL_TR("Menu", "Dosya ile karşılaştır…")},
    {MenuKind::Item, kCmdMoveToPosition, TOVANEL_TR("Menu", "Konuma taşı…\tCtrl+G")},
    {MenuKind::Item, kCmdRenameMany, TOVANEL_TR("Menu", "Toplu yeniden adlandır…\tCtrl+H")},
    {MenuKind::End, 0, nullptr},

    {MenuKind::Popup, 0, TOVANEL_TR("Menu", "&Yardım")},
    {MenuKind::Item, kCmdHelpGuide, TOVANEL_TR("Menu", "Kullanım kılavuzu\tShift+F1")},
    {MenuKind::Item, kCmdAppAbout, TOVANEL_TR("Menu", "Tovanel &hakkında")},
    // Named in both languages, so that it is found whichever one is shown.
    {MenuKind::Popup, 0, TOVANEL_TR("Menu", "Dil / Language")},
    {MenuKind::Item, kCmdLanguageTurkish, TOVANEL_TR("Menu", "Türkçe")},
    {MenuKind::Item, kCmdLanguageEnglish, TOVANEL_TR("Menu", "English")},
    {MenuKind::Item, kCmdLanguageOriginal, TOVANEL_TR("Menu", "Özgün metinler")},
    {MenuKind::End, 0, nullptr},
    {MenuKind::End, 0, nullptr},
};

// Submenu 0 belongs to the service list, submenu 1 to the favourite list.
inline constexpr MenuEntry kMenu146[] = {
    {MenuKind::Popup, 0, TOVANEL_TR("Menu", "Popup Menu 1")},
    {MenuKind::Item, kCmdPopupCut, TOVANEL_TR("Menu", "Kes")},
    {MenuKind::Item, kCmdPopupCopy, TOVANEL_TR("Menu", "Kopyala")},
    {MenuKind::Item, kCmdPopupPaste, TOVANEL_TR("Menu", "Yapıştır")},
    {MenuKind::Separator, 0, nullptr},
    {MenuKind::Item, kCmdPopupRename, TOVANEL_TR("Menu", "İsim değiş")},
    {MenuKind::Item, kCmdPopupDelete, TOVANEL_TR("Menu", "Sil")},
    {MenuKind::Separator, 0, nullptr},
    {MenuKind::Item, kCmdPopupMoveTo, TOVANEL_TR("Menu", "Konuma taşı…\tCtrl+G")},
    // The items take the names of the groups of the shown table's kind.
    {MenuKind::Popup, 0, TOVANEL_TR("Menu", "Favori gruba ekle")},
    {MenuKind::Item, kCmdPopupAddToGroup + 0, TOVANEL_TR("Menu", "1")},
    {MenuKind::Item, kCmdPopupAddToGroup + 1, TOVANEL_TR("Menu", "2")},
    {MenuKind::Item, kCmdPopupAddToGroup + 2, TOVANEL_TR("Menu", "3")},
    {MenuKind::Item, kCmdPopupAddToGroup + 3, TOVANEL_TR("Menu", "4")},
    {MenuKind::Item, kCmdPopupAddToGroup + 4, TOVANEL_TR("Menu", "5")},
    {MenuKind::Item, kCmdPopupAddToGroup + 5, TOVANEL_TR("Menu", "6")},
    {MenuKind::Item, kCmdPopupAddToGroup + 6, TOVANEL_TR("Menu", "7")},
    {MenuKind::Item, kCmdPopupAddToGroup + 7, TOVANEL_TR("Menu", "8")},
    {MenuKind::Item, kCmdPopupAddToGroup + 8, TOVANEL_TR("Menu", "9")},
    {MenuKind::Item, kCmdPopupAddToGroup + 9, TOVANEL_TR("Menu", "10")},
    {MenuKind::End, 0, nullptr},
    {MenuKind::Separator, 0, nullptr},
    {MenuKind::Popup, 0, TOVANEL_TR("Menu", "Değişiklik")},
    {MenuKind::Item, kCmdPopupSortAlphabetical, TOVANEL_TR("Menu", "Alfabetik")},
    {MenuKind::Item, kCmdPopupSortScrambled, TOVANEL_TR("Menu", "ŞİF den Şifresiz")},
    {MenuKind::Item, kCmdPopupSortFavorites, TOVANEL_TR("Menu", "Fav dan NoFav")},
    {MenuKind::Item, kCmdPopupSortSatellite, TOVANEL_TR("Menu", "Uydu İsmi")},
    {MenuKind::End, 0, nullptr},
    {MenuKind::End, 0, nullptr},

    {MenuKind::Popup, 0, TOVANEL_TR("Menu", "Popup Menu 2")},
    {MenuKind::Item, kCmdPopupAddGroup, TOVANEL_TR("Menu", "Yeni fav grup yap")},
    {MenuKind::Item, kCmdPopupEditGroup, TOVANEL_TR("Menu", "Şimdiki fav grubu hazırla")},
    {MenuKind::Item, kCmdPopupDeleteGroup, TOVANEL_TR("Menu", "Şimdiki fav grubu sil")},
    {MenuKind::End, 0, nullptr},
};

// Returns a view of one of the inline constexpr arrays. Those arrays have static storage, so the
// span stays valid for the whole run. For example, passing kListPopupMenu yields kMenu146's 34
// entries, which form two top-level Popups.
inline std::span<const MenuEntry> menuResource(int menuId) {
    // Checked before the pop-up id, though the order only matters if the two ids were ever equal.
    if (menuId == kMainMenu)
        return kMenu128;
    if (menuId == kListPopupMenu)
        return kMenu146;
    // An unknown id gives an empty span, so a caller that walks the entries builds an empty menu
    // instead of failing.
    return {};
}

// Binds one key sequence to one command; several entries may name the same command.
struct Accelerator {
    // Each key appears only once in kAccelerators128, so no key sequence is bound to two commands.
    const char* key; // in the portable key-sequence notation, e.g. "Ctrl+O"
    // Same command ids as the menu items, so a key press and the matching menu click reach the
    // same command.
    int id;
};

// Redo is bound twice, to Ctrl+Y and to Ctrl+Shift+Z. Ctrl+C, Ctrl+X and Ctrl+V go to kCmdEdit
// commands that no menu in this file lists, so they work only from the keyboard. Every shortcut
// written in a kMenu128 label has an entry here.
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
    {"F5", kCmdPageTable},
    {"Alt+S", kCmdAddSatellite},
    {"Alt+T", kCmdAddTransponder},
    {"Alt+A", kCmdAddFavoriteGroup},
    {"Alt+D", kCmdDeleteFavoriteGroup},
    {"Alt+E", kCmdEditFavoriteGroup},
    // Search and duplicates.
    {"Ctrl+F", kCmdFindService},
    {"F7", kCmdNextDuplicate},
    // The user guide.
    {"Shift+F1", kCmdHelpGuide},
    {"Ctrl+G", kCmdMoveToPosition},
    // The list beside yours.
    {"Ctrl+Shift+O", kCmdOpenOtherList},
    {"Ctrl+Shift+C", kCmdCopyToMyList},
    {"Ctrl+H", kCmdRenameMany},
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
    kCmdPageTable,
    0,
    kCmdAppAbout,
};
// Pixel size of one toolbar image. kToolbar128 has eleven non-zero entries, so bitmap 128 must
// hold eleven images of this size, in the same order.
inline constexpr int kToolbarButtonWidth = 16;
// Used together with kToolbarButtonWidth; changing either one means redrawing every image in
// bitmap 128.
inline constexpr int kToolbarButtonHeight = 15;

} // namespace tovanel::res
