#pragma once

#include "commandids.h"
#include "translate.h"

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
    {kIdsIdleMessage, TOVANEL_TR("Command", "Hazır")},
    {kIdsIndicatorCaps, TOVANEL_TR("Command", "CAP")},
    {kIdsIndicatorNum, TOVANEL_TR("Command", "NUM")},
    {kIdsIndicatorScroll, TOVANEL_TR("Command", "SCRL")},

    {kCmdFileOpen, TOVANEL_TR("Command", "Open an existing document\nOpen (Ctrl+O)")},
    {kCmdFileSave, TOVANEL_TR("Command", "Aktif Belgeleri kaydet\nSave (Ctrl+S)")},
    {kCmdFileSaveAs, TOVANEL_TR("Command", "Aktif Belgereli Yeni İsimle Kaydet\nSave As")},
    {kCmdAppExit, TOVANEL_TR("Command", "Quit the application; prompts to save documents\nExit")},
    {kCmdUploadInfo, TOVANEL_TR("Command", "Cihazın Bilgilerini al.\nUpload FROM STB (Ctrl+U)")},
    {kCmdDownloadInfo, TOVANEL_TR("Command", "Cihaza Bilgi yükle.\nDownload TO STB (Ctrl+D)")},
    {kCmdSerialSettings,
     TOVANEL_TR("Command", "Seri Port Ayarı.(Port Number & Baudrate)\nSetup Serial Port (Ctrl+P)")},
    {kCmdPageSatellite, TOVANEL_TR("Command", "Uyduya gözat& LNB Bilgileri.\nSatellite Information (F1)")},
    {kCmdPageTv, TOVANEL_TR("Command", "TV servisi Bilgileri gözat.\nTV Service (F2)")},
    {kCmdPageRadio, TOVANEL_TR("Command", "Radyo servisi Bilgilerine gözat.\nRadio Service (F3)")},
    {kCmdPageFavorite, TOVANEL_TR("Command", "Favori grup Bilgilerine gözat.\nFavorite Group (F4)")},
    {kCmdPageTable, TOVANEL_TR("Command", "Bütün servisleri tabloda gözat.\nTable (F5)")},
    {kCmdAddSatellite, TOVANEL_TR("Command", "Yeni Sat Bilgisi gir.\nAdd Satellite (Alt+S)")},
    {kCmdDeleteSatellite, TOVANEL_TR("Command", "Delete seleted satellite information.\nDelete Satellite")},
    {kCmdAddTransponder, TOVANEL_TR("Command", "Yeni Tp yerleştir.\nAdd TP (Alt+T)")},
    {kCmdDeleteTransponder, TOVANEL_TR("Command", "Seçili Tp'yi Sil.\nDelete TP")},
    {kCmdDeleteTvService, TOVANEL_TR("Command", "Seçili Tv servisi Sil.\nDelete TV service")},
    {kCmdDeleteRadioService, TOVANEL_TR("Command", "Seçili Radyo Servisini sil.\nDelete Radio service")},
    {kCmdAddFavoriteGroup, TOVANEL_TR("Command", "Yeni Fav.grubu Yarat.\nAdd new Fav Group (Alt+A)")},
    {kCmdDeleteFavoriteGroup, TOVANEL_TR("Command", "Seçili Favori Grubu Sil.\nDelete Fav Group (Alt+D)")},
    {kCmdEditFavoriteGroup, TOVANEL_TR("Command", "Seçili Fav Grubu Düzenle.\nEdit Fav Group (Alt+E)")},
    {kCmdAppAbout, TOVANEL_TR("Command", "Display program information, version number\nAbout...")},
    {kCmdHelpGuide, TOVANEL_TR("Command", "Kullanım kılavuzunu göster.\nUser guide (Shift+F1)")},
    {kCmdEditCopy, TOVANEL_TR("Command", "Copy the selection and put it on the Clipboard")},
    {kCmdEditCut, TOVANEL_TR("Command", "Cut the selection and put it on the Clipboard")},
    {kCmdEditPaste, TOVANEL_TR("Command", "Insert Clipboard contents")},
    {kCmdEditUndo, TOVANEL_TR("Command", "Son değişikliği geri al.\nUndo (Ctrl+Z)")},
    {kCmdLanguageTurkish, TOVANEL_TR("Command", "Arayüzü Türkçe göster.")},
    {kCmdLanguageEnglish, TOVANEL_TR("Command", "Arayüzü İngilizce göster.")},
    {kCmdEditRedo, TOVANEL_TR("Command", "Geri alınan değişikliği yinele.\nRedo (Ctrl+Y)")},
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
