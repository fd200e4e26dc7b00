#pragma once

#include "clirun.h"
#include "datafile/satellitefile.h"
#include "fakeprompter.h"
#include "imagebuilder.h"

#include <memory>
#include <string>

// Lists laid by a test, written as satellite data files for the CLI, and
// the files it wrote read back.
namespace tovanel::test {

inline void writeStd(const std::string& path, const CTovanelDoc& doc) {
    const auto bytes = datafile::encodeSatelliteFile(doc);
    writeBytes(path, bytes.data(), bytes.size());
}

inline std::unique_ptr<CTovanelDoc> readStd(const std::string& path) {
    auto doc = makeDoc();
    FakePrompter quiet;
    doc->setPrompter(&quiet);
    datafile::loadSatelliteFile(*doc, readBytes(path));
    doc->setPrompter(nullptr);
    return doc;
}

} // namespace tovanel::test
