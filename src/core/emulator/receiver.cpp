/*
 * Plays the receiver's end of a serial transfer. feed hands each byte to onByte, which first looks
 * for a text command at the tail of recent bytes and otherwise advances a state machine for upload
 * (receiver to program) or download (program to receiver). An upload builds or reuses a stream,
 * then answers the program's sync pairs with a header and one frame per block. A download checks a
 * header, collects CRC-checked frames into m_stream and parses them into a new database on the
 * closing 0xFF. Every answer is queued as an Action in the caller's vector rather than written,
 * and the Faults options bend chosen stages into silence, noise, hang-ups or damaged data.
 */
#include "emulator/receiver.h"

#include "common/bytes.h"
#include "database/layout.h"
#include "database/model.h"
#include "serial/dbstream.h"
#include "serial/protocol.h"

#include <algorithm>
#include <cstring>

namespace tovanel::emulator {

using namespace link;

namespace {

std::vector<std::uint8_t> textBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// False when the tail is longer than the string, so a short buffer never matches a longer command.
bool endsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && std::string_view(s).substr(s.size() - tail.size()) == tail;
}

// What a reply sent at one speed looks like when read at the other.
const std::vector<std::uint8_t> kNoise = {0xE6, 0x98, 0xFE, 0x80, 0xF8, 0x9E, 0xE0};

// Stray bytes behind a sync pair, a sync pair among them: a program that
// keeps them mistakes them for what comes next.
const std::vector<std::uint8_t> kJunk = {0x00, 0x13, 0x55, 0x66, 0xFF, 0x0D, 0x0A, 0x55};

// A fixed jumble of bytes that holds no sync pair; printable ones only where
// a text reply is expected.
std::vector<std::uint8_t> garbage(std::size_t n, bool printable = false) {
    std::vector<std::uint8_t> g(n);
    // A fixed seed makes every call with the same n and flag return the same bytes.
    std::uint32_t x = 0x2545F491;
    for (std::size_t i = 0; i < n; ++i) {
        // A linear congruential step; bits 16 and up feed each byte, and printable ones are folded
        // into 0x20 to 0x7E.
        x = x * 1103515245u + 12345u;
        g[i] = static_cast<std::uint8_t>(printable ? 0x20 + (x >> 16) % 0x5F : (x >> 16) & 0xFF);
        // A sync pair formed with the previous byte is broken by replacing its second byte, so no
        // run of garbage reads as a sync to the program.
        if (i > 0 && g[i - 1] == kSync1 && g[i] == kSync2)
            g[i] = 0x67;
    }
    return g;
}

// Raises one count of a built stream one beyond its table and repeats the
// entry before it, so that every entry the count announces is there and only
// the table's size is exceeded.
void overflowCount(std::vector<std::uint8_t>& s, Overflow which) {
    // The model code sits little-endian in the stream's first two bytes; a twin-tuner model makes
    // each satellite record 18 bytes longer and each TV or radio entry one byte longer.
    const bool twin = ClassifyModel(static_cast<std::uint16_t>(s[0] | (s[1] << 8))).isTwinTuner;
    const std::size_t lnbs = twin ? 32 : 14;
    auto u16 = [&](std::size_t at) { return static_cast<std::size_t>(s[at] | (s[at + 1] << 8)); };
    auto setU16 = [&](std::size_t at, std::size_t v) {
        s[at] = static_cast<std::uint8_t>(v & 0xFF);
        s[at + 1] = static_cast<std::uint8_t>(v >> 8);
    };
    // Inserts `times` copies of the `size` bytes at `from` at position `at`.
    auto repeat = [&](std::size_t at, std::size_t from, std::size_t size, std::size_t times) {
        // Building a new vector keeps the copied source range valid while the stream grows; the
        // result then replaces s.
        std::vector<std::uint8_t> grown(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(at));
        grown.reserve(s.size() + size * times);
        for (std::size_t i = 0; i < times; ++i)
            grown.insert(grown.end(), s.begin() + static_cast<std::ptrdiff_t>(from),
                         s.begin() + static_cast<std::ptrdiff_t>(from + size));
        grown.insert(grown.end(), s.begin() + static_cast<std::ptrdiff_t>(at), s.end());
        s = std::move(grown);
    };
    // Satellite records start at offset 3, behind the count at byte 2, and each one's size follows
    // from the 16-bit value at its start: a single-tuner record holding 4 spans 31 + 14 + 36 = 81
    // bytes. The loop leaves pos just past the last record and lastSatellite at its start.
    const std::size_t satellites = s[2];
    std::size_t pos = 3, lastSatellite = 3;
    for (std::size_t i = 0; i < satellites; ++i) {
        lastSatellite = pos;
        pos += 31 + lnbs + 9 * u16(pos);
    }
    const std::size_t tvSize = 38 + (twin ? 1 : 0), radioSize = 36 + (twin ? 1 : 0);
    // The TV table follows the satellites with a 16-bit count, and the radio table follows the TV
    // entries the same way.
    const std::size_t tvAt = pos, radioAt = tvAt + 2 + u16(tvAt) * tvSize;
    switch (which) {
    case Overflow::None:
        return;
    case Overflow::Satellites:
        if (satellites > 0) {
            // Copies the last satellite record until the table holds kSatelliteSlots + 1; with no
            // satellites nothing changes.
            repeat(pos, lastSatellite, pos - lastSatellite, layout::kSatelliteSlots + 1 - satellites);
            s[2] = static_cast<std::uint8_t>(layout::kSatelliteSlots + 1);
        }
        return;
    case Overflow::Transponders: {
        // Only the first satellite's entries grow, its value being read at offset 3. With a value
        // of 4, the 9 bytes at 47 are inserted at 56, kTransponderSlots - 3 times.
        const std::size_t tps = satellites > 0 ? u16(3) : 0;
        if (tps > 0) {
            repeat(20 + 9 * tps, 20 + 9 * (tps - 1), 9, layout::kTransponderSlots + 1 - tps);
            setU16(3, layout::kTransponderSlots + 1);
        }
        return;
    }
    case Overflow::Tv:
    case Overflow::Radio: {
        const bool tv = which == Overflow::Tv;
        const std::size_t at = tv ? tvAt : radioAt, size = tv ? tvSize : radioSize;
        const std::size_t count = u16(at), wanted = (tv ? layout::kTvSlots : layout::kRadioSlots) + 1;
        if (count > 0) {
            // Copies the table's last entry just behind it until the count reaches wanted. Only
            // one table grows per call, so radioAt, taken before any growth, is never stale when
            // used.
            repeat(at + 2 + count * size, at + 2 + (count - 1) * size, size, wanted - count);
            setU16(at, wanted);
            s.insert(s.end(), 12 * (wanted - count), 0); // their NVOD entries
        }
        return;
    }
    }
}

} // namespace

// m_modelCode reads m_options after it has been moved in, which works because m_options is
// declared before m_modelCode; an override is also written into the database.
ReceiverEmulator::ReceiverEmulator(std::unique_ptr<CTovanelDoc> database, Options options)
    : m_db(std::move(database)), m_options(std::move(options)),
      m_modelCode(m_options.modelCode.value_or(m_db->m_modelCode)) {
    if (m_options.modelCode)
        m_db->setModelCode(*m_options.modelCode);
}

void ReceiverEmulator::send(std::vector<Action>& out, std::vector<std::uint8_t> bytes, bool reply) {
    out.push_back({Action::Kind::Send, std::move(bytes), reply});
}

// kFinalBlock matches while the last block of the transfer is current; any other negative number
// never matches, which is how -1 turns a block fault off.
bool ReceiverEmulator::atBlock(int which) const {
    if (which == kFinalBlock)
        return m_block + 1 == m_blocks;
    return which >= 0 && m_block == static_cast<std::uint32_t>(which);
}

// Block-stage faults apply only at the block they name; the 0xFF count is clamped so a negative
// value sends none.
void ReceiverEmulator::sendSyncAt(std::vector<Action>& out, Stage stage, bool reply) {
    const Faults& f = m_options.faults;
    std::vector<std::uint8_t> bytes;
    if (f.ffBeforeSyncAt == stage && (stage != Stage::Block || atBlock(f.ffBeforeSyncBlock)))
        bytes.assign(static_cast<std::size_t>(std::max(f.ffBeforeSyncCount, 0)), 0xFF);
    bytes.insert(bytes.end(), {kSync1, kSync2});
    if (f.junkAfterSyncAt == stage && (stage != Stage::Block || atBlock(f.junkAfterSyncBlock)))
        bytes.insert(bytes.end(), kJunk.begin(), kJunk.end());
    send(out, std::move(bytes), reply);
}

// The atomic flag lets a runner thread see the hang-up, the Dead state makes feed ignore
// everything after it, and the HangUp action tells the runner to close the line.
void ReceiverEmulator::hangUp(std::vector<Action>& out) {
    m_hungUp = true;
    m_state = State::Dead;
    out.push_back({Action::Kind::HangUp, {}, false});
}

void ReceiverEmulator::feed(std::span<const std::uint8_t> in, bool speedMatches, std::vector<Action>& out) {
    if (m_state == State::Dead || in.empty())
        return;
    if (!speedMatches) {
        // The receiver cannot make sense of it, and what it says back is noise.
        m_text.clear();
        // Forgetting a half-seen sync pair and partial command keeps bytes at the wrong speed from
        // combining with later good ones.
        m_after55 = false;
        m_state = State::Idle;
        send(out, kNoise, true);
        return;
    }
    for (const std::uint8_t b : in) {
        onByte(b, out);
        // Stopping here means no action is queued after the HangUp one.
        if (m_state == State::Dead)
            return;
    }
}

bool ReceiverEmulator::syncSeen(std::uint8_t b) {
    // The first half of a pair carries across calls and across feed batches; a kSync1 after kSync1
    // keeps waiting for kSync2, and any other byte starts over.
    if (m_after55 && b == kSync2) {
        m_after55 = false;
        return true;
    }
    m_after55 = b == kSync1;
    return false;
}

// Text commands are recognised in any state: a program that gave up on a
// transfer starts the next one with a port check.
bool ReceiverEmulator::command(std::vector<Action>& out) {
    const Faults& f = m_options.faults;
    auto matched = [&](std::string_view cmd) { return endsWith(m_text, cmd); };
    if (!matched(kPortCheckCommand) && !matched(kSysidCommand) && !matched(kUploadCommand) &&
        !matched(kDownloadCommand))
        return false;
    const bool portCheck = matched(kPortCheckCommand), sysid = matched(kSysidCommand),
               upload = matched(kUploadCommand);
    // Resetting here abandons any transfer in progress and any half-seen sync pair, so a retry
    // after a failed transfer starts from Idle.
    m_text.clear();
    m_after55 = false;
    m_state = State::Idle;
    // An old application refuses every command before any hang-up, garbage or silence fault is
    // looked at.
    if (f.oldApplication) {
        send(out, textBytes(std::string("\r\n") + std::string(kInvalidCommandReply)), true);
        return true;
    }
    // At each stage a hang-up wins over garbage, and garbage over silence.
    if (portCheck) {
        if (f.hangUpAt == Stage::PortCheck)
            hangUp(out);
        else if (f.garbageAt == Stage::PortCheck)
            send(out, garbage(kReplyLimit + 20, true), true);
        else if (f.silentAt != Stage::PortCheck)
            send(out, textBytes("\r\nport check OK, baud rate " + std::to_string(m_options.speed)), true);
    } else if (sysid) {
        if (f.hangUpAt == Stage::Sysid) {
            hangUp(out);
        } else if (f.garbageAt == Stage::Sysid) {
            send(out, garbage(kSysidSkip + 4), true);
        } else if (f.silentAt != Stage::Sysid) {
            // The reply is kSysidSkip + 4 bytes: the banner padded with spaces, then the model
            // code little-endian and the bytes 0x01 0x00.
            std::vector<std::uint8_t> id(kSysidSkip + 4, ' ');
            const std::string banner = "SYSID receiver application 2.10";
            std::copy(banner.begin(), banner.end(), id.begin());
            id[kSysidSkip] = static_cast<std::uint8_t>(m_modelCode & 0xFF);
            id[kSysidSkip + 1] = static_cast<std::uint8_t>(m_modelCode >> 8);
            id[kSysidSkip + 2] = 0x01;
            id[kSysidSkip + 3] = 0x00;
            send(out, std::move(id), true);
        }
    } else if (f.hangUpAt == Stage::Command) {
        hangUp(out);
    } else if (f.silentAt == Stage::Command) {
        // says nothing
    } else if (upload) {
        // A stream kept by a store-faulted download is sent unchanged; otherwise one is built
        // afresh from the current database.
        m_stream.clear();
        if (m_storedStream)
            m_stream = *m_storedStream;
        else
            BuildDatabaseStream(*m_db, m_stream);
        // shortStream is clamped to between zero and the stream's size, so a large value leaves an
        // empty stream.
        m_stream.resize(m_stream.size() -
                        std::min(m_stream.size(), static_cast<std::size_t>(std::max(0, f.shortStream))));
        // overflowCount reads the first three bytes, hence the size check.
        if (f.overflow != Overflow::None && m_stream.size() >= 3)
            overflowCount(m_stream, f.overflow);
        m_length = static_cast<std::uint32_t>(m_stream.size());
        // Always one block more than the whole blocks: a stream of 2.5 blocks gives 3, and one of
        // exactly 2 blocks also gives 3, with an empty final block.
        m_blocks = m_length / kBlockSize + 1;
        m_block = 0;
        m_state = State::UpHeaderSync;
        if (f.babbleAt == Stage::Command)
            babble(out);
        else
            sendSyncAt(out, Stage::Header, true);
    } else {
        // A download answers nothing until the program sends its sync pair.
        m_state = State::DownHeaderSync;
    }
    return true;
}

void ReceiverEmulator::sendFrame(std::vector<Action>& out) {
    const Faults& f = m_options.faults;
    if (blockStage(f.garbageAt, f.garbageBlock)) {
        send(out, garbage(kFrameSize));
        return;
    }
    // A repeated block: the one before goes again, index, data and all, and
    // this one is never sent. Swapped blocks each carry their own index; the
    // final block swaps with the one before it.
    std::uint32_t block = atBlock(f.repeatBlock) && m_block > 0 ? m_block - 1 : m_block;
    // With kFinalBlock and 5 blocks, swapFirst is 3: block 3's turn carries block 4's data and
    // index, and block 4's turn carries block 3's. A swap that would reach past the last block is
    // dropped.
    const std::int64_t swapFirst =
        f.swapBlock == kFinalBlock ? std::int64_t{m_blocks} - 2 : std::int64_t{f.swapBlock};
    if (swapFirst >= 0 && swapFirst + 1 < std::int64_t{m_blocks}) {
        if (m_block == swapFirst)
            block = m_block + 1;
        else if (m_block == swapFirst + 1)
            block = m_block - 1;
    }
    BlockFrame frame;
    const std::size_t at = std::size_t{block} * kBlockSize;
    // n is what is left of the stream from at, capped at kBlockSize and zero past the end, so a
    // final block takes only the stream's tail.
    const std::size_t n = std::min<std::size_t>(kBlockSize, m_length - std::min<std::size_t>(at, m_length));
    std::copy_n(m_stream.begin() + static_cast<std::ptrdiff_t>(at), n, frame.data.begin());
    frame.index = static_cast<std::uint16_t>(block);
    // The check covers the whole data area, not just the n bytes copied, and the bad-CRC fault
    // spoils it only after it is computed.
    frame.check = crc16(frame.data.data(), kBlockSize);
    if (atBlock(f.badCrcBlock))
        frame.check ^= 0x5A5A;
    if (atBlock(f.badIndexBlock))
        frame.index = static_cast<std::uint16_t>(f.badIndex >= 0 ? static_cast<std::uint32_t>(f.badIndex)
                                                                 : m_blocks + 10);
    // On the wire, index and check are little-endian in the first four bytes, followed by the
    // data.
    std::vector<std::uint8_t> bytes(kFrameSize);
    store_u16le(std::span<std::uint8_t, 2>(bytes.data(), 2), frame.index);
    store_u16le(std::span<std::uint8_t, 2>(bytes.data() + 2, 2), frame.check);
    std::copy(frame.data.begin(), frame.data.end(), bytes.begin() + 4);
    send(out, std::move(bytes));
}

void ReceiverEmulator::announceBlock(std::vector<Action>& out) {
    const Faults& f = m_options.faults;
    if (atBlock(f.hangUpAtBlock)) {
        hangUp(out);
        return;
    }
    // The state moves before the silence and babble faults, so a later sync pair from the program
    // still draws this block's frame.
    m_state = State::UpBlockSync;
    if (blockStage(f.silentAt, f.silentBlock))
        return;
    if (blockStage(f.babbleAt, f.babbleBlock)) {
        babble(out);
        return;
    }
    sendSyncAt(out, Stage::Block);
}

void ReceiverEmulator::finishDownload(std::vector<Action>& out) {
    // Idle comes first, so every fault path below also ends the transfer.
    m_state = State::Idle;
    if (m_options.faults.silentAt == Stage::Verdict)
        return;
    if (m_options.faults.hangUpAt == Stage::Verdict) {
        hangUp(out);
        return;
    }
    if (m_options.faults.garbageAt == Stage::Verdict) {
        send(out, garbage(kVerdictSkip + kVerdictOk.size()));
        return;
    }
    // Parsing into a new document leaves the old database in place when the stream does not read.
    auto received = std::make_unique<CTovanelDoc>();
    const bool ok = ParseDatabaseStream(*received, m_stream);
    if (ok) {
        received->setHasData(true);
        m_db = std::move(received);
        m_storedStream.reset();
        // An offset outside the stream, negative ones included, leaves the stream as received.
        const std::int64_t at = m_options.faults.storeFault;
        if (at >= 0 && static_cast<std::uint64_t>(at) < m_stream.size()) {
            m_stream[static_cast<std::size_t>(at)] ^= 0xFF;
            m_storedStream = m_stream;
            // The database kept for --save is the damaged one whenever it
            // still reads as a stream.
            auto damaged = std::make_unique<CTovanelDoc>();
            if (ParseDatabaseStream(*damaged, m_stream)) {
                damaged->setHasData(true);
                m_db = std::move(damaged);
            }
        }
        // The count rises only once m_db holds the new database, so anything reacting to the count
        // sees the stored one.
        ++m_downloads;
    }
    std::vector<std::uint8_t> reply = textBytes("\r\nDatabase received, writing flash");
    // Padding with dots to kVerdictSkip bytes puts the verdict at that offset every time.
    reply.resize(kVerdictSkip, '.');
    // A stream that does not parse always gets "002", whatever verdict the faults set.
    const std::string verdict = ok ? m_options.faults.verdict : "002";
    reply.insert(reply.end(), verdict.begin(), verdict.end());
    send(out, std::move(reply));
}

void ReceiverEmulator::onByte(std::uint8_t b, std::vector<Action>& out) {
    const Faults& f = m_options.faults;
    // Trimming to the last 16 bytes before appending keeps at least 17 recent bytes, so a command
    // of up to 17 bytes is always seen whole.
    if (m_text.size() >= 32)
        m_text.erase(0, m_text.size() - 16);
    m_text.push_back(static_cast<char>(b));
    // Commands are checked on every byte and in every state, before the transfer logic.
    if (command(out))
        return;

    switch (m_state) {
    case State::Idle:
    case State::Dead:
        return;
    case State::UpHeaderSync:
        if (b == 0xFF) { // the program gave up
            m_state = State::Idle;
        } else if (syncSeen(b)) {
            m_state = State::UpHeaderAck;
            if (f.hangUpAt == Stage::Header) {
                hangUp(out);
                return;
            }
            if (f.silentAt == Stage::Header)
                return;
            if (f.garbageAt == Stage::Header) {
                send(out, garbage(kHeaderSize));
                return;
            }
            // headerLength replaces both length fields, and badHeader and badHeaderBlockSize make
            // the second copy one larger. Four 32-bit little-endian fields follow: length, length,
            // block size, block size.
            const std::uint32_t length = f.headerLength.value_or(m_length);
            std::vector<std::uint8_t> header(kHeaderSize);
            store_u32le(std::span<std::uint8_t, 4>(header.data(), 4), length);
            store_u32le(std::span<std::uint8_t, 4>(header.data() + 4, 4), length + (f.badHeader ? 1 : 0));
            store_u32le(std::span<std::uint8_t, 4>(header.data() + 8, 4), kBlockSize);
            store_u32le(std::span<std::uint8_t, 4>(header.data() + 12, 4),
                        kBlockSize + (f.badHeaderBlockSize ? 1 : 0));
            send(out, std::move(header));
        }
        return;
    case State::UpHeaderAck:
    case State::UpBlockAck:
        if (b == 0xFF) {
            m_state = State::Idle;
        } else if (syncSeen(b)) {
            // The header's acknowledgement leaves m_block at 0, so block 0 is announced next; a
            // block's acknowledgement moves on to the next block.
            if (m_state == State::UpBlockAck)
                ++m_block;
            if (m_block < m_blocks)
                announceBlock(out);
            else
                m_state = State::UpEnd;
        }
        return;
    case State::UpBlockSync:
        if (b == 0xFF) {
            m_state = State::Idle;
        } else if (syncSeen(b)) {
            m_state = State::UpBlockAck;
            sendFrame(out);
        }
        return;
    case State::UpEnd:
        if (b == 0xFF) {
            m_state = State::Idle;
            // An upload counts only when the program closes it with 0xFF after the last
            // acknowledgement.
            ++m_uploads;
        }
        return;
    case State::DownHeaderSync:
        // Unlike the upload states there is no 0xFF check, so 0xFF bytes are simply passed over
        // here.
        if (syncSeen(b)) {
            if (f.babbleAt == Stage::Header) {
                m_state = State::Idle;
                babble(out);
                return;
            }
            sendSyncAt(out, Stage::Header);
            m_collect.clear();
            m_state = State::DownHeader;
        }
        return;
    case State::DownHeader: {
        m_collect.push_back(b);
        if (m_collect.size() < kHeaderSize)
            return;
        const std::uint8_t* h = m_collect.data();
        const std::uint32_t a = load_u32le(std::span<const std::uint8_t, 4>(h, 4));
        const std::uint32_t a2 = load_u32le(std::span<const std::uint8_t, 4>(h + 4, 4));
        const std::uint32_t c = load_u32le(std::span<const std::uint8_t, 4>(h + 8, 4));
        const std::uint32_t c2 = load_u32le(std::span<const std::uint8_t, 4>(h + 12, 4));
        // A header whose copies disagree, whose block size differs from kBlockSize, or whose
        // length exceeds kMaxStreamLength is dropped without an answer.
        if (a != a2 || c != c2 || c != kBlockSize || a > kMaxStreamLength) {
            m_state = State::Idle;
            return;
        }
        m_length = a;
        m_blocks = a / kBlockSize + 1;
        m_block = 0;
        // Zero-filled, so parts of the stream that no frame covers stay zero.
        m_stream.assign(a, 0);
        m_state = State::DownBlockSync;
        // The transfer is set up before the header faults, so under silence the receiver is still
        // waiting for a block sync.
        if (f.hangUpAt == Stage::Header) {
            hangUp(out);
            return;
        }
        if (f.silentAt == Stage::Header)
            return;
        if (f.garbageAt == Stage::Header) {
            m_state = State::Idle;
            send(out, garbage(kHeaderSize));
            return;
        }
        sendSyncAt(out, Stage::Header);
        return;
    }
    case State::DownBlockSync:
        if (syncSeen(b)) {
            // The same precedence as at the header holds per block: hang-up, then silence, garbage
            // and babble.
            if (atBlock(f.hangUpAtBlock)) {
                hangUp(out);
                return;
            }
            if (blockStage(f.silentAt, f.silentBlock)) {
                m_state = State::Idle;
                return;
            }
            if (blockStage(f.garbageAt, f.garbageBlock)) {
                m_state = State::Idle;
                send(out, garbage(kFrameSize));
                return;
            }
            if (blockStage(f.babbleAt, f.babbleBlock)) {
                m_state = State::Idle;
                babble(out);
                return;
            }
            sendSyncAt(out, Stage::Block);
            m_collect.clear();
            m_state = State::DownFrame;
        }
        return;
    case State::DownFrame: {
        m_collect.push_back(b);
        if (m_collect.size() < kFrameSize)
            return;
        const std::uint16_t index = load_u16le(std::span<const std::uint8_t, 2>(m_collect.data(), 2));
        const std::uint16_t check = load_u16le(std::span<const std::uint8_t, 2>(m_collect.data() + 2, 2));
        // A damaged block (or one the fault declares damaged): no answer.
        if (crc16(m_collect.data() + 4, kBlockSize) != check || atBlock(f.badCrcBlock)) {
            m_state = State::Idle;
            return;
        }
        // Data goes where the frame's own index says, not where m_block is. An index past the
        // stream is acknowledged but stored nowhere, and the final block copies only the stream's
        // remainder.
        const std::size_t at = std::size_t{index} * kBlockSize;
        if (at < m_length)
            std::copy_n(m_collect.begin() + 4, std::min<std::size_t>(kBlockSize, m_length - at),
                        m_stream.begin() + static_cast<std::ptrdiff_t>(at));
        sendSyncAt(out, Stage::Block);
        // m_block counts the frames received, whatever their indices, so the transfer ends after
        // m_blocks frames.
        ++m_block;
        m_state = m_block < m_blocks ? State::DownBlockSync : State::DownEnd;
        return;
    }
    case State::DownEnd:
        // The closing 0xFF is what triggers parsing and the verdict.
        if (b == 0xFF)
            finishDownload(out);
        return;
    }
}

} // namespace tovanel::emulator
