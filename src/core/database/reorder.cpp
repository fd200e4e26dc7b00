#include "database/reorder.h"

#include "database/servicetable.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace tovanel {

using namespace serviceops;

namespace {

constexpr int kFrequencyTolerance = 3; // MHz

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

void matchByKey(const CTovanelDoc& current, const CTovanelDoc& reference, ServiceKind kind,
                ServiceMatching& m, std::vector<bool>& taken) {
    SatelliteNames names;
    const auto currentSats = names.numbersOf(current);
    const auto referenceSats = names.numbersOf(reference);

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
        for (int d = 0; d <= kFrequencyTolerance; ++d) {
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
// pairs those two services. An empty name identifies nothing.
void matchByName(const CTovanelDoc& current, const CTovanelDoc& reference, ServiceKind kind,
                 ServiceMatching& m, std::vector<bool>& taken) {
    struct Seen {
        std::size_t inCurrent = 0;
        std::size_t inReference = 0;
        std::uint16_t currentPosition = 0;
    };
    std::unordered_map<std::string_view, Seen> seen;
    for (std::size_t i = 0; i < m.currentCount; ++i)
        if (!taken[i]) {
            const std::string_view name = current.service(kind, i).name();
            if (name.empty())
                continue;
            Seen& s = seen[name];
            ++s.inCurrent;
            s.currentPosition = static_cast<std::uint16_t>(i);
        }
    for (std::size_t r = 0; r < m.currentOf.size(); ++r)
        if (m.currentOf[r] == kNoMatch) {
            const auto it = seen.find(reference.service(kind, r).name());
            if (it != seen.end())
                ++it->second.inReference;
        }
    for (std::size_t r = 0; r < m.currentOf.size(); ++r) {
        if (m.currentOf[r] != kNoMatch)
            continue;
        const auto it = seen.find(reference.service(kind, r).name());
        if (it == seen.end() || it->second.inCurrent != 1 || it->second.inReference != 1)
            continue;
        m.currentOf[r] = it->second.currentPosition;
        taken[it->second.currentPosition] = true;
        ++m.matched;
        ++m.byName;
    }
}

// What the reorder needs of the reference, taken before anything changes, so
// that a list may be applied to itself.
struct ReferenceFavorites {
    std::array<std::uint8_t, layout::kFavoriteTableSize> table{};
    std::size_t groupCount = 0;
    std::uint8_t currentGroup = 255;
};

// Rearranges one table of `current` in the matched order and takes the
// reference's flags. Returns the final position of each reference service's
// match.
std::vector<std::uint16_t> reorderTable(CTovanelDoc& current, const ServiceMatching& m,
                                        const std::vector<std::uint16_t>& referenceFlags, ServiceKind kind) {
    std::vector<std::uint16_t> finalOf(m.currentOf.size(), kNoMatch);
    std::vector<std::uint16_t> order;
    order.reserve(m.currentCount);
    std::vector<bool> placed(m.currentCount, false);
    for (std::size_t r = 0; r < m.currentOf.size(); ++r)
        if (m.currentOf[r] != kNoMatch) {
            finalOf[r] = static_cast<std::uint16_t>(order.size());
            order.push_back(m.currentOf[r]);
            placed[m.currentOf[r]] = true;
        }
    for (std::size_t i = 0; i < m.currentCount; ++i)
        if (!placed[i])
            order.push_back(static_cast<std::uint16_t>(i));
    applyServiceOrder(current, kind, order);

    constexpr std::uint16_t kUserFlags = 0x3000; // skip and locked
    for (std::size_t r = 0; r < finalOf.size(); ++r)
        if (finalOf[r] != kNoMatch) {
            Service s = current.service(kind, finalOf[r]);
            s.setTpAndFlags(static_cast<std::uint16_t>((s.tpAndFlags() & ~kUserFlags) |
                                                       (referenceFlags[r] & kUserFlags)));
        }
    return finalOf;
}

void takeFavorites(CTovanelDoc& current, const ReferenceFavorites& ref,
                   const std::array<std::vector<std::uint16_t>, 2>& finalOf) {
    auto region = current.region(layout::kFavoriteTableOffset, layout::kFavoriteTableSize);
    std::memcpy(region.data(), ref.table.data(), ref.table.size());
    SystemSettings settings = current.systemSettings();
    settings.setFavoriteGroupCount(static_cast<std::uint8_t>(ref.groupCount));
    std::uint8_t currentGroup = ref.currentGroup;
    for (std::size_t g = 0; g < ref.groupCount; ++g) {
        FavoriteGroup group = current.favoriteGroup(g);
        const std::size_t n = usedEntries(group);
        std::size_t kept = 0;
        for (std::size_t e = 0; e < n; ++e) {
            const std::uint8_t kind = group.kind(e);
            const std::int16_t v = group.entry(e);
            if (kind > 1 || v < 0 || static_cast<std::size_t>(v) >= finalOf[kind].size())
                continue;
            const std::uint16_t to = finalOf[kind][static_cast<std::size_t>(v)];
            if (to == kNoMatch)
                continue;
            group.setEntry(kept, static_cast<std::int16_t>(to));
            group.setKind(kept, kind);
            ++kept;
        }
        for (std::size_t e = kept; e < n; ++e) {
            group.setEntry(e, 0);
            group.setKind(e, 0);
        }
        group.setEntryCount(static_cast<std::uint8_t>(kept));
        // As after a purge: a current group left empty is no longer current.
        if (currentGroup == g && n > 0 && kept == 0)
            currentGroup = 255;
    }
    settings.setCurrentFavoriteGroup(currentGroup);
}

} // namespace

ServiceMatching matchServices(const CTovanelDoc& current, const CTovanelDoc& reference, ServiceKind kind) {
    ServiceMatching m;
    m.currentCount = usedServices(current, kind);
    m.currentOf.assign(usedServices(reference, kind), kNoMatch);
    std::vector<bool> taken(m.currentCount, false);
    matchByKey(current, reference, kind, m, taken);
    matchByName(current, reference, kind, m, taken);
    return m;
}

ReorderResult reorderLike(CTovanelDoc& current, const CTovanelDoc& reference, const ReorderOptions& options) {
    constexpr std::array<ServiceKind, 2> kKinds{ServiceKind::Tv, ServiceKind::Radio};
    const std::array<bool, 2> reorder{options.tv, options.radio};
    const bool takeGroups = !options.keepFavorites;

    // Everything read from the reference is read before `current` changes.
    std::array<ServiceMatching, 2> matching;
    std::array<std::vector<std::uint16_t>, 2> referenceFlags;
    for (std::size_t k = 0; k < 2; ++k) {
        if (!reorder[k] && !takeGroups)
            continue;
        matching[k] = matchServices(current, reference, kKinds[k]);
        referenceFlags[k].resize(matching[k].currentOf.size());
        for (std::size_t r = 0; r < referenceFlags[k].size(); ++r)
            referenceFlags[k][r] = reference.service(kKinds[k], r).tpAndFlags();
    }
    ReferenceFavorites favorites;
    if (takeGroups) {
        const auto table = reference.region(layout::kFavoriteTableOffset, layout::kFavoriteTableSize);
        std::memcpy(favorites.table.data(), table.data(), table.size());
        favorites.groupCount = usedGroups(reference);
        favorites.currentGroup = reference.systemSettings().currentFavoriteGroup();
    }

    ReorderResult result;
    std::array<std::vector<std::uint16_t>, 2> finalOf;
    for (std::size_t k = 0; k < 2; ++k) {
        const ServiceMatching& m = matching[k];
        if (reorder[k]) {
            finalOf[k] = reorderTable(current, m, referenceFlags[k], kKinds[k]);
            ReorderCounts& counts = k == 0 ? result.tv : result.radio;
            counts = {m.currentCount, m.currentOf.size(), m.matched, m.byName};
        } else {
            finalOf[k] = m.currentOf; // the table stays as it is
        }
    }
    if (takeGroups)
        takeFavorites(current, favorites, finalOf);
    return result;
}

std::string reorderSummaryLine(ServiceKind kind, const ReorderCounts& c) {
    return std::string(kind == ServiceKind::Tv ? "tv" : "radio") + ": " + std::to_string(c.matched) + " of " +
           std::to_string(c.current) + " matched (" + std::to_string(c.byName) + " by name), " +
           std::to_string(c.added()) + " new, " + std::to_string(c.notFound()) +
           " of the reference not found";
}

} // namespace tovanel
