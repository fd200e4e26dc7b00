#pragma once

#include "commandids.h"

#include <string_view>

// The string table. A command's string is its status-bar text, then a line
// feed and its tool tip.
namespace tovanel::res {

inline constexpr int kIdsAppTitle = 57344;
inline constexpr int kIdsIdleMessage = 57345;
inline constexpr int kIdsDocument = 128;
inline constexpr int kIdsIndicatorCaps = 59137;
inline constexpr int kIdsIndicatorNum = 59138;
inline constexpr int kIdsIndicatorScroll = 59139;

struct StringEntry {
    int id;
    const char* text;
};

inline constexpr StringEntry kStringTable[] = {
    {kIdsDocument, "Tovanel\n\nTovan\n\n\nTovanel.Document\nTovan Document"},
    {kIdsAppTitle, "Cihaz Güncelleniyor"},
    {kIdsIdleMessage, "Hazır"},
    {kIdsIndicatorCaps, "CAP"},
    {kIdsIndicatorNum, "NUM"},
    {kIdsIndicatorScroll, "SCRL"},

    {kCmdFileOpen, "Open an existing document\nOpen (Ctrl+O)"},
    {kCmdFileSave, "Aktif Belgeleri kaydet\nSave (Ctrl+S)"},
    {kCmdFileSaveAs, "Aktif Belgereli Yeni İsimle Kaydet\nSave As"},
    {kCmdAppExit, "Quit the application; prompts to save documents\nExit"},
    {kCmdUploadInfo, "Cihaza Bilgi yükle.\nUpload FROM STB (Ctrl+U)"},
    {kCmdDownloadInfo, "Cihazın Bilgilerini al.\nDownload TO STB (Ctrl+D)"},
    {kCmdSerialSettings, "Seri Port Ayarı.(Port Number & Baudrate)\nSetup Serial Port (Ctrl+P)"},
    {kCmdPageSatellite, "Uyduya gözat& LNB Bilgileri.\nSatellite Information (F1)"},
    {kCmdPageTv, "TV servisi Bilgileri gözat.\nTV Service (F2)"},
    {kCmdPageRadio, "Radyo servisi Bilgilerine gözat.\nRadio Service (F3)"},
    {kCmdPageFavorite, "Favori grup Bilgilerine gözat.\nFavorite Group (F4)"},
    {kCmdAddSatellite, "Yeni Sat Bilgisi gir.\nAdd Satellite (Alt+S)"},
    {kCmdDeleteSatellite, "Delete seleted satellite information.\nDelete Satellite"},
    {kCmdAddTransponder, "Yeni Tp yerleştir.\nAdd TP (Alt+T)"},
    {kCmdDeleteTransponder, "Seçili Tp'yi Sil.\nDelete TP"},
    {kCmdDeleteTvService, "Seçili Tv servisi Sil.\nDelete TV service"},
    {kCmdDeleteRadioService, "Seçili Radyo Servisini sil.\nDelete Radio service"},
    {kCmdAddFavoriteGroup, "Yeni Fav.grubu Yarat.\nAdd new Fav Group (Alt+A)"},
    {kCmdDeleteFavoriteGroup, "Seçili Favori Grubu Sil.\nDelete Fav Group (Alt+D)"},
    {kCmdEditFavoriteGroup, "Seçili Fav Grubu Düzenle.\nEdit Fav Group (Alt+E)"},
    {kCmdAppAbout, "Display program information, version number\nAbout..."},
    {kCmdHelpGuide, "Kullanım kılavuzunu göster.\nUser guide (Shift+F1)"},
    {kCmdEditCopy, "Copy the selection and put it on the Clipboard"},
    {kCmdEditCut, "Cut the selection and put it on the Clipboard"},
    {kCmdEditPaste, "Insert Clipboard contents"},
    {kCmdEditUndo, "Son değişikliği geri al.\nUndo (Ctrl+Z)"},
    {kCmdEditRedo, "Geri alınan değişikliği yinele.\nRedo (Ctrl+Y)"},
};

// The string with that id; empty when there is none.
constexpr std::string_view loadString(int id) {
    for (const StringEntry& s : kStringTable)
        if (s.id == id)
            return s.text;
    return {};
}

// The status-bar part of a command's string.
constexpr std::string_view statusText(int id) {
    const std::string_view s = loadString(id);
    return s.substr(0, s.find('\n'));
}

// The tool-tip part of a command's string; empty when it has none.
constexpr std::string_view tipText(int id) {
    const std::string_view s = loadString(id);
    const auto nl = s.find('\n');
    return nl == std::string_view::npos ? std::string_view{} : s.substr(nl + 1);
}

} // namespace tovanel::res
