#include "database/servicematch.h"
#include "database/sametransponder.h"

#include "database/usedtables.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace tovanel {

namespace {


// Gives every distinct satellite name met in either list a small number, so
// that a key is a plain integer.
class SatelliteNames {
  public:
    // Number + 1 of each used satellite's name; 0 for slots outside the table.
    std::array<std::uint16_t, 256> numbersOf(const CTovanelDoc& doc) {
        std::array<std::uint16_t, 256> numbers{};
        for (std::size_t s = 0; s < usedSatellites(doc); ++s) {
            const auto [it, added] = m_numbers.try_emplace(doc.satellite(s).name(),
                                                           static_cast<std::uint16_t>(m_numbers.size() + 1));
            numbers[s] = it->second;
        }
        return numbers;
    }

  private:
    std::unordered_map<std::string_view, std::uint16_t> m_numbers;
};

// A service's key without its frequency (satellite name, polarisation and
// service id) and its frequency; none for a satellite or transponder index
// outside the used tables.
struct ServiceKey {
    std::uint64_t base;
    int frequency;
};

std::uint64_t withFrequency(std::uint64_t base, int frequency) {
    return (base << 16) | static_cast<std::uint64_t>(frequency);
}

std::optional<ServiceKey> keyOf(const CTovanelDoc& doc, const std::array<std::uint16_t, 256>& satNumbers,
                                ServiceKind kind, std::size_t i) {
    const ConstService s = doc.service(kind, i);
    const std::uint8_t sat = s.satelliteIndex();
    if (satNumbers[sat] == 0)
        return std::nullopt;
    const ConstSatellite satellite = doc.satellite(sat);
    const std::size_t tps = usedTransponders(satellite);
    if (s.tpIndex() >= tps)
        return std::nullopt;
    const ConstTransponder tp = satellite.transponder(s.tpIndex());
    const std::uint64_t base = (std::uint64_t{satNumbers[sat]} << 17) | (std::uint64_t{tp.polarity()} << 16) |
                               std::uint64_t{s.serviceId()};
    return ServiceKey{base, tp.frequency()};
}

// The current services by full key, each key's positions ascending. Within
// one key every candidate has the same frequency difference to a reference
// service, so the one taken is always the lowest position still free: a
// cursor per key is all the bookkeeping the matching needs.
class CurrentIndex {
  public:
    void add(std::uint64_t key, std::uint16_t position) { m_entries.push_back({key, position}); }
    void finish() {
        std::ranges::sort(m_entries, [](const Entry& a, const Entry& b) {
            return a.key != b.key ? a.key < b.key : a.position < b.position;
        });
        m_cursor.resize(m_entries.size());
        for (std::size_t k = 0; k < m_entries.size(); ++k)
            m_cursor[k] = static_cast<std::uint32_t>(k);
    }
    // The lowest free position under the key; its slot for take(), or none.
    std::optional<std::size_t> head(std::uint64_t key) const {
        const auto it = std::ranges::lower_bound(m_entries, key, {}, &Entry::key);
        if (it == m_entries.end() || it->key != key)
            return std::nullopt;
        const std::size_t c = m_cursor[static_cast<std::size_t>(it - m_entries.begin())];
        if (c >= m_entries.size() || m_entries[c].key != key)
            return std::nullopt;
        return c;
    }
    std::uint16_t position(std::size_t slot) const { return m_entries[slot].position; }
    void take(std::uint64_t key) {
        const auto it = std::ranges::lower_bound(m_entries, key, {}, &Entry::key);
        ++m_cursor[static_cast<std::size_t>(it - m_entries.begin())];
    }

  private:
    struct Entry {
        std::uint64_t key;
        std::uint16_t position;
    };
    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_cursor; // used at the first entry of each key
};

using SatelliteNumbers = std::array<std::uint16_t, 256>;

void matchByKey(const CTovanelDoc& current, const CTovanelDoc& reference, ServiceKind kind,
                const SatelliteNumbers& currentSats, const SatelliteNumbers& referenceSats,
                ServiceMatching& m, std::vector<bool>& taken) {
    CurrentIndex index;
    for (std::size_t i = 0; i < m.currentCount; ++i)
        if (const auto key = keyOf(current, currentSats, kind, i))
            index.add(withFrequency(key->base, key->frequency), static_cast<std::uint16_t>(i));
    index.finish();

    for (std::size_t r = 0; r < m.currentOf.size(); ++r) {
        const auto key = keyOf(reference, referenceSats, kind, r);
        if (!key)
            continue;
        // The smallest difference first; at equal difference the lower position.
        for (int d = 0; d <= int(kSameTransponderMhz); ++d) {
            std::optional<std::uint64_t> bestKey;
            std::size_t bestSlot = 0;
            const int below = key->frequency - d;
            const int above = key->frequency + d;
            for (int side = 0; side < (d == 0 ? 1 : 2); ++side) {
                const int f = side == 0 ? below : above;
                if (f < 0 || f > 0xFFFF)
                    continue;
                const std::uint64_t full = withFrequency(key->base, f);
                const auto slot = index.head(full);
                if (slot && (!bestKey || index.position(*slot) < index.position(bestSlot))) {
                    bestKey = full;
                    bestSlot = *slot;
                }
            }
            if (bestKey) {
                const std::uint16_t position = index.position(bestSlot);
                index.take(*bestKey);
                m.currentOf[r] = position;
                taken[position] = true;
                ++m.matched;
                break;
            }
        }
    }
}

// A name that occurs exactly once among the unmatched services of each list
// pairs those two services. An empty name identifies nothing. With
// nameOnSameSatellite the name counts per satellite name.
struct NameKey {
    std::uint16_t satellite; // a satellite name's number, or 0 when any satellite will do
    std::string_view name;
    bool operator==(const NameKey&) const = default;
};

struct NameKeyHash {
    std::size_t operator()(const NameKey& k) const {
        return std::hash<std::string_view>{}(k.name) ^ (std::size_t{k.satellite} * 0x9E3779B97F4A7C15ULL);
    }
};

void matchByName(const CTovanelDoc& current, const CTovanelDoc& reference, ServiceKind kind,
                 const SatelliteNumbers& currentSats, const SatelliteNumbers& referenceSats,
                 const MatchRules& rules, ServiceMatching& m, std::vector<bool>& taken) {
    struct Seen {
        std::size_t inCurrent = 0;
        std::size_t inReference = 0;
        std::uint16_t currentPosition = 0;
    };
    const auto keyOfName = [&](const CTovanelDoc& doc, const SatelliteNumbers& sats,
                               std::size_t i) -> std::optional<NameKey> {
        const ConstService s = doc.service(kind, i);
        const std::string_view name = s.name();
        if (name.empty())
            return std::nullopt;
        if (!rules.nameOnSameSatellite)
            return NameKey{0, name};
        const std::uint16_t satellite = sats[s.satelliteIndex()];
        if (satellite == 0)
            return std::nullopt;
        return NameKey{satellite, name};
    };
    std::unordered_map<NameKey, Seen, NameKeyHash> seen;
    for (std::size_t i = 0; i < m.currentCount; ++i)
        if (!taken[i])
            if (const auto key = keyOfName(current, currentSats, i)) {
                Seen& s = seen[*key];
                ++s.inCurrent;
                s.currentPosition = static_cast<std::uint16_t>(i);
            }
    std::vector<std::optional<NameKey>> referenceKeys(m.currentOf.size());
    for (std::size_t r = 0; r < m.currentOf.size(); ++r)
        if (m.currentOf[r] == kNoMatch) {
            referenceKeys[r] = keyOfName(reference, referenceSats, r);
            if (!referenceKeys[r])
                continue;
            const auto it = seen.find(*referenceKeys[r]);
            if (it != seen.end())
                ++it->second.inReference;
        }
    for (std::size_t r = 0; r < m.currentOf.size(); ++r) {
        if (m.currentOf[r] != kNoMatch || !referenceKeys[r])
            continue;
        const auto it = seen.find(*referenceKeys[r]);
        if (it == seen.end() || it->second.inCurrent != 1 || it->second.inReference != 1)
            continue;
        m.currentOf[r] = it->second.currentPosition;
        m.byNameOf[r] = true;
        taken[it->second.currentPosition] = true;
        ++m.matched;
        ++m.byName;
    }
}

} // namespace

ServiceMatching matchServices(const CTovanelDoc& current, const CTovanelDoc& reference, ServiceKind kind,
                              MatchRules rules) {
    ServiceMatching m;
    m.currentCount = usedServices(current, kind);
    m.currentOf.assign(usedServices(reference, kind), kNoMatch);
    m.byNameOf.assign(m.currentOf.size(), false);
    std::vector<bool> taken(m.currentCount, false);
    SatelliteNames names;
    const SatelliteNumbers currentSats = names.numbersOf(current);
    const SatelliteNumbers referenceSats = names.numbersOf(reference);
    matchByKey(current, reference, kind, currentSats, referenceSats, m, taken);
    matchByName(current, reference, kind, currentSats, referenceSats, rules, m, taken);
    return m;
}

} // namespace tovanel
