// libFuzzer harness: the JSON import.
#include "entrypoints.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tovanel::fuzz::jsonImport(data, size);
    return 0;
}
