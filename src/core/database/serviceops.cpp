/*
 * Reorders, inserts and removes the services of one kind, whose fixed-size records sit in a
 * service table with a parallel NVOD table that holds one row per service at the same position.
 * Every change moves both tables together and then carries the indices stored elsewhere along with
 * the services they name: favorite group entries of that kind, the current index in the system
 * settings and, for TV, the service number in the extra settings, which holds position plus one
 * and is left alone at 0. Deleting marks a service and then purges every marked service of both
 * kinds. Cut, copy and paste go through a per-kind clipboard record and the flags that say which
 * kind it holds.
 */
#include "database/servicetable.h"
#include "database/tovaneldoc.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tovanel {

using namespace serviceops;

namespace {

// The index rule of a move: the service at `from` goes to `to`, the ones
// between shift by one place towards `from`.
template <typename T> T movedIndex(T v, std::size_t from, std::size_t to) {
    // Negative values pass through unchanged. For an unsigned T this test never holds.
    if (v < 0)
        return v;
    const auto u = static_cast<std::size_t>(v);
    // Example with from 1 and to 3: 1 becomes 3, 2 and 3 become 1 and 2, and 0 and 4 stay.
    if (u == from)
        return static_cast<T>(to);
    if (from < to && u > from && u <= to)
        return static_cast<T>(v - 1);
    if (from > to && u >= to && u < from)
        return static_cast<T>(v + 1);
    return v;
}

// Saves the record at `from`, slides the block between one record towards `from`, and writes the
// saved record at `to`. With from 1 and to 3, rows 2–3 move to 1–2 and old row 1 lands at 3.
// memmove is needed because source and destination overlap.
void moveRecords(std::span<std::uint8_t> table, std::size_t size, std::size_t from, std::size_t to) {
    std::uint8_t saved[layout::kTvServiceSize];
    std::memcpy(saved, table.data() + from * size, size);
    if (from < to)
        std::memmove(table.data() + from * size, table.data() + (from + 1) * size, (to - from) * size);
    else
        std::memmove(table.data() + (to + 1) * size, table.data() + to * size, (from - to) * size);
    std::memcpy(table.data() + to * size, saved, size);
}

// Exchanges two whole records byte by byte. The ranges cannot overlap, because both callers return
// early when a equals b.
void swapRecords(std::span<std::uint8_t> table, std::size_t size, std::size_t a, std::size_t b) {
    std::swap_ranges(table.begin() + static_cast<std::ptrdiff_t>(a * size),
                     table.begin() + static_cast<std::ptrdiff_t>((a + 1) * size),
                     table.begin() + static_cast<std::ptrdiff_t>(b * size));
}

} // namespace

bool CTovanelDoc::MoveService(ServiceKind kind, std::size_t from, std::size_t to) {
    // Positions are checked against the used count, not the capacity. A move from a position to
    // itself succeeds without touching anything.
    const std::size_t n = usedServices(*this, kind);
    if (from >= n || to >= n)
        return false;
    if (from == to)
        return true;
    // Both tables move by the same rule, so NVOD row i stays with service i.
    moveRecords(serviceTable(*this, kind), recordSize(kind), from, to);
    moveRecords(nvodTable(*this, kind), layout::kNvodSize, from, to);
    // Every reference follows its service, duplicates within a group included.
    remapFavoriteEntries(*this, kind, [&](std::int16_t v) { return movedIndex(v, from, to); });
    // The current index goes through the same rule as the records, so it keeps naming the same
    // service.
    SystemSettings settings = systemSettings();
    settings.setCurrentIndex(kind, movedIndex<std::uint16_t>(settings.currentIndex(kind), from, to));
    if (kind == ServiceKind::Tv) {
        ExtraSettings extra = extraSettings();
        const std::uint16_t number = extra.tvServiceNumber();
        // The TV number is a position plus one. It is turned into a position, moved and turned
        // back, and 0 is left as it is. Example, from 0 to 2: number 1 (position 0) becomes 3.
        if (number != 0)
            extra.setTvServiceNumber(
                static_cast<std::uint16_t>(movedIndex<std::uint16_t>(number - 1, from, to) + 1));
    }
    return true;
}

void CTovanelDoc::SwapFavoriteRefs(ServiceKind kind, std::size_t a, std::size_t b) {
    // Each entry equal to a becomes b and each equal to b becomes a in one pass, so the second
    // exchange cannot undo the first as two separate renames would. Negative entries are
    // untouched.
    remapFavoriteEntries(*this, kind, [&](std::int16_t v) {
        if (v >= 0 && static_cast<std::size_t>(v) == a)
            return static_cast<std::int16_t>(b);
        if (v >= 0 && static_cast<std::size_t>(v) == b)
            return static_cast<std::int16_t>(a);
        return v;
    });
}

bool CTovanelDoc::SwapServices(ServiceKind kind, std::size_t a, std::size_t b) {
    const std::size_t n = usedServices(*this, kind);
    // Same bounds rule as MoveService; swapping a position with itself succeeds and changes
    // nothing.
    if (a >= n || b >= n)
        return false;
    if (a == b)
        return true;
    swapRecords(serviceTable(*this, kind), recordSize(kind), a, b);
    swapRecords(nvodTable(*this, kind), layout::kNvodSize, a, b);
    SwapFavoriteRefs(kind, a, b);
    SystemSettings settings = systemSettings();
    // A current index naming a now names b and one naming b now names a; any other value stays.
    // The TV number below follows the same rule, offset by one.
    const std::uint16_t c = settings.currentIndex(kind);
    if (c == b)
        settings.setCurrentIndex(kind, static_cast<std::uint16_t>(a));
    else if (c == a)
        settings.setCurrentIndex(kind, static_cast<std::uint16_t>(b));
    if (kind == ServiceKind::Tv) {
        ExtraSettings extra = extraSettings();
        const std::uint16_t number = extra.tvServiceNumber();
        if (number == b + 1)
            extra.setTvServiceNumber(static_cast<std::uint16_t>(a + 1));
        else if (number == a + 1)
            extra.setTvServiceNumber(static_cast<std::uint16_t>(b + 1));
    }
    return true;
}

namespace serviceops {

// Inserts k whole records and k NVOD rows before position `at`; an `at` equal to the used count
// appends. It fails, changing nothing, when either span is not a whole number of rows, the two
// counts differ, `at` is past the end, or the rows would not fit in the table's capacity. An empty
// insert succeeds.
bool insertServices(CTovanelDoc& doc, ServiceKind kind, std::size_t at, std::span<const std::uint8_t> records,
                    std::span<const std::uint8_t> nvodRecords) {
    const std::size_t size = recordSize(kind);
    const std::size_t k = records.size() / size;
    const std::size_t n = usedServices(doc, kind);
    if (records.size() != k * size || nvodRecords.size() != k * layout::kNvodSize || at > n ||
        k > CTovanelDoc::serviceCapacity(kind) - n)
        return false;
    if (k == 0)
        return true;
    auto table = serviceTable(doc, kind);
    auto nvods = nvodTable(doc, kind);
    // The tail from `at` moves up by k rows in both tables before the new rows are copied in.
    // memmove is used because the old and new places overlap.
    std::memmove(table.data() + (at + k) * size, table.data() + at * size, (n - at) * size);
    std::memmove(nvods.data() + (at + k) * layout::kNvodSize, nvods.data() + at * layout::kNvodSize,
                 (n - at) * layout::kNvodSize);
    std::memcpy(table.data() + at * size, records.data(), records.size());
    std::memcpy(nvods.data() + at * layout::kNvodSize, nvodRecords.data(), nvodRecords.size());

    // Indices at or above the new rows grow by their number; a value reaching
    // the top of its range stays there rather than wrapping round to 0, as
    // inserting the rows one at a time would leave it.
    const auto grown = [k](std::size_t v, std::size_t top) { return std::min(v + k, top); };
    SystemSettings settings = doc.systemSettings();
    // The alt index is set to 0xFFFF on every non-empty insert, whatever it held.
    settings.setAltIndex(kind, 0xFFFF);
    const std::uint16_t c = settings.currentIndex(kind);
    // Only indices at or past the insertion point shift, and a current index of 0xFFFF stays.
    // Example with at 2 and k 3: current 4 becomes 7, and current 1 stays.
    if (c >= at && c != 0xFFFF)
        settings.setCurrentIndex(kind, static_cast<std::uint16_t>(grown(c, 0xFFFF)));
    if (kind == ServiceKind::Tv) {
        ExtraSettings extra = doc.extraSettings();
        const std::uint16_t number = extra.tvServiceNumber();
        // number - 1u is the position the TV number stands for. Number 3 with at 2 names position
        // 2, so for k 3 it grows to 6.
        if (number != 0 && number - 1u >= at && number != 0xFFFF)
            extra.setTvServiceNumber(static_cast<std::uint16_t>(grown(number, 0xFFFF)));
    }
    doc.setServiceCount(kind, static_cast<std::uint16_t>(n + k));
    // Favorite entries at or past `at` grow in the same way, capped at INT16_MAX. Negative entries
    // stay.
    remapFavoriteEntries(doc, kind, [&](std::int16_t v) {
        return v >= 0 && static_cast<std::size_t>(v) >= at && v != INT16_MAX
                   ? static_cast<std::int16_t>(grown(static_cast<std::size_t>(v), INT16_MAX))
                   : v;
    });
    return true;
}

} // namespace serviceops

// Inserts the clipboard record and NVOD row of this kind before position `at`.
bool CTovanelDoc::InsertFromClipboard(ServiceKind kind, std::size_t at) {
    return serviceops::insertServices(*this, kind, at, clipboardService(kind), clipboardNvod(kind));
}

// Only marks the service; it stays in the table until a purge. The satellite index becomes 255,
// and in tpAndFlags the low twelve bits are kept while the top four are replaced by the highest
// bit alone.
bool CTovanelDoc::MarkDeleted(ServiceKind kind, std::size_t i) {
    if (i >= usedServices(*this, kind))
        return false;
    Service s = service(kind, i);
    s.setSatelliteIndex(255);
    s.setTpAndFlags(static_cast<std::uint16_t>((s.tpAndFlags() & 0x0FFF) | 0x8000));
    return true;
}

namespace {

// Removes every marked service of one kind. The result is the one of taking
// the marked services out one at a time from the top of the table down,
// including what is left in the vacated slots above the new count.
void purgeKind(CTovanelDoc& doc, ServiceKind kind) {
    // Marked positions are gathered from the top down, so `marked` is in descending order and its
    // back holds the lowest.
    const std::size_t n = usedServices(doc, kind);
    std::vector<std::size_t> marked; // descending
    for (std::size_t i = n; i-- > 0;)
        if (doc.service(kind, i).deleted())
            marked.push_back(i);
    if (marked.empty())
        return;

    const std::size_t size = recordSize(kind);
    auto table = serviceTable(doc, kind);
    auto nvods = nvodTable(doc, kind);
    // Copies of the used rows are taken because the compaction below overwrites slots it still has
    // to read.
    const std::vector<std::uint8_t> oldTable(table.begin(),
                                             table.begin() + static_cast<std::ptrdiff_t>(n * size));
    const std::vector<std::uint8_t> oldNvods(
        nvods.begin(), nvods.begin() + static_cast<std::ptrdiff_t>(n * layout::kNvodSize));
    auto copySlot = [&](std::size_t to, std::size_t from) {
        std::memcpy(table.data() + to * size, oldTable.data() + from * size, size);
        std::memcpy(nvods.data() + to * layout::kNvodSize, oldNvods.data() + from * layout::kNvodSize,
                    layout::kNvodSize);
    };
    // Walks the old rows in order and packs the unmarked ones to the front. The back of `marked`
    // reaches the marked rows in ascending order, so each one is skipped as the walk meets it.
    std::size_t next = 0;
    std::size_t m = marked.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (m > 0 && marked[m - 1] == i) {
            --m;
            continue;
        }
        copySlot(next++, i);
    }
    // Each one-at-a-time removal leaves the last slot of the table as it was,
    // which then holds the highest service not removed so far.
    std::vector<bool> removed(n, false);
    // Example: rows A B C D E with 3 and 1 marked. Taking out 3 gives A B C E E, then taking out 1
    // gives A C E E E. Here j 0 copies old row 4 (E) into slot 4, and j 1 still finds top at 5 and
    // copies E into slot 3. With 4 and 1 marked instead, the second step skips removed row 4 and
    // copies D into slot 3, giving A C D D E.
    std::size_t top = n; // one past the highest index not removed so far
    for (std::size_t j = 0; j < marked.size(); ++j) {
        while (removed[top - 1])
            --top;
        copySlot(n - 1 - j, top - 1);
        removed[marked[j]] = true;
    }

    SystemSettings settings = doc.systemSettings();
    ExtraSettings extra = doc.extraSettings();
    settings.setAltIndex(kind, 0xFFFF);
    const auto k = static_cast<std::uint8_t>(kind);
    // Highest first: each step shifts only indices above i, so the lower marked positions still to
    // come keep naming the same rows.
    for (const std::size_t i : marked) {
        // A current index equal to i stays and names the service that took the place.
        const std::uint16_t c = settings.currentIndex(kind);
        if (c > i)
            settings.setCurrentIndex(kind, static_cast<std::uint16_t>(c - 1));
        if (kind == ServiceKind::Tv) {
            const std::uint16_t number = extra.tvServiceNumber();
            // The TV number is position plus one, so only numbers naming a position above i drop
            // by one; number i + 1 stays, like the current index.
            if (number != 0 && number - 1u > i)
                extra.setTvServiceNumber(static_cast<std::uint16_t>(number - 1));
        }
        // Entries whose kind byte is not this kind are left alone.
        for (std::size_t g = 0; g < usedGroups(doc); ++g) {
            FavoriteGroup group = doc.favoriteGroup(g);
            std::size_t count = usedEntries(group);
            // Every entry naming the removed service goes, not only the first,
            // so that a repeated entry cannot end up naming its neighbour.
            for (std::size_t e = 0; e < count;) {
                if (group.kind(e) == k && group.entry(e) >= 0 &&
                    static_cast<std::size_t>(group.entry(e)) == i) {
                    // The later entries and their kinds shift down over the removed one, and the
                    // shorter count is stored. e does not advance, so the entry moved into its
                    // place is tested next.
                    for (std::size_t f = e; f + 1 < count; ++f) {
                        group.setEntry(f, group.entry(f + 1));
                        group.setKind(f, group.kind(f + 1));
                    }
                    --count;
                    group.setEntryCount(static_cast<std::uint8_t>(count));
                } else {
                    ++e;
                }
            }
            // Remaining entries of this kind above i drop by one to follow the compaction.
            for (std::size_t e = 0; e < count; ++e)
                if (group.kind(e) == k && group.entry(e) >= 0 && static_cast<std::size_t>(group.entry(e)) > i)
                    group.setEntry(e, static_cast<std::int16_t>(group.entry(e) - 1));
            // A group left empty stops being the current favorite group, which is then set to 255.
            if (settings.currentFavoriteGroup() == g && group.entryCount() == 0)
                settings.setCurrentFavoriteGroup(255);
        }
    }
    // The count is lowered only after all remapping, by the number of marked services.
    doc.setServiceCount(kind, static_cast<std::uint16_t>(n - marked.size()));
}

} // namespace

void CTovanelDoc::PurgeDeletedServices() {
    // TV first, then radio; each kind is compacted and remapped on its own.
    purgeKind(*this, ServiceKind::Tv);
    purgeKind(*this, ServiceKind::Radio);
}

bool CTovanelDoc::DeleteService(ServiceKind kind, std::optional<std::size_t> selected) {
    // Returns false, marking nothing, when there is no selection or it is past the used count. The
    // purge also removes services of either kind that were marked earlier.
    if (!selected || !MarkDeleted(kind, *selected))
        return false;
    PurgeDeletedServices();
    return true;
}

bool CTovanelDoc::CopyService(ServiceKind kind, std::optional<std::size_t> selected, ClipboardFlags& flags) {
    // Copies the selected record and its NVOD row into the clipboard buffers of this kind and sets
    // that kind's flag in `flags`. The table is unchanged.
    if (!selected || *selected >= usedServices(*this, kind))
        return false;
    const auto record = service(kind, *selected).bytes();
    const auto entry = nvod(kind, *selected).bytes();
    std::ranges::copy(record, clipboardService(kind).begin());
    std::ranges::copy(entry, clipboardNvod(kind).begin());
    flags.setHolds(kind);
    return true;
}

bool CTovanelDoc::CutService(ServiceKind kind, std::optional<std::size_t> selected, ClipboardFlags& flags) {
    // The delete runs only when the copy succeeded, so a failed copy leaves the table as it was.
    return CopyService(kind, selected, flags) && DeleteService(kind, selected);
}

bool CTovanelDoc::PasteService(ServiceKind kind, std::optional<std::size_t> selected,
                               const ClipboardFlags& flags) {
    // Inserts the clipboard record before the selected row, which moves down one place. This needs
    // a selection within the used rows and a clipboard that holds this kind.
    if (!selected || *selected >= usedServices(*this, kind) || !flags.holds(kind))
        return false;
    return InsertFromClipboard(kind, *selected);
}

} // namespace tovanel
