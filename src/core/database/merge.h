#pragma once

#include "database/servicematch.h"
#include "database/tovaneldoc.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Copies what another list has and yours lacks: services with their NVOD
// entries, the satellites and transponders they need, favourite groups, and
// (when asked) the newer PIDs of services both lists hold. Nothing of yours is
// overwritten unless asked, and a merge that does not fit changes nothing.
namespace tovanel {

enum class MergeMark : std::uint8_t {
    Missing,
    Present,
    // Present, but its name, a PID or the scrambled mark differs.
    PresentWithOtherValues,
};

// Every service of one kind of the other list against yours, by the other
// list's positions. Present means matched as the reorder matches, a match by
// name counting only between satellites of the same name.
struct MergeMarking {
    std::vector<MergeMark> marks;
    std::vector<std::uint16_t> yoursOf; // the matched service of yours; kNoMatch when missing
};

MergeMarking markServices(const CTovanelDoc& yours, const CTovanelDoc& other, ServiceKind kind);

// The values that make a present service "present with other values", as
// bits of the fields that differ; 0 when they are the same.
enum ValueDifference : unsigned {
    kDiffName = 1u << 0,
    kDiffPmt = 1u << 1,
    kDiffPcr = 1u << 2,
    kDiffVideo = 1u << 3,
    kDiffAudio = 1u << 4,
    kDiffScrambled = 1u << 5,
};
unsigned valueDifferences(const ConstService& yours, const ConstService& other);

struct MergeOptions {
    bool tv = true;
    bool radio = true;
    // 0-based positions of the other list to copy, in the one table chosen;
    // none copies every missing service of each chosen table.
    std::optional<std::vector<std::size_t>> at;
    // With `at`: copy the listed services that are present as well.
    bool copyPresent = false;
    // 0-based position the copies are inserted at; none appends them.
    std::optional<std::size_t> to;
    // Present services with other values take the other list's PIDs and
    // scrambled mark, and with updateNames its name too.
    bool updateValues = false;
    bool updateNames = false;
    // Favourite groups of the other list to add or fill, by name.
    std::vector<std::string> groups;
    bool allGroups = false;
};

struct MergeCounts {
    std::size_t copied = 0;
    std::size_t present = 0; // chosen services left alone because yours has them
    std::size_t updated = 0;
    std::size_t satellitesAdded = 0;
    std::size_t transpondersAdded = 0;
    // Services whose satellite or transponder index lies outside the other
    // list's tables: there is nothing to put them on.
    std::size_t unplaced = 0;
};

struct MergeGroupCounts {
    std::size_t added = 0;
    std::size_t filled = 0;
    std::size_t entriesAdded = 0;
    std::size_t entriesDropped = 0; // entries that map to no service of the result
};

// One table that has no room for what a merge would add, for a caller that
// words it in its own language.
struct MergeShortfall {
    enum class Table { Services, Satellites, Transponders, Groups, GroupEntries };
    Table table = Table::Services;
    ServiceKind kind = ServiceKind::Tv; // Services only
    std::string name;                   // the satellite or group, in receiver bytes
    std::size_t wanted = 0;
    std::size_t room = 0;
    std::size_t used = 0;
    std::size_t capacity = 0;
};

struct MergeResult {
    // False: nothing changed; `shortfalls` says what does not fit and how
    // much room is left, `problems` what else stops it (an option the lists
    // cannot meet).
    bool merged = false;
    std::vector<std::string> problems;
    std::vector<MergeShortfall> shortfalls;
    MergeCounts tv;
    MergeCounts radio;
    MergeGroupCounts groups;
    // Satellites of yours that copies went onto whose LNB settings differ
    // from the other list's; yours were kept.
    std::vector<std::string> lnbKept;
};

// "satellite "Turksat": 2 transponders to add, room for 1 (169 of 170 used)".
std::string describeShortfall(const MergeShortfall& shortfall);

// Merges `other` into `yours`. The work is done on a copy that replaces
// `yours` only when everything fits.
MergeResult mergeFrom(CTovanelDoc& yours, const CTovanelDoc& other, const MergeOptions& options);

// "tv: 37 copied, 3 already present, 2 satellites and 5 transponders added",
// with ", N updated" when updates were asked for and the unplaced services
// when there are any.
std::string mergeSummaryLine(ServiceKind kind, const MergeCounts& counts, bool withUpdates);

// The summary lines of a merge: one per chosen table, one for the groups when
// groups were asked for, one per satellite whose LNB settings were kept.
std::vector<std::string> mergeSummary(const MergeResult& result, const MergeOptions& options);

} // namespace tovanel
