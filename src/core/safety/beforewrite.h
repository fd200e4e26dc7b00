#pragma once

#include "database/merge.h"
#include "database/tovaneldoc.h"

#include <cstddef>
#include <string>
#include <vector>

// What a write to the receiver would drop. The receiver's list, read just
// before the write, is held against the list about to be written with the
// merge's matching: a service the receiver holds and the written list lacks
// is lost, unless the list the user's edits started from held it too (then
// the user deleted it on purpose).
namespace tovanel::safety {

struct ReceiverService {
    ServiceKind kind = ServiceKind::Tv;
    std::size_t position = 0; // 0-based, on the receiver
    std::string name;         // receiver bytes
};

struct WriteLoss {
    // By table (TV first), then by position on the receiver.
    std::vector<ReceiverService> lost;
    // Services both lists hold whose name, a PID or the scrambled mark the
    // receiver has otherwise, and had otherwise in the starting list as well
    // (the user's own edits are not news). Shown with the losses only.
    std::vector<ReceiverService> changed;
    std::size_t lostTv = 0;
    std::size_t lostRadio = 0;
    // The receiver's satellites and transponders that lost services stand on
    // and that the written list does not have.
    std::size_t satellites = 0;
    std::size_t transponders = 0;

    bool any() const { return !lost.empty(); }
    // The positions of the lost services of one table.
    std::vector<std::size_t> positions(ServiceKind kind) const;
};

// `startingList` may be null: every service the receiver holds and
// `toWrite` lacks counts then.
WriteLoss compareBeforeWrite(const CTovanelDoc& receiver, const CTovanelDoc& toWrite,
                             const CTovanelDoc* startingList);

// Copies the lost services (with the satellites and transponders they need)
// from the receiver's list into `yours` by the merge, appended to each
// table. Both tables go in or neither: on failure `yours` is unchanged and
// the result says why.
MergeResult copyLostServices(CTovanelDoc& yours, const CTovanelDoc& receiver, const WriteLoss& loss);

// "12 TV and 3 radio services, 1 satellite and 4 transponders".
std::string lossCounts(const WriteLoss& loss);

// The receiver's model class refuses the list: the write would stop at the
// identification before anything changes, so there is nothing to compare.
bool receiverRefuses(const CTovanelDoc& receiver, const CTovanelDoc& toWrite);

} // namespace tovanel::safety
