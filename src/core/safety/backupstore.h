#pragma once

#include "common/result.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The backups folder: a copy of every list that is about to be replaced, and
// of every list that goes to or comes from the receiver.
//
//   <stem>-YYYYMMDD-HHMMSS[-N].std            a file's old bytes before a save
//   receiver-YYYYMMDD-HHMMSS[-N]-read.std     a list read from the receiver
//   receiver-YYYYMMDD-HHMMSS[-N]-written.std  a list about to be written to it
//   receiver-YYYYMMDD-HHMMSS[-N]-before-write.std
//                                             what the receiver held before that
//
// N counts from 2 when the second repeats. Files of other names in the folder
// are neither listed nor removed.
namespace tovanel::safety {

// The local calendar time that names a backup.
using CalendarClock = std::function<std::tm()>;
std::tm localCalendarNow();

// How long backups stay: every backup of the last day, then the newest of
// each calendar day for 30 days, then the newest of each week (Monday to
// Sunday) for a year. A name's newest backup always stays.
struct BackupLimits {
    std::uint64_t totalBytes = 200ull * 1024u * 1024u; // all backups together
};

enum class BackupOrigin { File, ReceiverRead, ReceiverWritten, ReceiverBeforeWrite };

struct BackupEntry {
    std::string path;     // inside the folder
    std::string fileName; // the backup's own name
    // What the retention counts by: the stem of the source file, or
    // "receiver-read" / "receiver-written" / "receiver-before-write".
    std::string group;
    BackupOrigin origin = BackupOrigin::File;
    std::string source; // the source file's name without ".std", or "receiver"
    std::tm time{};     // from the name, local time
    int sequence = 1;   // 1 without a suffix, else N
    std::uint64_t size = 0;
    // Read with the satellite data file reader; empty when the file is not a
    // list it accepts or the counts were not asked for.
    std::optional<std::uint16_t> tvCount;
    std::optional<std::uint16_t> radioCount;
};

// Parses a backup's file name; nothing for a name of another pattern.
std::optional<BackupEntry> parseBackupName(std::string_view fileName);

// The stem a source file's backups are named by: its file name without
// ".std", with anything that could leave the folder or hide the file made
// harmless, and cut to a length every file system takes.
std::string backupStem(std::string_view sourcePath);

class BackupStore final {
  public:
    explicit BackupStore(std::string folder, CalendarClock clock = localCalendarNow,
                         BackupLimits limits = {});

    const std::string& folder() const { return m_folder; }
    const BackupLimits& limits() const { return m_limits; }
    void setLimits(BackupLimits limits) { m_limits = limits; }

    // Copies the file that a save to `path` is about to replace. Nothing to do
    // (ok, `created` left empty) when no regular file is there, or when the
    // newest backup of its name already holds the same bytes. On failure the
    // message names the path that failed and the cause, and no partial backup
    // is left behind.
    Status backupBeforeOverwrite(const std::string& path, std::string* created = nullptr);

    // Keeps a list read from or about to be written to the receiver.
    Status keepReceiverList(std::span<const std::uint8_t> bytes, bool written,
                            std::string* created = nullptr);
    // Keeps the list the receiver held just before a write replaced it.
    Status keepReceiverListBeforeWrite(std::span<const std::uint8_t> bytes, std::string* created = nullptr);

    // Keeps bytes under a file stem (made harmless by backupStem's rules), as
    // a backup of a file with that name; nothing when the newest backup of
    // that name holds the same bytes.
    Status keepList(std::string_view stem, std::span<const std::uint8_t> bytes,
                    std::string* created = nullptr);

    // The backups, newest first; with counts when asked (reads every file).
    std::vector<BackupEntry> list(bool withCounts = true) const;

    // Applies the retention (BackupLimits), then, while the total is above its
    // limit, removes the oldest backup of the name that takes the most room,
    // never a name's newest. `keep` (a file name) is never removed, so that
    // the backup just made survives a limit smaller than itself. Fails only
    // with the first removal that failed; the others are still tried.
    Status prune(std::string_view keep = {}) const;

  private:
    Status keep(const std::string& namePrefix, const std::string& nameSuffix,
                std::span<const std::uint8_t> bytes, std::string* created);
    // The newest backup of `group` holds exactly `bytes`.
    bool newestHolds(std::string_view group, std::span<const std::uint8_t> bytes) const;

    std::string m_folder;
    CalendarClock m_clock;
    BackupLimits m_limits;
};

} // namespace tovanel::safety
