#include "cli/Json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

using namespace vantor::cli;

namespace {

std::string AlsJsonText(std::string_view text) {
    std::string puffer(JsonTextPlatz(text.size()) + 1, '#');
    char* ende = SchreibeJsonText(puffer.data(), text);
    EXPECT_LE(ende, puffer.data() + JsonTextPlatz(text.size())) << "ran past its room";
    EXPECT_EQ(puffer.back(), '#');
    return std::string(puffer.data(), ende);
}

}  // namespace

// The JSON library is the reference: its readers must get every text back.
TEST(SchreibeJsonText, WieDieJsonBibliothek) {
    using namespace std::string_literals;
    for (const std::string& text :
         {""s, "März 2008"s, "99.958,10"s, "Sag \"Nein\""s, "C:\\Pfad"s, "Zeile\nZeile"s,
          "\b\f\r\t"s, "\x01\x1f\x7f"s, std::string(1, '\0'), "\"\"\"\"\"\"\\\\\\\\\\"s}) {
        EXPECT_EQ(AlsJsonText(text), nlohmann::json(text).dump()) << text;
        EXPECT_EQ(nlohmann::json::parse(AlsJsonText(text)), text);
    }
}

// The worst case: every byte escaped to six characters.
TEST(SchreibeJsonText, BleibtImPlatz) {
    const std::string steuerzeichen(50, '\x01');
    EXPECT_EQ(AlsJsonText(steuerzeichen).size(), JsonTextPlatz(steuerzeichen.size()));
}

// A byte that is not UTF-8 must not end the program: it becomes U+FFFD.
TEST(SchreibeJsonText, KeinUtf8WirdErsetzt) {
    const std::string text = "\"\xff\xfe\"";
    EXPECT_EQ(nlohmann::json::parse(AlsJsonText(text)), "\"\xef\xbf\xbd\xef\xbf\xbd\"");
    // Also where nothing else needs escaping.
    EXPECT_EQ(nlohmann::json::parse(AlsJsonText("M\xe4rz")), "M\xef\xbf\xbdrz");
    EXPECT_EQ(nlohmann::json::parse(AlsJsonText("\xc3")), "\xef\xbf\xbd");
    EXPECT_EQ(AlsJsonText("März"), "\"März\"");
}
