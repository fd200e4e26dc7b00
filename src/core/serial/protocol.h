#pragma once

#include "database/model.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Wire constants, texts and messages of the receiver link.
namespace tovanel::link {

inline constexpr std::uint8_t kSync1 = 0x55;
inline constexpr std::uint8_t kSync2 = 0x66;
inline constexpr std::size_t kBlockSize = 64;
inline constexpr std::size_t kHeaderSize = 16;
inline constexpr std::size_t kFrameSize = 4 + kBlockSize;

inline constexpr std::string_view kPortCheckCommand = "\rport check\r";
inline constexpr std::string_view kSysidCommand = "\rsysid\r";
inline constexpr std::string_view kUploadCommand = "\ruploadinfo\r";
inline constexpr std::string_view kDownloadCommand = "\rdownloadinfo\r";
inline constexpr std::string_view kInvalidCommandReply = "*** Invalid command ***";
inline constexpr std::size_t kSysidSkip = 52;
inline constexpr std::size_t kReplyLimit = 100;
inline constexpr std::size_t kVerdictSkip = 100;
inline constexpr std::string_view kVerdictOk = "000";

// The longest stream any receiver can send: full tables in the twin-tuner
// layout, plus the positioner record for good measure.
inline constexpr std::size_t kMaxStreamLength =
    3 + 70 * (63 + 9 * 170) + 2 + 3500 * 39 + 2 + 1500 * 37 + 1640 + 39 + 12 + 10 + 5 + 12 * (3500 + 1500);

inline constexpr std::string_view kDownloadCaption = "Download to SetTopBox";
inline constexpr std::string_view kUploadCaption = "Cihazdan Blg.Aliyor..";
// The read that keeps the receiver's list before a write replaces it.
inline constexpr std::string_view kBeforeWriteCaption = "Alıcının listesi yedekleniyor";

inline constexpr std::string_view kTooOldApplication =
    "STB application version is too old.\r\rChange STB Application program.";
inline constexpr std::string_view kNotToNonPositioner =
    "This Information cannot be downloaded\r\rto Non Positioner Model!";
inline constexpr std::string_view kNotToNonTwinTuner =
    "This Information cannot be downloaded\r\rto Non Twin-Tuner Model!";
inline constexpr std::string_view kNotToSpecialized =
    "This Information cannot be downloaded\r\rto Specialized Model!";
inline constexpr std::string_view kDownloadFailed =
    "Settop Box Information Downloading has failed!\r\rRetry Download!";
inline constexpr std::string_view kDownloadSucceeded =
    "Settop Box Information Successfully Downloaded!\r\rReboot Settop Box!";

// What the transfer commands say afterwards, chosen by the cause flags.
inline constexpr std::string_view kReadFailMemory =
    "STB Information reading fail.\r\rMemory allocation error occurred. Please Retry.";
inline constexpr std::string_view kReadFailTimeOut =
    "STB Information reading fail.\r\rTime Out! Please Retry.";
inline constexpr std::string_view kReadFailCrc =
    "STB Information reading fail.\r\rCRC Error occurred. Please Retry.";
inline constexpr std::string_view kReadFailPort =
    "STB Information reading fail.\r\rCheck the serial port and STB application version.";
inline constexpr std::string_view kNoStbInformation = "Have no STB information.";
inline constexpr std::string_view kWriteFailPort =
    "STB Information Downloading fail.\r\rCheck the serial port and STB application version.";
inline constexpr std::string_view kErrorCaption = "Error";

struct BlockFrame {
    std::uint16_t index = 0;
    std::uint16_t check = 0;
    std::array<std::uint8_t, kBlockSize> data{};
};

// CRC-16/ARC: reflected polynomial 0xA001, initial value 0, no final XOR.
std::uint16_t crc16(const std::uint8_t* bytes, std::size_t count);

// The class the identification check compares (the model information's idClass).
using tovanel::IdClass;
inline IdClass identificationClass(std::uint16_t modelCode) {
    return ClassifyModel(modelCode).idClass;
}

// The message a receiver of class `receiver` refuses a list of class `data`
// with; empty when it takes it.
inline std::string_view identificationRefusal(IdClass receiver, IdClass data) {
    if (receiver != IdClass::Positioner && data == IdClass::Positioner)
        return kNotToNonPositioner;
    if (receiver != IdClass::TwinTuner && data == IdClass::TwinTuner)
        return kNotToNonTwinTuner;
    if (receiver != IdClass::Normal && data == IdClass::Normal)
        return kNotToSpecialized;
    return {};
}

} // namespace tovanel::link
