#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantor {

// What a user typed, quoted for a message: „0,5“. A message may be shown on
// a terminal, so nothing in it may move the cursor, switch colours or turn
// the text around: control and direction characters appear as \x1b or
// \u202e, bytes that are not UTF-8 as \xff, a backslash as \\. Text longer
// than `hoechstens` characters (after escaping) is cut there and ends in "…".
std::string Zitat(std::string_view text, std::size_t hoechstens = 40);

// The same without the quotes, for option names: --su\x1bmme.
std::string Lesbar(std::string_view text, std::size_t hoechstens = 40);

// Whether every byte of the text belongs to well-formed UTF-8 (no overlong
// forms, surrogates or values above U+10FFFF).
bool GueltigesUtf8(std::string_view text);

// Whether the text holds a character Lesbar escapes, a backslash aside: a
// control, direction or invisible character. Bytes that are not UTF-8 do
// not count here.
bool HatSteuerzeichen(std::string_view text);

// Whether the text shows nothing: empty, or only blanks (spaces, no-break
// and typographic spaces).
bool NurLeerzeichen(std::string_view text);

}  // namespace vantor
