#pragma once

#include "common/prompter.h"

#include <string>
#include <string_view>

// The editor's messages, questions, captions and fixed texts. Texts keep their
// "\r" line breaks exactly; the message box shows them as line breaks.
namespace tovanel::res {

inline constexpr std::string_view kCaptionError = "Error";
inline constexpr std::string_view kCaptionQuestion = "Warnning";
inline constexpr std::string_view kCaptionNotice = "Notice";
inline constexpr std::string_view kCaptionWarning = "Warning";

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
inline constexpr MessageText kAskDeleteCurrentInfo{"Delete Current information?", kCaptionQuestion,
                                                   I::Warning};
// Asked before a close, an open or a read replaces a modified list (Yes, No, Cancel).
inline constexpr MessageText kAskSaveChanges{"Save changes?", kCaptionQuestion, I::Warning};
inline constexpr MessageText kReadFailMemory{
    "STB Information reading fail.\r\rMemory allocation error occurred. Please Retry.", kCaptionError,
    I::Error};
inline constexpr MessageText kReadFailTimeOut{"STB Information reading fail.\r\rTime Out! Please Retry.",
                                              kCaptionError, I::Error};
inline constexpr MessageText kReadFailCrc{
    "STB Information reading fail.\r\rCRC Error occurred. Please Retry.", kCaptionError, I::Error};
inline constexpr MessageText kReadFailGeneric{
    "STB Information reading fail.\r\rCheck the serial port and STB application version.", kCaptionError,
    I::Error};
inline constexpr MessageText kHaveNoStbInfo{"Have no STB information.", kCaptionError, I::Error};
inline constexpr MessageText kDownloadFail{
    "STB Information Downloading fail.\r\rCheck the serial port and STB application version.", kCaptionError,
    I::Error};
inline constexpr MessageText kProgressFail{"fail to create progress", kAppTitle, I::None};
inline constexpr std::string_view kProgressDownloadCaption = "Download to SetTopBox";
inline constexpr std::string_view kProgressUploadCaption = "Cihazdan Blg.Aliyor..";

// Serial settings dialog (140).
inline constexpr char kSerialDlgCaption[] = "Seri Port";
inline constexpr char kSerialPortGroup[] = "Port Ayarı";
inline constexpr char kSerialCom1[] = "COM 1";
inline constexpr char kSerialCom2[] = "COM 2";
inline constexpr char kSerialBaudGroup[] = "Baud Rate";
inline constexpr const char* kSerialSpeeds[] = {"    Auto Detect", "    57,600 Bps", "  115,200 Bps"};

// ---- Service pages and the service list ---------------------------------------
inline constexpr MessageText kAskDeleteService{"Delete This Service?", kCaptionQuestion, I::Warning};
// Delete with several services selected; %d is how many.
inline constexpr MessageText kAskDeleteServices{"Delete These %d Services?", kCaptionQuestion, I::Warning};
inline std::string deleteServicesText(int count) {
    std::string text(kAskDeleteServices.text);
    text.replace(text.find("%d"), 2, std::to_string(count));
    return text;
}
// "Favori gruba ekle" stopped at the group's 50 entries; %d is how many were added.
inline constexpr MessageText kAddedToFullGroup{"The group is full: %d of the selected services were added.",
                                               kCaptionNotice, I::Information};
inline std::string addedToFullGroupText(std::size_t added) {
    std::string text(kAddedToFullGroup.text);
    text.replace(text.find("%d"), 2, std::to_string(added));
    return text;
}
inline constexpr MessageText kAskDeleteSpecialTv{"Delete Current TV Service?", kCaptionQuestion, I::Warning};
inline constexpr MessageText kAskDeleteSpecialRadio{"Delete Current Radio Service?", kCaptionQuestion,
                                                    I::Warning};

// ---- Favourite groups -------------------------------------------------------------
inline constexpr MessageText kFavoriteGroupsFull{"Cannot add more Favorite Group Information!", kCaptionError,
                                                 I::Error};
inline constexpr MessageText kFavoriteNameNeeded{"Favorite Group Name is needed!", kCaptionError, I::Error};
inline constexpr MessageText kFavoriteNameExists{"Same Group Name exist!", kCaptionError, I::Error};
inline constexpr MessageText kFavoriteGroupsEmpty{"Favorite Group entry is empty.", kCaptionNotice,
                                                  I::Warning};
inline constexpr MessageText kFavoriteNameTooLong{"Favorite Group name is too Long!", kCaptionWarning,
                                                  I::Error};
inline constexpr MessageText kFavoriteGroupFull{"Cannot insert more service!", kCaptionError, I::Error};
inline constexpr MessageText kFavoriteKindLocked{"Cannot Change Service Type", kCaptionError, I::Error};
// "%s" is the group's name.
inline constexpr MessageText kAskDeleteFavoriteGroup{"Delete %s's group information?", kCaptionQuestion,
                                                     I::Warning};
inline constexpr MessageText kAskDeleteFavoriteItem{"Delete This Favorite Item?", kCaptionQuestion,
                                                    I::Warning};
// Delete with several entries selected; %d is how many.
inline constexpr MessageText kAskDeleteFavoriteItems{"Delete These %d Favorite Items?", kCaptionQuestion,
                                                     I::Warning};
inline std::string deleteFavoriteItemsText(int count) {
    std::string text(kAskDeleteFavoriteItems.text);
    text.replace(text.find("%d"), 2, std::to_string(count));
    return text;
}
inline constexpr const char* kDefaultFavoriteGroups[] = {"News", "Sports", "Movie", "Music"};
inline constexpr char kTvGroupText[] = "TV Group";
inline constexpr char kRadioGroupText[] = "Radio Group";

// Favourite group dialog (133).
inline constexpr char kFavoriteDlgCaption[] = "STB düzenleme";
inline constexpr char kFavoriteDlgNameLabel[] = "Favori Grup İsmi";
inline constexpr char kFavoriteDlgKindGroup[] = "Servis Tipi";
inline constexpr char kFavoriteDlgTv[] = "TV";
inline constexpr char kFavoriteDlgRadio[] = "Radyo";
inline constexpr char kFavoriteDlgAllServices[] = "Tüm Servisler";
inline constexpr char kFavoriteDlgChosen[] = "Servis Secin";

// ---- Service, satellite and transponder dialogs -------------------------------
inline constexpr MessageText kServiceNameTooLong{"Service Name is too long.", kCaptionNotice, I::Warning};
inline constexpr MessageText kServiceIndexTooBig{"Service Index is too big!", kCaptionError, I::Error};
inline constexpr MessageText kServiceIndexTooSmall{"Service Index is too small!", kCaptionError, I::Error};

// Service name dialog (131).
inline constexpr char kServiceDlgCaption[] = "Servis Adı";
inline constexpr char kServiceDlgNameLabel[] = "Yeni servis adı";
inline constexpr char kServiceDlgPositionLabel[] = "İçindekiler";
// New satellite dialog (134).
inline constexpr char kSatelliteDlgCaption[] = "Yeni Uydu girme";
inline constexpr char kSatelliteDlgNameLabel[] = "Uydu İsmi";
// Transponder dialog (135).
inline constexpr char kTransponderDlgCaption[] = "Transponder bilgileri düzenle";
inline constexpr char kTransponderDlgFrequency[] = "Frekans";
inline constexpr char kTransponderDlgSymbolRate[] = "Symbolate";
inline constexpr char kTransponderDlgPolarity[] = "Polarite";
inline constexpr char kTransponderDlgModify[] = "Modife";
inline constexpr char kTransponderDlgMhz[] = "MHz";
inline constexpr char kTransponderDlgKsps[] = "KS/s";
inline constexpr const char* kPolarityChoices[] = {"Vertical", "Horizontal"};

// ---- File commands ------------------------------------------------------------------
// A save whose model tag names another existing file; "%1" is that file.
inline constexpr MessageText kAskReplaceTaggedFile{"%1 already exists.\nDo you want to replace it?",
                                                   kCaptionQuestion, I::Warning};
inline constexpr char kRecentFileSettingsGroup[] = "Recent File List";
inline constexpr int kRecentFileCount = 4;

// ---- Search, duplicates and the reference order ---------------------------------
inline constexpr char kServiceFilterPlaceholder[] = "Servis ara (Ctrl+F)";
inline constexpr MessageText kNoDuplicateServices{"Çift kayıtlı servis bulunamadı.", kCaptionNotice,
                                                  I::Information};
inline constexpr MessageText kAskTakeReferenceFavorites{
    "Favori gruplar da referans listeden alınsın mı?\r\rHayır: bu listenin kendi favori grupları kalır.",
    kCaptionQuestion, I::Question};
inline constexpr std::string_view kCaptionReorder = "Referans listeden sırala";

} // namespace tovanel::res
