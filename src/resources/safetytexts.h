#pragma once

#include "messages.h"

// The texts of the safety net: backups, recovery and the check after a write.
namespace tovanel::res {

// A save could not keep the old file first; "%1" is the reason. No is the default.
inline constexpr MessageText kAskSaveWithoutBackup{
    TOVANEL_TR("Message", "Yedek alınamadı: %1 Yine de kaydedilsin mi?"), kCaptionQuestion, I::Warning};
// A save would replace a file that changed since this editor read or wrote
// it; "%1" is that file. The answers are the four choices below, Cancel the
// default.
inline constexpr MessageText kAskFileChanged{
    TOVANEL_TR("Message", "Dosya siz açtıktan sonra değişti: %1\n\nDiskteki dosyanın üzerine yazılsın mı?"),
    kCaptionWarning, I::Warning};
// The name a save would write under is a folder; "%1" is it. The answers are
// Save As and Cancel, Cancel the default.
inline constexpr MessageText kAskSaveOverFolder{
    TOVANEL_TR("Message", "%1 bir klasör; liste onun yerine kaydedilemez.\n\nBaşka bir adla kaydedilsin mi?"),
    kCaptionWarning, I::Warning};
inline constexpr char kChoiceOverwrite[] = TOVANEL_TR("Dialog", "Üzerine yaz");
inline constexpr char kChoiceSaveAs[] = TOVANEL_TR("Dialog", "Farklı kaydet…");
inline constexpr char kChoiceCompare[] = TOVANEL_TR("Dialog", "Karşılaştır");
inline constexpr char kChoiceCancel[] = TOVANEL_TR("Dialog", "İptal");
// The editor got the focus back and its file had changed meanwhile; "%1" is the file.
inline constexpr char kStatusFileChanged[] = TOVANEL_TR("Status", "Dosya siz açtıktan sonra değişti: %1");
inline constexpr MessageText kAskReloadChanged{
    TOVANEL_TR("Message", "Dosya siz açtıktan sonra değişti: %1\n\nDiskteki hâli yeniden yüklensin mi?"),
    kCaptionQuestion, I::Question};
// "%1" is the date and time the recovery was written.
inline constexpr MessageText kAskRestoreRecovery{
    TOVANEL_TR("Message", "Kaydedilmemiş değişiklikler bulundu (%1). Geri yüklensin mi?"), kCaptionQuestion,
    I::Question};
inline constexpr char kStatusRecoveryRestored[] =
    TOVANEL_TR("Status", "Kaydedilmemiş değişiklikler geri yüklendi");
// A declined recovery went into the backups; "%1" is the backup's file name.
inline constexpr char kStatusRecoveryKept[] =
    TOVANEL_TR("Status", "Kaydedilmemiş değişiklikler yedeklere kondu: %1");
// The question before replacing a changed file was answered Cancel; "%1" is the file.
inline constexpr char kStatusSaveCancelled[] = TOVANEL_TR("Status", "Kaydedilmedi: %1 olduğu gibi kaldı");
// The list read back after a write differs; "%1" is the first difference,
// "%2" the backup that keeps what the receiver holds.
inline constexpr MessageText kVerifyDifferent{
    TOVANEL_TR("Message",
               "Alıcıdaki liste yazılan listeden farklı: %1.\n\nAlıcıdan okunan liste yedek olarak "
               "saklandı: %2"),
    kCaptionWarning, I::Warning};
// The write and the check after it both succeeded: the one message of a
// checked write, in place of the receiver's own success.
inline constexpr MessageText kWrittenAndVerified{
    TOVANEL_TR("Message", "Liste alıcıya yazıldı ve geri okunarak doğrulandı.\n\nAlıcıyı yeniden başlatın."),
    kAppTitle, I::Information};
// The read-back after a write failed; the receiver's success was held back.
inline constexpr MessageText kVerifyNotRead{
    TOVANEL_TR("Message", "Liste yazıldı, ancak doğrulamak için alıcıdan geri okunamadı."), kCaptionWarning,
    I::Warning};
// A list that came from or goes to the receiver could not be kept; "%1" is why.
inline constexpr MessageText kReceiverBackupFailed{
    TOVANEL_TR("Message", "Alıcının listesi yedeklenemedi: %1"), kCaptionWarning, I::Warning};
// A declined recovery could not be moved into the backups; "%1" is why.
inline constexpr MessageText kRecoveryNotMoved{
    TOVANEL_TR("Message", "Kaydedilmemiş değişiklikler yedeklere taşınamadı: %1"), kCaptionWarning,
    I::Warning};
// Opening a backup failed; "%1" is why.
inline constexpr MessageText kBackupFileUnreadable{TOVANEL_TR("Message", "Yedek okunamadı: %1"),
                                                   kCaptionError, I::Error};

inline constexpr char kStatusVerified[] = TOVANEL_TR("Status", "Alıcıdaki liste doğrulandı");
inline constexpr char kSerialVerifyAfterWrite[] = TOVANEL_TR("Dialog", "Yazdıktan sonra doğrula");
inline constexpr char kTipVerifyAfterWrite[] =
    TOVANEL_TR("Tooltip", "Yazmanın ardından liste alıcıdan geri okunur ve yazılanla karşılaştırılır.");
inline constexpr char kVerifySettingsKey[] = "SerialPort/VerifyAfterWrite";
inline constexpr char kSerialReadBeforeWrite[] =
    TOVANEL_TR("Dialog", "Yazmadan önce alıcının listesini oku ve yedekle");
inline constexpr char kTipReadBeforeWrite[] =
    TOVANEL_TR("Tooltip", "Yazmadan önce alıcıdaki liste okunup yedeklere konur; yazmanın sileceği servisler "
                          "önce gösterilir.");
inline constexpr char kReadBeforeWriteSettingsKey[] = "SerialPort/ReadBeforeWrite";

// Before a write: the receiver holds services the list lacks; "%1" is how many.
inline constexpr char kBeforeWriteQuestion[] =
    TOVANEL_TR("BeforeWrite", "Alıcıda listenizde olmayan %1 servis var");
// "%1" TV, "%2" radio services, "%3" satellites, "%4" transponders.
inline constexpr char kBeforeWriteCounts[] =
    TOVANEL_TR("BeforeWrite", "Yazılırsa silinecekler: %1 TV, %2 radyo servisi, %3 uydu, %4 transponder.");
inline constexpr char kBeforeWriteTv[] = TOVANEL_TR("BeforeWrite", "TV");
inline constexpr char kBeforeWriteRadio[] = TOVANEL_TR("BeforeWrite", "Radyo");
// After a service that both lists hold: the receiver has other values for it.
inline constexpr char kBeforeWriteChanged[] = TOVANEL_TR("BeforeWrite", "(alıcıda değerleri farklı)");
inline constexpr char kBeforeWriteKept[] =
    TOVANEL_TR("BeforeWrite", "Alıcının listesi yedeklere kondu; Dosya › Yedekler… ile yanına açılabilir.");
inline constexpr char kChoiceCopyFirst[] = TOVANEL_TR("BeforeWrite", "Önce listeme kopyala");
inline constexpr char kChoiceWriteAnyway[] = TOVANEL_TR("BeforeWrite", "Yine de yaz");
inline constexpr char kChoiceBeforeWriteCancel[] = TOVANEL_TR("BeforeWrite", "İptal");
// The read before a write failed or was stopped: nothing was written.
inline constexpr MessageText kBeforeWriteNotRead{
    TOVANEL_TR("Message", "Alıcının listesi okunamadı; alıcıya hiçbir şey yazılmadı."), kCaptionWarning,
    I::Warning};
// The receiver's list could not be kept: nothing was written; "%1" is why.
inline constexpr MessageText kBeforeWriteNotKept{
    TOVANEL_TR("Message", "Alıcının listesi yedeklenemedi: %1 Alıcıya hiçbir şey yazılmadı."), kCaptionWarning,
    I::Warning};
// The services could not be copied into the list; "%1" is why. Nothing was written.
inline constexpr MessageText kBeforeWriteNotCopied{
    TOVANEL_TR("Message", "Servisler listenize kopyalanamadı: %1 Alıcıya hiçbir şey yazılmadı."),
    kCaptionWarning, I::Warning};
inline constexpr char kStatusWriteCancelled[] =
    TOVANEL_TR("Status", "Yazma iptal edildi; alıcının listesi yedeklere kondu.");
// The retention limits, as settings; the defaults are the store's.
inline constexpr char kBackupsTotalMegabytesKey[] = "Backups/TotalMegabytes";

// The backups window.
inline constexpr char kBackupsTitle[] = TOVANEL_TR("Backups", "Yedekler");
inline constexpr char kBackupsDate[] = TOVANEL_TR("Backups", "Tarih");
inline constexpr char kBackupsSource[] = TOVANEL_TR("Backups", "Kaynak");
inline constexpr char kBackupsTv[] = TOVANEL_TR("Backups", "TV");
inline constexpr char kBackupsRadio[] = TOVANEL_TR("Backups", "Radyo");
inline constexpr char kBackupsSize[] = TOVANEL_TR("Backups", "Boyut");
inline constexpr char kBackupsReceiver[] = TOVANEL_TR("Backups", "alıcı");
// After "alıcı": what the receiver's backup holds.
inline constexpr char kBackupsReceiverRead[] = TOVANEL_TR("Backups", "okunan");
inline constexpr char kBackupsReceiverWritten[] = TOVANEL_TR("Backups", "yazılan");
inline constexpr char kBackupsReceiverBeforeWrite[] = TOVANEL_TR("Backups", "yazmadan önce");
inline constexpr char kBackupsOpen[] = TOVANEL_TR("Backups", "Aç");
inline constexpr char kBackupsOpenBeside[] = TOVANEL_TR("Backups", "Yanına aç");
inline constexpr char kBackupsCompare[] = TOVANEL_TR("Backups", "Karşılaştır");
inline constexpr char kBackupsOpenFolder[] = TOVANEL_TR("Backups", "Klasörü aç");
// No file manager took the folder; "%1" is its path, for the user to copy.
inline constexpr char kBackupsFolderNotOpened[] = TOVANEL_TR(
    "Backups", "Klasör açılamadı: bu sistemde klasörleri açacak bir dosya yöneticisi yok. Klasörün yolu: %1");
inline constexpr char kBackupsClose[] = TOVANEL_TR("Backups", "Kapat");
// "%1" is the folder.
inline constexpr char kBackupsFolder[] = TOVANEL_TR("Backups", "Klasör: %1");
inline constexpr char kBackupsNone[] = TOVANEL_TR("Backups", "Henüz yedek yok.");

} // namespace tovanel::res
