#pragma once

// A broken promise aborts, so that libFuzzer keeps the input that broke it.
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace vantor::fuzz {

inline void Verlange(bool erfuellt, const char* was, std::string_view zusatz = {}) {
    if (!erfuellt) {
        std::fprintf(stderr, "Verletzt: %s\n%.*s\n", was, static_cast<int>(zusatz.size()),
                     zusatz.data());
        std::abort();
    }
}

}  // namespace vantor::fuzz
