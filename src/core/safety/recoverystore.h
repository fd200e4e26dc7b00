#pragma once

#include "common/result.h"
#include "database/edithistory.h"
#include "safety/filestamp.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Recovery of unsaved changes after a crash. Each running editor owns one key
// ("<pid>-<random>") in the recovery folder and holds an flock on its lock
// file for as long as it runs; a key whose lock nobody holds belongs to an
// editor that is gone, and its list may be offered again.
//
//   <key>.lock     held by the owner (empty)
//   <key>-a.std    the list's bytes, two slots written in turn
//   <key>-b.std
//   <key>.json     which slot is current, its size and check value, the file
//                  identity, what that file held when last read or written,
//                  the page and when it was written
//
// The bytes go to the slot not named by the sidecar, then the sidecar is
// replaced; both replacements are atomic. A crash between the two leaves the
// sidecar naming the previous slot, which is still whole, and a slot whose
// check value does not match is never offered.
namespace tovanel::safety {

class BackupStore;

using WallClock = std::function<std::time_t()>;

struct RecoveryData {
    std::vector<std::uint8_t> bytes; // the list, as a satellite data file
    FileIdentity identity;
    // What the file last read or written held then, when the editor knew:
    // a save after the restore asks only when somebody changed it since.
    std::optional<FileStamp> lastFileStamp;
    int page = 0;
    std::time_t written = 0;
};

// The running editor's own recovery.
class RecoveryStore final {
  public:
    // Takes a fresh key in `folder` (created if missing) and holds its lock.
    static Status open(
        const std::string& folder, std::unique_ptr<RecoveryStore>& out,
        WallClock clock = [] { return std::time(nullptr); });
    // A clean exit: the recovery and the lock file go.
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    const std::string& key() const { return m_key; }
    const std::string& folder() const { return m_folder; }

    // Writes the list shown with its identity and page; on failure the
    // previous recovery, if any, is still the one offered.
    Status write(std::span<const std::uint8_t> bytes, const FileIdentity& identity, int page,
                 const std::optional<FileStamp>& lastFileStamp = std::nullopt);
    // Nothing is unsaved any more: the recovery goes, the lock stays.
    Status discard();
    bool hasRecovery() const { return m_written; }

  private:
    RecoveryStore(std::string folder, std::string key, int lockFd, WallClock clock);

    std::string m_folder;
    std::string m_key;
    int m_lockFd;
    WallClock m_clock;
    bool m_written = false;
    char m_slot = 'b'; // the slot the sidecar names; the next write takes the other
};

// A recovery left by an editor that is no longer running. Its lock is held
// while this object lives, so that two starting editors never both offer it.
class OrphanedRecovery final {
  public:
    ~OrphanedRecovery();
    OrphanedRecovery(const OrphanedRecovery&) = delete;
    OrphanedRecovery& operator=(const OrphanedRecovery&) = delete;

    const std::string& key() const { return m_key; }
    const RecoveryData& data() const { return m_data; }

    // Restored: its files go.
    Status remove();
    // Declined: the list is kept as a backup (named after the file it was
    // last read from or written to, or "unsaved" for a list without a
    // name), then its files go. When the
    // backup fails the recovery stays where it is.
    Status moveToBackups(BackupStore& backups, std::string* created = nullptr);

  private:
    friend Status findOrphanedRecoveries(const std::string&, std::vector<std::unique_ptr<OrphanedRecovery>>&);
    OrphanedRecovery(std::string folder, std::string key, int lockFd, RecoveryData data);

    std::string m_folder;
    std::string m_key;
    int m_lockFd;
    RecoveryData m_data;
    bool m_removed = false;
};

// Every recovery in `folder` whose owner is gone and whose files are whole,
// oldest first. Keys of gone owners with nothing whole to offer are cleared
// away. A missing folder holds none.
Status findOrphanedRecoveries(const std::string& folder, std::vector<std::unique_ptr<OrphanedRecovery>>& out);

} // namespace tovanel::safety
