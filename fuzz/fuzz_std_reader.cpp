// libFuzzer harness: the satellite data file reader.
#include "entrypoints.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tovanel::fuzz::stdReader(data, size);
    return 0;
}
