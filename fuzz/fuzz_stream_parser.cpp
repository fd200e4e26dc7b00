// libFuzzer harness: the database stream parser.
#include "entrypoints.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tovanel::fuzz::streamParser(data, size);
    return 0;
}
