#include "backups.h"
#include "commands.h"
#include "interrupt.h"
#include "stderrprompter.h"

#include "database/tovaneldoc.h"
#include "datafile/satellitefile.h"
#include "safety/beforewrite.h"
#include "safety/verify.h"
#include "serial/dbstream.h"
#include "serial/protocol.h"
#include "serial/portmessage.h"
#include "serial/seriallink.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <optional>

namespace tovanel::cli {

namespace {

// Ctrl+C or SIGTERM during a transfer: the handler notes the signal and
// tells the port to give up, so that the transfer ends at its next read and
// the port is closed as usual, which puts back what the open changed. A
// second signal ends the program at once.
std::atomic<int> g_signal{0};
std::atomic<CSerialPort*> g_port{nullptr};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<CSerialPort*>::is_always_lock_free);

void onStopRequest(int signal) {
    g_signal.store(signal);
    if (CSerialPort* port = g_port.load())
        port->abandon();
}

// Prints each message on stderr; the carriage returns that separate the
// lines of a receiver message become line breaks on a terminal. A port
// failure is followed by the reason its open failed. Once interrupted, the
// failure that follows is no news.
class TransferPrompter final : public Prompter {
  public:
    const CSerialPort* port = nullptr;

    void message(std::string_view text, std::string_view, PromptIcon) override {
        if (g_signal.load() != 0)
            return;
        std::string shown = port ? transferMessageText(text, *port) : std::string(text);
        for (char& c : shown)
            if (c == '\r')
                c = '\n';
        std::cerr << shown << '\n';
    }
    bool askYesNo(std::string_view text, std::string_view caption, PromptIcon icon) override {
        message(text, caption, icon);
        return false;
    }
};

// A one-line bar on the terminal: blocks done of blocks total and the rate.
class TerminalProgress final : public Progress {
  public:
    void StartProgress(std::string_view caption, int lower, int upper, int position) override {
        m_caption = caption;
        m_lower = lower;
        m_upper = upper;
        m_start = std::chrono::steady_clock::now();
        draw(position);
    }
    void SetProgressPos(int position) override { draw(position); }
    void SetProgressCaption(std::string_view caption) override { m_caption = caption; }
    void StopProgress() override {
        draw(m_upper);
        std::fputc('\n', stderr);
        std::fflush(stderr);
    }

  private:
    void draw(int position) {
        constexpr int kWidth = 30;
        const int span = m_upper > m_lower ? m_upper - m_lower : 1;
        const int done = position - m_lower;
        const int filled = done * kWidth / span;
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
        const double rate = seconds > 0 ? done * 64.0 / seconds : 0.0;
        std::fprintf(stderr, "\r%-40s [%s%s] %d/%d blocks %6.0f B/s", m_caption.c_str(),
                     std::string(static_cast<std::size_t>(filled), '#').c_str(),
                     std::string(static_cast<std::size_t>(kWidth - filled), '.').c_str(), done, span, rate);
        std::fflush(stderr);
    }
    std::string m_caption;
    int m_lower = 0;
    int m_upper = 0;
    std::chrono::steady_clock::time_point m_start;
};

struct LinkOptions {
    std::string device;
    std::string speed = "auto";
    int readTimeoutMs = CSerialPort::kDefaultReadTimeoutMs;
};

void addLinkOptions(CLI::App* sub, LinkOptions& o) {
    sub->add_option("--device", o.device,
                    "Serial device of the receiver: a path such as /dev/ttyUSB0, or a port such as COM3 on "
                    "Windows (default: COM 1's, TOVANEL_COM1, else /dev/ttyS0 or COM1)");
    sub->add_option("--speed", o.speed, "Line speed: auto (57,600 then 115,200), 57600 or 115200")
        ->check(CLI::IsMember({"auto", "57600", "115200"}));
    sub->add_option("--read-timeout", o.readTimeoutMs, "Milliseconds a read waits for the receiver")
        ->check(CLI::Range(1, 60000));
}

struct Session {
    TransferPrompter prompter;
    TerminalProgress bar;
    std::unique_ptr<CTovanelDoc> doc = std::make_unique<CTovanelDoc>();

    explicit Session(const LinkOptions& o) {
        doc->setPrompter(&prompter);
        SerialLink& link = serialLink(*doc);
        if (stderrIsTerminal())
            link.setProgress(&bar);
        static const std::map<std::string, std::uint8_t> modes = {{"auto", 0}, {"57600", 1}, {"115200", 2}};
        link.m_speedMode = modes.at(o.speed);
        link.m_portIndex = 0;
        if (!o.device.empty())
            link.m_serialPort.setDevicePath(1, o.device);
        link.m_serialPort.setReadTimeout(o.readTimeoutMs);
        prompter.port = &link.m_serialPort;
        m_outerPort = g_port.exchange(&link.m_serialPort);
        // A session inside another (the read before a write) leaves the
        // handlers to the outer one.
        if (s_depth++ == 0)
            catchStopRequests(onStopRequest);
    }
    ~Session() {
        if (--s_depth == 0)
            releaseStopRequests();
        g_port.store(m_outerPort);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // After an interruption: the port closed (its settings put back), the
    // status the shell expects of a program ended by that signal; nothing
    // otherwise.
    std::optional<int> interrupted() {
        const int signal = g_signal.load();
        if (signal == 0)
            return std::nullopt;
        serialLink(*doc).m_serialPort.Close();
        std::cerr << "interrupted\n";
        return 128 + signal;
    }

  private:
    CSerialPort* m_outerPort = nullptr;
    static inline int s_depth = 0;
};

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int runRead(const LinkOptions& o, const std::string& out, bool tag, bool noBackup) {
    Session s(o);
    auto& doc = *s.doc;
    const bool read = serialLink(doc).UploadCommand();
    // The file is left as it was unless the whole read came in.
    if (const auto status = s.interrupted())
        return *status;
    if (!read)
        return kExitFailed;
    const std::string target = tag ? doc.ApplyModelTag(out) : out;
    if (!checkUnchangedThenBackUp("read-receiver", target, noBackup))
        return kExitFailed;
    if (!datafile::writeSatelliteFileTo(doc, target))
        return kExitFailed;
    std::cout << "read " << modelClassText(doc.modelClass()) << " " << doc.m_modelCode << ": "
              << static_cast<unsigned>(doc.satelliteCount()) << " satellites, " << doc.tvCount() << " TV and "
              << doc.radioCount() << " radio services into " << target << '\n';
    // The file holds the list already; a read that could not be kept as a
    // backup as well is still reported as a failure.
    if (!noBackup && !keepReceiverList("read-receiver", doc, false))
        return kExitFailed;
    return kExitOk;
}

// Reads the receiver's list back over the same port and compares it with
// what was written: 0 equal, 1 different or not read back.
int verifyWritten(const LinkOptions& o, const CTovanelDoc& written, double writeSeconds, bool noBackup) {
    Session s(o);
    auto& readBack = *s.doc;
    const auto start = std::chrono::steady_clock::now();
    const bool read = serialLink(readBack).UploadCommand();
    if (const auto status = s.interrupted())
        return *status;
    const double verifySeconds = secondsSince(start);
    if (!read) {
        std::cerr << "write-receiver: the list was written but could not be read back to verify it\n";
        return kExitFailed;
    }
    const safety::VerifyResult result = safety::verifyStoredList(written, readBack);
    char times[96];
    std::snprintf(times, sizeof times, "write %.1f s, verify %.1f s", writeSeconds, verifySeconds);
    if (!result.status) {
        std::cerr << "write-receiver: cannot verify: " << result.status.message() << " (" << times << ")\n";
        return kExitFailed;
    }
    if (result.equal()) {
        // The receiver's own success, held back during the write, now that
        // the list it holds is known to be the one written.
        s.prompter.message(link::kDownloadSucceeded, kAppTitle, PromptIcon::None);
        std::cout << "verified: the receiver holds the list written (" << times << ")\n";
        return kExitOk;
    }
    std::cerr << "write-receiver: the receiver's list differs from the list written, first at "
              << result.difference->text() << " (" << times << ")\n";
    if (!noBackup)
        keepReceiverList("write-receiver", readBack, false);
    return kExitFailed;
}

struct WriteOptions {
    std::string file;
    bool verify = false;
    bool noBackup = false;
    bool noReceiverBackup = false;
    std::string base;
    bool force = false;
    bool dryRun = false;
};

// What a write would drop: the counts, then one line per service lost and
// one per service the receiver holds with other values.
void printLoss(const safety::WriteLoss& loss) {
    std::cout << "the receiver holds " << safety::lossCounts(loss) << " that the list lacks\n";
    for (const safety::ReceiverService& s : loss.lost)
        std::cout << "  lost    " << (s.kind == ServiceKind::Tv ? "tv" : "radio") << ' ' << s.position + 1 << ": "
                  << displayServiceName(s.name) << '\n';
    for (const safety::ReceiverService& s : loss.changed)
        std::cout << "  changed " << (s.kind == ServiceKind::Tv ? "tv" : "radio") << ' ' << s.position + 1 << ": "
                  << displayServiceName(s.name) << '\n';
}

int runWrite(const LinkOptions& o, const WriteOptions& w) {
    std::unique_ptr<CTovanelDoc> written;
    double writeSeconds = 0;
    {
        Session s(o);
        auto& doc = *s.doc;
        doc.ReadSatelliteFile(w.file);
        if (!doc.hasData())
            return kExitFailed;
        std::unique_ptr<CTovanelDoc> base;
        if (!w.base.empty()) {
            StderrPrompter prompter;
            base = readDocument(w.base, prompter);
            if (!base)
                return kExitFailed;
        }

        // One bar for both transfers: the read's blocks, then the write's.
        std::optional<PhasedProgress> phases;
        if (stderrIsTerminal() && !w.noReceiverBackup)
            phases.emplace(s.bar, link::kBeforeWriteCaption,
                           static_cast<int>(DatabaseStreamLength(doc) / link::kBlockSize));
        if (!w.noReceiverBackup) {
            // The receiver's own list first, over a link of its own: the list
            // to write stays as the file holds it.
            Session r(o);
            if (phases)
                serialLink(*r.doc).setProgress(&*phases);
            const bool read = serialLink(*r.doc).UploadCommand();
            if (const auto status = r.interrupted())
                return *status;
            if (!read) {
                if (phases)
                    phases->end();
                std::cerr << "write-receiver: the receiver's list could not be read; nothing was written "
                             "(give --no-receiver-backup to write without reading it first)\n";
                return kExitFailed;
            }
            std::string kept;
            if (!keepReceiverListBeforeWrite("write-receiver", *r.doc, kept)) {
                if (phases)
                    phases->end();
                std::cerr << "write-receiver: nothing was written (give --no-receiver-backup to write without "
                             "keeping the receiver's list)\n";
                return kExitFailed;
            }
            // A receiver that refuses the list changes nothing: the write says why.
            if (safety::receiverRefuses(*r.doc, doc) && w.dryRun) {
                if (phases)
                    phases->end();
                std::cerr << "write-receiver: the receiver's model refuses this list\n";
                return kExitFailed;
            }
            if (!safety::receiverRefuses(*r.doc, doc)) {
                const safety::WriteLoss loss = safety::compareBeforeWrite(*r.doc, doc, base.get());
                if (loss.any() || w.dryRun) {
                    if (phases)
                        phases->end();
                    if (loss.any())
                        printLoss(loss);
                    else
                        std::cout << "the write would drop nothing the receiver holds\n";
                    std::cout << "the receiver's list is kept in " << kept << '\n';
                }
                if (w.dryRun)
                    return loss.any() ? kExitFailed : kExitOk;
                if (loss.any() && !w.force) {
                    std::cerr << "write-receiver: the write would drop " << loss.lost.size()
                              << " services the receiver holds; nothing was written (give --force to write "
                                 "anyway, or --base FILE with the list your edits started from)\n";
                    return kExitFailed;
                }
                if (loss.any())
                    phases.reset();
            }
        }
        if (phases)
            serialLink(doc).setProgress(&*phases);
        if (!w.noBackup && !keepReceiverList("write-receiver", doc, true))
            return kExitFailed;
        const auto start = std::chrono::steady_clock::now();
        serialLink(doc).m_holdSuccessMessage = w.verify;
        const bool ok = serialLink(doc).DownloadCommand();
        writeSeconds = secondsSince(start);
        if (phases) {
            phases->end();
            serialLink(doc).setProgress(stderrIsTerminal() ? &s.bar : nullptr);
        }
        if (const auto status = s.interrupted())
            return *status;
        if (!ok)
            return kExitFailed;
        written = std::move(s.doc);
    }
    return w.verify ? verifyWritten(o, *written, writeSeconds, w.noBackup) : kExitOk;
}

} // namespace

void addTransferCommands(CLI::App& app, CommandTable& table) {
    auto* read =
        app.add_subcommand("read-receiver", "Read the receiver's database into a satellite data file");
    auto readOpts = std::make_shared<LinkOptions>();
    auto readOut = std::make_shared<std::string>();
    auto readTag = std::make_shared<bool>(false);
    auto readNoBackup = std::make_shared<bool>(false);
    addLinkOptions(read, *readOpts);
    read->add_option("-o,--output", *readOut, "Satellite data file to write")->required();
    read->add_flag("--tag", *readTag, "Add the model tag to the file name, as the editor saves");
    read->add_flag("--no-backup", *readNoBackup,
                   "Keep no copy of the list read, nor of the file -o replaces, in the backups folder");
    table.add(read, [=] { return runRead(*readOpts, *readOut, *readTag, *readNoBackup); });

    auto* write =
        app.add_subcommand("write-receiver", "Write a satellite data file's database into the receiver");
    auto writeOpts = std::make_shared<LinkOptions>();
    auto writeFile = std::make_shared<std::string>();
    auto w = std::make_shared<WriteOptions>();
    addLinkOptions(write, *writeOpts);
    write->add_option("FILE", w->file, "Satellite data file (.std)")->required();
    write->add_flag("--verify", w->verify,
                    "Read the list back after the write and compare it with the list written");
    write->add_flag("--no-backup", w->noBackup,
                    "Keep no copy of the list written, nor of a differing read-back, in the backups folder");
    auto* noReceiver = write->add_flag(
        "--no-receiver-backup", w->noReceiverBackup,
        "Write without first reading the receiver's list, keeping it in the backups folder and checking "
        "what the write would drop");
    write->add_option("--base", w->base,
                      "The list your edits started from: only services the receiver gained since count as "
                      "lost (default: every service the receiver holds and FILE lacks)")
        ->excludes(noReceiver);
    write->add_flag("--force", w->force, "Write even when the receiver holds services FILE lacks")
        ->excludes(noReceiver);
    write->add_flag("--dry-run", w->dryRun,
                    "Read the receiver's list, keep it and report what the write would drop, without "
                    "writing (exit 1 when it would drop services)")
        ->excludes(noReceiver);
    table.add(write, [=] { return runWrite(*writeOpts, *w); });
}

} // namespace tovanel::cli
