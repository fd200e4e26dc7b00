/*
 * Keeps every text id and its string in one constant table, built at compile time, and looks a
 * string up by id. A command's entry packs two texts, split at the first line feed. statusText
 * returns the part before that split and tipText returns the part after it. All three lookups go
 * through loadString's scan, so they share its rules for missing and duplicate ids.
 */
#pragma once

#include "commandids.h"
#include "translate.h"

#include <string_view>

// The string table. A command's string is its status-bar text, then a line
// feed and its tool tip.
namespace tovanel::res {

// These fixed ids sit in the same table as the command ids from commandids.h. If any two entries
// shared an id, loadString would return the one listed first, so a new id has to differ from all
// the others.
inline constexpr int kIdsAppTitle = 57344;
inline constexpr int kIdsIdleMessage = 57345;
inline constexpr int kIdsDocument = 128;
inline constexpr int kIdsIndicatorCaps = 59137;
inline constexpr int kIdsIndicatorNum = 59138;
inline constexpr int kIdsIndicatorScroll = 59139;

// text points at a string literal, which lives for the whole program, so the views that loadString
// returns never outlive what they point at.
struct StringEntry {
    int id;
    const char* text;
};

// The document entry holds several parts split by line feeds: statusText would give only
// "Tovanel", and tipText everything after the first line feed. The app-title and document texts
// are not wrapped in TOVANEL_TR, so they stay out of the translation catalogue. The entries with
// no line feed (copy, cut, paste, the languages) have no tool tip.
inline constexpr StringEntry kStringTable[] = {
    {kIdsDocument, "Tovanel\n\nTovan\n\n\nTovanel.Document\nTovan Document"},
    {kIdsAppTitle, "Cihaz Güncelleniyor"},
    {kIdsIdleMessage, TOVANEL_TR("Command", "Hazır")},
    {kIdsIndicatorCaps, TOVANEL_TR("Command", "CAP")},
    {kIdsIndicatorNum, TOVANEL_TR("Command", "NUM")},
    {kIdsIndicatorScroll, TOVANEL_TR("Command", "SCRL")},

    {kCmdFileOpen, TOVANEL_TR("Command", "Kayıtlı bir uydu listesini aç.\nAç (Ctrl+O)")},
    {kCmdFileSave, TOVANEL_TR("Command", "Aktif Belgeleri kaydet\nKaydet (Ctrl+S)")},
    {kCmdFileSaveAs, TOVANEL_TR("Command", "Aktif Belgereli Yeni İsimle Kaydet\nFarklı Kaydet")},
    {kCmdAppExit, TOVANEL_TR("Command", "Programdan çık; kaydedilmemiş değişiklikleri sorar.\nÇıkış")},
    {kCmdUploadInfo, TOVANEL_TR("Command", "Cihazın Bilgilerini al.\nCihazdan Al (Ctrl+U)")},
    {kCmdDownloadInfo, TOVANEL_TR("Command", "Cihaza Bilgi yükle.\nCihaza Yükle (Ctrl+D)")},
    {kCmdSerialSettings,
     TOVANEL_TR("Command", "Seri Port Ayarı.(Port Numarası & Hız)\nSeri Port Ayarı (Ctrl+P)")},
    {kCmdPageSatellite, TOVANEL_TR("Command", "Uyduya gözat& LNB Bilgileri.\nUydu Bilgileri (F1)")},
    {kCmdPageTv, TOVANEL_TR("Command", "TV servisi Bilgileri gözat.\nTV Servisleri (F2)")},
    {kCmdPageRadio, TOVANEL_TR("Command", "Radyo servisi Bilgilerine gözat.\nRadyo Servisleri (F3)")},
    {kCmdPageFavorite, TOVANEL_TR("Command", "Favori grup Bilgilerine gözat.\nFavori Grupları (F4)")},
    {kCmdPageTable, TOVANEL_TR("Command", "Bütün servisleri tabloda gözat.\nTablo (F5)")},
    {kCmdAddSatellite, TOVANEL_TR("Command", "Yeni Sat Bilgisi gir.\nYeni Uydu (Alt+S)")},
    {kCmdDeleteSatellite, TOVANEL_TR("Command", "Seçili uydunun bilgilerini sil.\nUydu Sil")},
    {kCmdAddTransponder, TOVANEL_TR("Command", "Yeni Tp yerleştir.\nYeni TP (Alt+T)")},
    {kCmdDeleteTransponder, TOVANEL_TR("Command", "Seçili Tp'yi Sil.\nTP Sil")},
    {kCmdImportTransponders,
     TOVANEL_TR("Command",
                "Seçili uydunun transponderlerini bir tarama tablosundan al.\nTransponderleri içe aktar")},
    {kCmdNewSatelliteFromTable,
     TOVANEL_TR("Command", "Bir tarama tablosundan transponderleriyle yeni uydu ekle.\nTablodan yeni uydu")},
    {kCmdDeleteTvService, TOVANEL_TR("Command", "Seçili Tv servisi Sil.\nTV Servisini Sil")},
    {kCmdDeleteRadioService, TOVANEL_TR("Command", "Seçili Radyo Servisini sil.\nRadyo Servisini Sil")},
    {kCmdAddFavoriteGroup, TOVANEL_TR("Command", "Yeni Fav.grubu Yarat.\nYeni Fav Grubu (Alt+A)")},
    {kCmdDeleteFavoriteGroup, TOVANEL_TR("Command", "Seçili Favori Grubu Sil.\nFav Grubunu Sil (Alt+D)")},
    {kCmdEditFavoriteGroup, TOVANEL_TR("Command", "Seçili Fav Grubu Düzenle.\nFav Grubunu Düzenle (Alt+E)")},
    {kCmdAppAbout, TOVANEL_TR("Command", "Program bilgilerini ve sürüm numarasını göster.\nHakkında...")},
    {kCmdHelpGuide, TOVANEL_TR("Command", "Kullanım kılavuzunu göster.\nKullanım Kılavuzu (Shift+F1)")},
    {kCmdEditCopy, TOVANEL_TR("Command", "Seçimi kopyalayıp panoya koy.")},
    {kCmdEditCut, TOVANEL_TR("Command", "Seçimi kesip panoya koy.")},
    {kCmdEditPaste, TOVANEL_TR("Command", "Panodakini yapıştır.")},
    {kCmdEditUndo, TOVANEL_TR("Command", "Son değişikliği geri al.\nGeri Al (Ctrl+Z)")},
    {kCmdLanguageTurkish, TOVANEL_TR("Command", "Arayüzü Türkçe göster.")},
    {kCmdLanguageEnglish, TOVANEL_TR("Command", "Arayüzü İngilizce göster.")},
    {kCmdLanguageOriginal, TOVANEL_TR("Command", "Arayüzü özgün metinleriyle göster.")},
    {kCmdEditRedo, TOVANEL_TR("Command", "Geri alınan değişikliği yinele.\nYinele (Ctrl+Y)")},
    {kCmdOpenOtherList,
     TOVANEL_TR("Command",
                "Bir listeyi salt okunur olarak listenizin yanında aç.\nDiğer listeyi aç (Ctrl+Shift+O)")},
    {kCmdCloseOtherList, TOVANEL_TR("Command", "Yanınızdaki listeyi kapat.\nDiğer listeyi kapat")},
    {kCmdCopyToMyList,
     TOVANEL_TR("Command",
                "Diğer listede seçili servisleri listenize kopyala.\nListeme kopyala (Ctrl+Shift+C)")},
};

// The string with that id; empty when there is none.
constexpr std::string_view loadString(int id) {
    // This is a linear scan in table order, and the first match wins; being constexpr, it can also
    // run during compilation.
    for (const StringEntry& s : kStringTable)
        if (s.id == id)
            return s.text;
    // An unknown id gives an empty view, not a null one, so statusText and tipText then return
    // empty as well.
    return {};
}

// The status-bar part of a command's string.
constexpr std::string_view statusText(int id) {
    const std::string_view s = loadString(id);
    // When there is no line feed, find gives npos, and substr(0, npos) keeps the whole string. For
    // example, "Panodakini yapıştır." comes back whole, while the kCmdFileOpen entry stops just
    // before "Aç (Ctrl+O)".
    return s.substr(0, s.find('\n'));
}

// The tool-tip part of a command's string; empty when it has none.
constexpr std::string_view tipText(int id) {
    const std::string_view s = loadString(id);
    const auto nl = s.find('\n');
    // Only the first line feed splits the text. For kCmdUploadInfo this yields "Cihazdan Al
    // (Ctrl+U)"; for a text with no line feed the result is empty rather than the whole string.
    return nl == std::string_view::npos ? std::string_view{} : s.substr(nl + 1);
}

} // namespace tovanel::res
