/*
 * Merges services, satellites, transponders and favourite groups from another database into yours
 * in two stages. Planner first marks each other service against yours, chooses which to copy or
 * update, maps every copy to a satellite and transponder of the result, and checks each table's
 * room, collecting problems and shortfalls. Only when both lists are empty does it apply the plan
 * to a working copy of your database and copy that back. Positions are tracked both before
 * insertion (your matches) and after it (finalPosition), and favourite entries are translated
 * through the latter. The summary helpers turn the collected counts and shortfalls into text.
 */
#include "database/merge.h"

#include "common/plural.h"
#include "database/sametransponder.h"
#include "database/servicetable.h"
#include "database/usedtables.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace tovanel {

using namespace serviceops;

namespace {

using layout::kSatelliteLimit;
// Index k throughout maps 0 to TV and 1 to radio; Planner's per-kind arrays and the kind byte of a
// favourite entry use the same order.
constexpr std::array<ServiceKind, 2> kKinds{ServiceKind::Tv, ServiceKind::Radio};

const char* tableWord(ServiceKind kind) {
    return kind == ServiceKind::Tv ? "tv" : "radio";
}

bool sameValues(const ConstService& a, const ConstService& b) {
    return valueDifferences(a, b) == 0;
}

// The LNB blocks of both tuners without their unused bytes (1 and 11).
bool sameLnbSettings(const ConstSatellite& a, const ConstSatellite& b) {
    for (std::size_t tuner = 0; tuner < 2; ++tuner) {
        const auto x = a.lnb(tuner).bytes();
        const auto y = b.lnb(tuner).bytes();
        for (std::size_t i = 0; i < layout::kLnbSize; ++i)
            if (i != 1 && i != 11 && x[i] != y[i])
                return false;
    }
    return true;
}

std::string quoted(std::string_view name) {
    return '"' + std::string(name) + '"';
}

// A transponder the merge adds: the other list's record, going to a
// satellite of the result.
struct NewTransponder {
    unsigned polarity;
    int frequency;
    // Points into the other database's bytes, so the other document must stay alive and unchanged
    // until apply has copied the record.
    std::span<const std::uint8_t> record;
};

// A satellite of the result as the plan sees it: one of yours (with the
// transponders it has) or one the merge adds after them.
struct SatellitePlan {
    std::size_t otherIndex = 0; // for an added satellite
    std::size_t existing = 0;   // transponders it has before the merge
    // Transponders appended after the existing ones; result index existing + i is added[i].
    std::vector<NewTransponder> added;
    // New satellites take result indices after yours, in the order satelliteFor creates them.
    bool isNew = false;
};

// One service to copy: its position in the other list, plus the result satellite and transponder
// indices that apply writes into the copied record.
struct Copy {
    std::size_t otherPosition;
    std::size_t satellite; // of the result
    std::size_t transponder;
};

// One favourite group of the result, to create or to fill. name views the other group's name, so
// several other groups with one name share one plan.
struct GroupPlan {
    std::size_t yoursIndex = 0; // of the result; a new group goes after yours
    bool isNew = false;
    std::string_view name;
    std::vector<std::pair<std::uint8_t, std::int16_t>> entries; // kind, position; those to add
    std::size_t existing = 0;                                   // entries it holds before
};

// Holds the state for one merge. run calls the steps in a fixed order because each step reads what
// the earlier ones filled: marks before choices, satellites before copies, copies before group
// positions.
class Planner {
  public:
    Planner(const CTovanelDoc& yours, const CTovanelDoc& other, const MergeOptions& options)
        : m_yours(yours), m_other(other), m_options(options) {}

    MergeResult run(CTovanelDoc& target);

  private:
    bool merges(std::size_t k) const { return k == 0 ? m_options.tv : m_options.radio; }
    MergeCounts& counts(std::size_t k) { return k == 0 ? m_result.tv : m_result.radio; }
    void problem(std::string text) { m_result.problems.push_back(std::move(text)); }
    void shortfall(MergeShortfall s) { m_result.shortfalls.push_back(std::move(s)); }

    void chooseServices(std::size_t k);
    std::size_t satelliteFor(std::size_t otherSatellite, std::size_t k);
    std::size_t transponderFor(std::size_t satellite, const ConstTransponder& tp, std::size_t k);
    void placeCopies(std::size_t k);
    void checkCapacities();
    void planGroups();
    std::uint16_t finalPosition(std::size_t k, std::size_t otherPosition) const;
    void apply(CTovanelDoc& work) const;

    const CTovanelDoc& m_yours;
    const CTovanelDoc& m_other;
    const MergeOptions& m_options;
    MergeResult m_result;

    // Filled for a kind only when that kind is merged or groups are requested; planGroups relies
    // on both kinds being marked.
    std::array<MergeMarking, 2> m_marks;
    std::array<std::vector<std::size_t>, 2> m_chosen;  // other positions to copy, in order
    std::array<std::vector<std::size_t>, 2> m_updates; // other positions to update from
    std::array<std::vector<Copy>, 2> m_copies;
    // Holds kNoMatch for services that are not copied; it stays empty for a kind that is not
    // merged, which finalPosition checks.
    std::array<std::vector<std::uint16_t>, 2> m_copyOf; // by other position: rank among the copies
    // Insertion position in your list for each kind; both kinds share it when options.to is set.
    std::array<std::size_t, 2> m_insertAt{};
    std::vector<SatellitePlan> m_satellites;                    // yours, then the added ones
    std::unordered_map<std::size_t, std::size_t> m_satelliteOf; // other index -> result index
    // Keys view names inside your database; when two of your satellites share a name, try_emplace
    // keeps the first.
    std::unordered_map<std::string_view, std::size_t> m_yoursByName;
    std::vector<GroupPlan> m_groups;
};

void Planner::chooseServices(std::size_t k) {
    const ServiceKind kind = kKinds[k];
    const MergeMarking& marking = m_marks[k];
    const std::size_t count = marking.marks.size();
    std::vector<std::size_t> listed;
    // Explicit positions are zero-based. Any one out of range records a problem (shown one-based)
    // and chooses nothing for this kind.
    if (m_options.at) {
        for (const std::size_t p : *m_options.at)
            if (p >= count) {
                problem(std::string(tableWord(kind)) + ": position " + std::to_string(p + 1) +
                        " is outside the other list (" + std::to_string(count) + " services)");
                return;
            }
        // Sorting and removing duplicates makes copies follow the other list's order and copies
        // each position at most once; for example, 7, 2, 7 becomes 2, 7.
        listed = *m_options.at;
        std::ranges::sort(listed);
        listed.erase(std::unique(listed.begin(), listed.end()), listed.end());
    } else {
        listed.resize(count);
        for (std::size_t p = 0; p < count; ++p)
            listed[p] = p;
    }
    // copyPresent takes effect only with explicit positions. Then matched services are copied as
    // well, and none are counted present or queued for update.
    const bool copyPresent = m_options.at && m_options.copyPresent;
    for (const std::size_t p : listed) {
        const MergeMark mark = marking.marks[p];
        if (mark == MergeMark::Missing || copyPresent) {
            m_chosen[k].push_back(p);
            continue;
        }
        // A matched service is counted present; it is queued for an update only when updateValues
        // is set and some value differs.
        ++counts(k).present;
        if (m_options.updateValues && mark == MergeMark::PresentWithOtherValues)
            m_updates[k].push_back(p);
    }
}

// The satellite of the result that a service on the other list's satellite
// goes to: yours of the same name, else one the merge adds.
std::size_t Planner::satelliteFor(std::size_t otherSatellite, std::size_t k) {
    // Cached, so each other satellite maps to one result index and satellitesAdded counts it once,
    // for the kind that reaches it first.
    if (const auto it = m_satelliteOf.find(otherSatellite); it != m_satelliteOf.end())
        return it->second;
    const ConstSatellite sat = m_other.satellite(otherSatellite);
    std::size_t s;
    if (const auto it = m_yoursByName.find(sat.name()); it != m_yoursByName.end()) {
        s = it->second;
    } else {
        s = m_satellites.size();
        SatellitePlan plan;
        plan.otherIndex = otherSatellite;
        plan.isNew = true;
        m_satellites.push_back(std::move(plan));
        ++counts(k).satellitesAdded;
    }
    m_satelliteOf.emplace(otherSatellite, s);
    return s;
}

// The transponder of a result satellite with the same polarisation within
// the same-transponder distance (the nearest, then the first), else one the
// merge adds.
std::size_t Planner::transponderFor(std::size_t s, const ConstTransponder& tp, std::size_t k) {
    SatellitePlan& plan = m_satellites[s];
    const int frequency = tp.frequency();
    std::optional<std::size_t> best;
    // Starting one past the limit admits distances up to kSameTransponderMhz. The strict < keeps
    // the first candidate on a tie: for a wanted 11000 with 10998 and 11002 both at distance 2,
    // the earlier index wins.
    int bestDistance = int(kSameTransponderMhz) + 1;
    const auto consider = [&](std::size_t index, unsigned polarity, int f) {
        const int distance = std::abs(f - frequency);
        if (polarity == tp.polarity() && distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    };
    // A new satellite has no transponders of yours, and its result index is not a valid index into
    // your database.
    if (!plan.isNew) {
        const ConstSatellite sat = m_yours.satellite(s);
        for (std::size_t t = 0; t < plan.existing; ++t)
            consider(t, sat.transponder(t).polarity(), sat.transponder(t).frequency());
    }
    // Transponders already planned for addition are candidates too, so two services on close
    // frequencies share one added transponder.
    for (std::size_t t = 0; t < plan.added.size(); ++t)
        consider(plan.existing + t, plan.added[t].polarity, plan.added[t].frequency);
    if (best)
        return *best;
    plan.added.push_back({tp.polarity(), frequency, tp.bytes()});
    ++counts(k).transpondersAdded;
    // The new transponder's result index follows the existing transponders and those added before
    // it.
    return plan.existing + plan.added.size() - 1;
}

void Planner::placeCopies(std::size_t k) {
    const ServiceKind kind = kKinds[k];
    // kNoMatch marks every other position that is not copied, so finalPosition can tell copies
    // from matches.
    m_copyOf[k].assign(m_marks[k].marks.size(), kNoMatch);
    for (const std::size_t p : m_chosen[k]) {
        const ConstService service = m_other.service(kind, p);
        const std::size_t otherSatellite = service.satelliteIndex();
        // A service whose satellite or transponder index lies outside the other list's used range
        // cannot be placed and is only counted. run applies the same test before adding
        // satellites, so no satellite is added for such a service.
        if (otherSatellite >= usedSatellites(m_other) ||
            service.tpIndex() >= usedTransponders(m_other.satellite(otherSatellite))) {
            ++counts(k).unplaced;
            continue;
        }
        const std::size_t s = satelliteFor(otherSatellite, k);
        const ConstSatellite from = m_other.satellite(otherSatellite);
        const std::size_t t = transponderFor(s, from.transponder(service.tpIndex()), k);
        // When one of your satellites differs in LNB settings, its name is noted once; apply never
        // changes the LNB blocks of your satellites.
        if (!m_satellites[s].isNew && !sameLnbSettings(m_yours.satellite(s), from)) {
            const std::string_view name = m_yours.satellite(s).name();
            if (std::ranges::find(m_result.lnbKept, name) == m_result.lnbKept.end())
                m_result.lnbKept.emplace_back(name);
        }
        // The rank in copy order becomes the copy's offset from the insertion point in the result.
        m_copyOf[k][p] = static_cast<std::uint16_t>(m_copies[k].size());
        m_copies[k].push_back({p, s, t});
        ++counts(k).copied;
    }
}

void Planner::checkCapacities() {
    for (std::size_t k = 0; k < 2; ++k) {
        const ServiceKind kind = kKinds[k];
        const std::size_t used = usedServices(m_yours, kind);
        const std::size_t capacity = CTovanelDoc::serviceCapacity(kind);
        // Room is capacity minus what you already use; for example, 3400 used of 3500 leaves 100,
        // so 120 copies make a shortfall.
        if (m_copies[k].size() > capacity - used) {
            shortfall({MergeShortfall::Table::Services,
                       kind,
                       {},
                       m_copies[k].size(),
                       capacity - used,
                       used,
                       capacity});
        }
    }
    const std::size_t yoursSatellites = usedSatellites(m_yours);
    const std::size_t newSatellites = m_satellites.size() - yoursSatellites;
    // The limit keeps one slot free, and room is clamped to 0 when your satellites already reach
    // it.
    if (newSatellites > 0 && yoursSatellites + newSatellites > kSatelliteLimit) {
        const std::size_t room = yoursSatellites < kSatelliteLimit ? kSatelliteLimit - yoursSatellites : 0;
        shortfall({MergeShortfall::Table::Satellites,
                   ServiceKind::Tv,
                   {},
                   newSatellites,
                   room,
                   yoursSatellites,
                   kSatelliteLimit});
    }
    for (std::size_t s = 0; s < m_satellites.size(); ++s) {
        const SatellitePlan& plan = m_satellites[s];
        // Also checked for new satellites, where existing is 0 and the name comes from the other
        // list.
        if (plan.added.size() > layout::kTransponderSlots - plan.existing) {
            const std::string_view name =
                plan.isNew ? m_other.satellite(plan.otherIndex).name() : m_yours.satellite(s).name();
            shortfall({MergeShortfall::Table::Transponders, ServiceKind::Tv, std::string(name),
                       plan.added.size(), layout::kTransponderSlots - plan.existing, plan.existing,
                       layout::kTransponderSlots});
        }
    }
}

// Where a service of the other list stands in the result: its copy, or the
// service of yours it matched, moved down by the copies inserted before it.
std::uint16_t Planner::finalPosition(std::size_t k, std::size_t p) const {
    // Example: with insertion at 10 and 3 copies, copy rank 1 lands at 11, your matched service at
    // 12 moves to 15, and one at 9 stays at 9. An empty m_copyOf means the kind was not merged, so
    // only matches apply.
    if (!m_copyOf[k].empty() && m_copyOf[k][p] != kNoMatch)
        return static_cast<std::uint16_t>(m_insertAt[k] + m_copyOf[k][p]);
    const std::uint16_t mine = m_marks[k].yoursOf[p];
    if (mine == kNoMatch)
        return kNoMatch;
    return mine < m_insertAt[k] ? mine : static_cast<std::uint16_t>(mine + m_copies[k].size());
}

void Planner::planGroups() {
    std::vector<std::size_t> chosen;
    const std::size_t otherGroups = usedGroups(m_other);
    if (m_options.allGroups) {
        for (std::size_t g = 0; g < otherGroups; ++g)
            chosen.push_back(g);
    } else {
        // Named groups are looked up in the given order. An unknown name is a problem, and a name
        // repeated or resolving to the same group is chosen once.
        for (const std::string& name : m_options.groups) {
            std::optional<std::size_t> found;
            for (std::size_t g = 0; g < otherGroups && !found; ++g)
                if (m_other.favoriteGroup(g).name() == name)
                    found = g;
            if (!found)
                problem("the other list has no favourite group " + quoted(name));
            else if (std::ranges::find(chosen, *found) == chosen.end())
                chosen.push_back(*found);
        }
    }
    const std::size_t yoursGroups = usedGroups(m_yours);
    for (const std::size_t g : chosen) {
        const ConstFavoriteGroup from = m_other.favoriteGroup(g);
        // Other groups sharing a name fold into one plan.
        auto plan = std::ranges::find(m_groups, from.name(), &GroupPlan::name);
        if (plan == m_groups.end()) {
            GroupPlan fresh;
            fresh.name = from.name();
            // A new group takes the next index after your groups and the new groups planned so
            // far. If you already have a group of that name (the first such), that group is filled
            // instead, and its existing entries are counted so that additions go after them.
            fresh.yoursIndex =
                yoursGroups + static_cast<std::size_t>(std::ranges::count(m_groups, true, &GroupPlan::isNew));
            fresh.isNew = true;
            for (std::size_t y = 0; y < yoursGroups; ++y)
                if (m_yours.favoriteGroup(y).name() == from.name()) {
                    fresh.yoursIndex = y;
                    fresh.isNew = false;
                    fresh.existing = usedEntries(m_yours.favoriteGroup(y));
                    break;
                }
            // A group filled keeps its place; count it once.
            m_groups.push_back(std::move(fresh));
            plan = m_groups.end() - 1;
            ++(plan->isNew ? m_result.groups.added : m_result.groups.filled);
        }
        for (std::size_t e = 0; e < usedEntries(from); ++e) {
            const std::uint8_t kind = from.kind(e);
            const std::int16_t v = from.entry(e);
            // The entry kind indexes m_marks like k. An unknown kind, or a position outside the
            // other list, is dropped.
            if (kind > 1 || v < 0 || static_cast<std::size_t>(v) >= m_marks[kind].marks.size()) {
                ++m_result.groups.entriesDropped;
                continue;
            }
            const std::uint16_t to = finalPosition(kind, static_cast<std::size_t>(v));
            // A service that is neither copied nor matched in yours has no place in the result, so
            // its entry is dropped.
            if (to == kNoMatch) {
                ++m_result.groups.entriesDropped;
                continue;
            }
            const std::pair<std::uint8_t, std::int16_t> entry{kind, static_cast<std::int16_t>(to)};
            // Duplicate entries within the plan are skipped without being counted.
            if (std::ranges::find(plan->entries, entry) != plan->entries.end())
                continue;
            if (!plan->isNew) {
                // Already in your group: its entries moved with the insertion.
                const ConstFavoriteGroup mine = m_yours.favoriteGroup(plan->yoursIndex);
                bool held = false;
                for (std::size_t x = 0; x < plan->existing && !held; ++x) {
                    const std::int16_t w = mine.entry(x);
                    // Shifts your entry the same way finalPosition shifts a match, so both sides
                    // are compared as result positions.
                    std::size_t shifted = static_cast<std::size_t>(w);
                    if (w >= 0 && mine.kind(x) <= 1 && shifted >= m_insertAt[mine.kind(x)])
                        shifted += m_copies[mine.kind(x)].size();
                    held = mine.kind(x) == kind && w >= 0 && shifted == to;
                }
                if (held)
                    continue;
            }
            plan->entries.push_back(entry);
            ++m_result.groups.entriesAdded;
        }
    }
    const std::size_t newGroups =
        static_cast<std::size_t>(std::ranges::count(m_groups, true, &GroupPlan::isNew));
    if (yoursGroups + newGroups > layout::kFavoriteGroupSlots) {
        shortfall({MergeShortfall::Table::Groups,
                   ServiceKind::Tv,
                   {},
                   newGroups,
                   layout::kFavoriteGroupSlots - yoursGroups,
                   yoursGroups,
                   layout::kFavoriteGroupSlots});
    }
    // Each group's added entries must fit after its existing ones.
    for (const GroupPlan& plan : m_groups)
        if (plan.entries.size() > layout::kFavoriteEntrySlots - plan.existing) {
            shortfall({MergeShortfall::Table::GroupEntries, ServiceKind::Tv, std::string(plan.name),
                       plan.entries.size(), layout::kFavoriteEntrySlots - plan.existing, plan.existing,
                       layout::kFavoriteEntrySlots});
        }
}

void Planner::apply(CTovanelDoc& work) const {
    // Satellites: an added one is a new satellite of the editor's with the
    // other list's name and LNB settings.
    const std::size_t yoursSatellites = usedSatellites(m_yours);
    // Added satellites take the indices after yours, so s starts at your satellite count.
    for (std::size_t s = yoursSatellites; s < m_satellites.size(); ++s) {
        const ConstSatellite from = m_other.satellite(m_satellites[s].otherIndex);
        Satellite sat = work.satellite(s);
        std::ranges::fill(sat.bytes(), 0);
        sat.setName(from.name());
        for (std::size_t tuner = 0; tuner < 2; ++tuner)
            std::ranges::copy(from.lnb(tuner).bytes(), sat.lnb(tuner).bytes().begin());
    }
    if (m_satellites.size() > yoursSatellites) {
        // Clears the slot after the new end of the list so that it holds no transponders.
        if (m_satellites.size() < layout::kSatelliteSlots)
            std::ranges::fill(work.satellite(m_satellites.size()).bytes(), 0);
        work.setSatelliteCount(m_satellites.size());
    }
    for (std::size_t s = 0; s < m_satellites.size(); ++s) {
        const SatellitePlan& plan = m_satellites[s];
        Satellite sat = work.satellite(s);
        for (std::size_t t = 0; t < plan.added.size(); ++t) {
            Transponder tp = sat.transponder(plan.existing + t);
            std::ranges::copy(plan.added[t].record, tp.bytes().begin());
            // Each added record is stamped with its result satellite index, since its index in the
            // other list may differ.
            tp.setSatelliteIndex(static_cast<std::uint8_t>(s));
        }
        // The count is rewritten only for satellites that received transponders.
        if (!plan.added.empty())
            sat.setTpCount(static_cast<std::uint16_t>(plan.existing + plan.added.size()));
    }

    // Updates in place, before the insertion moves your services.
    for (std::size_t k = 0; k < 2; ++k)
        for (const std::size_t p : m_updates[k]) {
            const ConstService from = m_other.service(kKinds[k], p);
            // Only the PIDs, the scrambled flag and, optionally, the name are overwritten; the
            // rest of your record stays as it was.
            Service to = work.service(kKinds[k], m_marks[k].yoursOf[p]);
            to.setPmtPid(from.pmtPid());
            to.setPcrPid(from.pcrPid());
            to.setVideoPid(from.videoPid());
            to.setAudioPid(from.audioPid());
            to.setScrambled(from.scrambled());
            if (m_options.updateNames)
                to.setName(from.name());
        }

    for (std::size_t k = 0; k < 2; ++k) {
        const ServiceKind kind = kKinds[k];
        const std::size_t size = recordSize(kind);
        // Copies are built in side buffers in copy-rank order, so one insertServices call places
        // them contiguously at m_insertAt, as finalPosition assumes.
        std::vector<std::uint8_t> records(m_copies[k].size() * size);
        std::vector<std::uint8_t> nvods(m_copies[k].size() * layout::kNvodSize);
        for (std::size_t c = 0; c < m_copies[k].size(); ++c) {
            const Copy& copy = m_copies[k][c];
            std::ranges::copy(m_other.service(kind, copy.otherPosition).bytes(), records.begin() + c * size);
            std::ranges::copy(m_other.nvod(kind, copy.otherPosition).bytes(),
                              nvods.begin() + c * layout::kNvodSize);
            Service s(kind, std::span(records).subspan(c * size, size));
            // The copied record's satellite and transponder indices are replaced with the result's
            // indices from the plan.
            s.setSatelliteIndex(static_cast<std::uint8_t>(copy.satellite));
            s.setTpIndex(static_cast<unsigned>(copy.transponder));
        }
        insertServices(work, kind, m_insertAt[k], records, nvods);
    }

    std::size_t groupCount = usedGroups(m_yours);
    for (const GroupPlan& plan : m_groups) {
        // For a new group, yoursIndex is a slot after your groups, so it is zeroed before use.
        FavoriteGroup group = work.favoriteGroup(plan.yoursIndex);
        if (plan.isNew) {
            std::ranges::fill(group.bytes(), 0);
            group.setName(plan.name);
            ++groupCount;
        }
        for (std::size_t e = 0; e < plan.entries.size(); ++e) {
            group.setKind(plan.existing + e, plan.entries[e].first);
            group.setEntry(plan.existing + e, plan.entries[e].second);
        }
        // The entry count is rewritten even when nothing was added, which leaves it unchanged.
        group.setEntryCount(static_cast<std::uint8_t>(plan.existing + plan.entries.size()));
    }
    // The stored group count becomes your count plus the new groups.
    work.systemSettings().setFavoriteGroupCount(static_cast<std::uint8_t>(groupCount));
}

MergeResult Planner::run(CTovanelDoc& target) {
    // Groups are requested when all groups or any names are given; then both kinds are marked even
    // if neither is merged, since entries may point into either table.
    const bool groups = m_options.allGroups || !m_options.groups.empty();
    // Explicit positions refer to one table, so exactly one of tv and radio must be chosen.
    if (m_options.at && m_options.tv == m_options.radio) {
        problem("positions to copy need one table, tv or radio");
        return m_result;
    }
    for (std::size_t k = 0; k < 2; ++k)
        if (merges(k) || groups)
            m_marks[k] = markServices(m_yours, m_other, kKinds[k]);
    for (std::size_t k = 0; k < 2; ++k) {
        const std::size_t used = usedServices(m_yours, kKinds[k]);
        // options.to is zero-based and shared by both kinds; without it, copies go at the end of
        // your list.
        m_insertAt[k] = m_options.to.value_or(used);
        if (!merges(k))
            continue;
        // Inserting at used itself, right after your last service, is allowed.
        if (m_insertAt[k] > used)
            problem(std::string(tableWord(kKinds[k])) + ": position " + std::to_string(m_insertAt[k] + 1) +
                    " to insert at is beyond the end of your list (" + std::to_string(used) + " services)");
        chooseServices(k);
    }
    // Stops before planning when any choice failed.
    if (!m_result.problems.empty())
        return m_result;

    for (std::size_t s = 0; s < usedSatellites(m_yours); ++s) {
        m_yoursByName.try_emplace(m_yours.satellite(s).name(), s);
        SatellitePlan plan;
        plan.existing = usedTransponders(m_yours.satellite(s));
        m_satellites.push_back(std::move(plan));
    }
    // Added satellites follow the other list's order of them.
    for (std::size_t s = 0; s < usedSatellites(m_other); ++s)
        for (std::size_t k = 0; k < 2; ++k)
            if (merges(k) && std::ranges::any_of(m_chosen[k], [&](std::size_t p) {
                    const ConstService service = m_other.service(kKinds[k], p);
                    return service.satelliteIndex() == s &&
                           service.tpIndex() < usedTransponders(m_other.satellite(s));
                })) {
                // The break keeps each satellite from being counted again for the second kind.
                satelliteFor(s, k);
                break;
            }
    for (std::size_t k = 0; k < 2; ++k)
        if (merges(k))
            placeCopies(k);
    checkCapacities();
    if (groups)
        planGroups();
    // Any problem or shortfall returns before anything is written, so your database stays as it
    // was and merged stays false.
    if (!m_result.problems.empty() || !m_result.shortfalls.empty())
        return m_result;

    for (std::size_t k = 0; k < 2; ++k)
        for (const std::size_t p : m_updates[k]) {
            const ConstService from = m_other.service(kKinds[k], p);
            const ConstService mine = m_yours.service(kKinds[k], m_marks[k].yoursOf[p]);
            // An update is counted only when a value that apply writes really changes; a name
            // difference counts only with updateNames.
            const bool changes = from.pmtPid() != mine.pmtPid() || from.pcrPid() != mine.pcrPid() ||
                                 from.videoPid() != mine.videoPid() || from.audioPid() != mine.audioPid() ||
                                 from.scrambled() != mine.scrambled() ||
                                 (m_options.updateNames && from.name() != mine.name());
            counts(k).updated += changes ? 1 : 0;
        }

    // apply works on a copy of yours, and target receives the result only after apply returns.
    auto work = std::make_unique<CTovanelDoc>();
    work->CopyDatabaseFrom(m_yours);
    apply(*work);
    target.CopyDatabaseFrom(*work);
    m_result.merged = true;
    return m_result;
}

} // namespace

// Returns a bit mask with one kDiff bit for each differing field, so 0 means all six fields agree.
unsigned valueDifferences(const ConstService& yours, const ConstService& other) {
    unsigned d = 0;
    if (yours.name() != other.name())
        d |= kDiffName;
    if (yours.pmtPid() != other.pmtPid())
        d |= kDiffPmt;
    if (yours.pcrPid() != other.pcrPid())
        d |= kDiffPcr;
    if (yours.videoPid() != other.videoPid())
        d |= kDiffVideo;
    if (yours.audioPid() != other.audioPid())
        d |= kDiffAudio;
    if (yours.scrambled() != other.scrambled())
        d |= kDiffScrambled;
    return d;
}

MergeMarking markServices(const CTovanelDoc& yours, const CTovanelDoc& other, ServiceKind kind) {
    // Other services without a match stay Missing; matched ones become Present or
    // PresentWithOtherValues, depending on valueDifferences.
    const ServiceMatching m = matchServices(yours, other, kind, {.nameOnSameSatellite = true});
    MergeMarking marking;
    marking.yoursOf = m.currentOf;
    marking.marks.resize(m.currentOf.size(), MergeMark::Missing);
    for (std::size_t p = 0; p < m.currentOf.size(); ++p)
        if (m.currentOf[p] != kNoMatch)
            marking.marks[p] = sameValues(yours.service(kind, m.currentOf[p]), other.service(kind, p))
                                   ? MergeMark::Present
                                   : MergeMark::PresentWithOtherValues;
    return marking;
}

MergeResult mergeFrom(CTovanelDoc& yours, const CTovanelDoc& other, const MergeOptions& options) {
    // Your document is both the base of the plan and the target it is written to.
    return Planner(yours, other, options).run(yours);
}

std::string mergeSummaryLine(ServiceKind kind, const MergeCounts& c, bool withUpdates) {
    std::string line = std::string(tableWord(kind)) + ": " + std::to_string(c.copied) + " copied, " +
                       std::to_string(c.present) + " already present, " +
                       plural(c.satellitesAdded, "satellite", "satellites") + " and " +
                       plural(c.transpondersAdded, "transponder", "transponders") + " added";
    // The update count appears only when updates were requested.
    if (withUpdates)
        line += ", " + std::to_string(c.updated) + " updated";
    if (c.unplaced > 0)
        line += ", " + std::to_string(c.unplaced) + " not copied for want of a satellite or transponder";
    return line;
}

std::vector<std::string> mergeSummary(const MergeResult& result, const MergeOptions& options) {
    std::vector<std::string> lines;
    if (options.tv)
        lines.push_back(mergeSummaryLine(ServiceKind::Tv, result.tv, options.updateValues));
    if (options.radio)
        lines.push_back(mergeSummaryLine(ServiceKind::Radio, result.radio, options.updateValues));
    if (options.allGroups || !options.groups.empty()) {
        const MergeGroupCounts& g = result.groups;
        lines.push_back("favourites: " + plural(g.added, "group", "groups") + " added, " +
                        std::to_string(g.filled) + " filled, " + plural(g.entriesAdded, "entry", "entries") +
                        " added, " + std::to_string(g.entriesDropped) + " dropped");
    }
    // One line for each of your satellites whose LNB settings were kept despite differing.
    for (const std::string& name : result.lnbKept)
        lines.push_back("satellite " + quoted(name) +
                        ": LNB settings differ from the other list's; yours kept");
    return lines;
}

std::string describeShortfall(const MergeShortfall& s) {
    using T = MergeShortfall::Table;
    std::string what;
    switch (s.table) {
    case T::Services:
        what = std::string(tableWord(s.kind)) + ": " + plural(s.wanted, "service", "services") + " to copy";
        break;
    case T::Satellites:
        what = "satellites: " + std::to_string(s.wanted) + " to add";
        break;
    case T::Transponders:
        what = "satellite " + quoted(s.name) + ": " + plural(s.wanted, "transponder", "transponders") + " to add";
        break;
    case T::Groups:
        what = "favourite groups: " + std::to_string(s.wanted) + " to add";
        break;
    case T::GroupEntries:
        what = "favourite group " + quoted(s.name) + ": " + plural(s.wanted, "entry", "entries") + " to add";
        break;
    }
    // Example: 120 services to copy, with 3400 of 3500 used, ends with ", room for 100 (3400 of
    // 3500 used)".
    return what + ", room for " + std::to_string(s.room) + " (" + std::to_string(s.used) + " of " +
           std::to_string(s.capacity) + " used)";
}

} // namespace tovanel
