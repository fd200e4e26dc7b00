#include "database/servicetable.h"
#include "database/tovaneldoc.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <utility>
#include <vector>

// The sorts decide the final order on an array of positions first and then
// move every record and remap every reference once. They give exactly the
// order of the step-by-step procedures the list commands are defined by (a
// heap sort of exchanges; a stable selection of moves), without their
// quadratic number of record moves and favourite-group scans.
namespace tovanel {

using namespace serviceops;

namespace {

// A name as the comparisons see it: blanks and control bytes dropped, ASCII
// letters folded, zero-padded. Comparing two keys bytewise gives the sign of
// the comparison of the names.
using SortKey = std::array<std::uint8_t, layout::kServiceNameSize>;
using SatelliteKey = std::array<std::uint8_t, 15>;

std::uint8_t foldAscii(std::uint8_t c) {
    return c >= 97 && c <= 122 ? static_cast<std::uint8_t>(c - 32) : c;
}
bool skippedInServiceName(std::uint8_t c) {
    return (c >= 1 && c <= 32) || (c >= 128 && c <= 159);
}
bool skippedInSatelliteName(std::uint8_t c) {
    return c >= 1 && c <= 32;
}

SortKey sortKey(std::string_view name) {
    SortKey key{};
    std::size_t n = 0;
    for (const char ch : name) {
        const auto c = static_cast<std::uint8_t>(ch);
        if (!skippedInServiceName(c))
            key[n++] = foldAscii(c);
    }
    return key;
}

SatelliteKey satelliteKey(std::string_view name) {
    SatelliteKey key{};
    std::size_t n = 0;
    for (const char ch : name) {
        const auto c = static_cast<std::uint8_t>(ch);
        if (n == key.size())
            break;
        if (!skippedInSatelliteName(c))
            key[n++] = foldAscii(c);
    }
    return key;
}

std::vector<std::uint16_t> identityOrder(std::size_t n) {
    std::vector<std::uint16_t> order(n);
    std::iota(order.begin(), order.end(), std::uint16_t{0});
    return order;
}

} // namespace

namespace serviceops {

// Moves the records along the cycles of the permutation, one spare record
// per cycle, so that nothing but the table itself is touched.
template <std::size_t Size>
void permuteRecords(std::uint8_t* table, std::uint8_t* nvods, std::span<const std::uint16_t> order,
                    std::vector<bool>& placed) {
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (placed[start] || order[start] == start)
            continue;
        std::uint8_t spare[Size];
        std::uint8_t spareNvod[layout::kNvodSize];
        std::memcpy(spare, table + start * Size, Size);
        std::memcpy(spareNvod, nvods + start * layout::kNvodSize, layout::kNvodSize);
        std::size_t to = start;
        for (;;) {
            placed[to] = true;
            const std::size_t from = order[to];
            if (from == start) {
                std::memcpy(table + to * Size, spare, Size);
                std::memcpy(nvods + to * layout::kNvodSize, spareNvod, layout::kNvodSize);
                break;
            }
            std::memcpy(table + to * Size, table + from * Size, Size);
            std::memcpy(nvods + to * layout::kNvodSize, nvods + from * layout::kNvodSize, layout::kNvodSize);
            to = from;
        }
    }
}

void applyServiceOrder(CTovanelDoc& doc, ServiceKind kind, std::span<const std::uint16_t> order) {
    const std::size_t n = order.size();
    std::vector<std::uint16_t> newPosition(n);
    for (std::size_t k = 0; k < n; ++k)
        newPosition[order[k]] = static_cast<std::uint16_t>(k);
    std::vector<bool> placed(n, false);
    std::uint8_t* table = serviceTable(doc, kind).data();
    std::uint8_t* nvods = nvodTable(doc, kind).data();
    if (kind == ServiceKind::Tv)
        permuteRecords<layout::kTvServiceSize>(table, nvods, order, placed);
    else
        permuteRecords<layout::kRadioServiceSize>(table, nvods, order, placed);
    // References to positions outside the used table name no service and stay.
    remapFavoriteEntries(doc, kind, [&](std::int16_t v) {
        return v >= 0 && static_cast<std::size_t>(v) < n ? static_cast<std::int16_t>(newPosition[v]) : v;
    });
    SystemSettings settings = doc.systemSettings();
    const std::uint16_t c = settings.currentIndex(kind);
    if (c < n)
        settings.setCurrentIndex(kind, newPosition[c]);
    if (kind == ServiceKind::Tv) {
        ExtraSettings extra = doc.extraSettings();
        const std::uint16_t number = extra.tvServiceNumber();
        if (number != 0 && number - 1u < n)
            extra.setTvServiceNumber(static_cast<std::uint16_t>(newPosition[number - 1u] + 1));
    }
}

} // namespace serviceops

std::int16_t CTovanelDoc::CompareServiceNames(std::string_view a, std::string_view b) {
    auto at = [](std::string_view s, std::size_t k) -> std::uint8_t {
        return k < s.size() ? static_cast<std::uint8_t>(s[k]) : 0;
    };
    std::size_t i = 0;
    std::size_t j = 0;
    for (;;) {
        while (skippedInServiceName(at(a, i)))
            ++i;
        while (skippedInServiceName(at(b, j)))
            ++j;
        const int x = foldAscii(at(a, i));
        const int y = foldAscii(at(b, j));
        const int d = x - y;
        if (d != 0 || x == 0 || y == 0)
            return static_cast<std::int16_t>(d);
        ++i;
        ++j;
    }
}

int CTovanelDoc::CompareSatelliteNames(std::string_view a, std::string_view b) {
    auto at = [](std::string_view s, std::size_t k) -> std::uint8_t {
        return k < s.size() ? static_cast<std::uint8_t>(s[k]) : 0;
    };
    std::size_t i = 0;
    std::size_t j = 0;
    for (int step = 0; step < 15; ++step) {
        while (skippedInSatelliteName(at(a, i)))
            ++i;
        while (skippedInSatelliteName(at(b, j)))
            ++j;
        const std::uint8_t x = foldAscii(at(a, i));
        const std::uint8_t y = foldAscii(at(b, j));
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0)
            return 0;
        ++i;
        ++j;
    }
    return 0;
}

std::string_view CTovanelDoc::satelliteNameForSort(std::uint8_t satelliteIndex) const {
    return satelliteIndex < satelliteCount() ? satellite(satelliteIndex).name() : std::string_view{};
}

namespace {

// What the heap moves: the name's key as three big-endian words, so that
// comparing the words in turn compares the key bytewise, and the service's
// position.
struct HeapEntry {
    std::uint64_t word[3];
    std::uint32_t position;
};

HeapEntry heapEntry(const SortKey& key, std::size_t position) {
    HeapEntry entry{{0, 0, 0}, static_cast<std::uint32_t>(position)};
    for (std::size_t w = 0; w < 3; ++w)
        for (std::size_t b = 0; b < 8; ++b)
            entry.word[w] = (entry.word[w] << 8) | key[8 * w + b];
    return entry;
}

int compareEntries(const HeapEntry& x, const HeapEntry& y) {
    for (std::size_t w = 0; w < 3; ++w)
        if (x.word[w] != y.word[w])
            return x.word[w] < y.word[w] ? -1 : 1;
    return 0;
}

} // namespace

void CTovanelDoc::SortAlphabetical(ServiceKind kind) {
    const std::size_t n = usedServices(*this, kind);
    if (n < 2)
        return;
    std::vector<HeapEntry> heap(n);
    for (std::size_t i = 0; i < n; ++i)
        heap[i] = heapEntry(sortKey(service(kind, i).name()), i);
    // The same heap sort, exchange for exchange, so that services whose names
    // compare equal end in the same order.
    auto siftDown = [&](std::size_t s, std::size_t last) {
        std::size_t c = 2 * s + 1;
        while (c <= last) {
            if (c + 1 <= last && compareEntries(heap[c], heap[c + 1]) < 0)
                ++c;
            if (compareEntries(heap[s], heap[c]) >= 0)
                break;
            std::swap(heap[s], heap[c]);
            s = c;
            c = 2 * s + 1;
        }
    };
    for (std::size_t s = n / 2; s-- > 0;)
        siftDown(s, n - 1);
    for (std::size_t e = n - 1; e >= 1; --e) {
        std::swap(heap[0], heap[e]);
        siftDown(0, e - 1);
    }
    std::vector<std::uint16_t> order(n);
    for (std::size_t k = 0; k < n; ++k)
        order[k] = static_cast<std::uint16_t>(heap[k].position);
    applyServiceOrder(*this, kind, order);
}

// The selection of moves is a stable sort by the key: the service moved to a
// position is always the first of the smallest key left, and the services
// pushed down keep the relative order of equal keys.
void CTovanelDoc::SortScrambledFirst(ServiceKind kind) {
    const std::size_t n = usedServices(*this, kind);
    std::vector<std::uint16_t> order = identityOrder(n);
    std::stable_partition(order.begin(), order.end(),
                          [&](std::uint16_t i) { return service(kind, i).scrambled(); });
    applyServiceOrder(*this, kind, order);
}

void CTovanelDoc::SortFavoritesFirst(ServiceKind kind) {
    const std::size_t n = usedServices(*this, kind);
    std::vector<bool> favourite(n, false);
    const auto k = static_cast<std::uint8_t>(kind);
    for (std::size_t g = 0; g < usedGroups(*this); ++g) {
        const ConstFavoriteGroup group = std::as_const(*this).favoriteGroup(g);
        for (std::size_t e = 0; e < usedEntries(group); ++e) {
            const std::int16_t v = group.entry(e);
            if (group.kind(e) == k && v >= 0 && static_cast<std::size_t>(v) < n)
                favourite[static_cast<std::size_t>(v)] = true;
        }
    }
    std::vector<std::uint16_t> order = identityOrder(n);
    std::stable_partition(order.begin(), order.end(), [&](std::uint16_t i) { return favourite[i]; });
    applyServiceOrder(*this, kind, order);
}

void CTovanelDoc::SortBySatellite(ServiceKind kind) {
    const std::size_t n = usedServices(*this, kind);
    // Rank the 256 possible satellite indices by name (equal names share a
    // rank), then place the services by rank, keeping the table order within
    // a rank: a stable sort in one counting pass.
    constexpr std::size_t kIndices = 256;
    std::array<SatelliteKey, kIndices> keys{};
    for (std::size_t s = 0; s < kIndices; ++s)
        keys[s] = satelliteKey(satelliteNameForSort(static_cast<std::uint8_t>(s)));
    std::array<std::uint8_t, kIndices> byName{};
    std::iota(byName.begin(), byName.end(), std::uint8_t{0});
    std::sort(byName.begin(), byName.end(),
              [&](std::uint8_t x, std::uint8_t y) { return keys[x] < keys[y]; });
    std::array<std::uint16_t, kIndices> rank{};
    for (std::size_t k = 1; k < kIndices; ++k)
        rank[byName[k]] =
            static_cast<std::uint16_t>(rank[byName[k - 1]] + (keys[byName[k - 1]] < keys[byName[k]] ? 1 : 0));

    std::vector<std::uint16_t> serviceRank(n);
    std::array<std::size_t, kIndices + 1> start{};
    for (std::size_t i = 0; i < n; ++i) {
        serviceRank[i] = rank[service(kind, i).satelliteIndex()];
        ++start[serviceRank[i] + 1];
    }
    for (std::size_t r = 1; r < start.size(); ++r)
        start[r] += start[r - 1];
    std::vector<std::uint16_t> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[start[serviceRank[i]]++] = static_cast<std::uint16_t>(i);
    applyServiceOrder(*this, kind, order);
}

} // namespace tovanel
