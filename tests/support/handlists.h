#pragma once

#include "imagebuilder.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Small lists written out as tables (satellites with their transponders,
// services with ids, PIDs, flags and NVOD entries, favourite groups) and laid
// byte by byte at the record offsets. The merge tests and the worked example
// of the merge guide use them.
namespace tovanel::test::handlists {

struct Tp {
    std::uint16_t freq;
    char pol = 'H';
    std::uint16_t symbolRate = 27500;
    std::uint8_t mode = 0;
};

struct Sat {
    std::string name;
    std::vector<Tp> tps;
    std::uint8_t lnbByte0 = 1; // LNB power on
};

struct Svc {
    std::string name;
    std::uint8_t sat = 0;
    std::uint16_t tp = 0;
    std::uint16_t sid = 1;
    std::uint16_t pmt = 0;
    std::uint16_t flags = 0; // 0x1000 skip, 0x2000 locked, 0x4000 scrambled
    std::uint8_t nvod = 0;   // nvodValue; nvodMode 2 when non-zero
};

struct List {
    std::vector<Sat> sats;
    std::vector<Svc> tv = {};
    std::vector<Svc> radio = {};
    std::vector<std::pair<std::string, std::vector<std::pair<ServiceKind, std::int16_t>>>> groups = {};
};

inline std::uint8_t* nvodBytes(CTovanelDoc& doc, ServiceKind kind, std::size_t i) {
    return doc.image().data() + (kind == ServiceKind::Tv ? layout::kTvNvodOffset : layout::kRadioNvodOffset) +
           i * layout::kNvodSize;
}

// Lays the list byte by byte at the record offsets.
inline std::unique_ptr<CTovanelDoc> build(const List& list) {
    auto doc = makeDoc();
    doc->setModelCode(1000);
    for (std::size_t s = 0; s < list.sats.size(); ++s) {
        const Sat& sat = list.sats[s];
        laySatellite(*doc, s, sat.name, static_cast<std::uint16_t>(sat.tps.size()));
        std::uint8_t* p = satelliteBytes(*doc, s);
        p[18] = sat.lnbByte0;
        putU16(p + 20, static_cast<std::uint16_t>(9750 << 2 | 1));
        putU16(p + 22, 10600);
        for (std::size_t t = 0; t < sat.tps.size(); ++t) {
            std::uint8_t* tp = p + 42 + 8 * t;
            tp[1] = static_cast<std::uint8_t>((sat.tps[t].pol == 'H' ? 1 : 0) | sat.tps[t].mode << 1);
            putU16(tp + 2, sat.tps[t].freq);
            putU16(tp + 4, sat.tps[t].symbolRate);
            putU16(tp + 6, static_cast<std::uint16_t>(0x0500 + t));
        }
    }
    doc->setSatelliteCount(list.sats.size());
    for (const ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio}) {
        const auto& services = kind == ServiceKind::Tv ? list.tv : list.radio;
        for (std::size_t i = 0; i < services.size(); ++i) {
            const Svc& s = services[i];
            layService(*doc, kind, i, s.name, s.sat, s.tp, s.flags);
            std::uint8_t* p = serviceBytes(*doc, kind, i);
            putU16(p + 4, s.sid);
            putU16(p + 6, s.pmt);
            putU16(p + 8, static_cast<std::uint16_t>(s.sid + 1000)); // PCR PID
            if (s.nvod != 0) {
                nvodBytes(*doc, kind, i)[0] = 0x80;
                nvodBytes(*doc, kind, i)[1] = s.nvod;
            }
        }
        doc->setServiceCount(kind, services.size());
    }
    for (std::size_t g = 0; g < list.groups.size(); ++g)
        layGroup(*doc, g, list.groups[g].first, list.groups[g].second);
    doc->systemSettings().setFavoriteGroupCount(static_cast<std::uint8_t>(list.groups.size()));
    doc->m_hasData = true;
    return doc;
}

// The worked example of docs/merge.md. Yours: Turksat with three
// transponders; TV Haber, Spor, Film; radio Radyo; group "Aksam".
inline List exampleYours() {
    return {{{"Turksat", {{10970}, {11012}, {11054, 'V'}}}},
            {{"Haber", 0, 1, 4, 104}, {"Spor", 0, 2, 2, 102}, {"Film", 0, 0, 1, 101, 0x1000}},
            {{"Radyo", 0, 1, 20, 120}},
            {{"Aksam", {{ServiceKind::Tv, 2}, {ServiceKind::Tv, 0}}}}};
}

// A friend's list: Turksat (DiSEqC 1 of 4) with 10,970 moved to 10,972 and
// a transponder yours lacks, and Hotbird (DiSEqC 2 of 4), which yours lacks.
inline List exampleFriend() {
    return {{{"Turksat", {{10972}, {11012}, {11096}}, 0x05}, {"Hotbird", {{11034, 'V'}, {12380, 'V'}}, 0x09}},
            {{"Film", 0, 0, 1, 201},
             {"Belgesel", 0, 0, 7, 107},
             {"Haber", 0, 1, 4, 104},
             {"Kids", 0, 2, 3, 103, 0x4000},
             {"Rai 1", 1, 0, 8, 108, 0, 3},
             {"Rai 2", 1, 0, 9, 109}},
            {{"Radyo", 0, 1, 20, 120}, {"Rai Radio 1", 1, 1, 30, 130}},
            {{"Aksam", {{ServiceKind::Tv, 1}, {ServiceKind::Tv, 4}, {ServiceKind::Tv, 0}}},
             {"Kids", {{ServiceKind::Tv, 3}, {ServiceKind::Radio, 5}}}}};
}

} // namespace tovanel::test::handlists
