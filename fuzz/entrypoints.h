#pragma once

// What each fuzz harness does with one input. The harnesses call these, and
// the test suite feeds every input kept under tests/data/malformed/ through
// the same functions. A broken expectation aborts, as the fuzzer wants.
// Every input gets a fresh document, so that a finding reproduces from its
// saved input alone; each returns a digest of the document it left, which
// shows that.
#include "datafile/satellitefile.h"
#include "jsonio/jsonio.h"
#include "serial/dbstream.h"
#include "serial/serialline.h"
#include "serial/seriallink.h"
#include "serial/serialport.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovanel::fuzz {

// FNV-1a over the image, the counts and hasData().
inline std::uint64_t digest(const CTovanelDoc& doc) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (std::uint8_t b : doc.image())
        mix(b);
    mix(doc.satelliteCount());
    mix(doc.tvCount());
    mix(doc.radioCount());
    mix(doc.m_modelCode);
    mix(doc.hasData());
    return h;
}

// The satellite data file reader, then a walk over everything a loaded
// document lets later code index, and a write back.
inline std::uint64_t stdReader(const std::uint8_t* data, std::size_t size) {
    auto doc = std::make_unique<CTovanelDoc>();
    datafile::loadSatelliteFile(*doc, std::span<const std::uint8_t>(data, size));
    if (!doc->hasData())
        return digest(*doc);
    const CTovanelDoc& d = *doc;
    std::uint64_t sum = 0;
    for (std::size_t s = 0; s < d.satelliteCount(); ++s) {
        const auto sat = d.satellite(s);
        sum += sat.name().size();
        for (std::size_t t = 0; t < sat.tpCount(); ++t)
            sum += sat.transponder(t).frequency();
    }
    for (ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio})
        for (std::size_t i = 0; i < d.serviceCount(kind); ++i)
            sum += d.service(kind, i).name().size() + d.nvod(kind, i).nvodValue();
    for (std::size_t g = 0; g < d.systemSettings().favoriteGroupCount(); ++g) {
        const auto group = d.favoriteGroup(g);
        for (std::size_t e = 0; e < group.entryCount(); ++e)
            sum += static_cast<std::uint16_t>(group.entry(e)) + group.kind(e);
    }
    if (datafile::encodeSatelliteFile(d).size() != datafile::kFileSize || sum == 0xFFFFFFFFFFFF)
        std::abort();
    return digest(d);
}

// The database stream parser, for every model class (the first two bytes
// choose the layout); a stream it accepts must build back to a stream of the
// length the formula gives.
inline std::uint64_t streamParser(const std::uint8_t* data, std::size_t size) {
    auto doc = std::make_unique<CTovanelDoc>();
    if (!ParseDatabaseStream(*doc, std::span<const std::uint8_t>(data, size)))
        return digest(*doc);
    std::uint64_t sum = 0;
    for (std::size_t s = 0; s < doc->satelliteCount(); ++s) {
        const auto sat = std::as_const(*doc).satellite(s);
        for (std::size_t t = 0; t < sat.tpCount(); ++t)
            sum += sat.transponder(t).frequency();
    }
    std::vector<std::uint8_t> rebuilt;
    if (!BuildDatabaseStream(*doc, rebuilt) || rebuilt.size() != DatabaseStreamLength(*doc) ||
        sum == 0xFFFFFFFFFFFF)
        std::abort();
    return digest(*doc);
}

// The JSON import; whatever it accepts must export and import again to the
// very same file bytes.
inline std::uint64_t jsonImport(const std::uint8_t* data, std::size_t size) {
    auto doc = std::make_unique<CTovanelDoc>();
    auto again = std::make_unique<CTovanelDoc>();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!jsonio::importDatabase(text, *doc))
        return digest(*doc);
    std::string exported;
    if (!jsonio::exportDatabase(*doc, exported) || !jsonio::importDatabase(exported, *again))
        std::abort();
    if (datafile::encodeSatelliteFile(*doc) != datafile::encodeSatelliteFile(*again))
        std::abort();
    return digest(*doc);
}

// A line that hands out given bytes in pieces, then stays silent; what the
// program sends is dropped.
class ReplayLine final : public SerialLine {
  public:
    ReplayLine(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool open(const std::string&, int) override { return true; }
    void close() override {}
    bool write(std::span<const std::uint8_t>) override { return true; }
    Wait waitReadable(int) override { return m_pos < m_size ? Wait::Readable : Wait::TimedOut; }
    std::ptrdiff_t read(std::span<std::uint8_t> buffer) override {
        const std::size_t piece = std::min<std::size_t>({buffer.size(), m_size - m_pos, 97});
        std::copy_n(m_data + m_pos, piece, buffer.begin());
        m_pos += piece;
        return static_cast<std::ptrdiff_t>(piece);
    }
    void purgeInput() override {}

  private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// The receiving side of an upload: header and frames arrive through the
// replay line, so ReceiveImage, the frame placement and the stream parser see
// any byte sequence.
inline std::uint64_t receive(const std::uint8_t* data, std::size_t size) {
    auto doc = std::make_unique<CTovanelDoc>();
    SerialLink& link = attachSerialLink(*doc, nullptr);
    link.serialPort().setLine(std::make_unique<ReplayLine>(data, size));
    link.serialPort().setReadTimeout(1);
    if (!link.serialPort().Open(1, 115200))
        std::abort();
    link.m_timedOut = link.m_crcError = link.m_outOfMemory = false;
    link.ReceiveDatabase();
    link.serialPort().Close();
    return digest(*doc);
}

} // namespace tovanel::fuzz
