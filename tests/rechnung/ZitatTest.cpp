/*
 * Runs the text helpers over tables of samples, so a new case is one more row. Zitat quotes,
 * escapes and shortens a text, and Lesbar does the same without the quotes. GueltigesUtf8,
 * HatSteuerzeichen and NurLeerzeichen answer yes or no, and the samples mark where their answers
 * part.
 */
#include "rechnung/Zitat.h"

#include <gtest/gtest.h>

#include <string>

using namespace vantor;

// The limit of 40 counts characters of the result, not bytes of the input: 39 u and one ü are 41
// bytes and stay whole, while 20 escape bytes stop after ten \x1b, at 4 characters each.
TEST(Zitat, ZeigtNurDruckbaresUndKuerzt) {
    const struct {
        std::string text;
        std::string zitat;
    } faelle[] = {
        {"0,5", "„0,5“"},
        {"", "„“"},
        {"Rückzahlung €", "„Rückzahlung €“"},
        {"\x1b[31mrot", "„\\x1b[31mrot“"},
        {"a\nb\tc\x7f", "„a\\x0ab\\x09c\\x7f“"},
        {"C:\\pfad", "„C:\\\\pfad“"},
        // Not UTF-8: a lone continuation byte, a cut sequence, an overlong
        // slash, a surrogate, a code point above U+10FFFF.
        {"\x80", "„\\x80“"},
        {"\xC3", "„\\xc3“"},
        {"\xC0\xAF", "„\\xc0\\xaf“"},
        {"\xED\xA0\x80", "„\\xed\\xa0\\x80“"},
        {"\xF4\x90\x80\x80", "„\\xf4\\x90\\x80\\x80“"},
        // Characters that reverse or hide text, and C1 controls.
        {"a\u202Eb", "„a\\u202eb“"},
        {"\u200Bx\uFEFF", "„\\u200bx\\ufeff“"},
        {"\xC2\x9B", "„\\u009b“"},
        {"\u061C\u2066\u200F", "„\\u061c\\u2066\\u200f“"},
        {std::string(40, 'x'), "„" + std::string(40, 'x') + "“"},
        {std::string(41, 'x'), "„" + std::string(40, 'x') + "…“"},
        {std::string(40, 'a') + "\xc3\xa4", "„" + std::string(40, 'a') + "…“"},
        {std::string(20, 0x1b),
         "„" + std::string("\\x1b\\x1b\\x1b\\x1b\\x1b\\x1b\\x1b\\x1b\\x1b\\x1b") + "…“"},
        {std::string(39, 'u') + "ü", "„" + std::string(39, 'u') + "ü“"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(Zitat(fall.text), fall.zitat) << fall.text;
    }
}

// A name may hold any printable character, never one Zitat would escape
// (the backslash aside) nor a byte that is not UTF-8.
TEST(Zitat, SteuerzeichenUndUtf8) {
    for (const char* gut : {"", "Bank", "KfW-Förderung 124", "C:\\Haus", "€ 😀", "שלום"}) {
        EXPECT_TRUE(GueltigesUtf8(gut)) << gut;
        EXPECT_FALSE(HatSteuerzeichen(gut)) << gut;
    }
    for (const char* steuernd : {"a\tb", "\x7f", "\xC2\x80", "\xC2\x9B[2J", "\u061C", "\u200E",
                                 "\u200F", "\u202A", "\u202E", "\u2066", "\u2069", "\u200B"}) {
        EXPECT_TRUE(GueltigesUtf8(steuernd)) << steuernd;
        EXPECT_TRUE(HatSteuerzeichen(steuernd)) << steuernd;
    }
    // Broken bytes are no control characters to HatSteuerzeichen, so a caller that refuses both
    // has to ask both functions.
    for (const char* kaputt : {"\xff", "a\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(GueltigesUtf8(kaputt)) << kaputt;
        EXPECT_FALSE(HatSteuerzeichen(kaputt)) << kaputt;
    }
}

TEST(Zitat, NurLeerzeichen) {
    // An empty text counts as blank, and so do Unicode spaces such as U+00A0.
    for (const char* leer : {"", " ", "   ", "\u00a0", " \u2003\u3000\u202f"}) {
        EXPECT_TRUE(NurLeerzeichen(leer)) << leer;
    }
    // A byte that is not UTF-8 counts as visible, even after a space.
    for (const char* sichtbar : {"a", " a ", "\u00a0.", "\xff", " \xff"}) {
        EXPECT_FALSE(NurLeerzeichen(sichtbar)) << sichtbar;
    }
}

TEST(Zitat, Lesbar) {
    EXPECT_EQ(Lesbar("--su\x1bmme"), "--su\\x1bmme");
    EXPECT_EQ(Lesbar("--summe"), "--summe");
    // The second argument is the limit; the … comes on top of it.
    EXPECT_EQ(Lesbar("abcdef", 3), "abc…");
}
