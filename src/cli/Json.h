#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

// Pieces of JSON written straight into a buffer that has room for them: the
// command line writes a plan's rows this way, one row at a time.
namespace vantor::cli {

// The room SchreibeJsonText needs for a text of `laenge` bytes: each byte may
// become "\u00XX" (or a three-byte U+FFFD), and the quotes come on top.
constexpr std::size_t JsonTextPlatz(std::size_t laenge) {
    return 6 * laenge + 2;
}

// `text` as a JSON string: quoted, with quotes, backslashes and control
// characters escaped; UTF-8 passes unchanged, a byte that is not UTF-8
// becomes U+FFFD. Returns the end.
char* SchreibeJsonText(char* ziel, std::string_view text);

// A piece of fixed JSON such as ",\"saldo\":", copied without its final NUL.
template <std::size_t N>
char* SchreibeWoertlich(char* ziel, const char (&text)[N]) {
    std::memcpy(ziel, text, N - 1);
    return ziel + N - 1;
}

}  // namespace vantor::cli
