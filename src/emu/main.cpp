// tovanel-emulator: plays the receiver at the other end of the serial line,
// on a new pseudo-terminal or on a given device.
#include "database/tovaneldoc.h"
#include "datafile/satellitefile.h"
#include "emulator/ptyreceiver.h"
#include "emulator/receiver.h"
#include "serial/protocol.h"

#include <CLI/CLI.hpp>
#include <tovanel/version.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <map>
#include <memory>

namespace {

using namespace tovanel;

// Set only by the signal handler and read once run() returns. It separates a stop by signal from
// every other end of the run.
std::atomic<bool> g_stopRequested{false};
// Holds the runner that a signal must stop. It is non-null only while run() is going, so a signal
// outside that span only sets the flag.
std::atomic<emulator::PtyReceiver*> g_runner{nullptr};
// The handler may touch only atomics that need no lock, so the build stops if either type might
// use one.
static_assert(std::atomic<bool>::is_always_lock_free &&
              std::atomic<emulator::PtyReceiver*>::is_always_lock_free);

// Only what is safe in a handler: a lock-free flag and the runner's own
// request to stop, which ends its loop.
extern "C" void onSignal(int) {
    g_stopRequested.store(true);
    // A signal that comes before the runner is stored, or after it is cleared, finds null and only
    // sets the flag.
    if (emulator::PtyReceiver* runner = g_runner.load())
        runner->requestStop();
}

// Sends the database's messages to standard error without their titles. It answers every question
// no, so loading a file never waits for someone at a console.
class PrintingPrompter final : public Prompter {
  public:
    void message(std::string_view text, std::string_view, PromptIcon) override { std::cerr << text << '\n'; }
    bool askYesNo(std::string_view, std::string_view, PromptIcon) override { return false; }
};

// The highest block number of any stream: a full database of the largest
// layout. A number beyond it names no block of any transfer.
constexpr int kLastBlock = static_cast<int>(link::kMaxStreamLength / link::kBlockSize);

// A block number from `lowest` to `highest`, or "final" for the final block
// of the transfer. Every block option reads and refuses alike, and its help
// says the range once.
CLI::Option* addBlockOption(CLI::App& app, const std::string& name, int& target, const std::string& help,
                            int lowest = 0, int highest = kLastBlock) {
    // The range is built once, so the help text and every refusal of this option show the same
    // bounds.
    const std::string range = std::to_string(lowest) + " to " + std::to_string(highest);
    return app.add_option(name, target, help + " (block " + range + ", or final)")
        ->transform(CLI::Validator(
            [lowest, highest, range](std::string& v) -> std::string {
                // "final" becomes the emulator's own final-block number without any range check.
                // It is accepted by every block option, whatever that option's bounds.
                if (v == "final") {
                    v = std::to_string(emulator::kFinalBlock);
                    return {};
                }
                const bool digits = !v.empty() && v.find_first_not_of("0123456789") == std::string::npos;
                const std::size_t first = v.find_first_not_of('0');
                // Leading zeros are dropped for both the message and the value: "0007" becomes "7"
                // and "000" becomes "0". Text that is not all digits is shown as it was given.
                const std::string shown = !digits ? v : first == std::string::npos ? "0" : v.substr(first);
                // More than nine digits is refused before std::stoi runs, since a longer number
                // could be beyond int and make it throw, while nine digits always fit. For
                // --repeat-block the lowest is 1, so "0" is answered with "0: give a block from 1
                // to ...".
                if (!digits || shown.size() > 9 || std::stoi(shown) < lowest || std::stoi(shown) > highest)
                    return shown + ": give a block from " + range + ", or final";
                // The validator rewrites the text that CLI11 then converts into the target, so the
                // option gets the number without its zeros.
                v = shown;
                return {};
            },
            "", ""))
        ->type_name("BLOCK");
}

// A byte offset into the stream, read and refused in the manner of the block
// options: digits only, leading zeros dropped in the message.
constexpr std::int64_t kLastByte = static_cast<std::int64_t>(link::kMaxStreamLength) - 1;

CLI::Option* addByteOption(CLI::App& app, const std::string& name, std::int64_t& target,
                           const std::string& help) {
    // Offsets run from 0 to one below the largest stream length, so a valid offset can still be
    // past the end of a shorter stream.
    const std::string range = "0 to " + std::to_string(kLastByte);
    return app.add_option(name, target, help + " (byte " + range + ")")
        ->transform(CLI::Validator(
            [range](std::string& v) -> std::string {
                const bool digits = !v.empty() && v.find_first_not_of("0123456789") == std::string::npos;
                const std::size_t first = v.find_first_not_of('0');
                const std::string shown = !digits ? v : first == std::string::npos ? "0" : v.substr(first);
                // Any twelve digits fit std::stoll, so the length check keeps the conversion from
                // throwing, and the comparison then sets the upper bound. No lower check is
                // needed, because digits alone cannot make a negative number.
                if (!digits || shown.size() > 12 || std::stoll(shown) > kLastByte)
                    return shown + ": give a byte from " + range;
                v = shown;
                return {};
            },
            "", ""))
        ->type_name("BYTE");
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"tovanel-emulator: a receiver at the other end of the serial line"};
    // The same options on every system: on Windows a path such as /tmp/a.std
    // would otherwise be taken for an option.
    app.allow_windows_style_options(false);
    std::string device, load, save;
    // These defaults apply when an option is not given. 115200 is one of the only two speeds that
    // --speed accepts.
    int speed = 115200;
    // -1 means --model was not given. The sample database then gets model 10, and
    // options.modelCode is left as Options sets it.
    int model = -1;
    bool lineRate = false;
    int replyDelay = 30;
    int exitAfter = 0;
    // The fault stages are read as text and turned into emulator::Stage values after parsing.
    std::string silentAt = "none";
    emulator::Faults faults;

    app.set_version_flag("--version", std::string("tovanel-emulator ") + kVersion);
    app.add_option("--device", device, "Serve on this serial device instead of a new pseudo-terminal");
    app.add_option("--load", load,
                   "Database to hold, from a satellite data file (default: a small sample list)");
    app.add_option("--model", model, "Model code the receiver reports (default: the database's, or 10)")
        ->check(CLI::Range(0, 65535));
    // Only the two speeds that Win32SerialLine::open accepts.
    app.add_option("--speed", speed, "Line speed in bit/s")->check(CLI::IsMember({57600, 115200}));
    app.add_option("--save", save, "Store each database received into this satellite data file");
    app.add_flag("--line-rate", lineRate, "Every byte costs ten bit times, as on a real line");
    app.add_option("--reply-delay", replyDelay, "Milliseconds before answering a text command")
        ->check(CLI::Range(0, 10000));
    // Declared next to its option, unlike the other variables, which are declared above.
    int turnaround = 0;
    app.add_option(
           "--turnaround-ms", turnaround,
           "Delay every answer by this many milliseconds, as a USB serial adapter's latency timer does")
        ->check(CLI::Range(0, 1000));
    app.add_option("--exit-after", exitAfter,
                   "Exit after this many completed transfers (0: run until stopped)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--silent-at", silentAt,
                   "Fall silent at: none, portcheck, sysid, command, header, block, verdict")
        ->check(CLI::IsMember({"none", "portcheck", "sysid", "command", "header", "block", "verdict"}));
    addBlockOption(app, "--silent-block", faults.silentBlock,
                   "With --silent-at block: the block where it stops");
    app.add_flag("--old-application", faults.oldApplication,
                 "Answer every command with \"*** Invalid command ***\"");
    addBlockOption(app, "--bad-crc-block", faults.badCrcBlock,
                   "Send this block with a wrong check value (download: take it as damaged)");
    app.add_flag("--bad-header", faults.badHeader, "Upload: send a header whose two length fields disagree");
    addBlockOption(app, "--bad-index-block", faults.badIndexBlock,
                   "Upload: give this block another index (--bad-index; default: outside the stream)");
    addBlockOption(app, "--repeat-block", faults.repeatBlock,
                   "Upload: send the block before this one again in its place", 1);
    // The highest block is one below the last, because a swap also sends the block after it.
    addBlockOption(app, "--swap-block", faults.swapBlock,
                   "Upload: send this block and the next in each other's turn, each with its own index; "
                   "final swaps the final block with the one before it",
                   0, kLastBlock - 1);
    app.add_option("--short-stream", faults.shortStream,
                   "Upload: drop this many bytes from the end of the stream")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--verdict", faults.verdict, "Download: the three-byte final answer")
        ->check(
            [](const std::string& v) { return v.size() == 3 ? std::string() : "must be three characters"; });
    addBlockOption(app, "--hang-up-at-block", faults.hangUpAtBlock,
                   "Both directions: close the line at this block");
    std::string garbageAt = "none", hangUpAt = "none", junkAt = "none", ffAt = "none", overflow = "none",
                babbleAt = "none";
    // -1 means --header-length was not given. The range stops at 0xFFFFFFFF, so the later cast to
    // std::uint32_t keeps the value.
    std::int64_t headerLength = -1;
    app.add_option("--garbage-at", garbageAt,
                   "Send noise instead of the answer at: portcheck, sysid, header, block, verdict")
        ->check(CLI::IsMember({"none", "portcheck", "sysid", "header", "block", "verdict"}));
    addBlockOption(app, "--garbage-block", faults.garbageBlock, "With --garbage-at block: the block");
    app.add_option("--babble-at", babbleAt,
                   "Send noise without end instead of the sync pair awaited at: command (upload), header "
                   "(download), block")
        ->check(CLI::IsMember({"none", "command", "header", "block"}));
    addBlockOption(app, "--babble-block", faults.babbleBlock, "With --babble-at block: the block");
    app.add_option("--hang-up-at", hangUpAt,
                   "Close the line instead of answering at: portcheck, sysid, command, header, verdict")
        ->check(CLI::IsMember({"none", "portcheck", "sysid", "command", "header", "verdict"}));
    app.add_option("--junk-after-sync-at", junkAt, "Send stray bytes behind the sync pairs at: header, block")
        ->check(CLI::IsMember({"none", "header", "block"}));
    addBlockOption(app, "--junk-after-sync-block", faults.junkAfterSyncBlock,
                   "With --junk-after-sync-at block: the block");
    app.add_option("--ff-before-sync-at", ffAt, "Send 0xFF bytes ahead of the sync pairs at: header, block")
        ->check(CLI::IsMember({"none", "header", "block"}));
    addBlockOption(app, "--ff-before-sync-block", faults.ffBeforeSyncBlock,
                   "With --ff-before-sync-at block: the block");
    app.add_option("--ff-before-sync-count", faults.ffBeforeSyncCount,
                   "With --ff-before-sync-at: how many 0xFF bytes (default 1)")
        ->check(CLI::Range(1, 4096));
    app.add_option("--header-length", headerLength, "Upload: both length fields of the header say this")
        ->check(CLI::Range(std::int64_t{0}, std::int64_t{0xFFFFFFFF}));
    app.add_option("--bad-index", faults.badIndex, "With --bad-index-block: the index that block carries")
        ->check(CLI::Range(0, 65535));
    app.add_flag("--bad-header-block-size", faults.badHeaderBlockSize,
                 "Upload: send a header whose two block size fields disagree");
    app.add_option("--overflow", overflow,
                   "Upload: raise this count one beyond its table, entries included: satellites, "
                   "transponders, tv, radio")
        ->check(CLI::IsMember({"none", "satellites", "transponders", "tv", "radio"}));
    addByteOption(app, "--store-fault", faults.storeFault,
                  "Download: accept the stream but store it with the byte at this offset flipped, so that "
                  "the next upload sends the damaged list; an offset beyond the stream changes nothing");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // app.exit prints the help, the version or the error, and returns 0 for the first two. Any
        // other parse result becomes status 2, which keeps it apart from status 1, used when the
        // run cannot start.
        const int status = app.exit(e);
        return status == 0 ? 0 : 2;
    }

    // Every text reaching this point passed its IsMember check, so at() always finds it. A stage
    // that an option does not list, such as command for --garbage-at, was already refused there.
    static const std::map<std::string, emulator::Stage> stages = {
        {"none", emulator::Stage::None},       {"portcheck", emulator::Stage::PortCheck},
        {"sysid", emulator::Stage::Sysid},     {"command", emulator::Stage::Command},
        {"header", emulator::Stage::Header},   {"block", emulator::Stage::Block},
        {"verdict", emulator::Stage::Verdict},
    };
    faults.silentAt = stages.at(silentAt);
    faults.garbageAt = stages.at(garbageAt);
    faults.hangUpAt = stages.at(hangUpAt);
    faults.junkAfterSyncAt = stages.at(junkAt);
    faults.ffBeforeSyncAt = stages.at(ffAt);
    faults.babbleAt = stages.at(babbleAt);
    // Left untouched unless a length was given, so the faults keep their own default.
    if (headerLength >= 0)
        faults.headerLength = static_cast<std::uint32_t>(headerLength);
    static const std::map<std::string, emulator::Overflow> overflows = {
        {"none", emulator::Overflow::None},
        {"satellites", emulator::Overflow::Satellites},
        {"transponders", emulator::Overflow::Transponders},
        {"tv", emulator::Overflow::Tv},
        {"radio", emulator::Overflow::Radio},
    };
    // --overflow was checked against the same five names, so at() finds the entry here too.
    faults.overflow = overflows.at(overflow);

    PrintingPrompter prompter;
    std::unique_ptr<CTovanelDoc> db;
    if (!load.empty()) {
        db = std::make_unique<CTovanelDoc>();
        // The prompter is set before reading, so every message from loading is printed to standard
        // error.
        db->setPrompter(&prompter);
        db->ReadSatelliteFile(load);
        // A file that yields no data ends the run with status 1, before any line is opened.
        if (!db->hasData())
            return 1;
    } else {
        // Without --load, the sample database is built with the given model, or 10 when none was
        // given.
        db = emulator::makeSampleDatabase(model >= 0 ? static_cast<std::uint16_t>(model) : 10);
    }
    // Set again, so the sample database also reports through the same prompter.
    db->setPrompter(&prompter);

    emulator::Options options;
    options.speed = speed;
    if (model >= 0)
        options.modelCode = static_cast<std::uint16_t>(model);
    options.faults = faults;
    // The receiver takes ownership of the database, so db is empty from here on.
    emulator::ReceiverEmulator receiver(std::move(db), options);

    emulator::RunnerOptions runner;
    runner.lineRate = lineRate;
    runner.replyDelayMs = replyDelay;
    runner.turnaroundMs = turnaround;
    runner.exitAfterTransfers = exitAfter;
    if (!save.empty())
        runner.afterDownload = [save](const emulator::ReceiverEmulator& r) {
            if (datafile::writeSatelliteFileTo(r.database(), save))
                std::cerr << "stored the received database in " << save << '\n';
        };

    std::string error;
    // Without --device, a new pseudo-terminal is made; otherwise the given device is served.
    // Either call returns null on failure and puts the reason in error.
    auto line = device.empty() ? emulator::PtyReceiver::createPty(receiver, runner, error)
                               : emulator::PtyReceiver::attachDevice(receiver, device, runner, error);
    if (!line) {
        std::cerr << "tovanel-emulator: " << error << '\n';
        return 1;
    }
    // Before the path is out: whoever reads it may stop us at once.
    g_runner.store(line.get());
    // The handlers go in only after the runner is stored. From here on, SIGINT or SIGTERM ends the
    // loop through requestStop instead of ending the process at once.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // Standard output carries only the device path, flushed by std::endl, so a script can read it
    // as the first line. Everything else goes to standard error.
    std::cout << line->devicePath() << std::endl;
    std::cerr << "receiver model " << receiver.modelCode() << " at " << speed << " bit/s on "
              << line->devicePath() << '\n';

    // Blocks until the runner's loop ends, whether by a signal or as its own options decide.
    line->run();
    // Cleared before the runner is destroyed when main returns, so any later signal sets only the
    // flag.
    g_runner.store(nullptr);
    if (g_stopRequested.load())
        std::cerr << "stopped by signal\n";
    // The counts come from the receiver, which outlives the line, so they cover every transfer of
    // the run.
    std::cerr << "uploads " << receiver.uploadsDone() << ", downloads " << receiver.downloadsDone()
              << (receiver.hungUp() ? ", hung up" : "") << '\n';
    // A stop by signal also ends with status 0. The signal is only reported in the messages above.
    return 0;
}
