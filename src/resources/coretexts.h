#pragma once

#include "common/errortext.h"
#include "common/prompter.h"
#include "datafile/satellitefile.h"
#include "serial/dbstream.h"
#include "serial/openreasons.h"
#include "serial/protocol.h"
#include "translate.h"

#include <string_view>

// The texts the core shows through the prompter. The core stays free of Qt
// and of the catalogue, so its texts are listed here for it; the asserts keep
// each entry equal to the core's own constant. The editor's prompter looks
// every message up under "Message" and every caption under "Caption".
namespace tovanel::res {

inline constexpr std::string_view kCoreCaptions[] = {
    TOVANEL_TR("Caption", "Cihaz Güncelleniyor"),
    TOVANEL_TR("Caption", "Error"),
    TOVANEL_TR("Caption", "Warnning"),
};
static_assert(kCoreCaptions[0] == kAppTitle);
static_assert(kCoreCaptions[1] == link::kErrorCaption);

inline constexpr std::string_view kCoreMessages[] = {
    TOVANEL_TR("Message", "STB application version is too old.\r\rChange STB Application program."),
    TOVANEL_TR("Message", "This Information cannot be downloaded\r\rto Non Positioner Model!"),
    TOVANEL_TR("Message", "This Information cannot be downloaded\r\rto Non Twin-Tuner Model!"),
    TOVANEL_TR("Message", "This Information cannot be downloaded\r\rto Specialized Model!"),
    TOVANEL_TR("Message", "Settop Box Information Downloading has failed!\r\rRetry Download!"),
    TOVANEL_TR("Message", "Settop Box Information Successfully Downloaded!\r\rReboot Settop Box!"),
    TOVANEL_TR("Message",
               "STB Information reading fail.\r\rCheck the serial port and STB application version."),
    TOVANEL_TR("Message", "This Application Cannot Support NVOD!\n\nUpgrade Firmware!"),
    TOVANEL_TR("Message", "Not Satellite Data File!"),
    TOVANEL_TR("Message", "New Version of Satellite Data File!\n\nPlease Upgrade Tovanel."),
    TOVANEL_TR("Message", "This File is too old version.\n\nNVOD Information is empty."),
    // Followed by a blank line and the system's reason.
    TOVANEL_TR("Message", "Cannot Create or Open File!"),
    TOVANEL_TR("Message", "Cannot open the satellite data file."),
    TOVANEL_TR("Message", "Damaged Satellite Data File!"),
    // The satellite and transponder operations.
    TOVANEL_TR("Message", "Cannot add more satellite!"),
    TOVANEL_TR("Message", "Same Satellite Name is exist!"),
    TOVANEL_TR("Message", "Satellite Name is too short!"),
    TOVANEL_TR("Message", "Delete Satellite?"),
    TOVANEL_TR("Message", "One or more TV/Radio services use this sat info.\nWant to continue?"),
    TOVANEL_TR("Message", "Delete TP information?"),
    TOVANEL_TR("Message", "One or more TV/Radio services use this TP info.\nWant to continue?"),
};
static_assert(kCoreMessages[0] == link::kTooOldApplication);
static_assert(kCoreMessages[1] == link::kNotToNonPositioner);
static_assert(kCoreMessages[2] == link::kNotToNonTwinTuner);
static_assert(kCoreMessages[3] == link::kNotToSpecialized);
static_assert(kCoreMessages[4] == link::kDownloadFailed);
static_assert(kCoreMessages[5] == link::kDownloadSucceeded);
static_assert(kCoreMessages[6] == link::kReadFailPort);
static_assert(kCoreMessages[7] == kNoNvodSupport);
static_assert(kCoreMessages[8] == std::string_view(datafile::kNotSatelliteFile));
static_assert(kCoreMessages[9] == std::string_view(datafile::kNewVersion));
static_assert(kCoreMessages[10] == std::string_view(datafile::kTooOld));
static_assert(kCoreMessages[11] == std::string_view(datafile::kCannotCreate));

// Why the serial device did not open, after a port failure's message and an
// empty line; "%1" is the device.
inline constexpr std::string_view kCoreOpenReasons[] = {
    TOVANEL_TR("Message", "%1: no such device."),
    TOVANEL_TR("Message", "%1: permission denied. Serial devices belong to the dialout group: add yourself "
                          "(sudo usermod -aG dialout $USER) and log in again."),
    TOVANEL_TR("Message", "%1: busy; another program is using it."),
    TOVANEL_TR("Message", "%1: not a serial device."),
    TOVANEL_TR("Message", "%1: no such port. The ports present: %2."),
    TOVANEL_TR("Message", "%1: no such port. Windows reports no COM port."),
    TOVANEL_TR("Message", "%1: the port does not offer this speed."),
    TOVANEL_TR("Message", "%1: cannot open the port (%2)."),
    TOVANEL_TR("Message", "%1: cannot set the line speed and framing (%2)."),
    TOVANEL_TR("Message", "%1: cannot set the port's time-outs (%2)."),
};
static_assert(kCoreOpenReasons[0] == link::kOpenNoDevice);
static_assert(kCoreOpenReasons[1] == link::kOpenPermission);
static_assert(kCoreOpenReasons[2] == link::kOpenBusy);
static_assert(kCoreOpenReasons[3] == link::kOpenNotSerial);
static_assert(kCoreOpenReasons[4] == link::kOpenNoPort);
static_assert(kCoreOpenReasons[5] == link::kOpenNoPortAtAll);
static_assert(kCoreOpenReasons[6] == link::kOpenNoSpeed);
static_assert(kCoreOpenReasons[7] == link::kOpenCannotOpen);
static_assert(kCoreOpenReasons[8] == link::kOpenCannotSetLine);
static_assert(kCoreOpenReasons[9] == link::kOpenCannotSetWaits);

// Why a file could not be read or written, after its path and ": ". Other
// causes keep the system's words.
inline constexpr std::string_view kCoreFileReasons[] = {
    TOVANEL_TR("Message", "no such file or folder"),
    TOVANEL_TR("Message", "no permission to use it"),
    TOVANEL_TR("Message", "is a folder"),
    TOVANEL_TR("Message", "the disk is full"),
    TOVANEL_TR("Message", "the disk is read-only"),
};
static_assert(kCoreFileReasons[0] == kReasonNoSuchFile);
static_assert(kCoreFileReasons[1] == kReasonNoPermission);
static_assert(kCoreFileReasons[2] == kReasonIsFolder);
static_assert(kCoreFileReasons[3] == kReasonDiskFull);
static_assert(kCoreFileReasons[4] == kReasonReadOnly);

// What the core says after "Damaged Satellite Data File!" about the fault it
// found, with the counts as %1, %2 and %3: the prompter translates the whole
// message around them.
inline constexpr std::string_view kCoreDamageTemplates[] = {
    TOVANEL_TR("Message", "Damaged Satellite Data File!\n\nThe file ends inside its header."),
    TOVANEL_TR("Message", "Damaged Satellite Data File!\n\nThe file is %1 bytes long; it is cut short."),
    TOVANEL_TR("Message",
               "Damaged Satellite Data File!\n\nThe file is %1 bytes long; its NVOD tables are cut short."),
    TOVANEL_TR(
        "Message",
        "Damaged Satellite Data File!\n\nThe file cannot be loaded: it holds %1 TV services, more than %2."),
    TOVANEL_TR("Message",
               "Damaged Satellite Data File!\n\nThe file cannot be loaded: it holds %1 radio services, "
               "more than %2."),
    TOVANEL_TR("Message", "Damaged Satellite Data File!\n\nThe file cannot be loaded: satellite %1 has %2 "
                          "transponders, more than %3."),
    TOVANEL_TR("Message", "Damaged Satellite Data File!\n\nThe file cannot be loaded: it holds %1 favourite "
                          "groups, more than %2."),
    TOVANEL_TR("Message",
               "Damaged Satellite Data File!\n\nThe file cannot be loaded: favourite group %1 has %2 "
               "entries, more than %3."),
};

// The receiver's model as the satellite page and the printed list name it,
// looked up under "Model", in the order of ModelClass (the language test
// holds them equal to the core's modelClassText).
inline constexpr std::string_view kCoreModelTexts[] = {
    TOVANEL_TR("Model", "Normal Model"),
    TOVANEL_TR("Model", "Positioner Model"),
    TOVANEL_TR("Model", "Twin-Tuner PVR Model"),
    TOVANEL_TR("Model", "Single-Tuner PVR Model"),
};

// The progress captions of the two transfer directions.
inline constexpr std::string_view kCoreProgressCaptions[] = {
    TOVANEL_TR("Progress", "Download to SetTopBox"),
    TOVANEL_TR("Progress", "Cihazdan Blg.Aliyor.."),
    TOVANEL_TR("Progress", "Alıcının listesi yedekleniyor"),
};
static_assert(kCoreProgressCaptions[0] == link::kDownloadCaption);
static_assert(kCoreProgressCaptions[1] == link::kUploadCaption);
static_assert(kCoreProgressCaptions[2] == link::kBeforeWriteCaption);

} // namespace tovanel::res
