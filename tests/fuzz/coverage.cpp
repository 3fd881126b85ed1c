// Debian's clang cannot compile the standard library's ranges, and libFuzzer refuses the only kind of coverage that g++
// offers. So the linker sends g++'s calls here, where they become counters that libFuzzer does accept.

#include <cstdint>

namespace {

constexpr std::uintptr_t counterCount = 1 << 16;
[[gnu::section("__libfuzzer_extra_counters"), gnu::used]] std::uint8_t counters[counterCount];

}  // namespace

extern "C" [[gnu::no_sanitize_coverage, gnu::no_sanitize("address", "undefined")]] void
__wrap___sanitizer_cov_trace_pc() {
    const auto place = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    ++counters[(place ^ (place >> 16)) % counterCount];
}
