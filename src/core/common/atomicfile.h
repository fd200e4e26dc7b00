#pragma once

#include "common/result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tovanel {

// Replaces the file at `path` with `data` so that the previous file survives
// any failure: the bytes go to a temporary file in the same folder, which is
// flushed to disk and then renamed over the target. A symbolic link is
// followed and the file it points at is replaced; an existing file keeps its
// mode, a new one gets 0666 less the umask. On failure the message names the
// path and the cause, and the temporary file is removed.
//
// Temporaries are named ".NAME.tmp-XXXXXX" beside the target; ones that a
// killed save left behind are removed by a later save into the same folder
// once they are a day old.
Status replaceFileAtomically(const std::string& path, std::span<const std::uint8_t> data);

// Creates "FOLDER/.NAME.tmp-XXXXXX", a new file no other save has, and
// returns its descriptor (-1 and errno on failure); `permissions` less the
// umask apply.
int createSaveTemporary(const std::string& folder, std::string_view name, std::string& temp,
                        unsigned permissions);

// Writes the whole of `data` to `fd`, again after a signal; the message
// names the cause.
Status writeAllTo(int fd, std::span<const std::uint8_t> data);

// Makes the entries of `folder` (a rename or a link just made in it)
// durable; a failure is ignored, since the data itself is already on disk.
void syncFolder(const std::string& folder);

// Removes temporaries of ours (see isSaveTemporaryName) that a killed save
// left in `folder` a day ago or more; a file that is not plainly ours
// (another owner, not a regular file) stays.
void removeStaleTemporaries(const std::string& folder);

// True for a name of our temporaries (".NAME.tmp-XXXXXX").
bool isSaveTemporaryName(std::string_view name);

// Reads at most `limit` bytes of a file, allocating by the file's size rather
// than by the limit; fails with a message naming the path and the cause, also
// when memory runs out.
Status readFileBytes(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& out);

} // namespace tovanel
