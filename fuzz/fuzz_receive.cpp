// libFuzzer harness: the receiving side of an upload.
#include "entrypoints.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tovanel::fuzz::receive(data, size);
    return 0;
}
