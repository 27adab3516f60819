// Runs the built vantor-cli as a user would and checks what it prints.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

struct Lauf {
    int exitcode = -1;
    std::string ausgabe;  // stdout
    std::string fehler;   // stderr
};

Lauf Starte(const std::string& argumente) {
    // One file per process: ctest runs the tests side by side.
    const std::string fehlerdatei =
        testing::TempDir() + "vantor-cli-stderr-" + std::to_string(getpid()) + ".txt";
    const std::string befehl = std::string(VANTOR_CLI_PFAD) + " " + argumente + " 2>" + fehlerdatei;
    Lauf lauf;
    FILE* rohr = popen(befehl.c_str(), "r");
    if (rohr == nullptr) {
        return lauf;
    }
    std::array<char, 4096> puffer{};
    std::size_t gelesen = 0;
    while ((gelesen = fread(puffer.data(), 1, puffer.size(), rohr)) > 0) {
        lauf.ausgabe.append(puffer.data(), gelesen);
    }
    const int status = pclose(rohr);
    lauf.exitcode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream datei(fehlerdatei);
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    lauf.fehler = inhalt.str();
    std::remove(fehlerdatei.c_str());
    return lauf;
}

const char* kBeispiel =
    "--summe 100000 --zins 5 --wertstellung quartal --rueckzahlung 1000 --beginn 01.2008 ";

}  // namespace

TEST(VantorCli, JsonDesBeispiels) {
    const Lauf lauf = Starte(std::string(kBeispiel) + "--tag erster --format json");
    ASSERT_EQ(lauf.exitcode, 0) << lauf.fehler;
    const auto json = nlohmann::json::parse(lauf.ausgabe);
    EXPECT_EQ(json["abgelehnt"], false);
    EXPECT_EQ(json["effektivzins"].get<double>(), 5.09453369140625);
    EXPECT_EQ(json["anfangstilgung_promille"].get<double>(), 5.8333);
    EXPECT_EQ(json["anfangstilgung_betrag"].get<double>(), 583.33);
    EXPECT_EQ(json["dauer"], "10 Jahre 10 Monate");
    EXPECT_EQ(json["rueckzahlungssumme"].get<double>(), 128768.4);
    EXPECT_EQ(json["zinssumme"].get<double>(), 28768.4);
    EXPECT_EQ(json["restschuld"], 0);
    ASSERT_EQ(json["zeilen"].size(), 130u);
    const auto& erste = json["zeilen"][0];
    EXPECT_EQ(erste["bezeichnung"], "Jan 08");
    EXPECT_EQ(erste["saldo"], 9900000);
    EXPECT_EQ(erste["rueckzahlung"], 100000);
    EXPECT_EQ(erste["zinssumme"], 0);
    EXPECT_EQ(erste["zinsen"], 0);
    EXPECT_EQ(erste["texte"], nlohmann::json::parse(
                                  R"(["Januar 2008", "1", "99.000,00", "1.000,00", "0,00", ""])"));
    EXPECT_EQ(json["zeilen"][2]["saldo"], 9822542);
    EXPECT_EQ(json["zeilen"][2]["texte"][5], "1.225,42");
    // Doubles are printed so that they read back as the same value.
    EXPECT_NE(lauf.ausgabe.find("\"rueckzahlungssumme\":128768.4,"), std::string::npos);
}

TEST(VantorCli, JsonUltimo) {
    const Lauf lauf = Starte(std::string(kBeispiel) + "--tag ultimo --format json");
    ASSERT_EQ(lauf.exitcode, 0) << lauf.fehler;
    const auto json = nlohmann::json::parse(lauf.ausgabe);
    EXPECT_EQ(json["rueckzahlungssumme"].get<double>(), 129451.8);
    EXPECT_EQ(json["zinssumme"].get<double>(), 29451.8);
}

TEST(VantorCli, AblehnungMitExitcodeEins) {
    const Lauf json = Starte("--rueckzahlung 416,67 --format json");
    EXPECT_EQ(json.exitcode, 1);
    EXPECT_EQ(json.fehler, "Der Rückzahlungsbetrag ist kleiner als die Zinsen\n");
    const auto objekt = nlohmann::json::parse(json.ausgabe);
    EXPECT_EQ(objekt["abgelehnt"], true);
    EXPECT_EQ(objekt["meldung"], "Der Rückzahlungsbetrag ist kleiner als die Zinsen");
    EXPECT_EQ(objekt["effektivzins"].get<double>(), 5.09453369140625);
    EXPECT_FALSE(objekt.contains("zeilen"));

    const Lauf text = Starte("--rueckzahlung 416,67");
    EXPECT_EQ(text.exitcode, 1);
    EXPECT_EQ(text.ausgabe, "");
}

TEST(VantorCli, FalscheArgumenteMitExitcodeZwei) {
    for (const char* argumente : {"--summe 0,5", "--beginn 13.2008", "--format xml", "--foo"}) {
        const Lauf lauf = Starte(argumente);
        EXPECT_EQ(lauf.exitcode, 2) << argumente;
        EXPECT_EQ(lauf.ausgabe, "") << argumente;
        EXPECT_NE(lauf.fehler.find(std::string(argumente).substr(0, 5)), std::string::npos)
            << lauf.fehler;
    }
}

TEST(VantorCli, TextUndCsv) {
    const Lauf text = Starte(std::string(kBeispiel) + "--tag erster");
    ASSERT_EQ(text.exitcode, 0);
    EXPECT_NE(text.ausgabe.find("März 2008           3       98.225,42"), std::string::npos)
        << text.ausgabe.substr(0, 400);
    EXPECT_NE(text.ausgabe.find("Rückzahlungsdauer          10 Jahre 10 Monate"),
              std::string::npos);

    const Lauf csv = Starte(std::string(kBeispiel) + "--tag erster --format csv");
    ASSERT_EQ(csv.exitcode, 0);
    EXPECT_EQ(csv.ausgabe.rfind("Datum;Monat;Saldo (Ultimo);Rückzahlung;Zinssummen;Zinsen\n", 0),
              0u);
    EXPECT_NE(csv.ausgabe.find("\nMärz 2008;3;98.225,42;3.000,00;1.225,42;1.225,42\n"),
              std::string::npos);
}
