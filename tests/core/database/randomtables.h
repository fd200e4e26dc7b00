/*
 * RandomTables wraps a seeded mt19937, so a given seed rebuilds the same tables and a failing
 * differential case can be replayed. The constructor draws one image-sized noise buffer. fill
 * copies that buffer, rotated by a random offset, over the whole image, then writes satellite
 * names, service tables, settings indices, the TV number and favourite groups on top of it. Bytes
 * that fill never writes stay random and still take part in the comparison. copyDoc gives the
 * reference and the fast operation identical starting documents, and firstDifference reports where
 * their results diverge.
 */
#pragma once

#include "database/tovaneldoc.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

// Random service tables for the differential tests: random bytes everywhere,
// names of every shape, references inside and outside the tables, indices at
// their limits, favourite groups with entries of both kinds.
namespace tovanel::test {

class RandomTables {
  public:
    // The noise is drawn once per object; each fill only rotates it, so documents differ without
    // drawing a full image of random bytes again.
    explicit RandomTables(unsigned seed) : m_rng(seed), m_noise(layout::kImageSize) {
        for (auto& b : m_noise)
            b = static_cast<std::uint8_t>(m_rng());
    }

    // Both bounds are inclusive.
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    bool chance(int percent) { return uniform(0, 99) < percent; }

    // Names built from letters of both cases, blanks, control bytes and bytes
    // 128-255, often repeating or case-folding an earlier name; up to the
    // whole field without a terminator.
    std::string name(std::size_t field, std::vector<std::string>& earlier) {
        // A quarter of the time, an earlier name is reused. XOR with 0x20 flips the case of some
        // of its letters, and a blank or byte 0x85 may be inserted, testing that the comparison
        // folds case and skips those bytes. Reused names are not added to the earlier list.
        if (!earlier.empty() && chance(25)) {
            std::string n =
                earlier[static_cast<std::size_t>(uniform(0, static_cast<int>(earlier.size()) - 1))];
            for (char& c : n)
                if (chance(30) && std::isalpha(static_cast<unsigned char>(c)))
                    c = static_cast<char>(c ^ 0x20);
            // A byte is inserted only while the name stays shorter than the field.
            if (chance(30) && n.size() + 1 < field)
                n.insert(static_cast<std::size_t>(uniform(0, static_cast<int>(n.size()))), 1,
                         chance(50) ? ' ' : '\x85');
            return n.substr(0, field);
        }
        static const std::string alphabet = "ABCabcXYZxyz  09";
        // One name in ten fills the whole field, leaving no room for a terminator; the rest are 0
        // to 6 bytes.
        const int length = chance(10) ? static_cast<int>(field) : uniform(0, 6);
        std::string n;
        for (int k = 0; k < length; ++k) {
            // Picks 0–5 take the alphabet, 6 a control byte 1–31, 7 a byte 128–159 (skipped by the
            // service comparison) and 8–9 a byte 160–255 (compared as is).
            const int pick = uniform(0, 9);
            if (pick < 6)
                n += alphabet[static_cast<std::size_t>(uniform(0, static_cast<int>(alphabet.size()) - 1))];
            else if (pick == 6)
                n += static_cast<char>(uniform(1, 31));
            else if (pick == 7)
                n += static_cast<char>(uniform(128, 159));
            else
                n += static_cast<char>(uniform(160, 255));
        }
        earlier.push_back(n);
        return n;
    }

    void fill(CTovanelDoc& doc, std::size_t maxServices, std::size_t maxEntries) {
        // Random bytes everywhere first, so that unused bytes and slots count too.
        std::ranges::copy(m_noise, doc.image().begin());
        // The rotation by 0–4095 bytes moves the noise, so tables from the same object start from
        // different bytes.
        std::rotate(doc.image().begin(), doc.image().begin() + uniform(0, 4095), doc.image().end());
        // The count is 0–6, but names are written to all 8 slots, so slots beyond the count hold
        // names too.
        doc.setSatelliteCount(static_cast<std::uint8_t>(uniform(0, 6)));
        std::vector<std::string> satNames;
        for (std::size_t s = 0; s < 8; ++s) {
            const std::string n = name(15, satNames);
            auto field = doc.satellite(s).nameField();
            std::ranges::fill(field, 0);
            std::ranges::copy(n, field.begin());
            // One name in twenty is overwritten with 'Q' across the whole field.
            if (chance(5))
                std::ranges::fill(field, 'Q'); // no terminator in the field
        }
        for (ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio}) {
            const int maxN = static_cast<int>(std::min(maxServices, CTovanelDoc::serviceCapacity(kind)));
            // One table in twenty is tiny, 0–2 services, so edge cases come up often; otherwise
            // the size is limited by both maxServices and the table's capacity.
            const int n = chance(5) ? uniform(0, 2) : uniform(0, maxN);
            doc.setServiceCount(kind, static_cast<std::uint16_t>(n));
            std::vector<std::string> names;
            for (int i = 0; i < n; ++i) {
                Service svc = doc.service(kind, static_cast<std::size_t>(i));
                auto field = svc.nameField();
                std::ranges::fill(field, 0);
                std::ranges::copy(name(24, names), field.begin());
                // Mostly real satellites, some beyond the used table.
                const int sat = chance(85)
                                    ? uniform(0, std::max(0, doc.satelliteCount() - 1))
                                    : (chance(50) ? uniform(doc.satelliteCount(), 7) : uniform(8, 255));
                svc.setSatelliteIndex(static_cast<std::uint8_t>(sat));
                svc.setTpAndFlags(static_cast<std::uint16_t>(uniform(0, 0x7FFF))); // never marked deleted
            }
            // Both indices come from index16, so they are sometimes 0xFFFF or out of range.
            doc.systemSettings().setCurrentIndex(kind, index16(n));
            doc.systemSettings().setAltIndex(kind, index16(n));
        }
        const int tvN = doc.tvCount();
        // 30% get no TV number (0), 80% of the rest get one within 1..tvN, and the others get any
        // 16-bit value.
        doc.extraSettings().setTvServiceNumber(
            chance(30)
                ? 0
                : static_cast<std::uint16_t>(chance(80) ? uniform(1, std::max(1, tvN)) : uniform(0, 65535)));

        const int groups = uniform(0, 10);
        doc.systemSettings().setFavoriteGroupCount(static_cast<std::uint8_t>(groups));
        doc.systemSettings().setCurrentFavoriteGroup(
            static_cast<std::uint8_t>(chance(20) ? 255 : uniform(0, 9)));
        for (int g = 0; g < groups; ++g) {
            FavoriteGroup group = doc.favoriteGroup(static_cast<std::size_t>(g));
            // tries stops at 4×count, so when repeated picks collide, the loop still ends,
            // possibly with fewer entries than count.
            const int count = uniform(0, static_cast<int>(maxEntries));
            // One entry per service and kind within a group, as the editor makes them.
            std::set<std::pair<int, int>> used;
            int e = 0;
            for (int tries = 0; e < count && tries < 4 * count; ++tries) {
                // About 3% of entries get kind 2, and their values are drawn as if for a table of
                // 10.
                const int kind = chance(3) ? 2 : uniform(0, 1);
                const int n = kind == 0 ? doc.tvCount() : kind == 1 ? doc.radioCount() : 10;
                // 90% of values point inside the table when it is not empty; the others are -3..-1
                // or up to 5 beyond its end.
                int value = chance(90) && n > 0 ? uniform(0, n - 1)
                                                : (chance(50) ? uniform(-3, -1) : n + uniform(0, 5));
                if (!used.insert({kind, value}).second)
                    continue;
                group.setEntry(static_cast<std::size_t>(e), static_cast<std::int16_t>(value));
                group.setKind(static_cast<std::size_t>(e), static_cast<std::uint8_t>(kind));
                ++e;
            }
            group.setEntryCount(static_cast<std::uint8_t>(e));
        }
    }

  private:
    // 10% give 0xFFFF. An empty table, or another 10%, gives n..n+20, beyond the table's end.
    // Otherwise the index is a valid 0..n-1.
    std::uint16_t index16(int n) {
        if (chance(10))
            return 0xFFFF;
        if (chance(10) || n == 0)
            return static_cast<std::uint16_t>(uniform(n, n + 20));
        return static_cast<std::uint16_t>(uniform(0, n - 1));
    }

    std::mt19937 m_rng;
    std::vector<std::uint8_t> m_noise;
};

// Copies the image, then sets the three counts to the source's values.
inline void copyDoc(const CTovanelDoc& from, CTovanelDoc& to) {
    to.image() = from.image();
    to.setSatelliteCount(from.satelliteCount());
    to.setTvCount(from.tvCount());
    to.setRadioCount(from.radioCount());
}

// Index of the first differing image byte, or -1.
inline long firstDifference(const CTovanelDoc& a, const CTovanelDoc& b) {
    // memcmp settles the common equal case; mismatch then finds the first differing byte.
    if (std::memcmp(a.image().data(), b.image().data(), a.image().size()) == 0)
        return -1;
    const auto pa = std::mismatch(a.image().begin(), a.image().end(), b.image().begin()).first;
    return pa == a.image().end() ? -1 : static_cast<long>(pa - a.image().begin());
}

} // namespace tovanel::test
