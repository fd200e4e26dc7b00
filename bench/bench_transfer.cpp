// A full-capacity database written into and read back from the emulated
// receiver over a pseudo-terminal, with the receiver keeping the pace of a
// real 115,200 bit/s line. Prints, per direction, the wall time, the time the
// bytes exchanged need on the line, their ratio, and this process's CPU time
// as a share of the wall time. The receiver runs in a child process, so the
// CPU time is the program's alone.
//
// Both processes run on one CPU: every change of direction wakes the other
// side, and a wake-up across CPUs costs a virtual machine a tenth of a
// millisecond or more, several times per block. TOVANEL_BENCH_UNPINNED=1
// measures them where the scheduler puts them. A virtual machine also stalls
// now and then for milliseconds; --benchmark_repetitions=3 reports the median.
//
// BM_Turnaround reads a list of about 200 blocks with the receiver's answers
// held back 0, 1 and 16 ms, as a USB serial adapter without low latency
// holds received bytes, and prints the wall time as a ratio of the line time,
// and what that makes of a full list.
#include "database/tovaneldoc.h"
#include "emulator/ptyreceiver.h"
#include "emulator/receiver.h"
#include "serial/dbstream.h"
#include "serial/seriallink.h"

#include "randomimage.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace tovanel;

constexpr int kSpeed = 115200;

double cpuSeconds() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

std::unique_ptr<CTovanelDoc> randomDatabase(const test::ImageShape& shape) {
    auto doc = std::make_unique<CTovanelDoc>();
    test::fillRandomImage(*doc, shape);
    for (std::size_t s = 0; s < shape.satellites; ++s)
        doc->satellite(s).lnb(0).setLoLow(9750);
    return doc;
}

std::unique_ptr<CTovanelDoc> fullDatabase() {
    return randomDatabase(test::kFullCapacity);
}

// Blocks of a stream, the final one included.
std::size_t blocksOf(const CTovanelDoc& doc) {
    std::vector<std::uint8_t> stream;
    BuildDatabaseStream(doc, stream);
    return stream.size() / 64 + 1;
}

// Keeps this process (and the receiver it forks) on the CPU it runs on now,
// until destroyed.
class OneCpu {
  public:
    OneCpu() {
        if (const char* e = std::getenv("TOVANEL_BENCH_UNPINNED"); e && *e && *e != '0')
            return;
        const int cpu = ::sched_getcpu();
        if (cpu < 0 || ::sched_getaffinity(0, sizeof m_saved, &m_saved) != 0)
            return;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        m_cpu = ::sched_setaffinity(0, sizeof one, &one) == 0 ? cpu : -1;
    }
    ~OneCpu() {
        if (m_cpu >= 0)
            ::sched_setaffinity(0, sizeof m_saved, &m_saved);
    }
    OneCpu(const OneCpu&) = delete;
    OneCpu& operator=(const OneCpu&) = delete;
    int cpu() const { return m_cpu; }

  private:
    cpu_set_t m_saved{};
    int m_cpu = -1;
};

// The emulated receiver on a pseudo-terminal, run in a child process of its
// own so that this process's CPU time is the program's alone; stopped when
// destroyed.
class ReceiverProcess {
  public:
    ReceiverProcess(std::unique_ptr<CTovanelDoc> database, const emulator::RunnerOptions& runner) {
        emulator::Options options;
        options.speed = kSpeed;
        options.modelCode = 10;
        m_receiver = std::make_unique<emulator::ReceiverEmulator>(std::move(database), options);
        m_line = emulator::PtyReceiver::createPty(*m_receiver, runner, m_error);
        if (!m_line)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            m_line->run();
            ::_exit(0);
        }
    }
    ~ReceiverProcess() {
        if (m_child > 0) {
            ::kill(m_child, SIGTERM);
            ::waitpid(m_child, nullptr, 0);
        }
    }
    ReceiverProcess(const ReceiverProcess&) = delete;
    ReceiverProcess& operator=(const ReceiverProcess&) = delete;

    bool started() const { return m_line && m_child > 0; }
    const std::string& error() const { return m_error; }
    // Sets the document's link to this receiver's line at the fixed speed.
    void connect(CTovanelDoc& doc) const {
        serialLink(doc).m_serialPort.setDevicePath(1, m_line->devicePath());
        serialLink(doc).m_speedMode = 2;
    }

  private:
    std::unique_ptr<emulator::ReceiverEmulator> m_receiver;
    std::unique_ptr<emulator::PtyReceiver> m_line;
    std::string m_error;
    pid_t m_child = -1;
};

struct Figures {
    double wall = 0, line = 0, cpu = 0;
};

template <typename Transfer> Figures timed(CTovanelDoc& doc, Transfer transfer) {
    const auto w0 = serialLink(doc).m_serialPort.bytesWritten(),
               r0 = serialLink(doc).m_serialPort.bytesRead();
    const double c0 = cpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    transfer();
    Figures f;
    f.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    f.cpu = cpuSeconds() - c0;
    const auto bytes =
        (serialLink(doc).m_serialPort.bytesWritten() - w0) + (serialLink(doc).m_serialPort.bytesRead() - r0);
    f.line = static_cast<double>(bytes) * 10.0 / kSpeed;
    return f;
}

void report(benchmark::State& state, const char* direction, const Figures& f) {
    std::printf("%-9s wall %7.2f s  line %7.2f s  wall/line %.3f  cpu %5.2f s = %.2f%% of wall\n", direction,
                f.wall, f.line, f.wall / f.line, f.cpu, 100.0 * f.cpu / f.wall);
    const std::string p = direction;
    state.counters[p + "_wall_s"] = f.wall;
    state.counters[p + "_line_s"] = f.line;
    state.counters[p + "_ratio"] = f.wall / f.line;
    state.counters[p + "_cpu_pct"] = 100.0 * f.cpu / f.wall;
}

void BM_LineRateTransfer(benchmark::State& state) {
    for (auto _ : state) {
        const OneCpu pinned;
        if (pinned.cpu() >= 0)
            std::printf("program and receiver on CPU %d\n", pinned.cpu());
        else
            std::printf("program and receiver unpinned\n");
        emulator::RunnerOptions runner;
        runner.lineRate = true;
        runner.exitAfterTransfers = 2;
        ReceiverProcess receiver(emulator::makeSampleDatabase(10), runner);
        if (!receiver.started()) {
            state.SkipWithError(receiver.error().c_str());
            return;
        }

        auto doc = fullDatabase();
        receiver.connect(*doc);
        const Figures down = timed(*doc, [&] { serialLink(*doc).DownloadInfo(); });
        const bool written = serialLink(*doc).m_receiverAccepted;

        auto back = std::make_unique<CTovanelDoc>();
        receiver.connect(*back);
        const Figures up = timed(*back, [&] { serialLink(*back).UploadInfo(); });
        if (!written || !back->hasData() || back->tvCount() != 3500) {
            state.SkipWithError("the transfer failed");
            return;
        }
        report(state, "download", down);
        report(state, "upload", up);
    }
}
BENCHMARK(BM_LineRateTransfer)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_Turnaround(benchmark::State& state) {
    const int turnaround = static_cast<int>(state.range(0));
    static const std::size_t fullBlocks = blocksOf(*fullDatabase());
    for (auto _ : state) {
        const OneCpu pinned;
        emulator::RunnerOptions runner;
        runner.lineRate = true;
        runner.turnaroundMs = turnaround;
        runner.exitAfterTransfers = 1;
        ReceiverProcess receiver(randomDatabase({10, 4, 20, 150, 50}), runner);
        if (!receiver.started()) {
            state.SkipWithError(receiver.error().c_str());
            return;
        }
        auto doc = std::make_unique<CTovanelDoc>();
        receiver.connect(*doc);
        const Figures up = timed(*doc, [&] { serialLink(*doc).UploadInfo(); });
        if (!doc->hasData()) {
            state.SkipWithError("the transfer failed");
            return;
        }
        const std::size_t blocks = blocksOf(*doc);
        const double full = up.wall / static_cast<double>(blocks) * static_cast<double>(fullBlocks);
        std::printf("turnaround %2d ms: wall %6.2f s  line %5.2f s  wall/line %6.2f  "
                    "(%zu blocks; a full list of %zu blocks: about %.0f s)\n",
                    turnaround, up.wall, up.line, up.wall / up.line, blocks, fullBlocks, full);
        state.counters["wall_s"] = up.wall;
        state.counters["line_s"] = up.line;
        state.counters["ratio"] = up.wall / up.line;
        state.counters["full_list_s"] = full;
    }
}
BENCHMARK(BM_Turnaround)->Arg(0)->Arg(1)->Arg(16)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
