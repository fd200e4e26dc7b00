#pragma once

#include "commandids.h"

// When each command is enabled and when it carries a check mark. Commands not
// listed are always enabled.
namespace tovanel::res {

enum class UpdateRule {
    Always,
    Loaded,        // a database is loaded
    SatellitePage, // loaded and the satellite page shown
    TvPage,
    RadioPage,
    FavoritePage,
    PageSwitch,    // loaded; checked while its own page is shown
    CanUndo,       // a step to undo
    CanRedo,       // a step to redo
    ServicePage,   // loaded and the TV or radio page shown
    SingleService, // unless a service page shows more than one selected row
    MoveSelection, // loaded and a service page shown, or the table page in list order
    ServiceRows,   // loaded and a service page or the table page shown
    OtherList,     // a list is open beside the shown one
};

struct CommandRule {
    int id;
    UpdateRule rule;
    int page; // for PageSwitch: the page it shows
};

inline constexpr CommandRule kCommandRules[] = {
    {kCmdPageSatellite, UpdateRule::PageSwitch, 0},
    {kCmdPageTv, UpdateRule::PageSwitch, 1},
    {kCmdPageRadio, UpdateRule::PageSwitch, 2},
    {kCmdPageFavorite, UpdateRule::PageSwitch, 3},
    {kCmdPageTable, UpdateRule::PageSwitch, 4},
    {kCmdAddSatellite, UpdateRule::SatellitePage, 0},
    {kCmdDeleteSatellite, UpdateRule::SatellitePage, 0},
    {kCmdAddTransponder, UpdateRule::SatellitePage, 0},
    {kCmdDeleteTransponder, UpdateRule::SatellitePage, 0},
    {kCmdImportTransponders, UpdateRule::SatellitePage, 0},
    {kCmdNewSatelliteFromTable, UpdateRule::SatellitePage, 0},
    {kCmdDeleteTvService, UpdateRule::TvPage, 0},
    {kCmdTvSortAlphabetical, UpdateRule::TvPage, 0},
    {kCmdTvSortScrambled, UpdateRule::TvPage, 0},
    {kCmdTvSortFavorites, UpdateRule::TvPage, 0},
    {kCmdTvSortSatellite, UpdateRule::TvPage, 0},
    {kCmdDeleteRadioService, UpdateRule::RadioPage, 0},
    {kCmdRadioSortAlphabetical, UpdateRule::RadioPage, 0},
    {kCmdRadioSortScrambled, UpdateRule::RadioPage, 0},
    {kCmdRadioSortFavorites, UpdateRule::RadioPage, 0},
    {kCmdRadioSortSatellite, UpdateRule::RadioPage, 0},
    {kCmdAddFavoriteGroup, UpdateRule::FavoritePage, 0},
    {kCmdDeleteFavoriteGroup, UpdateRule::FavoritePage, 0},
    {kCmdEditFavoriteGroup, UpdateRule::FavoritePage, 0},
    {kCmdFileSave, UpdateRule::Loaded, 0},
    {kCmdFileSaveAs, UpdateRule::Loaded, 0},
    {kCmdDownloadInfo, UpdateRule::Loaded, 0},
    {kCmdEditUndo, UpdateRule::CanUndo, 0},
    {kCmdEditRedo, UpdateRule::CanRedo, 0},
    // Search, duplicates and the reference order.
    {kCmdFindService, UpdateRule::Loaded, 0},
    {kCmdNextDuplicate, UpdateRule::ServiceRows, 0},
    {kCmdReorderLikeReference, UpdateRule::Loaded, 0},
    {kCmdExportList, UpdateRule::Loaded, 0},
    {kCmdPrintList, UpdateRule::Loaded, 0},
    {kCmdCompareWithFile, UpdateRule::Loaded, 0},
    {kCmdMoveToPosition, UpdateRule::MoveSelection, 0},
    {kCmdCloseOtherList, UpdateRule::OtherList, 0},
    {kCmdCopyToMyList, UpdateRule::OtherList, 0},
    {kCmdRenameMany, UpdateRule::ServiceRows, 0},
    // The clipboard holds one service: cut, copy and paste act on one row.
    {kCmdEditCopy, UpdateRule::SingleService, 0},
    {kCmdEditCut, UpdateRule::SingleService, 0},
    {kCmdEditPaste, UpdateRule::SingleService, 0},
};

constexpr CommandRule commandRule(int id) {
    for (const CommandRule& r : kCommandRules)
        if (r.id == id)
            return r;
    return {id, UpdateRule::Always, 0};
}

} // namespace tovanel::res
