// One fuzz target: the check named by KT_FUZZ_TARGET on every input libFuzzer makes.
#include <cstddef>
#include <cstdint>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kt::fuzz::RunCheck(KT_FUZZ_TARGET, kt::fuzz::Input(data, size));
    return 0;
}
