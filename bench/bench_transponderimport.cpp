// The transponder import. Goals: reading every installed scan table and a
// 2 MB satellites.xml under 200 ms in all; the preview of a 170-entry table
// against a full satellite under 5 ms. Each benchmark shows its time against
// its goal as "of_goal" (1 = the goal exactly).
#include "database/tovaneldoc.h"
#include "database/transponderimport.h"
#include "imagebuilder.h"
#include "scantable/scantable.h"
#include "tempdir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace tovanel {
namespace {

// About 2 MB of satellites.xml: 100 satellites of 170 transponders.
std::string bigSatellitesXml() {
    // Each transponder line is about 120 bytes, and 100 satellites of 170 lines make 17,000 of
    // them, so the text comes to roughly 2 MB.
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<satellites>\n";
    for (int s = 0; s < 100; ++s) {
        // Positions run from -1500 for s = 0 up to 1470 for s = 99, in steps of 30.
        xml += "  <sat name=\"Satellite " + std::to_string(s) + "\" flags=\"0\" position=\"" +
               std::to_string(s * 30 - 1500) + "\">\n";
        // Frequencies rise by 11000 from 10700000, so t = 169 gives 12559000. Polarization cycles
        // through 0 to 3 and system alternates between 0 and 1.
        for (int t = 0; t < 170; ++t)
            xml += "    <transponder frequency=\"" + std::to_string(10700000 + t * 11000) +
                   "\" symbol_rate=\"27500000\" polarization=\"" + std::to_string(t % 4) +
                   "\" fec_inner=\"3\" system=\"" + std::to_string(t % 2) + "\" modulation=\"1\"/>\n";
        xml += "  </sat>\n";
    }
    return xml + "</satellites>\n";
}

void BM_ReadEveryInstalledTableAndABigXml(benchmark::State& state) {
    ::unsetenv("TOVANEL_SCAN_TABLES");
    test::TempDir dir;
    const std::string xmlPath = dir.file("satellites.xml");
    const std::string xml = bigSatellitesXml();
    // The temporary stream is flushed and closed at the end of this statement, so the whole file
    // is on disk before any read.
    std::ofstream(xmlPath, std::ios::binary) << xml;
    const auto tables = scantable::installedTables();
    if (tables.empty()) {
        state.SkipWithError("no scan table installed: scripts/bootstrap installs dtv-scan-tables");
        return;
    }
    std::size_t entries = 0;
    double seconds = 0;
    // The loop keeps its own steady_clock sum, so that of_goal covers just the reads; the
    // framework's own time also counts the loop overhead.
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The count is reset each round, so the counter reports the entries of one pass, not of
        // all iterations.
        entries = 0;
        for (const auto& t : tables) {
            const auto r = scantable::readTableFile(t.path);
            // A table that fails to read is passed over and adds nothing. For one that reads, only
            // its first satellite's entries are counted.
            if (r.ok())
                entries += r.satellites.front().entries.size();
        }
        // The XML is read again inside every timed round, so its parse is part of the 200 ms goal.
        const auto r = scantable::readTableFile(xmlPath);
        if (!r.ok()) {
            state.SkipWithError("the generated satellites.xml was refused");
            return;
        }
        // Every satellite of the XML is counted, 17,000 entries when all are kept.
        for (const auto& sat : r.satellites)
            entries += sat.entries.size();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["tables"] = static_cast<double>(tables.size());
    state.counters["xml_bytes"] = static_cast<double>(xml.size());
    state.counters["entries"] = static_cast<double>(entries);
    // This is the mean time per iteration divided by the 0.2 s goal: 50 ms a round gives 0.25.
    state.counters["of_goal"] = seconds / static_cast<double>(state.iterations()) / 0.200;
}
BENCHMARK(BM_ReadEveryInstalledTableAndABigXml)->Unit(benchmark::kMillisecond);

// A satellite with 170 transponders and a table of 170 entries, every other
// one of them already there.
void BM_PreviewAgainstAFullSatellite(benchmark::State& state) {
    auto doc = test::makeDoc();
    test::laySatellite(*doc, 0, "Full", 170); // horizontal, 10,700 MHz up in steps of 10
    doc->setSatelliteCount(1);
    std::vector<scantable::Entry> table;
    // Even t lands 1 MHz above a step and odd t lands 5 MHz above: t = 0 gives 10,701,000 and t =
    // 1 gives 10,715,000. Every t divisible by 3 is vertical, the rest horizontal.
    for (std::uint32_t t = 0; t < 170; ++t)
        table.push_back({(10700 + 10 * t + (t % 2 ? 5 : 1)) * 1000, 27500000,
                         t % 3 ? scantable::Polarization::Horizontal : scantable::Polarization::Vertical,
                         scantable::System::DvbS});
    std::size_t present = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const ImportPlan plan = planTransponderImport(*doc, 0, "", table, {true, true});
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Entries found as they are and entries found with changed values both count as present.
        present = plan.present + plan.updated;
        benchmark::DoNotOptimize(plan);
    }
    state.counters["present"] = static_cast<double>(present);
    // The mean per iteration is set against 5 ms: 1 ms a preview gives 0.2.
    state.counters["of_goal"] = seconds / static_cast<double>(state.iterations()) / 0.005;
}
BENCHMARK(BM_PreviewAgainstAFullSatellite)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tovanel
