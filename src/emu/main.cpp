// tovanel-emulator: plays the receiver at the other end of the serial line,
// on a new pseudo-terminal or on a given device.
#include "database/tovaneldoc.h"
#include "datafile/satellitefile.h"
#include "emulator/ptyreceiver.h"
#include "emulator/receiver.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <map>
#include <memory>

namespace {

using namespace tovanel;

emulator::PtyReceiver* g_running = nullptr;

// Only flags the runner; its loop wakes within a tenth of a second.
extern "C" void onSignal(int) {
    if (g_running)
        g_running->stop();
}

class PrintingPrompter final : public Prompter {
  public:
    void message(std::string_view text, std::string_view, PromptIcon) override { std::cerr << text << '\n'; }
    bool askYesNo(std::string_view, std::string_view, PromptIcon) override { return false; }
};

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"tovanel-emulator: a receiver at the other end of the serial line"};
    std::string device, load, save;
    int speed = 115200;
    int model = -1;
    bool lineRate = false;
    int replyDelay = 30;
    int exitAfter = 0;
    std::string silentAt = "none";
    emulator::Faults faults;

    app.add_option("--device", device, "Serve on this serial device instead of a new pseudo-terminal");
    app.add_option("--load", load,
                   "Database to hold, from a satellite data file (default: a small sample list)");
    app.add_option("--model", model, "Model code the receiver reports (default: the database's, or 10)")
        ->check(CLI::Range(0, 65535));
    app.add_option("--speed", speed, "Line speed in bit/s")->check(CLI::IsMember({57600, 115200}));
    app.add_option("--save", save, "Store each database received into this satellite data file");
    app.add_flag("--line-rate", lineRate, "Every byte costs ten bit times, as on a real line");
    app.add_option("--reply-delay", replyDelay, "Milliseconds before answering a text command")
        ->check(CLI::Range(0, 10000));
    app.add_option("--exit-after", exitAfter,
                   "Exit after this many completed transfers (0: run until stopped)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--silent-at", silentAt,
                   "Fall silent at: none, portcheck, sysid, command, header, block, verdict")
        ->check(CLI::IsMember({"none", "portcheck", "sysid", "command", "header", "block", "verdict"}));
    app.add_option("--silent-block", faults.silentBlock, "With --silent-at block: the block where it stops")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--old-application", faults.oldApplication,
                 "Answer every command with \"*** Invalid command ***\"");
    app.add_option("--bad-crc-block", faults.badCrcBlock, "Upload: send this block with a wrong check value");
    app.add_flag("--bad-header", faults.badHeader, "Upload: send a header whose two length fields disagree");
    app.add_option("--bad-index-block", faults.badIndexBlock,
                   "Upload: give this block an index outside the stream");
    app.add_option("--short-stream", faults.shortStream,
                   "Upload: drop this many bytes from the end of the stream")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--verdict", faults.verdict, "Download: the three-byte final answer")
        ->check(
            [](const std::string& v) { return v.size() == 3 ? std::string() : "must be three characters"; });
    app.add_option("--hang-up-at-block", faults.hangUpAtBlock,
                   "Both directions: close the line at this block");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);
        return status == 0 ? 0 : 2;
    }

    static const std::map<std::string, emulator::Stage> stages = {
        {"none", emulator::Stage::None},       {"portcheck", emulator::Stage::PortCheck},
        {"sysid", emulator::Stage::Sysid},     {"command", emulator::Stage::Command},
        {"header", emulator::Stage::Header},   {"block", emulator::Stage::Block},
        {"verdict", emulator::Stage::Verdict},
    };
    faults.silentAt = stages.at(silentAt);

    PrintingPrompter prompter;
    std::unique_ptr<CTovanelDoc> db;
    if (!load.empty()) {
        db = std::make_unique<CTovanelDoc>();
        db->setPrompter(&prompter);
        db->ReadSatelliteFile(load);
        if (!db->m_hasData)
            return 1;
    } else {
        db = emulator::makeSampleDatabase(model >= 0 ? static_cast<std::uint16_t>(model) : 10);
    }
    db->setPrompter(&prompter);

    emulator::Options options;
    options.speed = speed;
    if (model >= 0)
        options.modelCode = static_cast<std::uint16_t>(model);
    options.faults = faults;
    emulator::ReceiverEmulator receiver(std::move(db), options);

    emulator::RunnerOptions runner;
    runner.lineRate = lineRate;
    runner.replyDelayMs = replyDelay;
    runner.exitAfterTransfers = exitAfter;
    if (!save.empty())
        runner.afterDownload = [save](const emulator::ReceiverEmulator& r) {
            if (datafile::writeSatelliteFileTo(r.database(), save))
                std::cerr << "stored the received database in " << save << '\n';
        };

    std::string error;
    auto line = device.empty() ? emulator::PtyReceiver::createPty(receiver, runner, error)
                               : emulator::PtyReceiver::attachDevice(receiver, device, runner, error);
    if (!line) {
        std::cerr << "tovanel-emulator: " << error << '\n';
        return 1;
    }
    std::cout << line->devicePath() << std::endl;
    std::cerr << "receiver model " << receiver.modelCode() << " at " << speed << " bit/s on "
              << line->devicePath() << '\n';

    g_running = line.get();
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    line->run();
    g_running = nullptr;
    std::cerr << "uploads " << receiver.uploadsDone() << ", downloads " << receiver.downloadsDone()
              << (receiver.hungUp() ? ", hung up" : "") << '\n';
    return 0;
}
