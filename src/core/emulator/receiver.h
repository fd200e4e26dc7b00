#pragma once

#include "database/tovaneldoc.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The receiver's side of the link, as a state machine that is fed the bytes
// the program sends and answers with bytes to send back. It knows nothing of
// devices or time; a runner (pseudo-terminal, in-process line) carries the
// bytes and adds the delays a real receiver has.
namespace tovanel::emulator {

// Where an injected silence starts.
enum class Stage { None, PortCheck, Sysid, Command, Header, Block, Verdict };

// A block number that names the final block, whatever the stream's length.
inline constexpr int kFinalBlock = -2;

// Which count of an uploaded stream goes one beyond its table.
enum class Overflow { None, Satellites, Transponders, Tv, Radio };

struct Faults {
    Stage silentAt = Stage::None;
    int silentBlock = 0;         // with Stage::Block: the block at which it stops answering
    bool oldApplication = false; // answers every command with "*** Invalid command ***"
    int badCrcBlock = -1;        // this block's check value is wrong (download: the receiver says so)
    bool badHeader = false;      // upload: the two length fields disagree
    int badIndexBlock = -1;      // upload: this block carries another index (default: outside the stream)
    int repeatBlock = -1;        // upload: the block before this one is sent again in its place
    int swapBlock = -1;          // upload: this block and the next go out in each other's turn
    std::string verdict = "000"; // download: the final answer
    int hangUpAtBlock = -1;      // both directions: the line goes dead at this block
    int shortStream = 0;         // upload: the stream loses this many bytes at its end
    // Every block number here may also be kFinalBlock.
    // Noise instead of what the stage should send (Stage::Block: the block garbageBlock).
    Stage garbageAt = Stage::None;
    int garbageBlock = 0;
    // The line goes dead where the stage would answer (blocks: hangUpAtBlock).
    Stage hangUpAt = Stage::None;
    // The sync pairs it sends at this stage carry stray bytes behind them.
    Stage junkAfterSyncAt = Stage::None;
    int junkAfterSyncBlock = 0;
    // 0xFF bytes ahead of the sync pairs it sends at this stage, on a line that
    // is still talking (noise, or a receiver that is still starting).
    Stage ffBeforeSyncAt = Stage::None;
    int ffBeforeSyncBlock = 0;
    int ffBeforeSyncCount = 1;
    std::optional<std::uint32_t> headerLength{}; // upload: both length fields say this
    bool badHeaderBlockSize = false;             // upload: the two block size fields disagree
    int badIndex = -1; // with badIndexBlock: the index the block carries (default: ten past the last)
    // Noise without end instead of the sync pair the program waits for: the
    // header's (Command: upload's announcement; Header: download's answer) or
    // block babbleBlock's.
    Stage babbleAt = Stage::None;
    int babbleBlock = 0;
    // Upload: this count one beyond its table, with every entry it announces.
    Overflow overflow = Overflow::None;
    // Download: the receiver accepts the stream and answers as usual, but the
    // stream it stores has the byte at this offset flipped (all eight bits),
    // so that the next upload sends the damaged list. An offset beyond the
    // stream changes nothing.
    std::int64_t storeFault = -1;
};

struct Options {
    int speed = 115200;
    std::optional<std::uint16_t> modelCode; // default: the database's
    Faults faults;
};

struct Action {
    // Babble: noise without end, until the program sends something (a runner
    // that cannot keep sending treats it as silence).
    enum class Kind { Send, HangUp, Babble };
    Kind kind = Kind::Send;
    std::vector<std::uint8_t> bytes;
    bool reply = false; // an answer to a text command: a receiver takes a moment
};

class ReceiverEmulator {
  public:
    ReceiverEmulator(std::unique_ptr<CTovanelDoc> database, Options options);

    // Bytes from the program. When the program's line runs at another speed
    // than the receiver's, both sides see only noise.
    void feed(std::span<const std::uint8_t> in, bool speedMatches, std::vector<Action>& out);

    const CTovanelDoc& database() const { return *m_db; }
    std::uint16_t modelCode() const { return m_modelCode; }
    int speed() const { return m_options.speed; }
    int uploadsDone() const { return m_uploads; }
    int downloadsDone() const { return m_downloads; }
    bool hungUp() const { return m_hungUp; }

  private:
    enum class State {
        Idle,
        UpHeaderSync,
        UpHeaderAck,
        UpBlockSync,
        UpBlockAck,
        UpEnd,
        DownHeaderSync,
        DownHeader,
        DownBlockSync,
        DownFrame,
        DownEnd,
        Dead
    };

    void onByte(std::uint8_t b, std::vector<Action>& out);
    bool command(std::vector<Action>& out);
    bool syncSeen(std::uint8_t b);
    void send(std::vector<Action>& out, std::vector<std::uint8_t> bytes, bool reply = false);
    void hangUp(std::vector<Action>& out);
    void babble(std::vector<Action>& out) { out.push_back({Action::Kind::Babble, {}, true}); }
    void sendFrame(std::vector<Action>& out);
    void announceBlock(std::vector<Action>& out);
    void finishDownload(std::vector<Action>& out);
    bool atBlock(int which) const;
    bool blockStage(Stage at, int block) const { return at == Stage::Block && atBlock(block); }
    // A sync pair, with stray bytes behind it when the fault asks for them here.
    void sendSyncAt(std::vector<Action>& out, Stage stage, bool reply = false);

    std::unique_ptr<CTovanelDoc> m_db;
    Options m_options;
    std::uint16_t m_modelCode;
    State m_state = State::Idle;
    std::string m_text;     // recent bytes, for spotting commands
    bool m_after55 = false; // the last byte was the first of a sync pair
    std::vector<std::uint8_t> m_stream;
    // What a download with the store fault left: uploads send it as stored,
    // even when the damage makes it a stream the receiver could not read.
    std::optional<std::vector<std::uint8_t>> m_storedStream;
    std::vector<std::uint8_t> m_collect;
    std::uint32_t m_length = 0;
    std::uint32_t m_block = 0;  // the block being exchanged
    std::uint32_t m_blocks = 0; // blocks of the transfer, the final one included
    // Read from other threads while a runner serves the line.
    std::atomic<int> m_uploads{0};
    std::atomic<int> m_downloads{0};
    std::atomic<bool> m_hungUp{false};
};

// A small channel list to answer with when no file is given.
std::unique_ptr<CTovanelDoc> makeSampleDatabase(std::uint16_t modelCode);

} // namespace tovanel::emulator
