/*
 * Works out what a write to the receiver would drop or alter, and copies the dropped services back
 * into the user's list. compareBeforeWrite marks every receiver service against the list to be
 * written, and against the starting list when one is given, with the merge's markServices. It
 * sorts each service into lost, changed or kept, and uses WrittenPlaces to count the satellites
 * and transponders the losses stand on that the written list lacks. copyLostServices hands the
 * lost positions of each table to mergeFrom on a scratch copy. lossCounts and receiverRefuses
 * serve the check made before a write.
 */
#include "safety/beforewrite.h"

#include "common/plural.h"
#include "database/sametransponder.h"
#include "database/usedtables.h"
#include "serial/protocol.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace tovanel::safety {

namespace {

// TV comes first, which fixes the order of WriteLoss::lost and the order in which copyLostServices
// merges the tables.
constexpr std::array<ServiceKind, 2> kKinds{ServiceKind::Tv, ServiceKind::Radio};

// The satellites and transponders of the written list by satellite name, to
// tell which of the receiver's the write would drop with its services.
class WrittenPlaces {
  public:
    explicit WrittenPlaces(const CTovanelDoc& doc) : m_doc(doc) {
        // try_emplace keeps the first satellite of a repeated name, so a duplicate name maps to
        // its lowest index.
        for (std::size_t s = 0; s < usedSatellites(doc); ++s)
            m_byName.try_emplace(std::string(doc.satellite(s).name()), s);
    }
    bool hasSatellite(std::string_view name) const { return m_byName.contains(std::string(name)); }
    // Transponders are matched by sameTransponder on polarity and frequency, not by index, because
    // the written list may number them differently.
    bool hasTransponder(std::string_view satellite, const ConstTransponder& tp) const {
        const auto it = m_byName.find(std::string(satellite));
        if (it == m_byName.end())
            return false;
        const ConstSatellite sat = m_doc.satellite(it->second);
        for (std::size_t t = 0; t < usedTransponders(sat); ++t) {
            const ConstTransponder mine = sat.transponder(t);
            if (sameTransponder(mine.polarity(), mine.frequency(), tp.polarity(), tp.frequency()))
                return true;
        }
        return false;
    }

  private:
    // Only a reference is held, so the document must outlive this object; in compareBeforeWrite it
    // is the caller's toWrite.
    const CTovanelDoc& m_doc;
    std::unordered_map<std::string, std::size_t> m_byName;
};

} // namespace

std::vector<std::size_t> WriteLoss::positions(ServiceKind kind) const {
    std::vector<std::size_t> out;
    for (const ReceiverService& s : lost)
        if (s.kind == kind)
            out.push_back(s.position);
    return out;
}

WriteLoss compareBeforeWrite(const CTovanelDoc& receiver, const CTovanelDoc& toWrite,
                             const CTovanelDoc* startingList) {
    WriteLoss loss;
    const WrittenPlaces written(toWrite);
    std::set<std::size_t> satellitesGone;
    std::set<std::pair<std::size_t, std::size_t>> transpondersGone;
    for (const ServiceKind kind : kKinds) {
        // The marks are indexed by receiver position, which is why p also indexes receiver.service
        // and before.marks.
        const MergeMarking now = markServices(toWrite, receiver, kind);
        MergeMarking before;
        if (startingList)
            before = markServices(*startingList, receiver, kind);
        for (std::size_t p = 0; p < now.marks.size(); ++p) {
            const ConstService service = receiver.service(kind, p);
            // Any mark other than Missing in the starting list means the user's edits began with
            // this service, so its absence now is a deliberate deletion.
            const bool heldBefore = startingList && before.marks[p] != MergeMark::Missing;
            // A difference counts as news unless the starting list already held the service with
            // exactly the receiver's values. Without a starting list, every PresentWithOtherValues
            // is reported.
            if (now.marks[p] == MergeMark::PresentWithOtherValues &&
                (!startingList || before.marks[p] != MergeMark::Present))
                loss.changed.push_back({kind, p, std::string(service.name())});
            // A service the written list still holds, or one the user deleted, is not lost. Only
            // the rest reach the counts below.
            if (now.marks[p] != MergeMark::Missing || heldBefore)
                continue;
            loss.lost.push_back({kind, p, std::string(service.name())});
            // The conditional picks which counter to increment by reference.
            ++(kind == ServiceKind::Tv ? loss.lostTv : loss.lostRadio);
            // What it stands on, when the receiver's tables hold it.
            const std::size_t s = service.satelliteIndex();
            // A satellite index outside the receiver's used table adds no place, but the service
            // still counts as lost.
            if (s >= usedSatellites(receiver))
                continue;
            const ConstSatellite sat = receiver.satellite(s);
            // The sets count each place once. For example, three lost services on satellite 2,
            // transponder 5, give satellites 1 and transponders 1, provided the written list lacks
            // both.
            if (!written.hasSatellite(sat.name()))
                satellitesGone.insert(s);
            const std::size_t t = service.tpIndex();
            // hasTransponder is false when the satellite name is absent, so a gone satellite's
            // transponder counts as gone too.
            if (t < usedTransponders(sat) && !written.hasTransponder(sat.name(), sat.transponder(t)))
                transpondersGone.insert({s, t});
        }
    }
    loss.satellites = satellitesGone.size();
    loss.transponders = transpondersGone.size();
    return loss;
}

MergeResult copyLostServices(CTovanelDoc& yours, const CTovanelDoc& receiver, const WriteLoss& loss) {
    // The merges run on a copy, so `yours` is only touched after both tables have gone in.
    auto work = std::make_unique<CTovanelDoc>();
    work->CopyDatabaseFrom(yours);
    MergeResult total;
    total.merged = true;
    for (const ServiceKind kind : kKinds) {
        // A table with no losses is skipped, and its part of `total` keeps its default.
        std::vector<std::size_t> at = loss.positions(kind);
        if (at.empty())
            continue;
        MergeOptions options;
        // Each pass merges one table, restricted by `at` to the lost positions.
        options.tv = kind == ServiceKind::Tv;
        options.radio = !options.tv;
        options.at = std::move(at);
        MergeResult r = mergeFrom(*work, receiver, options);
        // On failure the copy is dropped and `yours` stays unchanged, even when the TV table
        // already merged into the copy.
        if (!r.merged)
            return r;
        if (kind == ServiceKind::Tv)
            total.tv = r.tv;
        else
            total.radio = r.radio;
        // The kept LNB entries of both passes are collected, TV first.
        total.lnbKept.insert(total.lnbKept.end(), r.lnbKept.begin(), r.lnbKept.end());
    }
    yours.CopyDatabaseFrom(*work);
    return total;
}

// With lostTv 12, lostRadio 3, satellites 1 and transponders 4, this gives "12 TV and 3 radio
// services, 1 satellite and 4 transponders". The TV number gets no word of its own because
// "services" follows the radio count.
std::string lossCounts(const WriteLoss& loss) {
    return std::to_string(loss.lostTv) + " TV and " + plural(loss.lostRadio, "radio service", "radio services") +
           ", " + plural(loss.satellites, "satellite", "satellites") + " and " +
           plural(loss.transponders, "transponder", "transponders");
}

// The list is refused when identificationRefusal returns a non-empty text for the two model
// classes.
bool receiverRefuses(const CTovanelDoc& receiver, const CTovanelDoc& toWrite) {
    return !link::identificationRefusal(link::identificationClass(receiver.m_modelCode),
                                        link::identificationClass(toWrite.m_modelCode))
                .empty();
}

} // namespace tovanel::safety
