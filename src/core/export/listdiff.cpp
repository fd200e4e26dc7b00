#include "export/listdiff.h"

#include "database/reorder.h"

#include <algorithm>

namespace tovanel::listexport {

namespace {

std::string quoted(const std::string& s) {
    return '"' + s + '"';
}

void compareField(std::vector<FieldChange>& out, const char* field, unsigned a, unsigned b) {
    if (a != b)
        out.push_back({field, std::to_string(a), std::to_string(b)});
}

void compareTuning(std::vector<FieldChange>& out, const std::optional<TuningRow>& a,
                   const std::optional<TuningRow>& b) {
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
    for (int f = 0; f < 4; ++f) {
        std::string before = text(a, f);
        std::string after = text(b, f);
        if (before != after)
            out.push_back({kFields[f], std::move(before), std::move(after)});
    }
}

std::vector<FieldChange> changesBetween(const ServiceRow& a, const ServiceRow& b) {
    std::vector<FieldChange> out;
    if (a.name != b.name)
        out.push_back({"name", quoted(a.name), quoted(b.name)});
    compareTuning(out, a.tuning, b.tuning);
    compareField(out, "service_id", a.serviceId, b.serviceId);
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
// values), in O(n log n). Everything else had to move.
std::vector<bool> longestIncreasing(const std::vector<std::uint16_t>& seq) {
    std::vector<std::size_t> tails; // index of the smallest tail of each length
    std::vector<std::size_t> previous(seq.size(), seq.size());
    for (std::size_t i = 0; i < seq.size(); ++i) {
        const auto it = std::ranges::lower_bound(tails, seq[i], {}, [&](std::size_t k) { return seq[k]; });
        if (it != tails.begin())
            previous[i] = *(it - 1);
        if (it == tails.end())
            tails.push_back(i);
        else
            *it = i;
    }
    std::vector<bool> kept(seq.size(), false);
    for (std::size_t i = tails.empty() ? seq.size() : tails.back(); i < seq.size(); i = previous[i])
        kept[i] = true;
    return kept;
}

TableDiff compareTable(const CTovanelDoc& a, const CTovanelDoc& b, const ListRows& rowsA,
                       const ListRows& rowsB, ServiceKind kind) {
    // A plays the reference: its services are the ones looked for in B.
    const ServiceMatching m = matchServices(b, a, kind);
    TableDiff d;
    d.kind = kind;
    const auto& tableA = rowsA.rows(kind);
    const auto& tableB = rowsB.rows(kind);

    std::vector<bool> pairedInB(tableB.size(), false);
    std::vector<std::uint16_t> order; // B's position of each paired A service, in A's order
    std::vector<std::size_t> pairedA;
    for (std::size_t i = 0; i < m.currentOf.size(); ++i) {
        if (m.currentOf[i] == kNoMatch) {
            d.entries.push_back({DiffEntry::Kind::OnlyInA, i + 1, 0, tableA[i].name, {}});
            continue;
        }
        pairedInB[m.currentOf[i]] = true;
        order.push_back(m.currentOf[i]);
        pairedA.push_back(i);
    }
    d.onlyInA = d.entries.size();
    for (std::size_t j = 0; j < tableB.size(); ++j)
        if (!pairedInB[j]) {
            d.entries.push_back({DiffEntry::Kind::OnlyInB, 0, j + 1, tableB[j].name, {}});
            ++d.onlyInB;
        }
    d.inBoth = pairedA.size();

    const std::vector<bool> inPlace = longestIncreasing(order);
    for (std::size_t k = 0; k < pairedA.size(); ++k) {
        const ServiceRow& ra = tableA[pairedA[k]];
        const ServiceRow& rb = tableB[order[k]];
        std::vector<FieldChange> changes = changesBetween(ra, rb);
        if (!changes.empty()) {
            d.entries.push_back(
                {DiffEntry::Kind::Changed, ra.position, rb.position, ra.name, std::move(changes)});
            ++d.changed;
        } else if (!inPlace[k]) {
            d.entries.push_back({DiffEntry::Kind::Moved, ra.position, rb.position, ra.name, {}});
            ++d.moved;
        }
    }
    return d;
}

} // namespace

bool ListDiff::identical() const {
    return std::ranges::all_of(tables, &TableDiff::identical);
}

ListDiff compareLists(const CTovanelDoc& a, const CTovanelDoc& b, TableChoice tables) {
    const ListRows rowsA = buildListRows(a);
    const ListRows rowsB = buildListRows(b);
    ListDiff diff;
    for (ServiceKind kind : kindsOf(tables))
        diff.tables.push_back(compareTable(a, b, rowsA, rowsB, kind));
    return diff;
}

std::string diffText(const ListDiff& diff, bool withMoves) {
    std::string out;
    for (const TableDiff& t : diff.tables) {
        const std::string table(tableWord(t.kind));
        out += table + ": " + std::to_string(t.inBoth) + " in both, " + std::to_string(t.onlyInA) +
               " only in A, " + std::to_string(t.onlyInB) + " only in B, " + std::to_string(t.moved) +
               " moved, " + std::to_string(t.changed) + " changed\n";
        for (const DiffEntry& e : t.entries) {
            switch (e.kind) {
            case DiffEntry::Kind::OnlyInA:
                out += "- " + table + ' ' + std::to_string(e.positionA) + ". " + e.name + '\n';
                break;
            case DiffEntry::Kind::OnlyInB:
                out += "+ " + table + ' ' + std::to_string(e.positionB) + ". " + e.name + '\n';
                break;
            case DiffEntry::Kind::Changed: {
                out += "~ " + table + ' ' + std::to_string(e.positionA) + " -> " +
                       std::to_string(e.positionB) + ". " + e.name + ':';
                for (std::size_t c = 0; c < e.changes.size(); ++c) {
                    const FieldChange& f = e.changes[c];
                    out += (c == 0 ? " " : ", ") + f.field + ' ' + f.before + " -> " + f.after;
                }
                out += '\n';
                break;
            }
            case DiffEntry::Kind::Moved:
                if (withMoves)
                    out += "> " + table + ' ' + std::to_string(e.positionA) + " -> " +
                           std::to_string(e.positionB) + ". " + e.name + '\n';
                break;
            }
        }
    }
    return out;
}

} // namespace tovanel::listexport
