#pragma once

#include "translate.h"

#include <span>

// The form (dialog 101): its controls in creation order, positions and sizes
// in dialog units, and which page shows which control.
namespace tovanel::res {

enum class ControlKind {
    DropDown,        // drop-down list without an edit field
    DropDownHScroll, // the same, scrolling horizontally
    GroupBox,
    Label,
    // A label whose text ends at the field it names: a longer translation
    // grows into the room before it, not over the field.
    LabelBeforeField,
    Edit, // single line, scrolls horizontally
    CheckBox,
    ListBoxService, // owner-drawn, wants keyboard input
    ListBoxPlain,
    ListBoxColor, // owner-drawn rows in their own colours
};

struct FormControl {
    int id;
    ControlKind kind;
    const char* text;
    int x, y, w, h;
    const char* items; // initial drop-down items, separated by '\n'; nullptr for none
};

inline constexpr int kFormWidth = 492;
inline constexpr int kFormHeight = 285;
inline constexpr char kFormFont[] = "Tahoma";
inline constexpr int kFormFontPoints = 8;

// Control ids used by code.
enum FormControlId : int {
    kIdcTpGroup = 1000,
    kIdcTpList = 1001,
    kIdcLnbGroup = 1002,
    kIdcTunerNumber = 1003,
    kIdcSatelliteCombo = 1005,
    kIdcLnbType = 1006,
    kIdcTunerLabel = 1010,
    kIdcDiseqc = 1012,
    kIdcLowerLnb = 1014,
    kIdcUpperLnbText = 1015,
    kIdcSw12V = 1016,
    kIdcLnbPower = 1017,
    kIdcTone22k = 1018,
    kIdcTvGroup = 1020,
    kIdcDetailsGroup = 1021,
    kIdcDetailSatellite = 1030,
    kIdcDetailTransponder = 1031,
    kIdcRadioGroup = 1038,
    kIdcServiceList = 1040,
    kIdcPmtPid = 1042,
    kIdcPcrPid = 1043,
    kIdcFavoriteCombo = 1045,
    kIdcFavoriteText = 1046,
    kIdcFavoriteList = 1048,
    kIdcAudioPid = 1049,
    kIdcVideoPid = 1050,
    kIdcScrambled = 1058,
    kIdcLocked = 1059,
    kIdcSkip = 1061,
    kIdcModelText = 1065,
    kIdcServiceId = 1075,
    kIdcLoopMode = 1076,
    kIdcSpecialTvList = 1091,
    kIdcSpecialRadioList = 1092,
};

using K = ControlKind;
inline constexpr FormControl kForm101[] = {
    {1005, K::DropDown, "", 60, 21, 120, 160, nullptr},
    {1045, K::DropDownHScroll, "", 90, 5, 130, 88, nullptr},
    {1006, K::DropDown, "", 148, 245, 60, 80, nullptr},
    {1012, K::DropDown, "", 407, 255, 70, 78, nullptr},
    {1003, K::DropDown, "", 58, 250, 25, 46, " 1\n 2"},
    {1076, K::DropDown, "", 12, 265, 85, 58, TOVANEL_TR("Form", "Separated\nLoop Through")},
    {1000, K::GroupBox, TOVANEL_TR("Form", "TP List"), 5, 35, 190, 183, nullptr},
    {1040, K::ListBoxService, "", 15, 20, 467, 193, nullptr},
    {1009, K::Label, TOVANEL_TR("Form", "Uydu İsmi"), 5, 23, 45, 10, nullptr},
    {1001, K::ListBoxPlain, "", 15, 45, 175, 167, nullptr},
    {1020, K::GroupBox, TOVANEL_TR("Form", "TV Servis Listesi"), 5, 5, 485, 213, nullptr},
    {1038, K::GroupBox, TOVANEL_TR("Form", "Radyo Servis Listesi"), 5, 5, 485, 213, nullptr},
    {1047, K::GroupBox, TOVANEL_TR("Form", "Fav Servis Listesi"), 5, 25, 485, 192, nullptr},
    {1048, K::ListBoxService, "", 15, 40, 467, 171, nullptr},
    {1044, K::Label, TOVANEL_TR("Form", "Favori Grup İsmi"), 5, 5, 70, 10, nullptr},
    {1046, K::Label, "", 385, 5, 75, 10, nullptr},
    {1065, K::Label, "", 5, 5, 95, 10, nullptr},
    {1090, K::GroupBox, TOVANEL_TR("Form", "Özel Servisler"), 213, 20, 277, 197, nullptr},
    {1091, K::ListBoxColor, "", 217, 49, 265, 71, nullptr},
    {1092, K::ListBoxColor, "", 217, 141, 265, 70, nullptr},
    {1093, K::Label, TOVANEL_TR("Form", "TV Servisi"), 217, 38, 35, 10, nullptr},
    {1094, K::Label, TOVANEL_TR("Form", "Radyo Servisi"), 217, 129, 45, 10, nullptr},
    {1004, K::Label, TOVANEL_TR("Form", "Tipi"), 128, 247, 15, 10, nullptr},
    {1007, K::Label, TOVANEL_TR("Form", "Üst"), 128, 268, 15, 10, nullptr},
    {1013, K::Label, TOVANEL_TR("Form", "Alt"), 192, 268, 10, 10, nullptr},
    {1014, K::Edit, "", 208, 265, 37, 15, nullptr},
    {1011, K::Label, TOVANEL_TR("Form", "DiSEqC"), 382, 257, 23, 10, nullptr},
    {1015, K::Label, "", 144, 268, 44, 10, nullptr},
    {1016, K::CheckBox, TOVANEL_TR("Form", "SW 12V"), 305, 244, 40, 10, nullptr},
    {1017, K::CheckBox, TOVANEL_TR("Form", "LNB Gücü"), 305, 257, 50, 10, nullptr},
    {1018, K::CheckBox, TOVANEL_TR("Form", "22 KHz"), 305, 270, 40, 10, nullptr},
    {1021, K::GroupBox, TOVANEL_TR("Form", "Servis Bilgileri"), 5, 234, 487, 50, nullptr},
    {1023, K::Label, TOVANEL_TR("Form", "Uydu :"), 18, 247, 30, 10, nullptr},
    {1024, K::Label, TOVANEL_TR("Form", "TP :"), 144, 247, 15, 10, nullptr},
    {1030, K::Label, "", 54, 247, 85, 10, nullptr},
    {1031, K::Label, "", 158, 247, 150, 10, nullptr},
    {1058, K::CheckBox, TOVANEL_TR("Form", "CAS"), 86, 224, 30, 10, nullptr},
    {1059, K::CheckBox, TOVANEL_TR("Form", "Kilitli"), 230, 224, 30, 10, nullptr},
    {1061, K::CheckBox, TOVANEL_TR("Form", "Atla"), 375, 224, 30, 10, nullptr},
    {1010, K::Label, TOVANEL_TR("Form", "Tuner Numarası"), 12, 250, 45, 10, nullptr},
    {1002, K::GroupBox, TOVANEL_TR("Form", "LNB Bilgileri"), 5, 234, 487, 50, nullptr},
    {1025, K::Label, TOVANEL_TR("Form", "Servis ID :"), 26, 266, 40, 10, nullptr},
    {1026, K::Label, TOVANEL_TR("Form", "PMT :"), 122, 266, 20, 10, nullptr},
    {1027, K::Label, TOVANEL_TR("Form", "PCR :"), 222, 266, 20, 10, nullptr},
    // The PID labels reach into the free room before them, so that the
    // table's "Video PID" and "Ses PID" fit in every language.
    {1029, K::LabelBeforeField, TOVANEL_TR("Form", "VID :"), 387, 266, 43, 10, nullptr},
    {1028, K::LabelBeforeField, TOVANEL_TR("Form", "AID :"), 291, 266, 43, 10, nullptr},
    {1075, K::Edit, "", 66, 263, 35, 15, nullptr},
    {1042, K::Edit, "", 146, 263, 35, 15, nullptr},
    {1043, K::Edit, "", 242, 263, 35, 15, nullptr},
    {1049, K::Edit, "", 336, 263, 35, 15, nullptr},
    {1050, K::Edit, "", 432, 263, 35, 15, nullptr},
};
static_assert(sizeof(kForm101) / sizeof(kForm101[0]) == 51);

// What a page does with a control: S shown, H hidden, E shown and enabled,
// D shown and disabled; T shown on page 0 only for a twin-tuner model;
// W "SW 12V", hidden while the second tuner of a twin-tuner receiver is shown;
// L "22 KHz", shown as the LNB block shown asks (not for two oscillators).
struct PageRow {
    int id;
    char show[6]; // pages 0..4; the table page (4) shows none of the form
};

// The first rows are the model-dependent ones; page 0 applies them before it
// loads the controls.
inline constexpr int kModelDependentRows = 4;
inline constexpr PageRow kPageTable[] = {
    {1010, "THHHH"}, {1003, "THHHH"}, {1076, "THHHH"}, {1016, "WHHHH"},

    {1090, "SHHHH"}, {1091, "SHHHH"}, {1092, "SHHHH"}, {1093, "SHHHH"}, {1094, "SHHHH"}, {1009, "SHHHH"},
    {1005, "SHHHH"}, {1000, "SHHHH"}, {1001, "SHHHH"}, {1002, "SHHHH"}, {1004, "SHHHH"}, {1006, "SHHHH"},
    {1007, "SHHHH"}, {1015, "SHHHH"}, {1013, "SHHHH"}, {1014, "SHHHH"}, {1017, "SHHHH"}, {1018, "LHHHH"},
    {1011, "SHHHH"}, {1012, "SHHHH"}, {1065, "SHHHH"},

    {1020, "HSHHH"}, {1038, "HHSHH"}, {1040, "HSSHH"}, {1058, "HSSHH"}, {1059, "HSSHH"}, {1061, "HSSHH"},
    {1021, "HSSSH"}, {1023, "HSSSH"}, {1024, "HSSSH"}, {1025, "HSSSH"}, {1026, "HSSSH"}, {1027, "HSSSH"},
    {1028, "HSSSH"}, {1030, "HSSSH"}, {1031, "HSSSH"}, {1029, "HSHSH"}, {1075, "HEEDH"}, {1042, "HEEDH"},
    {1043, "HEEDH"}, {1049, "HEEDH"}, {1050, "HEHDH"}, {1047, "HHHSH"}, {1044, "HHHSH"}, {1046, "HHHSH"},
    {1045, "HHHSH"}, {1048, "HHHSH"},
};
static_assert(sizeof(kPageTable) / sizeof(kPageTable[0]) == 51);

// LNB types and DiSEqC choices, in list order.
inline constexpr const char* kLnbTypes[] = {
    TOVANEL_TR("Form", "5150 MHz"),   TOVANEL_TR("Form", "9750 MHz"),  TOVANEL_TR("Form", "10600 MHz"),
    TOVANEL_TR("Form", "10750 MHz"),  TOVANEL_TR("Form", "11475 MHz"), TOVANEL_TR("Form", "9750/10600"),
    TOVANEL_TR("Form", "9750/10700"), TOVANEL_TR("Form", "User")};
inline constexpr const char* kDiseqcChoices[] = {TOVANEL_TR("Form", "Disable"), TOVANEL_TR("Form", "1 of 4"),
                                                 TOVANEL_TR("Form", "2 of 4"),  TOVANEL_TR("Form", "3 of 4"),
                                                 TOVANEL_TR("Form", "4 of 4"),  TOVANEL_TR("Form", "Mini A"),
                                                 TOVANEL_TR("Form", "Mini B")};

// Tool tips of the form's controls: what the value is, its range, what a
// click does. Labels and group boxes let the mouse through and get none.
struct FormTip {
    int id;
    const char* text;
};
inline constexpr FormTip kFormTips[] = {
    {1005, TOVANEL_TR("Tooltip", "Uydu: transponderleri ve LNB ayarları gösterilecek uyduyu seçin.")},
    {1001, TOVANEL_TR("Tooltip", "Seçili uydunun transponderleri: frekans (MHz), sembol oranı (KS/s), "
                                 "polarite. Düzenlemek için çift tıklayın; Alt+T yeni TP ekler.")},
    {1006, TOVANEL_TR("Tooltip", "LNB tipi: LNB'nin yerel osilatör frekansı. \"User\" ile alt frekansı "
                                 "kendiniz girersiniz.")},
    {1014,
     TOVANEL_TR("Tooltip", "Kullanıcı LNB'sinin alt yerel osilatör frekansı, MHz; yalnız \"User\" tipinde "
                           "yazılabilir.")},
    {1012,
     TOVANEL_TR("Tooltip", "Bu uydu için seçilen DiSEqC girişi: kapalı, 4 girişten biri ya da Mini A/B.")},
    {1016, TOVANEL_TR("Tooltip", "İşaretliyken bu uyduda 12 V anahtar çıkışı açılır.")},
    {1017, TOVANEL_TR("Tooltip", "İşaretliyken alıcı LNB'ye besleme verir.")},
    {1018, TOVANEL_TR("Tooltip", "İşaretliyken yüksek bant için 22 kHz sinyali gönderilir.")},
    {1003, TOVANEL_TR("Tooltip", "Çift tunerli alıcıda LNB ayarları gösterilecek tuner (1 ya da 2).")},
    {1076, TOVANEL_TR("Tooltip", "İkinci tunerin beslenişi: kendi kablosu (Separated) ya da birinci "
                                 "tunerden (Loop Through).")},
    {1091, TOVANEL_TR("Tooltip", "Seçili uydu ve transponderdeki TV servisleri. Delete tuşu seçili "
                                 "servisi siler.")},
    {1092, TOVANEL_TR("Tooltip", "Seçili uydu ve transponderdeki radyo servisleri. Delete tuşu seçili "
                                 "servisi siler.")},
    {1040, TOVANEL_TR("Tooltip", "Servis listesi. Çift tıklama servisin adını ve yerini değiştirir; "
                                 "sürükleyerek taşıyın; sağ tık: kes, kopyala, yapıştır, sil, sırala.")},
    {1058, TOVANEL_TR("Tooltip", "İşaretliyken servis şifreli (CAS) olarak gösterilir.")},
    {1059, TOVANEL_TR("Tooltip", "İşaretliyken servis kilitlidir: alıcı açmadan önce şifre sorar.")},
    {1061, TOVANEL_TR("Tooltip", "İşaretliyken alıcı kanal değiştirirken bu servisi atlar.")},
    {1075, TOVANEL_TR("Tooltip", "Servis kimliği (Service ID), 0-65535.")},
    {1042, TOVANEL_TR("Tooltip", "Program haritası tablosunun PID'i (PMT), 0-8191.")},
    {1043, TOVANEL_TR("Tooltip", "Program saat referansının PID'i (PCR), 0-8191.")},
    {1049, TOVANEL_TR("Tooltip", "Ses PID'i (AID), 0-8191.")},
    {1050, TOVANEL_TR("Tooltip", "Video PID'i (VID), 0-8191; radyo servislerinde yoktur.")},
    {1045, TOVANEL_TR("Tooltip", "Favori grup: servisleri aşağıda listelenecek grubu seçin.")},
    {1048, TOVANEL_TR("Tooltip", "Seçili favori gruptaki servisler. Delete tuşu servisi gruptan çıkarır; "
                                 "sağ tık: grup ekle, düzenle, sil. Grubu düzenlerken (Alt+E) servis "
                                 "listesinde çift tıklama servisi gruba ekler.")},
};

// About box (dialog 100).
inline constexpr int kAboutWidth = 273;
inline constexpr int kAboutHeight = 92;
inline constexpr char kAboutFont[] = "MS Sans Serif";

} // namespace tovanel::res
