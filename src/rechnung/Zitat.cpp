/*
 * Makes arbitrary bytes fit to be shown in a message and answers questions about their characters.
 * Everything rests on NaechstesZeichen, which decodes one code point at a time and reports length
 * 0 for malformed bytes. Each loop over a text has to handle that length itself, by stopping or by
 * stepping one byte on, or it would never advance.
 */
#include "rechnung/Zitat.h"

#include <cstdio>

namespace vantor {

namespace {

// The code point starting at text[i] and its length in bytes, or length 0
// when the bytes there are not well-formed UTF-8 (overlong forms,
// surrogates and values above U+10FFFF included).
struct Zeichen {
    char32_t wert = 0;
    std::size_t laenge = 0;
};

Zeichen NaechstesZeichen(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char erstes = byte(i);
    if (erstes < 0x80) {
        return {erstes, 1};
    }
    std::size_t laenge = 0;
    char32_t wert = 0;
    char32_t kleinster = 0;
    // 0xC0 and 0xC1 could only begin overlong forms and bytes from 0xF5 on only values above
    // U+10FFFF, so they are refused along with stray continuation bytes.
    if (erstes >= 0xC2 && erstes <= 0xDF) {
        laenge = 2;
        wert = erstes & 0x1FU;
        kleinster = 0x80;
    } else if (erstes >= 0xE0 && erstes <= 0xEF) {
        laenge = 3;
        wert = erstes & 0x0FU;
        kleinster = 0x800;
    } else if (erstes >= 0xF0 && erstes <= 0xF4) {
        laenge = 4;
        wert = erstes & 0x07U;
        kleinster = 0x10000;
    } else {
        return {};
    }
    // A sequence cut off by the end of the text is malformed; the check also keeps the loop below
    // from reading past it.
    if (i + laenge > text.size()) {
        return {};
    }
    for (std::size_t k = 1; k < laenge; ++k) {
        if ((byte(i + k) & 0xC0U) != 0x80U) {
            return {};
        }
        // Each continuation byte adds six bits: C3 A4 gives 0x03, then 0x03 << 6 | 0x24 = 0xE4,
        // "ä".
        wert = (wert << 6U) | (byte(i + k) & 0x3FU);
    }
    // kleinster catches the overlong forms the first byte cannot reveal: E0 80 80 decodes to 0,
    // below 0x800.
    if (wert < kleinster || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF)) {
        return {};
    }
    return {wert, laenge};
}

// Characters a terminal acts on instead of showing them, and those that
// change the direction or visibility of the text around them.
bool Unsichtbar(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || c == 0x61C ||
           (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB);
}

std::string Escape(const char* format, unsigned wert) {
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, format, wert);
    return puffer;
}

}  // namespace

std::string Lesbar(std::string_view text, std::size_t hoechstens) {
    std::string ergebnis;
    std::size_t zeichen = 0;  // characters written, an escape counting with its length
    std::size_t i = 0;
    while (i < text.size()) {
        const Zeichen z = NaechstesZeichen(text, i);
        std::string stueck;
        std::size_t breite = 1;
        if (z.laenge == 0) {
            stueck = Escape("\\x%02x", static_cast<unsigned char>(text[i]));
            breite = stueck.size();
        } else if (z.wert == '\\') {
            // Doubled, so that a backslash in the text cannot be mistaken for the start of an
            // escape.
            stueck = "\\\\";
            breite = 2;
        } else if (Unsichtbar(z.wert)) {
            stueck = z.wert < 0x80 ? Escape("\\x%02x", static_cast<unsigned>(z.wert))
                                   : Escape("\\u%04x", static_cast<unsigned>(z.wert));
            breite = stueck.size();
        } else {
            stueck = std::string(text.substr(i, z.laenge));
        }
        // Tested before appending, so an escape is written whole or not at all. With a limit of 5,
        // "ab" and an ESC byte need 2 + 4 and give "ab…"; the ellipsis comes on top of the limit.
        if (zeichen + breite > hoechstens) {
            ergebnis += "…";
            return ergebnis;
        }
        ergebnis += stueck;
        zeichen += breite;
        i += z.laenge == 0 ? 1 : z.laenge;
    }
    return ergebnis;
}

bool GueltigesUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const Zeichen z = NaechstesZeichen(text, i);
        if (z.laenge == 0) {
            return false;
        }
        i += z.laenge;
    }
    return true;
}

bool HatSteuerzeichen(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const Zeichen z = NaechstesZeichen(text, i);
        // The length must be tested first: a malformed byte comes back with wert 0, which
        // Unsichtbar would take for a control character.
        if (z.laenge != 0 && Unsichtbar(z.wert)) {
            return true;
        }
        i += z.laenge == 0 ? 1 : z.laenge;
    }
    return false;
}

bool NurLeerzeichen(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const Zeichen z = NaechstesZeichen(text, i);
        const char32_t c = z.wert;
        // Malformed bytes count as not blank, so the step below is at least one byte. An empty
        // text passes as blank.
        const bool leer = z.laenge != 0 &&
                          (c == ' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
                           c == 0x202F || c == 0x205F || c == 0x3000);
        if (!leer) {
            return false;
        }
        i += z.laenge;
    }
    return true;
}

std::string Zitat(std::string_view text, std::size_t hoechstens) {
    // The quotation marks are not counted in hoechstens.
    return "„" + Lesbar(text, hoechstens) + "“";
}

}  // namespace vantor
