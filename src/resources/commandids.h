#pragma once

// Command numbers shared by the menus, the accelerators, the toolbar and the
// string table.
namespace tovanel::res {

enum CommandId : int {
    kCmdFileNew = 57600,
    kCmdFileOpen = 57601,
    kCmdFileSave = 57603,
    kCmdFileSaveAs = 57604,
    kCmdEditCopy = 57634,
    kCmdEditCut = 57635,
    kCmdEditPaste = 57637,
    kCmdEditUndo = 57643,
    kCmdEditRedo = 57644,
    kCmdAppAbout = 57664,
    kCmdAppExit = 57665,

    kCmdUploadInfo = 32778,
    kCmdDownloadInfo = 32779,
    kCmdPageSatellite = 32780,
    kCmdPageTv = 32781,
    kCmdPageRadio = 32782,
    kCmdPageFavorite = 32783,
    kCmdAddFavoriteGroup = 32784,
    kCmdDeleteFavoriteGroup = 32785,
    kCmdEditFavoriteGroup = 32786,
    kCmdDeleteRadioService = 32788,
    kCmdDeleteTvService = 32789,
    kCmdAddSatellite = 32790,
    kCmdDeleteSatellite = 32791,
    kCmdAddTransponder = 32792,
    kCmdDeleteTransponder = 32793,
    kCmdSerialSettings = 32810,
    kCmdTvSortAlphabetical = 32837,
    kCmdTvSortScrambled = 32838,
    kCmdTvSortFavorites = 32839,
    kCmdTvSortSatellite = 32840,
    kCmdRadioSortAlphabetical = 32841,
    kCmdRadioSortScrambled = 32842,
    kCmdRadioSortFavorites = 32843,
    kCmdRadioSortSatellite = 32844,

    // Right-click menus of the list controls.
    kCmdPopupRename = 32830,
    kCmdPopupSortFavorites = 32832,
    kCmdPopupSortScrambled = 32833,
    kCmdPopupSortAlphabetical = 32834,
    kCmdPopupSortSatellite = 32835,
    kCmdPopupDelete = 32836,
    kCmdPopupCut = 32845,
    kCmdPopupCopy = 32846,
    kCmdPopupPaste = 32847,
    kCmdPopupAddGroup = 32848,
    kCmdPopupEditGroup = 32849,
    kCmdPopupDeleteGroup = 32850,
    kCmdPopupMoveTo = 32851,
    // "Favori gruba ekle": group g is kCmdPopupAddToGroup + g.
    kCmdPopupAddToGroup = 32852,
    kCmdPopupAddToGroupLast = 32861,

    // Search, duplicates and the reference order of the service lists.
    kCmdFindService = 32960,
    kCmdNextDuplicate = 32961,
    kCmdReorderLikeReference = 32962,

    // The interface's language.
    kCmdLanguageTurkish = 32970,
    kCmdLanguageEnglish = 32971,
    kCmdLanguageOriginal = 32972,
    // The user guide in the Yardım menu.
    kCmdHelpGuide = 32975,
    // The list taken elsewhere: CSV or PDF, a printout, a comparison.
    kCmdExportList = 32980,
    kCmdPrintList = 32981,
    kCmdCompareWithFile = 32982,
    // The backups window in the Dosya menu.
    kCmdFileBackups = 32983,
    // A second, read-only list beside yours, and copying from it.
    kCmdOpenOtherList = 32984,
    kCmdCloseOtherList = 32985,
    kCmdCopyToMyList = 32986,
    // The selected services to a position (Ctrl+G).
    kCmdMoveToPosition = 32963,
    // The fifth page: every service in a table (F5).
    kCmdPageTable = 32964,
    // Many services renamed at once (Ctrl+H).
    kCmdRenameMany = 32965,
    // Transponders from a scan table or satellites.xml, into the selected
    // satellite or a new one.
    kCmdImportTransponders = 32966,
    kCmdNewSatelliteFromTable = 32967,
};

// Resource numbers.
inline constexpr int kMainMenu = 128;
inline constexpr int kListPopupMenu = 146;
inline constexpr int kFormDialog = 101;
inline constexpr int kAboutDialog = 100;

} // namespace tovanel::res
