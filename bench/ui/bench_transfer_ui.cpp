// A timed run of Ctrl+U in the editor (offscreen, window shown) reading a
// full-capacity list from tovanel-emulator at the pace of a 115,200 bit/s
// line. While the transfer runs, a separate thread posts a call to the
// user-interface thread every 10 ms; the time each waits before it runs is
// printed as median and 99th percentile beside the 50 ms goal. The editor's
// CPU time over the transfer is printed as a share of one CPU: the whole
// process, the user-interface thread alone (beside the 5% goal) and the
// rest: the worker's protocol work, Qt's own threads and the posting thread.
// The user-interface share includes the posted calls themselves and the
// refill of the pages with the received list at the end. The
// receiver runs in its own process, so none of its time is counted here.
//
// Takes about a minute. Run by hand: build/bench/tovanel_bench_transfer_ui
#include "database/tovaneldoc.h"
#include "datafile/satellitefile.h"
#include "emulatorprocess.h"
#include "fakeprompter.h"
#include "platform/appsettings.h"
#include "app/editorassembly.h"
#include "app/mainframe.h"
#include "commands/transfercommands.h"
#include "app/progressstatusbar.h"
#include "randomimage.h"
#include "resources/commandids.h"
#include "serial/seriallink.h"
#include "app/splashwnd.h"
#include "tempdir.h"
#include "view/tovanelview.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <sys/resource.h>
#include <thread>
#include <vector>

using namespace tovanel;
using namespace tovanel::ui;
using Clock = std::chrono::steady_clock;

namespace {

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

double cpuSeconds(int who) {
    rusage u{};
    ::getrusage(who, &u);
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

double percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("tovanel-bench"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_transfer_ui"));
    CSplashWnd::splashEnabled = false;

    test::TempDir dir;
    const std::string list = dir.file("full.std");
    {
        // Every satellite, transponder and service slot used; the favourite
        // entry counts kept within what the file reader takes.
        CTovanelDoc full;
        test::fillRandomImage(full, test::kFullCapacity);
        for (std::size_t s = 0; s < 70; ++s)
            full.satellite(s).lnb(0).setLoLow(9750);
        std::vector<std::uint8_t> file = datafile::encodeSatelliteFile(full);
        for (std::size_t g = 0; g < layout::kFavoriteGroupSlots; ++g) {
            std::uint8_t& entries =
                file[datafile::kFavoriteTableOffset + g * layout::kFavoriteGroupSize + 162];
            entries = static_cast<std::uint8_t>(entries % (layout::kFavoriteEntrySlots + 1));
        }
        test::writeAll(list, file);
    }
    test::EmulatorProcess emu({"--load", list, "--line-rate"}, dir.file("emulator.err"));
    if (emu.device().empty()) {
        const auto err = test::readAll(dir.file("emulator.err"));
        std::fprintf(stderr, "tovanel-emulator did not start: %.*s\n", static_cast<int>(err.size()),
                     reinterpret_cast<const char*>(err.data()));
        return 1;
    }

    CTovanelDoc doc;
    test::FakePrompter prompter;
    doc.setPrompter(&prompter);
    CMainFrame frame(doc);
    frame.view().OnInitialUpdate();
    frame.show();
    TransferCommands& transfers = frame.editor().transferCommands();
    transfers.link().serialPort().setDevicePath(1, emu.device());

    // Delays of the posted calls, in ms; filled on this thread only.
    std::vector<double> delays;
    std::atomic<bool> posting{true};
    bool ok = false;
    int finished = 0;
    QObject::connect(&transfers, &TransferCommands::transferFinished, [&](bool result) {
        ok = result;
        ++finished;
        posting = false;
        app.quit();
    });

    double uiCpu0 = 0, procCpu0 = 0;
    Clock::time_point wall0;
    QTimer::singleShot(0, [&] {
        wall0 = Clock::now();
        uiCpu0 = cpuSeconds(RUSAGE_THREAD);
        procCpu0 = cpuSeconds(RUSAGE_SELF);
        frame.router().dispatch(res::kCmdUploadInfo);
    });
    std::thread poster([&] {
        auto next = Clock::now();
        while (posting) {
            next += std::chrono::milliseconds(10);
            std::this_thread::sleep_until(next);
            const auto posted = Clock::now();
            QMetaObject::invokeMethod(
                &app,
                [&delays, posted] {
                    delays.push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - posted).count());
                },
                Qt::QueuedConnection);
        }
    });
    // Ends the run if the transfer never does.
    QTimer::singleShot(180000, &app, [&] { app.quit(); });
    app.exec();
    const double wall = std::chrono::duration<double>(Clock::now() - wall0).count();
    const double uiCpu = cpuSeconds(RUSAGE_THREAD) - uiCpu0;
    const double procCpu = cpuSeconds(RUSAGE_SELF) - procCpu0;
    posting = false;
    poster.join();

    if (finished != 1 || !ok) {
        std::fprintf(stderr, "the read did not succeed (finished %d, ok %d, %zu messages)\n", finished, ok,
                     prompter.shown.size());
        for (const auto& s : prompter.shown)
            std::fprintf(stderr, "  %s\n", s.text.c_str());
        return 1;
    }
    const double p50 = percentile(delays, 0.5), p99 = percentile(delays, 0.99);
    std::printf("full-capacity read at line rate: %.1f s wall; received %u satellites, %u TV and %u radio "
                "services\n",
                wall, static_cast<unsigned>(doc.satelliteCount()), static_cast<unsigned>(doc.tvCount()),
                static_cast<unsigned>(doc.radioCount()));
    std::printf("posted call wait over %zu calls: median %.2f ms, 99th percentile %.2f ms, max %.2f ms "
                "(goal 99th under 50 ms, ratio %.2f)\n",
                delays.size(), p50, p99, percentile(delays, 1.0), p99 / 50.0);
    std::printf("editor CPU over the transfer: process %.2f%% of one CPU; user-interface thread %.2f%% "
                "(goal 5%%, ratio %.2f); worker and Qt threads %.2f%%\n",
                100.0 * procCpu / wall, 100.0 * uiCpu / wall, uiCpu / wall / 0.05,
                100.0 * (procCpu - uiCpu) / wall);
    AppSettings().clear();
    return 0;
}
