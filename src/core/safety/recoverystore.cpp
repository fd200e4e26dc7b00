/*
 * Keeps one running editor's crash recovery in a shared folder and finds the recoveries left by
 * editors that are gone. open claims a fresh key by creating a hidden temporary lock file, locking
 * it, and only then linking it to its real name. write alternates the list between two slot files,
 * then atomically replaces the JSON sidecar that names the current slot with its size and FNV-1a
 * check value. findOrphanedRecoveries groups the folder's file names into keys, takes each key
 * whose lock nobody holds, and loads it with loadRecovery, which accepts a key only when the
 * sidecar and the slot it names agree.
 */
#include "safety/recoverystore.h"
#include "safety/filestamp.h"

#include "common/atomicfile.h"
#include "common/errortext.h"
#include "platform/files.h"
#include "safety/backupstore.h"
#include "safety/folders.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <set>

namespace tovanel::safety {

namespace {

using nlohmann::json;

// The sidecar's format number; loadRecovery refuses any other value, so findOrphanedRecoveries
// clears a sidecar of another format as damaged.
constexpr int kFormat = 1;
// A recovered list is a satellite data file; anything far larger is not ours.
constexpr std::size_t kMaxListBytes = 16u * 1024u * 1024u;
// The read limit passed to readFileBytes for a sidecar, which holds only short fields and two
// paths.
constexpr std::size_t kMaxSidecarBytes = 1024u * 1024u;

std::string recoveryError(const std::string& path, int err) {
    return path + ": " + errorText(err);
}

// The key's four file names; findOrphanedRecoveries recovers keys by stripping exactly these
// suffixes, so a change here needs the same change in its suffix list.
std::string lockPath(const std::string& folder, const std::string& key) {
    return folder + "/" + key + ".lock";
}
std::string sidecarPath(const std::string& folder, const std::string& key) {
    return folder + "/" + key + ".json";
}
// Slot 'a' of key 4321-00001a2b is 4321-00001a2b-a.std; the sidecar stores this bare name, not the
// full path.
std::string slotName(const std::string& key, char slot) {
    return key + "-" + slot + ".std";
}

// Sixteen lowercase hex digits, zero padded: 255 becomes 00000000000000ff. readStamp and
// loadRecovery expect exactly this form.
std::string hex64(std::uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// A path is a string when it is UTF-8, else an array of its bytes: a path
// that is not UTF-8 must come back byte for byte, or Save would write elsewhere.
json pathValue(const std::string& s) {
    // Dumping throws on a string that is not valid UTF-8, which is the test; the dumped text
    // itself is thrown away.
    try {
        (void)json(s).dump();
        return s;
    } catch (const json::exception&) {
        // Each byte as a number from 0 to 255, so byte 0xE9 becomes 233.
        json bytes = json::array();
        for (char c : s)
            bytes.push_back(static_cast<unsigned char>(c));
        return bytes;
    }
}

// Accepts either form that pathValue writes. Any array element that is not an unsigned integer up
// to 255 rejects the whole path, and an empty array gives an empty path.
bool readPathValue(const json& v, std::string& out) {
    if (v.is_string()) {
        out = v.get<std::string>();
        return true;
    }
    if (!v.is_array())
        return false;
    out.clear();
    for (const json& b : v) {
        if (!b.is_number_unsigned() || b.get<unsigned>() > 255)
            return false;
        out.push_back(static_cast<char>(b.get<unsigned>()));
    }
    return true;
}

// A file that is already gone counts as removed, so removal can be repeated on a half-removed key.
Status removeIfThere(const std::string& path) {
    if (!platform::removeFile(path) && errno != ENOENT)
        return Status::fail(recoveryError(path, errno));
    return Status::ok();
}

// The sidecar first, so that no state in between offers a list without it.
Status removeKeyFiles(const std::string& folder, const std::string& key, bool withLock) {
    // Every file is tried even after a failure; the first failure is the one returned.
    Status result = removeIfThere(sidecarPath(folder, key));
    for (char slot : {'a', 'b'})
        if (Status s = removeIfThere(folder + "/" + slotName(key, slot)); !s && result)
            result = s;
    if (withLock)
        if (Status s = removeIfThere(lockPath(folder, key)); !s && result)
            result = s;
    return result;
}

// A key is the process id, a dash and eight hex digits of a random value, such as 4321-00001a2b;
// open moves on to a new key when a name clashes.
std::string newKey() {
    std::random_device seed;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(seed()));
    return std::to_string(platform::processId()) + "-" + buf;
}

// Only what tells content apart: a restart compares bytes, not times.
json stampValue(const FileStamp& stamp) {
    return {{"exists", stamp.exists},
            {"readable", stamp.readable},
            {"size", stamp.size},
            {"fnv1a64", hex64(stamp.hash)}};
}

// Rejects the whole stamp unless all four fields have the right types and the hash is exactly
// sixteen lowercase hex digits, which always fit in 64 bits for stoull.
std::optional<FileStamp> readStamp(const json& v) {
    if (!v.is_object() || !v.contains("exists") || !v["exists"].is_boolean() || !v.contains("readable") ||
        !v["readable"].is_boolean() || !v.contains("size") || !v["size"].is_number_unsigned() ||
        !v.contains("fnv1a64") || !v["fnv1a64"].is_string())
        return std::nullopt;
    const std::string hash = v["fnv1a64"].get<std::string>();
    if (hash.size() != 16 || hash.find_first_not_of("0123456789abcdef") != std::string::npos)
        return std::nullopt;
    FileStamp stamp;
    stamp.exists = v["exists"].get<bool>();
    stamp.readable = v["readable"].get<bool>();
    stamp.size = v["size"].get<std::uint64_t>();
    stamp.hash = std::stoull(hash, nullptr, 16);
    return stamp;
}

// The sidecar and the slot it names, when both are whole.
bool loadRecovery(const std::string& folder, const std::string& key, RecoveryData& out) {
    // Any false return leads findOrphanedRecoveries to clear the key.
    std::vector<std::uint8_t> text;
    if (!readFileBytes(sidecarPath(folder, key), kMaxSidecarBytes, text))
        return false;
    const json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return false;
    auto has = [&](const char* name, json::value_t type) {
        return j.contains(name) && j[name].type() == type;
    };
    if (!j.contains("format") || !j["format"].is_number_integer() || j["format"].get<int>() != kFormat ||
        !has("data", json::value_t::string) || !j.contains("size") || !j["size"].is_number_unsigned() ||
        !has("fnv1a64", json::value_t::string) || !j.contains("written") ||
        !j["written"].is_number_integer() || !j.contains("page") || !j["page"].is_number_integer() ||
        !has("identity", json::value_t::object))
        return false;
    const std::string data = j["data"].get<std::string>();
    // The sidecar may name only one of its own key's two slots, so it cannot send the read below
    // to any other file.
    if (data != slotName(key, 'a') && data != slotName(key, 'b'))
        return false;
    const json& id = j["identity"];
    if (!id.contains("path") || !id.contains("lastFile") || !id.contains("named") ||
        !id["named"].is_boolean() || !readPathValue(id["path"], out.identity.path) ||
        !readPathValue(id["lastFile"], out.identity.lastFile))
        return false;
    out.identity.named = id["named"].get<bool>();
    // Older recoveries carry no stamp; a damaged one is as good as none.
    out.lastFileStamp.reset();
    if (j.contains("lastFileStamp"))
        out.lastFileStamp = readStamp(j["lastFileStamp"]);
    out.page = j["page"].get<int>();
    out.written = static_cast<std::time_t>(j["written"].get<long long>());
    // Read only after every sidecar field has passed, then checked against the recorded size and
    // hash, so a slot holding other bytes than the sidecar recorded is refused.
    if (!readFileBytes(folder + "/" + data, kMaxListBytes, out.bytes))
        return false;
    return out.bytes.size() == j["size"].get<std::uint64_t>() &&
           hex64(fnv1a64(out.bytes)) == j["fnv1a64"].get<std::string>();
}

} // namespace

// ---- The running editor's recovery ------------------------------------------

RecoveryStore::RecoveryStore(std::string folder, std::string key, int lockFd, WallClock clock)
    : m_folder(std::move(folder)), m_key(std::move(key)), m_lockFd(lockFd), m_clock(std::move(clock)) {}

// Tries up to 100 fresh keys. A clash on either the temporary name or the final lock name moves on
// to the next key; any other error ends the call.
Status RecoveryStore::open(const std::string& folder, std::unique_ptr<RecoveryStore>& out, WallClock clock) {
    out.reset();
    if (Status made = makeFolders(folder); !made)
        return Status::fail("recovery: " + made.message());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string key = newKey();
        // The lock file appears under its name only once it is locked, so
        // that no other editor ever sees it free and takes it for a gone one.
        const std::string temp = folder + "/." + key + ".lock.tmp";
        // CreateNew fails with EEXIST when the name is taken, which only means another key is
        // needed.
        const int fd = platform::openFile(temp, platform::OpenMode::CreateNew, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return Status::fail("recovery: " + recoveryError(temp, errno));
        }
        // The lock is taken before the name appears. If locking fails, the temporary file is
        // removed and open gives up rather than trying another key.
        if (!platform::lockFile(fd)) {
            const int err = errno;
            platform::closeFile(fd);
            platform::removeFile(temp);
            return Status::fail("recovery: " + recoveryError(temp, err));
        }
        const bool linked = platform::linkFile(temp, lockPath(folder, key));
        // errno is saved before removeFile can change it. The temporary name goes either way: on
        // success the file lives on under lockPath, and the open fd still refers to it and holds
        // its lock.
        const int err = errno;
        platform::removeFile(temp);
        if (!linked) {
            platform::closeFile(fd);
            if (err == EEXIST)
                continue;
            return Status::fail("recovery: " + recoveryError(lockPath(folder, key), err));
        }
        // The constructor is private, so the store is built with new here.
        out.reset(new RecoveryStore(folder, key, fd, std::move(clock)));
        return Status::ok();
    }
    // All 100 attempts clashed, which is reported as EEXIST on the folder.
    return Status::fail("recovery: " + recoveryError(folder, EEXIST));
}

// The files go while the lock is still held, and the lock is released only afterwards. A finder
// that opened the old lock file and locks it after the close then fails its sameFile check,
// because the name is gone.
RecoveryStore::~RecoveryStore() {
    (void)removeKeyFiles(m_folder, m_key, true);
    platform::closeFile(m_lockFd);
}

Status RecoveryStore::write(std::span<const std::uint8_t> bytes, const FileIdentity& identity, int page,
                            const std::optional<FileStamp>& lastFileStamp) {
    // m_slot starts at 'b', so the first write goes to slot a, then b, then a, and so on.
    const char slot = m_slot == 'a' ? 'b' : 'a';
    // The slot not named by the sidecar is written first; if this fails, the sidecar and the slot
    // it names are untouched.
    if (Status s = replaceFileAtomically(m_folder + "/" + slotName(m_key, slot), bytes); !s)
        return Status::fail("recovery: " + s.message());
    json j;
    j["format"] = kFormat;
    j["data"] = slotName(m_key, slot);
    j["size"] = static_cast<std::uint64_t>(bytes.size());
    j["fnv1a64"] = hex64(fnv1a64(bytes));
    // Seconds from the injected clock, stored as a signed integer; findOrphanedRecoveries sorts on
    // this value.
    j["written"] = static_cast<long long>(m_clock());
    j["page"] = page;
    j["identity"] = {{"path", pathValue(identity.path)},
                     {"lastFile", pathValue(identity.lastFile)},
                     {"named", identity.named}};
    if (lastFileStamp)
        j["lastFileStamp"] = stampValue(*lastFileStamp);
    std::string text;
    try {
        // Two-space indent and a trailing newline. dump throws on a string that is not UTF-8, and
        // pathValue turns any such path into an array first.
        text = j.dump(2) + "\n";
    } catch (const json::exception& e) {
        return Status::fail("recovery: " + sidecarPath(m_folder, m_key) + ": " + e.what());
    }
    const auto* p = reinterpret_cast<const std::uint8_t*>(text.data());
    // The new slot becomes current only after this replacement. On failure m_slot is unchanged, so
    // the next write goes to the same slot again, which is still not the one the sidecar names.
    if (Status s = replaceFileAtomically(sidecarPath(m_folder, m_key), {p, text.size()}); !s)
        return Status::fail("recovery: " + s.message());
    m_slot = slot;
    m_written = true;
    return Status::ok();
}

// The flag is cleared first, so hasRecovery is false even when a removal fails. The lock file
// stays, so the key stays claimed.
Status RecoveryStore::discard() {
    m_written = false;
    return removeKeyFiles(m_folder, m_key, false);
}

// ---- Recoveries of gone editors ---------------------------------------------

OrphanedRecovery::OrphanedRecovery(std::string folder, std::string key, int lockFd, RecoveryData data)
    : m_folder(std::move(folder)), m_key(std::move(key)), m_lockFd(lockFd), m_data(std::move(data)) {}

// Closing releases the lock. Files that were not removed stay behind and can be found again by the
// next search.
OrphanedRecovery::~OrphanedRecovery() {
    platform::closeFile(m_lockFd);
}

// Repeated calls after a success do nothing; after a failure, a later call tries every file again.
Status OrphanedRecovery::remove() {
    if (m_removed)
        return Status::ok();
    Status s = removeKeyFiles(m_folder, m_key, true);
    m_removed = s.isOk();
    return s;
}

Status OrphanedRecovery::moveToBackups(BackupStore& backups, std::string* created) {
    // Named as the file pane named the list: the file last read or written,
    // whose saves the backups already hold under that name.
    const FileIdentity& id = m_data.identity;
    // With named set, lastFile empty and path /lists/home.std, the stem is /lists/home.std.
    // Without named, or with both paths empty, the stem is unsaved.
    const std::string& shown = id.lastFile.empty() ? id.path : id.lastFile;
    const std::string stem = id.named && !shown.empty() ? shown : std::string("unsaved");
    // The files are removed only once the backup has been kept.
    if (Status kept = backups.keepList(stem, m_data.bytes, created); !kept)
        return kept;
    return remove();
}

Status findOrphanedRecoveries(const std::string& folder,
                              std::vector<std::unique_ptr<OrphanedRecovery>>& out) {
    // A missing folder is not an error and yields an empty list.
    out.clear();
    std::vector<std::string> names;
    if (!platform::listFolder(folder, names)) {
        if (errno == ENOENT)
            return Status::ok();
        return Status::fail("recovery: " + recoveryError(folder, errno));
    }
    std::set<std::string> keys;
    for (const std::string_view name : names) {
        // Hidden names are skipped, including the temporary lock files that open creates, so a
        // half-made key is never taken.
        if (name.starts_with('.'))
            continue;
        // A name must be longer than its suffix. The set keeps each key once, however many of its
        // four files exist.
        for (std::string_view suffix : {".lock", ".json", "-a.std", "-b.std"})
            if (name.size() > suffix.size() && name.ends_with(suffix))
                keys.insert(std::string(name.substr(0, name.size() - suffix.size())));
    }

    for (const std::string& key : keys) {
        const std::string lock = lockPath(folder, key);
        // Opening with create makes a lock file for a key that has lost its own, so that key can
        // still be locked and then loaded or cleared.
        const int fd = platform::openFile(lock, platform::OpenMode::ReadWriteOrCreate, 0600);
        if (fd < 0)
            continue;
        // The lock must not be one taken on a file its owner removed meanwhile.
        if (!platform::lockFile(fd) || !platform::sameFile(fd, lock)) {
            platform::closeFile(fd); // a running editor's, or just removed by its owner
            continue;
        }
        RecoveryData data;
        if (loadRecovery(folder, key, data)) {
            out.push_back(
                std::unique_ptr<OrphanedRecovery>(new OrphanedRecovery(folder, key, fd, std::move(data))));
        } else {
            (void)removeKeyFiles(folder, key, true);
            platform::closeFile(fd);
        }
    }
    // Oldest first by written time; ties keep the sorted key order of the set.
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a->data().written < b->data().written; });
    return Status::ok();
}

} // namespace tovanel::safety
