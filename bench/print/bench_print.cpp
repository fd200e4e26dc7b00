// A timed run of the printed list on a full list (3,500 TV and 1,500 radio
// services, 70 satellites, 10 favourite groups of 50): the PDF made in
// process, and tovanel-cli print end to end (start, read, Qt, write), each
// beside the 2 s goal.
#include "datafile/satellitefile.h"
#include "imagebuilder.h"
#include "listprint.h"
#include "tempdir.h"

#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace tovanel;

namespace {

// Names as long as the receiver keeps them, with the code page's letters.
std::unique_ptr<CTovanelDoc> fullList() {
    auto doc = test::makeDoc();
    // Every satellite slot is filled with its full count of transponder slots, so the list is as
    // large as the layout allows.
    for (std::size_t s = 0; s < layout::kSatelliteSlots; ++s)
        test::laySatellite(*doc, s, "Uydu " + std::to_string(s) + " \xDE\xD0", layout::kTransponderSlots);
    doc->setSatelliteCount(layout::kSatelliteSlots);
    for (const ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio}) {
        // Each kind is filled to its capacity, and the count is set to match afterwards.
        const std::size_t n = CTovanelDoc::serviceCapacity(kind);
        for (std::size_t i = 0; i < n; ++i) {
            const std::string name = (kind == ServiceKind::Tv ? "Kanal \xDE" : "Radyo \xD0") +
                                     std::to_string(i) + " \xC7ok uzun isim";
            // Services are spread round-robin over satellite i % 70 and transponder i % 170. The
            // last value steps through 0, 4096 and so on up to 28672.
            test::layService(*doc, kind, i, name, static_cast<std::uint8_t>(i % 70),
                             static_cast<std::uint16_t>(i % 170), static_cast<std::uint16_t>((i % 8) << 12));
        }
        doc->setServiceCount(kind, n);
    }
    for (std::size_t g = 0; g < layout::kFavoriteGroupSlots; ++g) {
        std::vector<std::pair<ServiceKind, std::int16_t>> entries;
        // Every fifth entry, e % 5 == 0, is radio and the rest are TV. The index is g * 50 + e, so
        // group 2, entry 3 points at TV 103.
        for (std::size_t e = 0; e < layout::kFavoriteEntrySlots; ++e)
            entries.push_back(
                {e % 5 ? ServiceKind::Tv : ServiceKind::Radio, static_cast<std::int16_t>(g * 50 + e)});
        test::layGroup(*doc, g, "Grup " + std::to_string(g), entries);
    }
    doc->systemSettings().setFavoriteGroupCount(layout::kFavoriteGroupSlots);
    doc->setModelCode(1000);
    doc->setHasData(true);
    return doc;
}

// The vector is taken by value, so sorting leaves the caller's vector in its order. With 5 runs it
// picks the third smallest. It needs a non-empty vector.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double cpuMs(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_usec) / 1000;
}

// This is the CPU time of the whole process, over all its threads, so Qt's worker threads count as
// well.
double processCpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Wall time of one run, or -1 when it failed; its CPU time (user and system) in `cpu`.
double runCli(const std::string& cli, const std::string& list, const std::string& pdf, double& cpu) {
    const auto t0 = std::chrono::steady_clock::now();
    // Wall time includes the fork and exec, so it covers the CLI's startup.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl(cli.c_str(), cli.c_str(), "print", list.c_str(), "-o", pdf.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    cpu = cpuMs(usage.ru_utime) + cpuMs(usage.ru_stime);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    // A non-zero exit or a death by signal both report -1.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

} // namespace

int main(int argc, char** argv) {
    // The platform must be set before QGuiApplication is built, so that no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const auto doc = fullList();
    // A fixed file name and date keep the header the same on every run.
    const print::ListPrintHeader header{QStringLiteral("full.std"), QDate(2026, 12, 13)};
    constexpr double kGoalMs = 2000;
    constexpr int kRuns = 5;

    std::vector<double> wall, cpu;
    std::size_t bytes = 0;
    for (int run = 0; run < kRuns; ++run) {
        const double c0 = processCpuMs();
        const auto t0 = std::chrono::steady_clock::now();
        const QByteArray pdf = print::listPdf(*doc, listexport::TableChoice::Both, header);
        wall.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        cpu.push_back(processCpuMs() - c0);
        // The size kept is that of the last run.
        bytes = static_cast<std::size_t>(pdf.size());
    }
    // Wall time grows when other work shares the cores; CPU time is the cost itself.
    std::printf(
        "print, full list (3500 TV, 1500 radio, 10 groups of 50), %zu KiB of PDF, median of %d runs\n",
        bytes / 1024, kRuns);
    std::printf(
        "  in process:        wall %6.0f ms  CPU %6.0f ms   goal %4.0f ms   ratio wall %.2f, CPU %.2f\n",
        median(wall), median(cpu), kGoalMs, median(wall) / kGoalMs, median(cpu) / kGoalMs);

    test::TempDir dir;
    const std::string list = dir.file("full.std");
    {
        const auto file = datafile::encodeSatelliteFile(*doc);
        // The temporary stream closes at the end of the statement, so the CLI reads a complete
        // file.
        std::ofstream(list, std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    wall.clear();
    cpu.clear();
    for (int run = 0; run < kRuns; ++run) {
        double c = 0;
        // Every run overwrites the same full.pdf.
        wall.push_back(runCli(TOVANEL_CLI_PATH, list, dir.file("full.pdf"), c));
        cpu.push_back(c);
    }
    // Any failed run returned -1, so the smallest value is negative. One failure is enough to stop
    // the benchmark with exit code 1.
    if (*std::min_element(wall.begin(), wall.end()) < 0) {
        std::printf("  tovanel-cli print failed\n");
        return 1;
    }
    std::printf(
        "  tovanel-cli print: wall %6.0f ms  CPU %6.0f ms   goal %4.0f ms   ratio wall %.2f, CPU %.2f\n",
        median(wall), median(cpu), kGoalMs, median(wall) / kGoalMs, median(cpu) / kGoalMs);
    return 0;
}
