/*
 * Keeps timestamped copies of satellite lists in one folder and prunes them. Each name is a
 * prefix, a local-time stamp, an optional sequence number and a suffix, ending in .std;
 * parseBackupName reads those names back, list gathers the matching regular files newest first,
 * and prune reads that list to decide what goes. Every new copy passes through keep, which writes
 * a temporary, links it under the first free name and then prunes; m_clock gives the time for both
 * names and ages.
 */
#include "safety/backupstore.h"

#include "common/atomicfile.h"
#include "common/errortext.h"
#include "database/tovaneldoc.h"
#include "datafile/satellitefile.h"
#include "platform/files.h"
#include "safety/folders.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <set>

namespace tovanel::safety {

namespace {

constexpr std::string_view kExtension = ".std";
constexpr std::string_view kReceiverPrefix = "receiver-";
constexpr std::string_view kReadSuffix = "-read";
constexpr std::string_view kWrittenSuffix = "-written";
constexpr std::string_view kBeforeWriteSuffix = "-before-write";
constexpr std::size_t kStampSize = 15; // YYYYMMDD-HHMMSS
constexpr std::size_t kMaxStemBytes = 200;
constexpr int kMaxSequence = 9999;

std::string describe(const std::string& path, int err) {
    return path + ": " + errorText(err);
}

std::string stampOf(const std::tm& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return buf;
}

bool digitsOnly(std::string_view s) {
    return !s.empty() && std::ranges::all_of(s, [](char c) { return c >= '0' && c <= '9'; });
}

int number(std::string_view s) {
    int v = 0;
    // Every caller checks digitsOnly first and passes at most four digits, so the conversion
    // always fits.
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// "YYYYMMDD-HHMMSS" with every field in its range.
std::optional<std::tm> parseStamp(std::string_view s) {
    if (s.size() != kStampSize || s[8] != '-' || !digitsOnly(s.substr(0, 8)) || !digitsOnly(s.substr(9)))
        return std::nullopt;
    std::tm t{};
    t.tm_year = number(s.substr(0, 4)) - 1900;
    t.tm_mon = number(s.substr(4, 2)) - 1;
    t.tm_mday = number(s.substr(6, 2));
    t.tm_hour = number(s.substr(9, 2));
    t.tm_min = number(s.substr(11, 2));
    t.tm_sec = number(s.substr(13, 2));
    // A day of 1 to 31 passes whatever the month; seconds up to 60 allow a leap second.
    if (t.tm_mon < 0 || t.tm_mon > 11 || t.tm_mday < 1 || t.tm_mday > 31 || t.tm_hour > 23 || t.tm_min > 59 ||
        t.tm_sec > 60)
        return std::nullopt;
    return t;
}

// "STAMP" or "STAMP-N" (N from 2, at most four digits, so that it cannot be
// taken for the seconds of a stamp).
bool parseStampAndSequence(std::string_view s, BackupEntry& e) {
    // A longer text must be STAMP, a dash and N; N with a leading zero or below 2 is refused, so
    // each sequence has one spelling, and STAMP alone is the first name keep writes.
    if (s.size() > kStampSize) {
        const std::string_view n = s.substr(kStampSize + 1);
        if (s[kStampSize] != '-' || !digitsOnly(n) || n.size() > 4 || n[0] == '0' || number(n) < 2)
            return false;
        e.sequence = number(n);
        s = s.substr(0, kStampSize);
    }
    const auto t = parseStamp(s);
    if (!t)
        return false;
    e.time = *t;
    return true;
}

long long timeKey(const BackupEntry& e) {
    const std::tm& t = e.time;
    // Packs the fields as decimal pairs so that comparing keys compares year, month, day, hour,
    // minute and second in that order; every field below the year stays under 100.
    return ((((static_cast<long long>(t.tm_year) * 100 + t.tm_mon) * 100 + t.tm_mday) * 100 + t.tm_hour) *
                100 +
            t.tm_min) *
               100 +
           t.tm_sec;
}

bool newerFirst(const BackupEntry& a, const BackupEntry& b) {
    if (timeKey(a) != timeKey(b))
        return timeKey(a) > timeKey(b);
    if (a.sequence != b.sequence)
        return a.sequence > b.sequence;
    // Ties on time and sequence fall back to the file name, so the order is total.
    return a.fileName > b.fileName;
}

constexpr long long kDay = 24 * 60 * 60;
constexpr long long kDailyFor = 30 * kDay;
constexpr long long kWeeklyFor = 365 * kDay;

// Days since 1970-01-01 of a calendar date, without a time zone: the names
// carry local time, and ages are differences of such times.
long long daysOf(const std::tm& t) {
    // Counts the year from March so that a leap day falls at its end; January and February belong
    // to the year before. Tracing 1970-01-01: y 1969, era 4, yoe 369, doy 306, doe 135080, and 4 *
    // 146097 + 135080 - 719468 = 0.
    long long y = t.tm_year + 1900;
    const long long m = t.tm_mon + 1;
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + t.tm_mday - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

long long secondsOf(const std::tm& t) {
    return daysOf(t) * kDay + t.tm_hour * 3600LL + t.tm_min * 60LL + t.tm_sec;
}

// Weeks from Monday to Sunday; 1970-01-05 was a Monday.
long long weekOf(long long day) {
    const long long fromMonday = day - 4;
    // Rounds toward minus infinity before that Monday: day 3, a Sunday, gives fromMonday -1 and
    // week -1, while days 4 to 10 give week 0.
    return fromMonday >= 0 ? fromMonday / 7 : -((-fromMonday + 6) / 7);
}

void readCounts(BackupEntry& e) {
    std::vector<std::uint8_t> bytes;
    // At most one byte over a full satellite file is read; the counts are set only when the loaded
    // document reports data, and stay as they were otherwise.
    if (!readFileBytes(e.path, datafile::kFileSize + 1, bytes))
        return;
    // Allocated with nothrow, so that lack of memory leaves the counts unset instead of ending the
    // listing.
    std::unique_ptr<CTovanelDoc> doc(new (std::nothrow) CTovanelDoc());
    if (!doc)
        return;
    datafile::loadSatelliteFile(*doc, bytes);
    if (doc->hasData()) {
        e.tvCount = doc->tvCount();
        e.radioCount = doc->radioCount();
    }
}

} // namespace

std::tm localCalendarNow() {
    return platform::localTime(std::time(nullptr));
}

std::optional<BackupEntry> parseBackupName(std::string_view fileName) {
    if (!fileName.ends_with(kExtension))
        return std::nullopt;
    const std::string_view base = fileName.substr(0, fileName.size() - kExtension.size());
    BackupEntry e;
    e.fileName = std::string(fileName);

    if (base.starts_with(kReceiverPrefix)) {
        // Each receiver suffix is tried in turn; a name that fits none still falls through to the
        // stem forms below.
        for (const auto& [suffix, origin, group] :
             {std::tuple{kReadSuffix, BackupOrigin::ReceiverRead, "receiver-read"},
              std::tuple{kWrittenSuffix, BackupOrigin::ReceiverWritten, "receiver-written"},
              std::tuple{kBeforeWriteSuffix, BackupOrigin::ReceiverBeforeWrite, "receiver-before-write"}}) {
            // The size test keeps prefix and suffix from overlapping, as in the base
            // receiver-read.
            if (!base.ends_with(suffix) || base.size() < kReceiverPrefix.size() + suffix.size())
                continue;
            const std::string_view middle =
                base.substr(kReceiverPrefix.size(), base.size() - kReceiverPrefix.size() - suffix.size());
            if (parseStampAndSequence(middle, e)) {
                e.origin = origin;
                e.group = group;
                e.source = "receiver";
                return e;
            }
        }
    }

    // <stem>-STAMP or <stem>-STAMP-N, the stem not empty.
    auto tryTail = [&](std::size_t tailSize) -> bool {
        // The tail must follow a dash and leave at least one character of stem before it, hence
        // tailSize + 2.
        if (base.size() < tailSize + 2 || base[base.size() - tailSize - 1] != '-')
            return false;
        if (!parseStampAndSequence(base.substr(base.size() - tailSize), e))
            return false;
        e.source = std::string(base.substr(0, base.size() - tailSize - 1));
        return true;
    };
    // First STAMP at the very end, then STAMP-N: the text from the last dash on is the -N part, so
    // for <stem>-STAMP-3 tailSize becomes 15 + 2 = 17.
    bool found = tryTail(kStampSize);
    if (!found) {
        const auto dash = base.find_last_of('-');
        if (dash != std::string_view::npos)
            found = tryTail(kStampSize + (base.size() - dash));
    }
    if (!found)
        return std::nullopt;
    e.origin = BackupOrigin::File;
    // A file backup is grouped by its stem, so the copies of one list share retention and
    // deduplication.
    e.group = e.source;
    return e;
}

std::string backupStem(std::string_view sourcePath) {
    std::string_view name = fileNameOf(sourcePath);
    if (name.ends_with(kExtension))
        name.remove_suffix(kExtension.size());
    std::string stem(name);
    // Control characters, DEL and / become _, so the stem stays one name inside the backup folder.
    for (char& c : stem)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '/')
            c = '_';
    // A leading dot would hide the file and lets "." and ".." through.
    if (!stem.empty() && stem[0] == '.')
        stem[0] = '_';
    if (stem.size() > kMaxStemBytes) {
        std::size_t cut = kMaxStemBytes;
        // Steps back over UTF-8 continuation bytes (10xxxxxx): if byte 200 is the second byte of a
        // two-byte character, the cut moves to 199 and drops that character whole.
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80)
            --cut; // not inside a UTF-8 sequence
        stem.resize(cut);
    }
    // An empty stem becomes list, so even a source named .std gives a stem.
    return stem.empty() ? std::string("list") : stem;
}

BackupStore::BackupStore(std::string folder, CalendarClock clock, BackupLimits limits)
    : m_folder(std::move(folder)), m_clock(std::move(clock)), m_limits(limits) {
    while (m_folder.size() > 1 && m_folder.back() == '/')
        m_folder.pop_back();
}

Status BackupStore::backupBeforeOverwrite(const std::string& path, std::string* created) {
    if (created)
        created->clear();
    platform::FileInfo st;
    // Nothing at the path means nothing to back up, and a folder or device there is passed over
    // the same way.
    if (!platform::fileInfo(path, st)) {
        if (errno == ENOENT)
            return Status::ok();
        return Status::fail(describe(path, errno));
    }
    if (!st.regular)
        return Status::ok();
    std::vector<std::uint8_t> bytes;
    const std::size_t size = static_cast<std::size_t>(st.size);
    if (Status read = readFileBytes(path, size + 1, bytes); !read)
        return read;
    // The copy is grouped under the stem of the overwritten file, so keepList deduplicates against
    // that file's earlier copies.
    return keepList(backupStem(path), bytes, created);
}

Status BackupStore::keepReceiverList(std::span<const std::uint8_t> bytes, bool written,
                                     std::string* created) {
    // Receiver lists skip keepList's deduplication: each read or write is kept even when
    // unchanged.
    return keep(std::string(kReceiverPrefix), std::string(written ? kWrittenSuffix : kReadSuffix), bytes,
                created);
}

Status BackupStore::keepReceiverListBeforeWrite(std::span<const std::uint8_t> bytes, std::string* created) {
    return keep(std::string(kReceiverPrefix), std::string(kBeforeWriteSuffix), bytes, created);
}

Status BackupStore::keepList(std::string_view stem, std::span<const std::uint8_t> bytes,
                             std::string* created) {
    const std::string name = backupStem(stem);
    if (newestHolds(name, bytes)) {
        // A save of an unchanged list: its backup would only push history out.
        if (created)
            created->clear();
        return Status::ok();
    }
    return keep(name + "-", "", bytes, created);
}

bool BackupStore::newestHolds(std::string_view group, std::span<const std::uint8_t> bytes) const {
    // list is newest first, so the first entry of the group is its newest and the only one
    // compared; a different size settles it without reading.
    for (const BackupEntry& e : list(false)) {
        if (e.group != group)
            continue;
        if (e.size != bytes.size())
            return false;
        std::vector<std::uint8_t> held;
        return readFileBytes(e.path, bytes.size() + 1, held) && std::ranges::equal(held, bytes);
    }
    return false;
}

Status BackupStore::keep(const std::string& namePrefix, const std::string& nameSuffix,
                         std::span<const std::uint8_t> bytes, std::string* created) {
    if (created)
        created->clear();
    // The stamp is taken once, so every candidate name of this backup carries the same second.
    const std::string stamp = stampOf(m_clock());
    auto nameFor = [&](int sequence) {
        // Appended piece by piece: GCC 12 at -O3 misreads "-" + string as an overlap.
        std::string name = namePrefix + stamp;
        if (sequence > 1)
            name.append("-").append(std::to_string(sequence));
        return name.append(nameSuffix).append(kExtension);
    };
    const std::string firstPath = m_folder + "/" + nameFor(1);
    if (Status made = makeFolders(m_folder); !made)
        return Status::fail("backup " + firstPath + ": " + made.message());
    removeStaleTemporaries(m_folder);

    // The bytes go to a temporary first, so that a full disk leaves no
    // half backup under a backup's name.
    std::string temp;
    const int fd = createSaveTemporary(m_folder, "backup", temp, 0600);
    if (fd < 0)
        return Status::fail("backup " + describe(firstPath, errno));
    // The bytes are flushed to disk before the file gets a backup's name; only the first error of
    // write, sync or close is reported.
    Status wrote = writeAllTo(fd, bytes);
    if (wrote && !platform::syncFile(fd))
        wrote = Status::fail(errorText(errno));
    if (platform::closeFile(fd) != 0 && wrote)
        wrote = Status::fail(errorText(errno));
    if (!wrote) {
        platform::removeFile(temp);
        return Status::fail("backup " + firstPath + ": " + wrote.message());
    }

    // link() never replaces a name, so two backups in one second (even from
    // two programs) take two names.
    std::string name;
    // Tries sequence 1 (no number), then -2, -3 and on up to 9999; a taken name fails with EEXIST
    // and the next is tried.
    for (int sequence = 1; sequence <= kMaxSequence && name.empty(); ++sequence) {
        const std::string candidate = m_folder + "/" + nameFor(sequence);
        if (platform::linkFile(temp, candidate)) {
            name = nameFor(sequence);
        } else if (errno != EEXIST) {
            // A file system without hard links: take a free name by rename.
            platform::FileInfo st;
            // Checked without following links: any entry of this name, even a dangling link, keeps
            // the rename from replacing it.
            if (platform::fileInfo(candidate, st, false))
                continue;
            if (!platform::renameOver(temp, candidate)) {
                const int err = errno;
                platform::removeFile(temp);
                return Status::fail("backup " + describe(candidate, err));
            }
            name = nameFor(sequence);
        }
    }
    // After a link the temporary is a second name of the backup and goes; after a rename it is
    // already gone and this finds nothing.
    platform::removeFile(temp);
    if (name.empty())
        return Status::fail("backup " + describe(firstPath, EEXIST));
    syncFolder(m_folder);
    if (created)
        *created = m_folder + "/" + name;
    // A backup that could not be pruned is still a backup; the caller can
    // learn the cause from prune() itself.
    (void)prune(name);
    return Status::ok();
}

std::vector<BackupEntry> BackupStore::list(bool withCounts) const {
    std::vector<BackupEntry> out;
    std::vector<std::string> names;
    if (!platform::listFolder(m_folder, names))
        return out;
    for (const std::string& fileName : names) {
        auto e = parseBackupName(fileName);
        if (!e)
            continue;
        platform::FileInfo st;
        e->path = m_folder + "/" + e->fileName;
        // With links not followed, a symbolic link is not regular, so links and folders with
        // backup-like names are skipped.
        if (!platform::fileInfo(e->path, st, false) || !st.regular)
            continue;
        e->size = st.size;
        out.push_back(std::move(*e));
    }
    std::sort(out.begin(), out.end(), newerFirst);
    if (withCounts)
        for (BackupEntry& e : out)
            readCounts(e);
    return out;
}

Status BackupStore::prune(std::string_view keep) const {
    const std::vector<BackupEntry> entries = list(false); // newest first
    std::vector<bool> removed(entries.size(), false);
    Status result = Status::ok();
    // A file already gone (ENOENT) counts as removed; only the first other failure is kept in
    // result, and removal goes on.
    auto remove = [&](std::size_t i) {
        removed[i] = true;
        if (!platform::removeFile(entries[i].path) && errno != ENOENT && result)
            result = Status::fail("removing backup " + describe(entries[i].path, errno));
    };

    // A name's newest is the first of its group; it and `keep` always stay.
    std::map<std::string, std::size_t> newestOf;
    for (std::size_t i = 0; i < entries.size(); ++i)
        newestOf.try_emplace(entries[i].group, i);
    auto protectedEntry = [&](std::size_t i) {
        return newestOf.at(entries[i].group) == i || entries[i].fileName == keep;
    };

    const long long now = secondsOf(m_clock());
    std::set<std::pair<std::string, long long>> daysTaken;
    std::set<std::pair<std::string, long long>> weeksTaken;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const long long age = now - secondsOf(entries[i].time);
        const long long day = daysOf(entries[i].time);
        // Everything under a day old stays, stamps in the future too, as their age is negative. Up
        // to 30 days the first, hence newest, entry of each group and day stays; up to 365 days
        // the newest of each group and week; older entries go unless protected.
        bool stays = age < kDay;
        if (!stays && age < kDailyFor)
            stays = daysTaken.insert({entries[i].group, day}).second;
        else if (!stays && age < kWeeklyFor)
            stays = weeksTaken.insert({entries[i].group, weekOf(day)}).second;
        // A protected entry still took its day or week above, so no older entry of that day or
        // week is kept in its place.
        if (!stays && !protectedEntry(i))
            remove(i);
    }

    // Over the total: the name that takes the most room gives up its oldest.
    std::map<std::string, std::uint64_t> sizeOf;
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!removed[i]) {
            sizeOf[entries[i].group] += entries[i].size;
            total += entries[i].size;
        }
    // Entries go one at a time until the total fits or only protected ones remain, so the total
    // can stay above the limit.
    while (total > m_limits.totalBytes) {
        std::optional<std::size_t> victim;
        std::uint64_t victimRoom = 0;
        for (std::size_t i = entries.size(); i-- > 0;) { // oldest first
            if (removed[i] || protectedEntry(i))
                continue;
            const std::uint64_t room = sizeOf[entries[i].group];
            // Strict > with oldest-first order picks the oldest entry of the group holding the
            // most bytes: with group A at 300 and B at 100, A's oldest unprotected entry goes, and
            // A's room drops by its size.
            if (!victim || room > victimRoom) {
                victim = i;
                victimRoom = room;
            }
        }
        if (!victim)
            break;
        remove(*victim);
        sizeOf[entries[*victim].group] -= entries[*victim].size;
        total -= entries[*victim].size;
    }
    return result;
}

} // namespace tovanel::safety
