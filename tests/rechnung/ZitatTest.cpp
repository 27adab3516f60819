#include "rechnung/Zitat.h"

#include <gtest/gtest.h>

#include <string>

using namespace vantor;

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

TEST(Zitat, Lesbar) {
    EXPECT_EQ(Lesbar("--su\x1bmme"), "--su\\x1bmme");
    EXPECT_EQ(Lesbar("--summe"), "--summe");
    EXPECT_EQ(Lesbar("abcdef", 3), "abc…");
}
