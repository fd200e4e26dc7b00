// The block exchange both directions share: sync pairs, the header, the
// 64-byte frames and the whole stream as header and blocks.
#include "serial/seriallink.h"

#include "common/bytes.h"

#include <chrono>
#include <cstring>
#include <new>

namespace tovanel {

using namespace link;

namespace {

// How many read time-outs WaitSync reads through bytes that never make the pair.
constexpr int kSyncWaitTimeouts = 3;

bool timedOut(const CSerialPort& port, std::uint32_t value, std::uint32_t timeoutValue) {
    return value == timeoutValue && port.m_idleCount > CSerialPort::kIdleLimit;
}

void writeSync(CSerialPort& port) {
    const std::uint8_t pair[2] = {kSync1, kSync2};
    port.Write(pair, 2);
}

} // namespace

bool SerialLink::WaitSync() {
    // A line that keeps bringing bytes but never the pair (noise, a babbling
    // device) would hold the transfer for ever: after a few read time-outs it
    // counts as silent.
    const auto giveUp = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(kSyncWaitTimeouts * m_serialPort.readTimeout());
    for (;;) {
        const std::uint8_t b = m_serialPort.ReadByte();
        if (b == kSync1) {
            // The second byte is dropped even when it is 0x55.
            if (m_serialPort.ReadByte() == kSync2) {
                m_serialPort.Purge(CSerialPort::kPurgeRxClear);
                return true;
            }
        } else if (b == 0xFF && m_serialPort.m_idleCount >= CSerialPort::kIdleLimit) {
            m_timedOut = true;
            return false;
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            m_timedOut = true;
            return false;
        }
    }
}

// The header and each frame go to the port in one write: the same bytes in
// the same order as field by field, in one piece for the device.
bool SerialLink::SendHeader(std::uint32_t length) {
    writeSync(m_serialPort);
    if (!WaitSync())
        return false;
    std::uint8_t header[kHeaderSize];
    const std::uint32_t fields[4] = {length, length, kBlockSize, kBlockSize};
    for (std::size_t i = 0; i < 4; ++i)
        store_u32le(std::span<std::uint8_t, 4>(header + 4 * i, 4), fields[i]);
    m_serialPort.Write(header, static_cast<int>(kHeaderSize));
    return WaitSync();
}

bool SerialLink::SendBlock(const BlockFrame& frame) {
    writeSync(m_serialPort);
    if (!WaitSync())
        return false;
    std::uint8_t bytes[kFrameSize];
    store_u16le(std::span<std::uint8_t, 2>(bytes, 2), frame.index);
    store_u16le(std::span<std::uint8_t, 2>(bytes + 2, 2), frame.check);
    std::memcpy(bytes + 4, frame.data.data(), kBlockSize);
    m_serialPort.Write(bytes, static_cast<int>(kFrameSize));
    return WaitSync();
}

bool SerialLink::SendImage(const std::uint8_t* bytes, std::uint32_t length) {
    if (!SendHeader(length))
        return false;
    const std::uint32_t n = length / kBlockSize;
    progress().StartProgress(kDownloadCaption, 0, static_cast<int>(n), 0);
    BlockFrame frame;
    for (std::uint32_t i = 0; i < n; ++i) {
        progress().SetProgressPos(static_cast<int>(i));
        std::memcpy(frame.data.data(), bytes + std::size_t{i} * kBlockSize, kBlockSize);
        frame.check = Crc16(frame.data.data(), kBlockSize);
        frame.index = static_cast<std::uint16_t>(i);
        if (!SendBlock(frame)) {
            progress().StopProgress();
            return false;
        }
    }
    progress().StopProgress();
    frame.data.fill(0);
    std::memcpy(frame.data.data(), bytes + std::size_t{n} * kBlockSize, length % kBlockSize);
    frame.check = Crc16(frame.data.data(), kBlockSize);
    frame.index = static_cast<std::uint16_t>(n);
    return SendBlock(frame);
}

bool SerialLink::ReceiveHeader(std::uint32_t& length) {
    if (!WaitSync())
        return false;
    writeSync(m_serialPort);
    const std::uint32_t a = m_serialPort.ReadDword();
    const std::uint32_t b = m_serialPort.ReadDword();
    const std::uint32_t c = m_serialPort.ReadDword();
    const std::uint32_t d = m_serialPort.ReadDword();
    // A length no receiver's database can have is as wrong as two that
    // disagree; it must not decide how much memory is taken.
    if (a == b && c == d && a != 0xFFFFFFFF && c != 0xFFFFFFFF && a <= kMaxStreamLength) {
        writeSync(m_serialPort);
        length = a;
        return true;
    }
    m_crcError = true;
    return false;
}

bool SerialLink::ReceiveBlock(BlockFrame& frame) {
    if (!WaitSync())
        return false;
    writeSync(m_serialPort);
    frame.index = m_serialPort.ReadWord();
    if (timedOut(m_serialPort, frame.index, 0xFFFF)) {
        m_timedOut = true;
        return false;
    }
    frame.check = m_serialPort.ReadWord();
    if (timedOut(m_serialPort, frame.check, 0xFFFF)) {
        m_timedOut = true;
        return false;
    }
    for (auto& byte : frame.data) {
        byte = m_serialPort.ReadByte();
        if (timedOut(m_serialPort, byte, 0xFF)) {
            m_timedOut = true;
            return false;
        }
    }
    if (Crc16(frame.data.data(), kBlockSize) != frame.check) {
        m_crcError = true;
        return false;
    }
    writeSync(m_serialPort);
    return true;
}

bool SerialLink::ReceiveImage(std::vector<std::uint8_t>& out) {
    std::uint32_t length = 0;
    if (!ReceiveHeader(length))
        return false;
    std::vector<std::uint8_t> buffer;
    try {
        buffer.resize(length);
    } catch (const std::bad_alloc&) {
        m_outOfMemory = true;
        return false;
    }
    const std::uint32_t n = length / kBlockSize;
    const std::size_t tail = length % kBlockSize;
    progress().StartProgress(kUploadCaption, 0, static_cast<int>(n), 0);
    // The check value does not cover the index: a frame whose index was hit
    // on the line, or a block sent twice, passes its CRC and would leave good
    // data in the wrong slot and another slot empty. Each slot must be filled
    // once; with n frames for n slots, no repeat means none is missing.
    std::vector<bool> filled(n, false);
    BlockFrame frame;
    for (std::uint32_t i = 0; i < n; ++i) {
        progress().SetProgressPos(static_cast<int>(i));
        if (!ReceiveBlock(frame)) {
            progress().StopProgress();
            return false;
        }
        // Placed by the index it carries; one that points outside the stream
        // or at a slot already filled is a damaged frame.
        const std::size_t at = std::size_t{frame.index} * kBlockSize;
        if (at + kBlockSize > length || filled[frame.index]) {
            m_crcError = true;
            progress().StopProgress();
            return false;
        }
        filled[frame.index] = true;
        std::memcpy(buffer.data() + at, frame.data.data(), kBlockSize);
    }
    progress().StopProgress();
    if (!ReceiveBlock(frame))
        return false;
    // Only index n holds the tail; any other would overwrite a full block
    // (or place nothing at all when the tail is empty).
    if (frame.index != n) {
        m_crcError = true;
        return false;
    }
    const std::size_t at = std::size_t{frame.index} * kBlockSize;
    if (tail != 0) // an empty stream has no buffer to copy into
        std::memcpy(buffer.data() + at, frame.data.data(), tail);
    out = std::move(buffer);
    return true;
}

} // namespace tovanel
