/*
 * Compares two documents, A and B. Services of each kind are paired by matchServices, with A as
 * the reference. compareTable sorts every pair into changed or unchanged, and uses
 * longestIncreasing to find which unchanged pairs count as moved. Favourite groups, satellites and
 * transponders are first reduced to key lists. pairByKey pairs them and the generic compareItems
 * builds their sections. diffText renders the result as report lines. missingServices lists B's
 * services that a merge into A would copy, by way of markServices.
 */
#include "export/listdiff.h"

#include "database/merge.h"
#include "database/reorder.h"
#include "database/usedtables.h"
#include "text/cp1254.h"

#include <algorithm>
#include <map>
#include <optional>

namespace tovanel::listexport {

std::string reportName(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(utf8.size());
    // Writes one byte value as \x and two upper-case hex digits; a code of 9 gives \x09.
    const auto escaped = [&](unsigned code) {
        out += "\\x";
        out.push_back(kHex[code >> 4]);
        out.push_back(kHex[code & 0xF]);
    };
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // Tab, CR, LF, the other C0 controls and DEL are escaped, so a name never breaks a report
        // line.
        if (c < 0x20 || c == 0x7F) {
            escaped(c);
        } else if (c == '\\') {
            // Backslashes are doubled so that an escape and a literal backslash stay apart when
            // read back.
            out += "\\\\";
        } else if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0) {
            // U+0080 to U+009F: the C1 controls, two bytes in UTF-8.
            escaped(static_cast<unsigned char>(utf8[++i]));
        } else {
            // Every other byte, multi-byte UTF-8 included, is copied unchanged.
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

namespace {

std::string quoted(const std::string& s) {
    // Names in field changes are quoted so that leading or trailing spaces stay visible.
    return '"' + reportName(s) + '"';
}

void compareField(std::vector<FieldChange>& out, const char* field, unsigned a, unsigned b) {
    // Flags arrive as bool promoted to unsigned, so they read 0 and 1 in the report.
    if (a != b)
        out.push_back({field, std::to_string(a), std::to_string(b)});
}

void compareTuning(std::vector<FieldChange>& out, const std::optional<TuningRow>& a,
                   const std::optional<TuningRow>& b) {
    // Two absent transponders, or two equal ones, add nothing.
    if (a == b)
        return;
    // A side without a transponder shows "none" in each of its four fields.
    const auto text = [](const std::optional<TuningRow>& t, int field) -> std::string {
        if (!t)
            return "none";
        switch (field) {
        case 0:
            return quoted(t->satellite);
        case 1:
            return std::to_string(t->frequency);
        case 2:
            return std::string(1, t->polarisation);
        default:
            return std::to_string(t->symbolRate);
        }
    };
    static constexpr const char* kFields[] = {"satellite", "frequency", "polarisation", "symbol_rate"};
    // Field by field, so that a frequency change alone yields one entry, while a transponder
    // present on only one side yields up to four.
    for (int f = 0; f < 4; ++f) {
        std::string before = text(a, f);
        std::string after = text(b, f);
        if (before != after)
            out.push_back({kFields[f], std::move(before), std::move(after)});
    }
}

std::vector<FieldChange> changesBetween(const ServiceRow& a, const ServiceRow& b) {
    std::vector<FieldChange> out;
    // Changes are listed in the CSV column order.
    if (a.name != b.name)
        out.push_back({"name", quoted(a.name), quoted(b.name)});
    compareTuning(out, a.tuning, b.tuning);
    compareField(out, "service_id", a.serviceId, b.serviceId);
    // Both rows come from the same table, so the kind of A decides whether video_pid is compared
    // at all.
    if (a.kind == ServiceKind::Tv)
        compareField(out, "video_pid", a.videoPid, b.videoPid);
    compareField(out, "audio_pid", a.audioPid, b.audioPid);
    compareField(out, "pcr_pid", a.pcrPid, b.pcrPid);
    compareField(out, "pmt_pid", a.pmtPid, b.pmtPid);
    compareField(out, "scrambled", a.scrambled, b.scrambled);
    compareField(out, "locked", a.locked, b.locked);
    compareField(out, "skip", a.skip, b.skip);
    return out;
}

// Marks the members of one longest increasing subsequence of `seq` (distinct
// values), and among the longest one with the most `preferred` members, in
// O(n log n): a tree over the values keeps the best run ending below each.
// Everything not marked had to move.
std::vector<bool> longestIncreasing(const std::vector<std::size_t>& seq, const std::vector<bool>& preferred) {
    struct Best {
        std::size_t length = 0;
        std::size_t liked = 0;
        std::size_t at = 0; // 1 + the index of the run's last member; 0 for none
        bool operator<(const Best& o) const {
            return length != o.length ? length < o.length : liked < o.liked;
        }
    };
    // Values run from 0 to the largest value; value v is stored at tree index v+1, so a prefix
    // query up to seq[i] sees only smaller values, and the run stays strictly increasing.
    const std::size_t values = seq.empty() ? 0 : *std::ranges::max_element(seq) + 1;
    std::vector<Best> tree(values + 1); // Fenwick tree of prefix maxima, 1-based
    std::vector<std::size_t> previous(seq.size(), 0);
    Best overall;
    for (std::size_t i = 0; i < seq.size(); ++i) {
        Best below;
        // v & (~v + 1) isolates the lowest set bit; stepping down by it visits the tree nodes that
        // cover 1..v.
        for (std::size_t v = seq[i]; v > 0; v -= v & (~v + 1))
            below = std::max(below, tree[v]);
        // The run's predecessor is recorded as 1 + its index; 0 means the run starts here.
        previous[i] = below.at;
        const Best here{below.length + 1, below.liked + (preferred[i] ? 1u : 0u), i + 1};
        // On a tie the later run wins, so that the earlier services are the
        // ones reported moved.
        for (std::size_t v = seq[i] + 1; v <= values; v += v & (~v + 1))
            if (!(here < tree[v]))
                tree[v] = here;
        // Worked case: seq [2,0,1] with nothing preferred. The runs are {1 at 0}, {1 at 1}, then
        // {2 ending at 2, after 1}. The kept entries are 1 and 2, so only the first is reported
        // moved.
        if (!(here < overall))
            overall = here;
    }
    std::vector<bool> kept(seq.size(), false);
    // Follows the predecessor links back from the best run's end; an empty seq leaves overall.at
    // at 0 and nothing kept.
    for (std::size_t at = overall.at; at != 0; at = previous[at - 1])
        kept[at - 1] = true;
    return kept;
}

TableDiff compareTable(const ServiceMatching& m, const ListRows& rowsA, const ListRows& rowsB,
                       ServiceKind kind) {
    TableDiff d;
    d.kind = kind;
    const auto& tableA = rowsA.rows(kind);
    const auto& tableB = rowsB.rows(kind);

    std::vector<bool> pairedInB(tableB.size(), false);
    std::vector<std::size_t> pairedA;
    // m.currentOf has one entry per service of A, holding B's index or kNoMatch; an A row is only
    // read through that index.
    for (std::size_t i = 0; i < m.currentOf.size(); ++i) {
        if (m.currentOf[i] == kNoMatch) {
            // Services only in A or only in B report their index + 1 as the position; paired
            // entries below use the rows' own position fields.
            d.entries.push_back({DiffEntry::Kind::OnlyInA, i + 1, 0, tableA[i].name, {}});
            continue;
        }
        pairedInB[m.currentOf[i]] = true;
        pairedA.push_back(i);
    }
    // Every entry so far is an A-only one, so their count is the size.
    d.onlyInA = d.entries.size();
    for (std::size_t j = 0; j < tableB.size(); ++j)
        if (!pairedInB[j]) {
            d.entries.push_back({DiffEntry::Kind::OnlyInB, 0, j + 1, tableB[j].name, {}});
            ++d.onlyInB;
        }
    d.inBoth = pairedA.size();

    // Only the services that changed nothing else can have merely moved; the
    // run kept in order is taken over them alone.
    std::vector<std::vector<FieldChange>> changes(pairedA.size());
    std::vector<std::size_t> order; // B's position of each unchanged pair, in A's order
    std::vector<bool> sameNumber;
    for (std::size_t k = 0; k < pairedA.size(); ++k) {
        const std::size_t i = pairedA[k];
        changes[k] = changesBetween(tableA[i], tableB[m.currentOf[i]]);
        if (changes[k].empty()) {
            // Pairs whose B index equals their A index are preferred as kept, so that among orders
            // of equal length the services that kept their number are not called moved.
            order.push_back(m.currentOf[i]);
            sameNumber.push_back(m.currentOf[i] == i);
        }
    }
    const std::vector<bool> inPlace = longestIncreasing(order, sameNumber);
    std::size_t u = 0;
    // This loop must visit the pairs in the same order as the one that built `order`, because u
    // walks inPlace in step with it.
    for (std::size_t k = 0; k < pairedA.size(); ++k) {
        const ServiceRow& ra = tableA[pairedA[k]];
        const ServiceRow& rb = tableB[m.currentOf[pairedA[k]]];
        if (!changes[k].empty()) {
            d.entries.push_back(
                {DiffEntry::Kind::Changed, ra.position, rb.position, ra.name, std::move(changes[k])});
            ++d.changed;
        } else if (!inPlace[u++]) {
            d.entries.push_back({DiffEntry::Kind::Moved, ra.position, rb.position, ra.name, {}});
            ++d.moved;
        }
    }
    return d;
}

// Pairs items by a key, the k-th A item of a key with the k-th B item of
// the same key. Returns B's index for each A item, or nothing.
template <typename Key>
std::vector<std::optional<std::size_t>> pairByKey(const std::vector<Key>& a, const std::vector<Key>& b) {
    std::map<Key, std::vector<std::size_t>> waiting;
    // B's indices are pushed in reverse, so back() yields the earliest one still unpaired. With B
    // keys [x,y,x] and A keys [x,x], A's first x gets 0 and its second gets 2.
    for (std::size_t j = b.size(); j-- > 0;)
        waiting[b[j]].push_back(j);
    std::vector<std::optional<std::size_t>> out(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto it = waiting.find(a[i]);
        // A key that is missing from B, or whose B items are all taken, leaves the A item
        // unpaired.
        if (it == waiting.end() || it->second.empty())
            continue;
        out[i] = it->second.back();
        it->second.pop_back();
    }
    return out;
}

// The items of A paired in B that are not in the longest run kept in order.
std::vector<bool> outOfOrder(const std::vector<std::optional<std::size_t>>& bOf) {
    std::vector<std::size_t> order;
    std::vector<bool> same;
    for (std::size_t i = 0; i < bOf.size(); ++i)
        if (bOf[i]) {
            order.push_back(*bOf[i]);
            same.push_back(*bOf[i] == i);
        }
    const std::vector<bool> kept = longestIncreasing(order, same);
    std::vector<bool> moved(bOf.size(), false);
    std::size_t k = 0;
    for (std::size_t i = 0; i < bOf.size(); ++i)
        if (bOf[i])
            moved[i] = !kept[k++];
    return moved;
}

// Fills a section from items paired by key: `label(side, index)` names an
// item, `notes(i, j)` says what changed between A's i and B's j.
template <typename Key, typename Label, typename Place, typename Notes>
SectionDiff compareItems(std::string_view word, const std::vector<Key>& keysA, const std::vector<Key>& keysB,
                         bool orderMatters, Label label, Place place, Notes notes) {
    SectionDiff s;
    s.word = word;
    const auto bOf = pairByKey(keysA, keysB);
    std::vector<bool> pairedB(keysB.size(), false);
    for (std::size_t i = 0; i < keysA.size(); ++i) {
        if (bOf[i]) {
            pairedB[*bOf[i]] = true;
            continue;
        }
        // Items only in A take their label and place from side 0, items only in B from side 1.
        s.entries.push_back({ItemDiff::Kind::OnlyInA, place(0, i), "", label(0, i), {}});
        ++s.onlyInA;
    }
    for (std::size_t j = 0; j < keysB.size(); ++j)
        if (!pairedB[j]) {
            s.entries.push_back({ItemDiff::Kind::OnlyInB, "", place(1, j), label(1, j), {}});
            ++s.onlyInB;
        }
    // Without order mattering, no item gets a "moved" note.
    const std::vector<bool> moved = orderMatters ? outOfOrder(bOf) : std::vector<bool>(keysA.size(), false);
    for (std::size_t i = 0; i < keysA.size(); ++i) {
        if (!bOf[i])
            continue;
        // Each paired item counts as in both, but it gets an entry only when a note comes from
        // moving or from `notes`.
        ++s.inBoth;
        std::vector<std::string> n;
        if (moved[i])
            n.push_back("moved");
        std::vector<std::string> more = notes(i, *bOf[i]);
        n.insert(n.end(), more.begin(), more.end());
        if (n.empty())
            continue;
        s.entries.push_back(
            {ItemDiff::Kind::Changed, place(0, i), place(1, *bOf[i]), label(0, i), std::move(n)});
        ++s.changed;
    }
    return s;
}

// A favourite entry's service as both lists know it: A's position where the
// service is in A (paired or not), else B's, marked as B's own.
struct EntryKey {
    ServiceKind kind;
    // Keeps a B-only index apart from an A index with the same number.
    bool onlyB;
    std::size_t index;
    auto operator<=>(const EntryKey&) const = default;
};

SectionDiff compareFavourites(const ListRows& rowsA, const ListRows& rowsB,
                              const std::vector<ServiceMatching>& pairing) {
    // A service of B paired with A's i counts as A's i.
    std::vector<std::vector<std::optional<std::size_t>>> aOfB(2);
    // pairing and aOfB are indexed by the kind's integer value, which must match the order Tv,
    // Radio in which pairing is built.
    for (ServiceKind kind : {ServiceKind::Tv, ServiceKind::Radio}) {
        auto& back = aOfB[static_cast<std::size_t>(kind)];
        back.assign(rowsB.rows(kind).size(), std::nullopt);
        const auto& m = pairing[static_cast<std::size_t>(kind)];
        for (std::size_t i = 0; i < m.currentOf.size(); ++i)
            if (m.currentOf[i] != kNoMatch)
                back[m.currentOf[i]] = i;
    }
    const auto keysOf = [&](const GroupRow& g, bool sideB) {
        std::vector<EntryKey> keys;
        for (const GroupRow::Entry& e : g.entries) {
            // Favourite entries carry 1-based positions.
            const std::size_t index = e.position - 1;
            if (!sideB) {
                keys.push_back({e.kind, false, index});
                continue;
            }
            const auto a = aOfB[static_cast<std::size_t>(e.kind)][index];
            // An entry in B for a service paired with A takes A's index, so the same service gives
            // equal keys on both sides.
            keys.push_back(a ? EntryKey{e.kind, false, *a} : EntryKey{e.kind, true, index});
        }
        return keys;
    };
    std::vector<std::string> namesA, namesB;
    for (const GroupRow& g : rowsA.groups)
        namesA.push_back(g.name);
    for (const GroupRow& g : rowsB.groups)
        namesB.push_back(g.name);
    const auto entryText = [](const ListRows& rows, const GroupRow::Entry& e) {
        return std::string(tableWord(e.kind)) + ' ' + std::to_string(e.position) + ' ' +
               quoted(rows.row(e.kind, e.position).name);
    };
    // Groups are paired by name; two groups with one name pair in the order they appear.
    return compareItems(
        "favourites", namesA, namesB, true,
        [&](int side, std::size_t i) { return reportName(side == 0 ? namesA[i] : namesB[i]); },
        [](int, std::size_t i) { return std::to_string(i + 1); },
        [&](std::size_t i, std::size_t j) {
            const GroupRow& ga = rowsA.groups[i];
            const GroupRow& gb = rowsB.groups[j];
            const std::vector<EntryKey> ka = keysOf(ga, false);
            const std::vector<EntryKey> kb = keysOf(gb, true);
            // Pairing runs both ways: unpaired B entries are reported as added, unpaired A entries
            // as removed, and paired ones out of order as reordered.
            const auto bOf = pairByKey(ka, kb);
            const auto aOf = pairByKey(kb, ka);
            std::vector<std::string> notes;
            for (std::size_t e = 0; e < kb.size(); ++e)
                if (!aOf[e])
                    notes.push_back("added " + entryText(rowsB, gb.entries[e]));
            for (std::size_t e = 0; e < ka.size(); ++e)
                if (!bOf[e])
                    notes.push_back("removed " + entryText(rowsA, ga.entries[e]));
            const std::vector<bool> moved = outOfOrder(bOf);
            for (std::size_t e = 0; e < ka.size(); ++e)
                if (moved[e])
                    notes.push_back("reordered " + entryText(rowsA, ga.entries[e]));
            return notes;
        });
}

std::vector<std::string> satelliteNames(const CTovanelDoc& doc) {
    std::vector<std::string> out;
    for (std::size_t s = 0; s < doc.satelliteCount(); ++s)
        out.push_back(text::cp1254ToUtf8(doc.satellite(s).name()));
    return out;
}

// The settings of one tuner's LNB, named.
std::vector<std::pair<std::string, unsigned>> lnbFields(const ConstSatellite& sat, std::size_t tuner) {
    const auto l = sat.lnb(tuner);
    // Both tuners get their own prefix, lnb1. and lnb2., so the same setting on each is reported
    // separately.
    const std::string p = "lnb" + std::to_string(tuner + 1) + '.';
    return {{p + "power", l.lnbPower()}, {p + "12v", l.switch12V()},       {p + "diseqc", l.diseqc()},
            {p + "dual_lo", l.dualLo()}, {p + "22khz", l.tone22k()},       {p + "lo_low", l.loLow()},
            {p + "lo_high", l.loHigh()}, {p + "ext6", l.ext6Flag()},       {p + "ext6_value", l.ext6Value()},
            {p + "ext7", l.ext7()},      {p + "ext8", l.ext8()},           {p + "ext9", l.ext9()},
            {p + "ext10", l.ext10()},    {p + "tuner_link", l.tunerLink()}};
}

std::vector<std::string> satelliteChanges(const ConstSatellite& a, const ConstSatellite& b) {
    std::vector<std::string> out;
    // lnbFields lists the fields in a fixed order, so index f names the same setting on both
    // sides.
    for (std::size_t tuner = 0; tuner < 2; ++tuner) {
        const auto fa = lnbFields(a, tuner);
        const auto fb = lnbFields(b, tuner);
        for (std::size_t f = 0; f < fa.size(); ++f)
            if (fa[f].second != fb[f].second)
                out.push_back(fa[f].first + ' ' + std::to_string(fa[f].second) + " -> " +
                              std::to_string(fb[f].second));
    }
    if (a.satelliteNumber() != b.satelliteNumber())
        out.push_back("number " + std::to_string(a.satelliteNumber()) + " -> " +
                      std::to_string(b.satelliteNumber()));
    return out;
}

// A transponder as the key that pairs it: its satellite's name and
// occurrence, its frequency and polarisation.
struct TransponderKey {
    std::string satellite;
    // Counts earlier satellites of the same name, so the transponders of two same-named satellites
    // are not paired across them.
    std::size_t occurrence;
    std::uint16_t frequency;
    unsigned polarity;
    auto operator<=>(const TransponderKey&) const = default;
};

struct TransponderAt {
    std::size_t satellite;
    std::size_t index;
};

void transpondersOf(const CTovanelDoc& doc, const std::vector<std::string>& names,
                    std::vector<TransponderKey>& keys, std::vector<TransponderAt>& at) {
    std::map<std::string, std::size_t> seen;
    for (std::size_t s = 0; s < names.size(); ++s) {
        const ConstSatellite sat = doc.satellite(s);
        // The first satellite with a name gets occurrence 0, the next 1, and so on.
        const std::size_t occurrence = seen[names[s]]++;
        // Only the transponders counted as used are compared.
        const std::size_t count = usedTransponders(sat);
        for (std::size_t t = 0; t < count; ++t) {
            const ConstTransponder tp = sat.transponder(t);
            keys.push_back({names[s], occurrence, tp.frequency(), tp.polarity()});
            at.push_back({s, t});
        }
    }
}

} // namespace

bool ListDiff::identical() const {
    return std::ranges::all_of(tables, &TableDiff::identical) && favourites.identical() &&
           satellites.identical() && transponders.identical();
}

ListDiff compareLists(const CTovanelDoc& a, const CTovanelDoc& b, TableChoice tables) {
    const ListRows rowsA = buildListRows(a);
    const ListRows rowsB = buildListRows(b);
    // A plays the reference: its services are the ones looked for in B.
    const std::vector<ServiceMatching> pairing = {matchServices(b, a, ServiceKind::Tv),
                                                  matchServices(b, a, ServiceKind::Radio)};
    ListDiff diff;
    for (ServiceKind kind : kindsOf(tables))
        diff.tables.push_back(compareTable(pairing[static_cast<std::size_t>(kind)], rowsA, rowsB, kind));
    diff.favourites = compareFavourites(rowsA, rowsB, pairing);

    const std::vector<std::string> satA = satelliteNames(a);
    const std::vector<std::string> satB = satelliteNames(b);
    // Satellites are paired by name, and their order matters, so a satellite in a new place gets a
    // "moved" note.
    diff.satellites = compareItems(
        "satellites", satA, satB, true,
        [&](int side, std::size_t i) { return reportName(side == 0 ? satA[i] : satB[i]); },
        [](int, std::size_t i) { return std::to_string(i + 1); },
        [&](std::size_t i, std::size_t j) { return satelliteChanges(a.satellite(i), b.satellite(j)); });

    std::vector<TransponderKey> keysA, keysB;
    std::vector<TransponderAt> atA, atB;
    transpondersOf(a, satA, keysA, atA);
    transpondersOf(b, satB, keysB, atB);
    const auto tp = [&](int side, std::size_t i) {
        const TransponderAt at = side == 0 ? atA[i] : atB[i];
        // Looks a transponder up in its document each time, from the satellite and index recorded
        // beside its key.
        return (side == 0 ? a : b).satellite(at.satellite).transponder(at.index);
    };
    // Transponder order does not matter here, only their presence and their symbol rate, mode and
    // extra values.
    diff.transponders = compareItems(
        "transponders", keysA, keysB, false,
        [&](int side, std::size_t i) {
            const TransponderKey& k = side == 0 ? keysA[i] : keysB[i];
            // A nonzero polarity is labelled H and zero V.
            return reportName(k.satellite) + ' ' + std::to_string(k.frequency) + ' ' +
                   (k.polarity ? 'H' : 'V');
        },
        [&](int side, std::size_t i) {
            const TransponderAt at = side == 0 ? atA[i] : atB[i];
            // The place is satellite:transponder, both 1-based, as in "2:5".
            return std::to_string(at.satellite + 1) + ':' + std::to_string(at.index + 1);
        },
        [&](std::size_t i, std::size_t j) {
            std::vector<std::string> out;
            const auto field = [&](const char* name, unsigned x, unsigned y) {
                if (x != y)
                    out.push_back(std::string(name) + ' ' + std::to_string(x) + " -> " + std::to_string(y));
            };
            field("symbol_rate", tp(0, i).symbolRate(), tp(1, j).symbolRate());
            field("mode", tp(0, i).tpMode(), tp(1, j).tpMode());
            field("extra", tp(0, i).tpExtra(), tp(1, j).tpExtra());
            return out;
        });
    return diff;
}

std::string diffText(const ListDiff& diff, bool withMoves) {
    std::string out;
    for (const TableDiff& t : diff.tables) {
        const std::string table(tableWord(t.kind));
        // The counts in the summary line include moved services even when their lines are left
        // out.
        out += table + ": " + std::to_string(t.inBoth) + " in both, " + std::to_string(t.onlyInA) +
               " only in A, " + std::to_string(t.onlyInB) + " only in B, " + std::to_string(t.moved) +
               " moved, " + std::to_string(t.changed) + " changed\n";
        for (const DiffEntry& e : t.entries) {
            const std::string name = reportName(e.name);
            switch (e.kind) {
            case DiffEntry::Kind::OnlyInA:
                out += "- " + table + ' ' + std::to_string(e.positionA) + ". " + name + '\n';
                break;
            case DiffEntry::Kind::OnlyInB:
                out += "+ " + table + ' ' + std::to_string(e.positionB) + ". " + name + '\n';
                break;
            case DiffEntry::Kind::Changed: {
                out += "~ " + table + ' ' + std::to_string(e.positionA) + " -> " +
                       std::to_string(e.positionB) + ". " + name + ':';
                for (std::size_t c = 0; c < e.changes.size(); ++c) {
                    const FieldChange& f = e.changes[c];
                    out += (c == 0 ? " " : ", ") + f.field + ' ' + f.before + " -> " + f.after;
                }
                out += '\n';
                break;
            }
            case DiffEntry::Kind::Moved:
                // Without withMoves, moved services still count in the summary but get no line.
                if (withMoves)
                    out += "> " + table + ' ' + std::to_string(e.positionA) + " -> " +
                           std::to_string(e.positionB) + ". " + name + '\n';
                break;
            }
        }
    }
    // The three sections always follow the tables, in the fixed order favourites, satellites,
    // transponders.
    for (const SectionDiff* s : {&diff.favourites, &diff.satellites, &diff.transponders}) {
        const std::string word(s->word);
        out += word + ": " + std::to_string(s->inBoth) + " in both, " + std::to_string(s->onlyInA) +
               " only in A, " + std::to_string(s->onlyInB) + " only in B, " + std::to_string(s->changed) +
               " changed\n";
        for (const ItemDiff& e : s->entries) {
            switch (e.kind) {
            case ItemDiff::Kind::OnlyInA:
                out += "- " + word + ' ' + e.placeA + ". " + e.label + '\n';
                break;
            case ItemDiff::Kind::OnlyInB:
                out += "+ " + word + ' ' + e.placeB + ". " + e.label + '\n';
                break;
            case ItemDiff::Kind::Changed:
                out += "~ " + word + ' ' + e.placeA + " -> " + e.placeB + ". " + e.label + ':';
                for (std::size_t n = 0; n < e.notes.size(); ++n)
                    out += (n == 0 ? " " : ", ") + e.notes[n];
                out += '\n';
                break;
            }
        }
    }
    return out;
}

MissingServices missingServices(const CTovanelDoc& a, const CTovanelDoc& b, TableChoice tables) {
    MissingServices out;
    for (const ServiceKind kind : kindsOf(tables)) {
        const std::string table(tableWord(kind));
        // Each service of B marked Missing is counted and listed under its 1-based position in B.
        const MergeMarking marking = markServices(a, b, kind);
        for (std::size_t j = 0; j < marking.marks.size(); ++j)
            if (marking.marks[j] == MergeMark::Missing) {
                ++out.count;
                out.text += "+ " + table + ' ' + std::to_string(j + 1) + ". " +
                            reportName(text::cp1254ToUtf8(b.service(kind, j).name())) + '\n';
            }
    }
    return out;
}

} // namespace tovanel::listexport
