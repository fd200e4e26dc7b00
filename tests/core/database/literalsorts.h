/*
 * Reference versions of the list edits, built from a few primitives. copyService moves raw bytes,
 * swapFavoriteRefs exchanges group references, and movedIndexRule maps a position through a move.
 * moveService and swapServices combine these so that records, favourite references, the current
 * index and the one-based TV service number always change together. The alphabetical sort reorders
 * only through swapServices. The three stable sorts reorder only through moveService, driven by
 * selectionPass. The purge removes marked services one at a time with its own index fixups. Every
 * function reads and writes the document's settings through accessor objects taken fresh from the
 * document.
 */
#pragma once

#include "database/tovaneldoc.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// The list operations written the slow, step-by-step way they are defined:
// moves as chains of adjacent copies that each swap favourite references, a
// heap sort of whole-service exchanges, a quadratic selection of moves and a
// purge that removes one marked service at a time. They share no code with
// the document's operations and serve as the reference the fast ones must
// match exactly.
namespace tovanel::literal {

// The number of favourite groups in use, read from the system settings; every loop over groups
// stops there.
inline std::size_t groupCount(const CTovanelDoc& doc) {
    return doc.systemSettings().favoriteGroupCount();
}

// Copies both the service record and its NVOD record from one slot to another, leaving the source
// as it was and touching no favourites or indices.
inline void copyService(CTovanelDoc& doc, ServiceKind kind, std::size_t to, std::size_t from) {
    auto src = doc.service(kind, from).bytes();
    std::copy(src.begin(), src.end(), doc.service(kind, to).bytes().begin());
    auto nsrc = doc.nvod(kind, from).bytes();
    std::copy(nsrc.begin(), nsrc.end(), doc.nvod(kind, to).bytes().begin());
}

// In each group, finds the entries of this kind that point at a and at b and exchanges their
// targets. With a=3 and b=4, a group holding {3} becomes {4}, and one holding {3, 4} becomes {4,
// 3}.
inline void swapFavoriteRefs(CTovanelDoc& doc, ServiceKind kind, std::size_t a, std::size_t b) {
    for (std::size_t g = 0; g < groupCount(doc); ++g) {
        FavoriteGroup group = doc.favoriteGroup(g);
        // Groups with no entries are skipped.
        if (group.entryCount() == 0)
            continue;
        int ia = -1;
        int ib = -1;
        for (std::size_t e = 0; e < group.entryCount(); ++e) {
            // Entries of the other kind refer to the other table, so they are left alone even when
            // their index matches.
            if (group.kind(e) != static_cast<std::uint8_t>(kind))
                continue;
            if (group.entry(e) == static_cast<std::int16_t>(a))
                ia = static_cast<int>(e);
            else if (group.entry(e) == static_cast<std::int16_t>(b))
                ib = static_cast<int>(e);
        }
        if (ia >= 0 && ib >= 0) {
            group.setEntry(static_cast<std::size_t>(ia), static_cast<std::int16_t>(b));
            group.setEntry(static_cast<std::size_t>(ib), static_cast<std::int16_t>(a));
        } else if (ia >= 0) {
            group.setEntry(static_cast<std::size_t>(ia), static_cast<std::int16_t>(b));
        } else if (ib >= 0) {
            group.setEntry(static_cast<std::size_t>(ib), static_cast<std::int16_t>(a));
        }
    }
}

// Gives the new position of the service at c after moving from to to. The moved service lands on
// to, and those in between shift one place toward from's old slot. Moving 2 to 5 maps 2→5 and
// 3,4,5→2,3,4; moving 5 to 2 maps 2,3,4→3,4,5. Positions outside the range, such as 0xFFFF, stay
// as they are.
inline long movedIndexRule(long c, long from, long to) {
    if (from < to) {
        if (c == from)
            return to;
        if (from < c && c <= to)
            return c - 1;
    } else {
        if (c == from)
            return to;
        if (to <= c && c < from)
            return c + 1;
    }
    return c;
}

// Saves the moving service first, because the chain of adjacent copies overwrites its slot in the
// first step.
inline void moveService(CTovanelDoc& doc, ServiceKind kind, std::size_t from, std::size_t to) {
    if (from == to)
        return;
    const std::size_t size = ConstService::recordSize(kind);
    std::vector<std::uint8_t> saved(size);
    std::vector<std::uint8_t> savedNvod(layout::kNvodSize);
    std::ranges::copy(doc.service(kind, from).bytes(), saved.begin());
    std::ranges::copy(doc.nvod(kind, from).bytes(), savedNvod.begin());
    if (from < to) {
        // Each step copies g+1 down into g and swaps references g and g+1. References to the
        // moving service therefore advance one slot per step, ending on to, while references to
        // each neighbour follow its record down one slot.
        for (std::size_t g = from; g < to; ++g) {
            copyService(doc, kind, g, g + 1);
            swapFavoriteRefs(doc, kind, g + 1, g);
        }
    } else {
        for (std::size_t g = from; g > to; --g) {
            copyService(doc, kind, g, g - 1);
            swapFavoriteRefs(doc, kind, g - 1, g);
        }
    }
    // After the chain, slot to still holds a copy of its neighbour; the saved bytes replace it.
    std::ranges::copy(saved, doc.service(kind, to).bytes().begin());
    std::ranges::copy(savedNvod, doc.nvod(kind, to).bytes().begin());
    SystemSettings settings = doc.systemSettings();
    const long f = static_cast<long>(from);
    const long t = static_cast<long>(to);
    // The current index follows the moved services by movedIndexRule; an index outside the range
    // is left unchanged.
    settings.setCurrentIndex(kind,
                             static_cast<std::uint16_t>(movedIndexRule(settings.currentIndex(kind), f, t)));
    if (kind == ServiceKind::Tv) {
        ExtraSettings extra = doc.extraSettings();
        // The TV service number is one-based, with 0 meaning none. It is shifted to zero-based for
        // the rule and back, so number 3 (index 2) becomes 6 after moving 2 to 5.
        const long n = extra.tvServiceNumber();
        if (n != 0)
            extra.setTvServiceNumber(static_cast<std::uint16_t>(movedIndexRule(n - 1, f, t) + 1));
    }
}

// Exchanges two services in one step: records, NVOD records, favourite references, the current
// index and the TV service number all swap between a and b.
inline void swapServices(CTovanelDoc& doc, ServiceKind kind, std::size_t a, std::size_t b) {
    const std::size_t size = ConstService::recordSize(kind);
    std::vector<std::uint8_t> ra(size);
    std::vector<std::uint8_t> na(layout::kNvodSize);
    std::ranges::copy(doc.service(kind, a).bytes(), ra.begin());
    std::ranges::copy(doc.nvod(kind, a).bytes(), na.begin());
    copyService(doc, kind, a, b);
    std::ranges::copy(ra, doc.service(kind, b).bytes().begin());
    std::ranges::copy(na, doc.nvod(kind, b).bytes().begin());
    swapFavoriteRefs(doc, kind, a, b);
    SystemSettings settings = doc.systemSettings();
    const std::uint16_t c = settings.currentIndex(kind);
    // b is tested before a, so with a equal to b the index is set to its own value and nothing
    // changes.
    if (c == b)
        settings.setCurrentIndex(kind, static_cast<std::uint16_t>(a));
    else if (c == a)
        settings.setCurrentIndex(kind, static_cast<std::uint16_t>(b));
    if (kind == ServiceKind::Tv) {
        ExtraSettings extra = doc.extraSettings();
        if (extra.tvServiceNumber() == b + 1)
            extra.setTvServiceNumber(static_cast<std::uint16_t>(a + 1));
        else if (extra.tvServiceNumber() == a + 1)
            extra.setTvServiceNumber(static_cast<std::uint16_t>(b + 1));
    }
}

// Reads the name field byte by byte; the end of the field ends the name.
inline int compareServiceNames(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    std::size_t i = 0;
    std::size_t j = 0;
    auto byteAt = [](std::span<const std::uint8_t> s, std::size_t k) -> int {
        return k < s.size() ? s[k] : 0;
    };
    // Bytes 1–32 and 128–159 are skipped on both sides before each comparison, and a–z are folded
    // to upper case, so "a b" equals "AB". Reading past the field yields 0, so a name that fills
    // the field without a terminator ends at the field's end.
    auto skipped = [](int c) { return (c >= 1 && c <= 32) || (c >= 128 && c <= 159); };
    for (;;) {
        while (skipped(byteAt(a, i)))
            ++i;
        while (skipped(byteAt(b, j)))
            ++j;
        int x = byteAt(a, i);
        int y = byteAt(b, j);
        if (x >= 97 && x <= 122)
            x -= 32;
        if (y >= 97 && y <= 122)
            y -= 32;
        const int d = x - y;
        // Returns the byte difference; names compare equal only when both reach 0 at the same
        // step.
        if (d != 0 || x == 0 || y == 0)
            return d;
        ++i;
        ++j;
    }
}

// Unlike the service comparison, this skips only bytes 1–32, returns -1, 0 or 1, and stops after
// 15 compared characters, so names that agree for 15 characters compare equal.
inline int compareSatelliteNames(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    std::size_t i = 0;
    std::size_t j = 0;
    auto byteAt = [](std::span<const std::uint8_t> s, std::size_t k) -> int {
        return k < s.size() ? s[k] : 0;
    };
    for (int step = 0; step < 15; ++step) {
        int x = byteAt(a, i);
        while (x >= 1 && x <= 32)
            x = byteAt(a, ++i);
        int y = byteAt(b, j);
        while (y >= 1 && y <= 32)
            y = byteAt(b, ++j);
        // The position advances only past a nonzero byte, so a finished name keeps yielding 0 on
        // later steps.
        if (x != 0)
            ++i;
        if (y != 0)
            ++j;
        if (x >= 97 && x <= 122)
            x -= 32;
        if (y >= 97 && y <= 122)
            y -= 32;
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0)
            return 0;
    }
    return 0;
}

// Goes through the const document to reach the read-only name field of a service.
inline std::span<const std::uint8_t> serviceNameField(CTovanelDoc& doc, ServiceKind kind, std::size_t i) {
    return std::as_const(doc).service(kind, i).nameField();
}

// A heap sort that builds a max-heap by name from n/2-1 down to 0, then repeatedly swaps the root
// with the last unsorted slot and sifts down. Every exchange goes through swapServices, so
// favourites and indices follow. Heap sort is not stable, so services with equal names can change
// order.
inline void sortAlphabetical(CTovanelDoc& doc, ServiceKind kind) {
    const std::size_t n = doc.serviceCount(kind);
    auto compare = [&](std::size_t x, std::size_t y) {
        return compareServiceNames(serviceNameField(doc, kind, x), serviceNameField(doc, kind, y));
    };
    auto siftDown = [&](std::size_t s, std::size_t last) {
        std::size_t c = 2 * s + 1;
        while (c <= last) {
            // Takes the larger child. The sift stops once the parent is not smaller than it, or
            // once the parent has no children within last.
            if (c + 1 <= last && compare(c, c + 1) < 0)
                c = c + 1;
            if (compare(s, c) >= 0)
                return;
            swapServices(doc, kind, s, c);
            s = c;
            c = 2 * s + 1;
        }
    };
    // The counters are signed, so tables of 0 or 1 services run neither loop and never compute n-1
    // on an empty table.
    for (long s = static_cast<long>(n / 2) - 1; s >= 0; --s)
        siftDown(static_cast<std::size_t>(s), n - 1);
    for (long e = static_cast<long>(n) - 1; e >= 1; --e) {
        swapServices(doc, kind, 0, static_cast<std::size_t>(e));
        siftDown(0, static_cast<std::size_t>(e) - 1);
    }
}

// The shared pass of the three stable sorts: mustPrecede(j, i) reads the
// table as it is at that moment.
template <typename Pred> void selectionPass(CTovanelDoc& doc, ServiceKind kind, Pred mustPrecede) {
    // For each position i, every later service that must precede the one now at i is moved into i;
    // the next j is then tested against that newly moved service. For example, with scrambled
    // services S and free ones F, the list F S1 F S2 becomes S1 F F S2 and then S1 S2 F F. Each
    // group keeps its relative order, and the pass makes O(n²) comparisons.
    const std::size_t n = doc.serviceCount(kind);
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (mustPrecede(j, i))
                moveService(doc, kind, j, i);
}

// Scrambled services go before unscrambled ones; the order within each group is kept.
inline void sortScrambledFirst(CTovanelDoc& doc, ServiceKind kind) {
    selectionPass(doc, kind, [&](std::size_t j, std::size_t i) {
        return doc.service(kind, j).scrambled() && !doc.service(kind, i).scrambled();
    });
}

// True if any group in use holds an entry of this kind pointing at slot i.
inline bool inSomeGroup(CTovanelDoc& doc, ServiceKind kind, std::size_t i) {
    for (std::size_t g = 0; g < groupCount(doc); ++g) {
        const ConstFavoriteGroup group = std::as_const(doc).favoriteGroup(g);
        for (std::size_t e = 0; e < group.entryCount(); ++e)
            if (group.kind(e) == static_cast<std::uint8_t>(kind) &&
                group.entry(e) == static_cast<std::int16_t>(i))
                return true;
    }
    return false;
}

// Membership is read again for every pair. This is needed because moveService carries favourite
// references with the records, so the current slots' membership is what counts.
inline void sortFavoritesFirst(CTovanelDoc& doc, ServiceKind kind) {
    selectionPass(doc, kind, [&](std::size_t j, std::size_t i) {
        return inSomeGroup(doc, kind, j) && !inSomeGroup(doc, kind, i);
    });
}

// A satellite outside the used table has an empty name.
inline std::span<const std::uint8_t> satelliteNameField(CTovanelDoc& doc, std::uint8_t s) {
    // Indices at or beyond the satellite count, up to 255, fall through to the empty name here.
    if (s >= doc.satelliteCount())
        return {};
    return std::as_const(doc).satellite(s).nameField();
}

// Only services on different satellites are compared. Services sharing a satellite never reorder,
// and neither do different satellites whose names compare equal.
inline void sortBySatellite(CTovanelDoc& doc, ServiceKind kind) {
    selectionPass(doc, kind, [&](std::size_t j, std::size_t i) {
        const std::uint8_t si = doc.service(kind, i).satelliteIndex();
        const std::uint8_t sj = doc.service(kind, j).satelliteIndex();
        return si != sj &&
               compareSatelliteNames(satelliteNameField(doc, si), satelliteNameField(doc, sj)) > 0;
    });
}

// Walks each table from the end, so every marked service met still sits at its original index.
// Each removal shifts the later records down, lowers the count, clears the alt index, lowers the
// current index, the TV number and the group references that point above i, and removes a group
// entry that points at i.
inline void purgeDeletedServices(CTovanelDoc& doc) {
    for (ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio}) {
        for (long li = static_cast<long>(doc.serviceCount(kind)) - 1; li >= 0; --li) {
            const auto i = static_cast<std::size_t>(li);
            if (!doc.service(kind, i).deleted())
                continue;
            const std::size_t count = doc.serviceCount(kind);
            // The last slot keeps its old bytes beyond the new count.
            for (std::size_t k = i; k + 1 < count; ++k)
                copyService(doc, kind, k, k + 1);
            doc.setServiceCount(kind, static_cast<std::uint16_t>(count - 1));
            SystemSettings settings = doc.systemSettings();
            // The alt index is reset to 0xFFFF on every removal, whichever service it named.
            settings.setAltIndex(kind, 0xFFFF);
            if (settings.currentIndex(kind) > i)
                settings.setCurrentIndex(kind, static_cast<std::uint16_t>(settings.currentIndex(kind) - 1));
            if (kind == ServiceKind::Tv) {
                ExtraSettings extra = doc.extraSettings();
                const std::uint16_t n = extra.tvServiceNumber();
                // n is one-based. With i=2, number 5 (index 4) becomes 4, while number 3 (index 2)
                // is left as it is.
                if (n != 0 && n - 1u > i)
                    extra.setTvServiceNumber(static_cast<std::uint16_t>(n - 1));
            }
            for (std::size_t g = 0; g < groupCount(doc); ++g) {
                FavoriteGroup group = doc.favoriteGroup(g);
                for (std::size_t e = 0; e < group.entryCount(); ++e) {
                    if (group.kind(e) == static_cast<std::uint8_t>(kind) &&
                        group.entry(e) == static_cast<std::int16_t>(i)) {
                        // Only the first entry pointing at i is removed; the break ends the search
                        // in this group.
                        for (std::size_t f = e; f + 1 < group.entryCount(); ++f) {
                            group.setEntry(f, group.entry(f + 1));
                            group.setKind(f, group.kind(f + 1));
                        }
                        group.setEntryCount(static_cast<std::uint8_t>(group.entryCount() - 1));
                        break;
                    }
                }
                // References above i shift down by one to follow the records that moved down.
                for (std::size_t e = 0; e < group.entryCount(); ++e)
                    if (group.kind(e) == static_cast<std::uint8_t>(kind) &&
                        group.entry(e) > static_cast<std::int16_t>(i))
                        group.setEntry(e, static_cast<std::int16_t>(group.entry(e) - 1));
                // A current group left empty by this removal is set to 255.
                if (settings.currentFavoriteGroup() == g && group.entryCount() == 0)
                    settings.setCurrentFavoriteGroup(255);
            }
        }
    }
}

} // namespace tovanel::literal
