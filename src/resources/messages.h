#pragma once

#include "common/prompter.h"
#include "translate.h"

#include <string>
#include <string_view>

// The editor's messages, questions, captions and fixed texts. Texts keep their
// "\r" line breaks exactly; the message box shows them as line breaks.
namespace tovanel::res {

inline constexpr std::string_view kCaptionError = TOVANEL_TR("Caption", "Error");
inline constexpr std::string_view kCaptionQuestion = TOVANEL_TR("Caption", "Warnning");
inline constexpr std::string_view kCaptionNotice = TOVANEL_TR("Caption", "Notice");
inline constexpr std::string_view kCaptionWarning = TOVANEL_TR("Caption", "Warning");

// Boxes the original captions with the application's title are captioned by
// what failed: the message's start picks the caption's use. Any other such
// box is captioned by its icon: an error, or a notice.
struct CaptionUse {
    std::string_view messageStart;
    const char* use;
};
inline constexpr char kCaptionUseInvalidValue[] = "invalid value";
inline constexpr char kCaptionUseCannotOpen[] = "cannot open file";
inline constexpr char kCaptionUseCannotSave[] = "cannot save file";
inline constexpr char kCaptionUseFailure[] = "failure";
inline constexpr char kCaptionUseNotice[] = "notice";
inline constexpr std::string_view kAppTitleUses[] = {
    TOVANEL_TR3("Caption", "Cihaz Güncelleniyor", "invalid value"),
    TOVANEL_TR3("Caption", "Cihaz Güncelleniyor", "cannot open file"),
    TOVANEL_TR3("Caption", "Cihaz Güncelleniyor", "cannot save file"),
    TOVANEL_TR3("Caption", "Cihaz Güncelleniyor", "failure"),
    TOVANEL_TR3("Caption", "Cihaz Güncelleniyor", "notice"),
};
inline constexpr CaptionUse kAppTitleCaptionUses[] = {
    {"Please enter an integer", kCaptionUseInvalidValue},
    {"Please enter a positive integer", kCaptionUseInvalidValue},
    {"Not Satellite Data File!", kCaptionUseCannotOpen},
    {"New Version of Satellite Data File!", kCaptionUseCannotOpen},
    {"Cannot open the satellite data file.", kCaptionUseCannotOpen},
    {"Damaged Satellite Data File!", kCaptionUseCannotOpen},
    {"Cannot Create or Open File!", kCaptionUseCannotSave},
};

// A message box: its text, caption and icon. Questions have Yes and No.
struct MessageText {
    std::string_view text;
    std::string_view caption;
    PromptIcon icon;
};

inline void tell(Prompter& p, const MessageText& m) {
    p.message(m.text, m.caption, m.icon);
}
inline bool ask(Prompter& p, const MessageText& m) {
    return p.askYesNo(m.text, m.caption, m.icon);
}

using I = PromptIcon;

// ---- Loads and transfers ----------------------------------------------------
inline constexpr MessageText kAskDeleteCurrentInfo{TOVANEL_TR("Message", "Delete Current information?"),
                                                   kCaptionQuestion, I::Warning};
// Asked before a close, an open or a read replaces a modified list (Yes, No, Cancel).
inline constexpr MessageText kAskSaveChanges{TOVANEL_TR("Message", "Save changes?"), kCaptionQuestion,
                                             I::Warning};
inline constexpr MessageText kReadFailMemory{
    TOVANEL_TR("Message", "STB Information reading fail.\r\rMemory allocation error occurred. Please Retry."),
    kCaptionError, I::Error};
inline constexpr MessageText kReadFailTimeOut{
    TOVANEL_TR("Message", "STB Information reading fail.\r\rTime Out! Please Retry."), kCaptionError,
    I::Error};
inline constexpr MessageText kReadFailCrc{
    TOVANEL_TR("Message", "STB Information reading fail.\r\rCRC Error occurred. Please Retry."),
    kCaptionError, I::Error};
inline constexpr MessageText kReadFailGeneric{
    TOVANEL_TR("Message",
               "STB Information reading fail.\r\rCheck the serial port and STB application version."),
    kCaptionError, I::Error};
inline constexpr MessageText kHaveNoStbInfo{TOVANEL_TR("Message", "Have no STB information."), kCaptionError,
                                            I::Error};
inline constexpr MessageText kDownloadFail{
    TOVANEL_TR("Message",
               "STB Information Downloading fail.\r\rCheck the serial port and STB application version."),
    kCaptionError, I::Error};
inline constexpr MessageText kProgressFail{TOVANEL_TR("Message", "fail to create progress"), kAppTitle,
                                           I::None};
inline constexpr std::string_view kProgressDownloadCaption = TOVANEL_TR("Progress", "Download to SetTopBox");
inline constexpr std::string_view kProgressUploadCaption = TOVANEL_TR("Progress", "Cihazdan Blg.Aliyor..");

// Serial settings dialog (140).
inline constexpr char kSerialDlgCaption[] = TOVANEL_TR("Dialog", "Seri Port");
inline constexpr char kSerialPortGroup[] = TOVANEL_TR("Dialog", "Port Ayarı");
inline constexpr char kSerialCom1[] = TOVANEL_TR("Dialog", "COM 1");
inline constexpr char kSerialCom2[] = TOVANEL_TR("Dialog", "COM 2");
inline constexpr char kSerialBaudGroup[] = TOVANEL_TR("Dialog", "Baud Rate");
inline constexpr const char* kSerialSpeeds[] = {TOVANEL_TR("Dialog", "    Auto Detect"),
                                                TOVANEL_TR("Dialog", "    57,600 Bps"),
                                                TOVANEL_TR("Dialog", "  115,200 Bps")};

// A message whose text holds "%d", with the number in its place.
inline std::string withCount(const MessageText& message, std::size_t n) {
    std::string text(message.text);
    text.replace(text.find("%d"), 2, std::to_string(n));
    return text;
}

// ---- Service pages and the service list ---------------------------------------
inline constexpr MessageText kAskDeleteService{TOVANEL_TR("Message", "Delete This Service?"),
                                               kCaptionQuestion, I::Warning};
// Delete with several services selected; %d is how many.
inline constexpr MessageText kAskDeleteServices{TOVANEL_TR("Message", "Delete These %d Services?"),
                                                kCaptionQuestion, I::Warning};
// "Favori gruba ekle" stopped at the group's 50 entries; %d is how many were added.
inline constexpr MessageText kAddedToFullGroup{
    TOVANEL_TR("Message", "The group is full: %d of the selected services were added."), kCaptionNotice,
    I::Information};
inline constexpr MessageText kAskDeleteSpecialTv{TOVANEL_TR("Message", "Delete Current TV Service?"),
                                                 kCaptionQuestion, I::Warning};
inline constexpr MessageText kAskDeleteSpecialRadio{TOVANEL_TR("Message", "Delete Current Radio Service?"),
                                                    kCaptionQuestion, I::Warning};

// ---- Favourite groups -------------------------------------------------------------
inline constexpr MessageText kFavoriteGroupsFull{
    TOVANEL_TR("Message", "Cannot add more Favorite Group Information!"), kCaptionError, I::Error};
inline constexpr MessageText kFavoriteNameNeeded{TOVANEL_TR("Message", "Favorite Group Name is needed!"),
                                                 kCaptionError, I::Error};
inline constexpr MessageText kFavoriteNameExists{TOVANEL_TR("Message", "Same Group Name exist!"),
                                                 kCaptionError, I::Error};
inline constexpr MessageText kFavoriteGroupsEmpty{TOVANEL_TR("Message", "Favorite Group entry is empty."),
                                                  kCaptionNotice, I::Warning};
inline constexpr MessageText kFavoriteNameTooLong{TOVANEL_TR("Message", "Favorite Group name is too Long!"),
                                                  kCaptionWarning, I::Error};
inline constexpr MessageText kFavoriteGroupFull{TOVANEL_TR("Message", "Cannot insert more service!"),
                                                kCaptionError, I::Error};
inline constexpr MessageText kFavoriteKindLocked{TOVANEL_TR("Message", "Cannot Change Service Type"),
                                                 kCaptionError, I::Error};
// "%s" is the group's name.
inline constexpr MessageText kAskDeleteFavoriteGroup{TOVANEL_TR("Message", "Delete %s's group information?"),
                                                     kCaptionQuestion, I::Warning};
inline constexpr MessageText kAskDeleteFavoriteItem{TOVANEL_TR("Message", "Delete This Favorite Item?"),
                                                    kCaptionQuestion, I::Warning};
// Delete with several entries selected; %d is how many.
inline constexpr MessageText kAskDeleteFavoriteItems{TOVANEL_TR("Message", "Delete These %d Favorite Items?"),
                                                     kCaptionQuestion, I::Warning};
inline constexpr const char* kDefaultFavoriteGroups[] = {"News", "Sports", "Movie", "Music"};
inline constexpr char kTvGroupText[] = TOVANEL_TR("Form", "TV Group");
inline constexpr char kRadioGroupText[] = TOVANEL_TR("Form", "Radio Group");

// Favourite group dialog (133).
inline constexpr char kFavoriteDlgCaption[] = TOVANEL_TR("Dialog", "STB düzenleme");
inline constexpr char kFavoriteDlgNameLabel[] = TOVANEL_TR("Dialog", "Favori Grup İsmi");
inline constexpr char kFavoriteDlgKindGroup[] = TOVANEL_TR("Dialog", "Servis Tipi");
inline constexpr char kFavoriteDlgTv[] = TOVANEL_TR("Dialog", "TV");
inline constexpr char kFavoriteDlgRadio[] = TOVANEL_TR("Dialog", "Radyo");
inline constexpr char kFavoriteDlgAllServices[] = TOVANEL_TR("Dialog", "Tüm Servisler");
inline constexpr char kFavoriteDlgChosen[] = TOVANEL_TR("Dialog", "Servis Secin");

// ---- Service, satellite and transponder dialogs -------------------------------
inline constexpr MessageText kServiceNameTooLong{TOVANEL_TR("Message", "Service Name is too long."),
                                                 kCaptionNotice, I::Warning};
inline constexpr MessageText kServiceIndexTooBig{TOVANEL_TR("Message", "Service Index is too big!"),
                                                 kCaptionError, I::Error};
inline constexpr MessageText kServiceIndexTooSmall{TOVANEL_TR("Message", "Service Index is too small!"),
                                                   kCaptionError, I::Error};

// Service name dialog (131).
inline constexpr char kServiceDlgCaption[] = TOVANEL_TR("Dialog", "Servis Adı");
inline constexpr char kServiceDlgNameLabel[] = TOVANEL_TR("Dialog", "Yeni servis adı");
inline constexpr char kServiceDlgPositionLabel[] = TOVANEL_TR("Dialog", "İçindekiler");
// New satellite dialog (134).
inline constexpr char kSatelliteDlgCaption[] = TOVANEL_TR("Dialog", "Yeni Uydu girme");
inline constexpr char kSatelliteDlgNameLabel[] = TOVANEL_TR("Dialog", "Uydu İsmi");
// Transponder dialog (135).
inline constexpr char kTransponderDlgCaption[] = TOVANEL_TR("Dialog", "Transponder bilgileri düzenle");
inline constexpr char kTransponderDlgFrequency[] = TOVANEL_TR("Dialog", "Frekans");
inline constexpr char kTransponderDlgSymbolRate[] = TOVANEL_TR("Dialog", "Symbolate");
inline constexpr char kTransponderDlgPolarity[] = TOVANEL_TR("Dialog", "Polarite");
inline constexpr char kTransponderDlgModify[] = TOVANEL_TR("Dialog", "Modife");
inline constexpr char kTransponderDlgMhz[] = TOVANEL_TR("Dialog", "MHz");
inline constexpr char kTransponderDlgKsps[] = TOVANEL_TR("Dialog", "KS/s");
inline constexpr const char* kPolarityChoices[] = {TOVANEL_TR("Dialog", "Dikey"),
                                                   TOVANEL_TR("Dialog", "Yatay")};

// ---- File commands ------------------------------------------------------------------
// A save would replace a file this editor never read or wrote (often the
// name the model tag gave); "%1" is that file. The answers are the four
// choices of the changed-file question, Cancel the default.
inline constexpr MessageText kAskReplaceTaggedFile{
    TOVANEL_TR("Message", "%1 already exists.\nDo you want to replace it?"), kCaptionWarning, I::Warning};
inline constexpr char kRecentFileSettingsGroup[] = "Recent File List";
inline constexpr int kRecentFileCount = 4;

// ---- Search, duplicates and the reference order ---------------------------------
inline constexpr char kServiceFilterPlaceholder[] = TOVANEL_TR("Form", "Servis ara (Ctrl+F)");
inline constexpr char kServiceFilterTip[] =
    TOVANEL_TR("Tooltip", "Yalnız adında bu yazı geçen servisler listelenir; Esc ya da × filtreyi kaldırır.");
inline constexpr MessageText kNoDuplicateServices{TOVANEL_TR("Message", "Çift kayıtlı servis bulunamadı."),
                                                  kCaptionNotice, I::Information};
inline constexpr MessageText kAskTakeReferenceFavorites{
    TOVANEL_TR(
        "Message",
        "Favori gruplar da referans listeden alınsın mı?\r\rHayır: bu listenin kendi favori grupları kalır."),
    kCaptionQuestion, I::Question};
inline constexpr std::string_view kCaptionReorder = TOVANEL_TR("Caption", "Referans listeden sırala");
// What a reorder did, per table: matched (of them by name only), new, and the
// reference's services not found.
inline constexpr MessageText kReorderSummary{
    TOVANEL_TR("Message", "TV: %1 eşleşti (%2 adla), %3 yeni, referanstan %4 bulunamadı.\r"
                          "Radyo: %5 eşleşti (%6 adla), %7 yeni, referanstan %8 bulunamadı."),
    kCaptionReorder, PromptIcon::Information};

// ---- The list beside yours ----------------------------------------------------------
// The pane's title; "%1" the other list's file name.
inline constexpr char kOtherTitle[] = TOVANEL_TR("OtherList", "Diğer liste: %1");
inline constexpr char kOtherFromReceiver[] = TOVANEL_TR("OtherList", "cihazdan okunan liste");
inline constexpr char kOtherFilter[] = TOVANEL_TR("OtherList", "Servis ara");
inline constexpr char kOtherOnlyMissing[] = TOVANEL_TR("OtherList", "Sadece bende olmayanlar");
inline constexpr char kOtherServiceColumn[] = TOVANEL_TR("OtherList", "Servis");
// The marks' tool tips; "%1" the fields that differ.
inline constexpr char kOtherMissing[] = TOVANEL_TR("OtherList", "Listemde yok");
inline constexpr char kOtherPresent[] = TOVANEL_TR("OtherList", "Listemde var");
inline constexpr char kOtherDiffering[] = TOVANEL_TR("OtherList", "Listemde başka değerlerle var: %1");
// The fields a present service may differ in, in the order of their bits.
inline constexpr const char* kOtherFields[] = {
    TOVANEL_TR("OtherList", "ad"),      TOVANEL_TR("OtherList", "PMT PID"),
    TOVANEL_TR("OtherList", "PCR PID"), TOVANEL_TR("OtherList", "video PID"),
    TOVANEL_TR("OtherList", "ses PID"), TOVANEL_TR("OtherList", "şifreli"),
};
// The status line: missing, present, present with other values.
inline constexpr char kOtherCounts[] =
    TOVANEL_TR("OtherList", "%1 bende yok, %2 var, %3 başka değerlerle var");
inline constexpr char kOtherGroupCount[] = TOVANEL_TR("OtherList", "%1 favori grup");
// "%1" a group's name, "%2" its entries.
inline constexpr char kOtherGroupRow[] = TOVANEL_TR("OtherList", "%1 (%2 servis)");
inline constexpr char kOtherCopy[] = TOVANEL_TR("OtherList", "Listeme kopyala");
inline constexpr char kOtherCopyAnyway[] = TOVANEL_TR("OtherList", "Yine de kopyala");
inline constexpr char kOtherTakeValues[] = TOVANEL_TR("OtherList", "Değerleri al");
inline constexpr char kOtherNameToo[] = TOVANEL_TR("OtherList", "Adı da al");
inline constexpr char kOtherCopyGroup[] = TOVANEL_TR("OtherList", "Grubu kopyala");
inline constexpr char kOtherWithMissing[] = TOVANEL_TR("OtherList", "Eksik servisleri de kopyala");
inline constexpr char kTipOtherCopy[] = TOVANEL_TR(
    "Tooltip",
    "Seçili servisleri listenizde seçili servisin yerine (yoksa sona) kopyalar; listenizde olanları atlar.");
inline constexpr char kTipOtherCopyAnyway[] =
    TOVANEL_TR("Tooltip", "Seçili servisleri listenizde olsalar da kopyalar.");
inline constexpr char kTipOtherTakeValues[] =
    TOVANEL_TR("Tooltip", "Seçili servislerden listenizde başka değerlerle olanlara bu listenin PID'lerini "
                          "ve şifreli işaretini verir.");
inline constexpr char kTipOtherWithMissing[] =
    TOVANEL_TR("Tooltip", "Grubun listenizde olmayan servisleri önce listenize kopyalanır.");
// Asked after Ctrl+U when the editor holds a list: the list read replaces it
// or goes beside it. Enter replaces, Escape cancels.
inline constexpr MessageText kAskReplaceOrBeside{
    TOVANEL_TR("Message", "Cihazdaki liste açık listenin yerine mi geçsin, yanına mı alınsın?"), kCaptionQuestion,
    I::Question};
inline constexpr char kChoiceReplace[] = TOVANEL_TR("Dialog", "Yerine koy");
inline constexpr char kChoiceBeside[] = TOVANEL_TR("Dialog", "Yanına al");
// A copy that does not fit: a line for each table without room.
inline constexpr MessageText kOtherDoesNotFit{
    TOVANEL_TR("Message", "Hiçbir şey kopyalanmadı, çünkü sığmıyor:\r\r%1"), kCaptionWarning, I::Warning};
// The lines: "%1" what would be added, "%2" the room left, "%3" of "%4" used;
// in the services line "%5" is the table, in the satellite's and group's the name.
inline constexpr char kShortfallServices[] =
    TOVANEL_TR("Message", "%5: kopyalanacak %1 servis, yer %2 (%3 / %4 dolu)");
inline constexpr char kShortfallSatellites[] =
    TOVANEL_TR("Message", "Uydular: eklenecek %1 uydu, yer %2 (%3 / %4 dolu)");
inline constexpr char kShortfallTransponders[] =
    TOVANEL_TR("Message", "%5 uydusu: eklenecek %1 transponder, yer %2 (%3 / %4 dolu)");
inline constexpr char kShortfallGroups[] =
    TOVANEL_TR("Message", "Favori gruplar: eklenecek %1 grup, yer %2 (%3 / %4 dolu)");
inline constexpr char kShortfallGroupEntries[] =
    TOVANEL_TR("Message", "%5 favori grubu: eklenecek %1 servis, yer %2 (%3 / %4 dolu)");
inline constexpr char kShortfallTv[] = TOVANEL_TR("Message", "TV");
inline constexpr char kShortfallRadio[] = TOVANEL_TR("Message", "Radyo");

// ---- Tool tips of the dialogs ----------------------------------------------------
inline constexpr char kTipOk[] =
    TOVANEL_TR("Tooltip", "Değerleri denetler, kabul eder ve pencereyi kapatır.");
inline constexpr char kTipCancel[] = TOVANEL_TR("Tooltip", "Hiçbir şeyi değiştirmeden pencereyi kapatır.");
inline constexpr char kTipSerialPort[] = TOVANEL_TR("Tooltip", "Aktarımlar bu porttan yapılır.");
inline constexpr char kTipSerialDevice[] =
    TOVANEL_TR("Tooltip", "Bu portun cihaz dosyası; listede olmayan bir yol da yazılabilir.");
inline constexpr char kTipSerialSpeed[] =
    TOVANEL_TR("Tooltip", "Hat hızı. Otomatik algılama önce 57.600, sonra 115.200 bit/s dener.");
inline constexpr char kTipFavoriteName[] = TOVANEL_TR("Tooltip", "Grubun adı, en çok 11 karakter.");
inline constexpr char kTipFavoriteTv[] =
    TOVANEL_TR("Tooltip", "Grup TV servislerini toplar. Grupta servis varken tip değiştirilemez.");
inline constexpr char kTipFavoriteRadio[] =
    TOVANEL_TR("Tooltip", "Grup radyo servislerini toplar. Grupta servis varken tip değiştirilemez.");
inline constexpr char kTipFavoriteAll[] =
    TOVANEL_TR("Tooltip", "Bu tipteki tüm servisler. Çift tıklama servisi gruba ekler (en çok 50).");
inline constexpr char kTipFavoriteChosen[] =
    TOVANEL_TR("Tooltip", "Gruptaki servisler. Çift tıklama servisi gruptan çıkarır.");
// "%1" is the longest name.
// The in-place name editor of the service list; "%1" is the limit.
inline constexpr char kTipRenameLimit[] =
    TOVANEL_TR("Tooltip", "Servisin yeni adı, en çok %1 karakter. Enter kaydeder, Esc vazgeçer.");
// "İsim değiş" while several services are selected.
inline constexpr char kTipRenameOne[] =
    TOVANEL_TR("Tooltip", "Yeniden adlandırmak için tek bir servis seçin.");
inline constexpr char kTipServiceName[] = TOVANEL_TR("Tooltip", "Servisin yeni adı, en çok %1 karakter.");
// "%1" is the last place.
inline constexpr char kTipServicePosition[] =
    TOVANEL_TR("Tooltip", "Servisin listedeki yeni yeri, 0-%1; oklar bir yer ileri ya da geri alır.");
inline constexpr char kTipSatelliteName[] = TOVANEL_TR("Tooltip", "Yeni uydunun adı, en çok %1 karakter.");
// "%1" and "%2" are the limits.
inline constexpr char kTipFrequency[] = TOVANEL_TR("Tooltip", "Transponder frekansı, MHz (%1-%2).");
inline constexpr char kTipSymbolRate[] = TOVANEL_TR("Tooltip", "Sembol oranı, KS/s (%1-%2).");
inline constexpr char kTipPolarity[] = TOVANEL_TR("Tooltip", "Polarizasyon: dikey ya da yatay.");
inline constexpr char kTipModify[] = TOVANEL_TR("Tooltip", "Değerleri düzenlemeye açar.");

// ---- What the status bar says after a command ------------------------------------
// Shown for kStatusMillis in the message pane; "%1" and "%2" are filled in.
inline constexpr int kStatusMillis = 5000;
// A file could not be read (the message said why); "%1" is the file.
inline constexpr char kStatusOpenFailed[] = TOVANEL_TR("Status", "Açılamadı: %1");
// Ctrl+U's question before replacing the open list was answered No.
inline constexpr char kStatusReadDeclined[] =
    TOVANEL_TR("Status", "Cihazdan okunmadı: açık liste olduğu gibi kaldı");
inline constexpr char kStatusTranspondersImported[] =
    TOVANEL_TR("Status", "%1 transponder eklendi, %2 zaten vardı");
inline constexpr char kStatusSaved[] = TOVANEL_TR("Status", "Kaydedildi: %1");
inline constexpr char kStatusOpened[] = TOVANEL_TR("Status", "Açıldı: %1");
inline constexpr char kStatusRead[] = TOVANEL_TR("Status", "Cihazdan %1 TV ve %2 radyo servisi okundu.");
inline constexpr char kStatusWritten[] = TOVANEL_TR("Status", "Liste cihaza yazıldı.");
inline constexpr char kStatusSortedTv[] = TOVANEL_TR("Status", "TV servisleri sıralandı: %1.");
inline constexpr char kStatusSortedRadio[] = TOVANEL_TR("Status", "Radyo servisleri sıralandı: %1.");
inline constexpr char kStatusDeletedTv[] = TOVANEL_TR("Status", "TV servisi silindi: %1");
inline constexpr char kStatusDeletedRadio[] = TOVANEL_TR("Status", "Radyo servisi silindi: %1");
inline constexpr char kStatusDeletedMany[] = TOVANEL_TR("Status", "%1 servis silindi.");
inline constexpr char kStatusOrderApplied[] =
    TOVANEL_TR("Status", "Tablodaki sıra listeye uygulandı (%1 servis)");
inline constexpr char kStatusReordered[] = TOVANEL_TR("Status", "Servisler referans listeye göre sıralandı.");
// The orders of the four sorts, in sort-mode order, for the two texts above.
inline constexpr const char* kSortOrderNames[] = {
    TOVANEL_TR("Status", "alfabetik"),
    TOVANEL_TR("Status", "şifreliler önce"),
    TOVANEL_TR("Status", "favoriler önce"),
    TOVANEL_TR("Status", "uydu adına göre"),
};
// Moves of the selected services: the count and the new position of the first.
inline constexpr char kStatusMovedOne[] = TOVANEL_TR("Status", "Servis %1. konuma taşındı");
inline constexpr char kStatusMovedMany[] = TOVANEL_TR("Status", "%1 servis %2. konuma taşındı");
// "%1" the services added, "%2" the group's name.
inline constexpr char kStatusAddedToGroup[] = TOVANEL_TR("Status", "%1 servis %2 grubuna eklendi");
inline constexpr char kStatusAlreadyInGroup[] = TOVANEL_TR("Status", "Seçili servisler zaten %1 grubunda");
// "%1" the file's name.
inline constexpr char kStatusExported[] = TOVANEL_TR("Status", "%1 dosyasına yazıldı");
inline constexpr char kStatusRenamed[] = TOVANEL_TR("Status", "Servisin yeni adı: %1");
inline constexpr char kStatusCopied[] = TOVANEL_TR("Status", "Servis kopyalandı: %1");
inline constexpr char kStatusCut[] = TOVANEL_TR("Status", "Servis kesildi: %1");
inline constexpr char kStatusPasted[] = TOVANEL_TR("Status", "Servis %1. konuma yapıştırıldı");
inline constexpr char kStatusSatelliteAdded[] = TOVANEL_TR("Status", "Uydu eklendi: %1");
inline constexpr char kStatusSatelliteDeleted[] = TOVANEL_TR("Status", "Uydu silindi: %1");
// "%1" the transponder's frequency in MHz.
inline constexpr char kStatusTransponderStored[] = TOVANEL_TR("Status", "%1 MHz transponderi kaydedildi");
inline constexpr char kStatusTransponderDeleted[] = TOVANEL_TR("Status", "%1 MHz transponderi silindi");
inline constexpr char kStatusGroupAdded[] = TOVANEL_TR("Status", "Favori grup eklendi: %1");
inline constexpr char kStatusGroupChanged[] = TOVANEL_TR("Status", "Favori grup değiştirildi: %1");
inline constexpr char kStatusGroupDeleted[] = TOVANEL_TR("Status", "Favori grup silindi: %1");
// "%1" the entries, "%2" the group's name.
inline constexpr char kStatusEntriesRemoved[] = TOVANEL_TR("Status", "%1 servis %2 grubundan çıkarıldı");
inline constexpr char kStatusEntriesMoved[] = TOVANEL_TR("Status", "%1 servis grupta %2. sıraya taşındı");
// Copies from the list beside yours: copied, already present, satellites and
// transponders added.
inline constexpr char kStatusOtherCopied[] =
    TOVANEL_TR("Status", "%1 servis kopyalandı, %2 zaten vardı; %3 uydu ve %4 transponder eklendi");
// After a copy's status: your satellites whose LNB settings differ from the
// other list's, which kept yours; "%1" is their names.
inline constexpr char kStatusOtherLnbKept[] =
    TOVANEL_TR("Status", "LNB ayarları diğer listedekinden farklı, sizinkiler korundu: %1");
inline constexpr char kStatusOtherUpdated[] = TOVANEL_TR("Status", "%1 servisin değerleri alındı");
inline constexpr char kStatusOtherNothingToUpdate[] =
    TOVANEL_TR("Status", "Seçili servislerin hiçbiri listenizde başka değerlerle yok");
// "%1" the group, "%2" entries added, "%3" services copied first.
inline constexpr char kStatusOtherGroupAdded[] =
    TOVANEL_TR("Status", "%1 grubu eklendi: %2 servis; %3 servis kopyalandı");
inline constexpr char kStatusOtherGroupFilled[] =
    TOVANEL_TR("Status", "%1 grubu dolduruldu: %2 servis eklendi; %3 servis kopyalandı");
inline constexpr char kStatusOtherOpened[] = TOVANEL_TR("Status", "Yanına açıldı: %1");
// The permanent pane's text while the list has no file.
inline constexpr char kStatusNoFile[] = TOVANEL_TR("Status", "Dosya yok");

} // namespace tovanel::res
