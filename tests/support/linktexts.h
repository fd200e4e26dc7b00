#pragma once

#include "database/tovaneldoc.h"
#include "serial/dbstream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// What the link tests share: the download's two final messages, spelled out
// so a changed text fails the tests, and the stream of a database.
namespace tovanel::test {

inline const std::string kFailed = "Settop Box Information Downloading has failed!\r\rRetry Download!";
inline const std::string kDone = "Settop Box Information Successfully Downloaded!\r\rReboot Settop Box!";

inline std::vector<std::uint8_t> streamOf(const CTovanelDoc& doc) {
    std::vector<std::uint8_t> s;
    EXPECT_TRUE(BuildDatabaseStream(doc, s));
    return s;
}

} // namespace tovanel::test
