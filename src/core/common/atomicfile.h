#pragma once

#include "common/result.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tovanel {

// Replaces the file at `path` with `data` so that the previous file survives
// any failure: the bytes go to a temporary file in the same folder, which is
// flushed to disk and then renamed over the target. On failure the message
// names the path and the cause, and the temporary file is removed.
Status replaceFileAtomically(const std::string& path, std::span<const std::uint8_t> data);

// Reads at most `limit` bytes of a file; fails with a message naming the path
// and the cause.
Status readFileBytes(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& out);

} // namespace tovanel
