// libFuzzer target: JPEG pictures through DecodeJpeg.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "tests/fuzz/FuzzTarget.h"

namespace {

// libjpeg is not instrumented, so its paths give libFuzzer no coverage. Each kind of failure it
// reports (its message without the numbers in it) counts as a feature instead: inputs that reach
// a new check deep in the library are kept, not only those that reach a new line of the decoder.
__attribute__((section("__libfuzzer_extra_counters"))) std::uint8_t failureKinds[4096];

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

void CountFailureKind(const std::string& message) {
    std::string kind;
    for (std::size_t i = 0; i < message.size();) {
        if (message.compare(i, 2, "0x") == 0) {
            for (i += 2; i < message.size() && IsHexDigit(message[i]);) ++i;
        } else if (IsDigit(message[i])) {
            ++i;
        } else {
            kind += message[i++];
        }
    }
    ++failureKinds[std::hash<std::string>{}(kind) % sizeof failureKinds];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const korv::fuzz::Outcome outcome = korv::fuzz::DecodeJpegInput({data, size});
    CountFailureKind(outcome.error);
    return korv::fuzz::AbortOnFault(outcome);
}
