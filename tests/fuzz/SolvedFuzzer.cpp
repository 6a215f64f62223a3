// libFuzzer target: solved pictures records through ReadSolvedPictures.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return korv::fuzz::AbortOnFault(korv::fuzz::ReadSolvedPicturesInput({data, size}));
}
