// A new build on the command line: the options, the scenario's keys, the
// Bauphase in text and JSON, and the refusals with exit 2.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "Cliaufruf.h"

namespace {

using vantor::testhilfen::Lauf;
using vantor::testhilfen::Starte;

// Holds no payouts, so a run with this string alone gives the plain plan that the Bauphase runs
// are compared with. The trailing blank is needed because the tests append further options
// directly.
const std::string kDarlehen =
    "--summe 100000 --zins 3,6 --wertstellung monat --tag ultimo --rueckzahlung 450 "
    "--beginn 07.2026 ";
// Half on 01.03., half on 01.06., free until 15.04.
const std::string kNeubau = kDarlehen +
                            "--zusage 15.01.2026 --auszahlung 01.03.2026=50000 "
                            "--auszahlung 01.06.2026=50000 ";

}  // namespace

TEST(VantorCliBauphase, JsonJeMonatInCent) {
    const Lauf lauf = Starte(kNeubau + "--format json");
    ASSERT_EQ(lauf.exitcode, 0) << lauf.fehler;
    const auto json = nlohmann::json::parse(lauf.ausgabe);
    const auto& phase = json.at("bauphase");
    // 3,6 % a year on 50.000 € is 150 € a month from March to May, 450 € in all. June bears 300 €
    // on the full 100.000 €. Together that is 750 €, given in cents.
    EXPECT_EQ(phase.at("bauzeitzinsen"), 75000);
    // 0,25 % on the 50.000 € still open is 125 € a month. April counts 16 of 30 days, from the
    // 15th on, which gives 66,67 €. May adds 125 €, so the sum is 191,67 €. From June nothing is
    // open.
    EXPECT_EQ(phase.at("bereitstellungszinsen"), 19167);
    ASSERT_EQ(phase.at("monate").size(), 6U);
    // Index 3 is April, because the months run from that of the Zusage, January, to the one before
    // the Rückzahlungsbeginn. Comparing the whole object also catches a missing or an additional
    // field.
    EXPECT_EQ(phase["monate"][3], nlohmann::json::parse(R"({"monat": "04.2026", "auszahlung": 0,
        "ausgezahlt": 5000000, "bauzeitzinsen": 15000, "bereitstellungszinsen": 6667})"));
    // The plan is the one of the loan paid out at once.
    const auto ohne = nlohmann::json::parse(Starte(kDarlehen + "--format json").ausgabe);
    // The parsed document is const, so the key is removed from a copy before the rest is compared.
    auto ohneBauphase = json;
    ohneBauphase.erase("bauphase");
    EXPECT_EQ(ohneBauphase, ohne);
}

TEST(VantorCliBauphase, TextMitBlockUndHinweisZumEffektivzins) {
    const Lauf lauf = Starte(kNeubau);
    ASSERT_EQ(lauf.exitcode, 0) << lauf.fehler;
    // The first piece also pins the values used when neither option is typed: 3 free months and
    // 0,25 %.
    for (const char* teil :
         {"Bauphase: Zusage am 15.01.2026, 2 Auszahlungen, bereitstellungszinsfrei 3 Monate, "
          "Bereitstellungszins 0,25 % im Monat",
          "04.2026            0,00       50.000,00             150,00                      66,67",
          "Summe                                               750,00                     191,67",
          "Der Effektivzins (PAngV) lässt die Bauphase außer Acht."}) {
        EXPECT_NE(lauf.ausgabe.find(teil), std::string::npos) << teil << "\n" << lauf.ausgabe;
    }
}

// A Zusage or a rate without payouts leaves every output as it was.
TEST(VantorCliBauphase, OhneAuszahlungenUnveraendert) {
    for (const char* format : {"text", "csv", "json"}) {
        const std::string f = std::string("--format ") + format;
        const Lauf ohne = Starte(kDarlehen + f);
        // Both extra values differ from those used without the options, so a stray effect on the
        // plan would show.
        const Lauf mit = Starte(kDarlehen +
                                "--zusage 15.01.2026 --bereitstellungszinsfrei 6 "
                                "--bereitstellungszins 0,3 " +
                                f);
        ASSERT_EQ(mit.exitcode, 0) << mit.fehler;
        EXPECT_EQ(mit.ausgabe, ohne.ausgabe) << format;
    }
}

TEST(VantorCliBauphase, FalscheEingabenNennenDieOption) {
    struct Fall {
        std::string argumente;
        const char* genannt;
    };
    // kNeubau already pays out the full 100.000 €, so one more euro breaks the sum. It also holds
    // a Zusage, so a second one is a repetition, whereas --auszahlung may be given several times.
    const Fall faelle[] = {
        {kDarlehen + "--auszahlung 01.03.2026=100000", "--zusage: "},
        {kNeubau + "--auszahlung 01.06.2026=1", "--auszahlung: Die Auszahlungen ergeben"},
        {kDarlehen + "--zusage 15.01.2026 --auszahlung 14.01.2026=100000",
         "--auszahlung: Die Auszahlung am 14.01.2026 liegt vor der Zusage"},
        {kDarlehen + "--zusage 15.01.2026 --auszahlung 01.03.2026=50000 "
                     "--auszahlung 01.02.2026=50000",
         "Reihenfolge"},
        {kDarlehen + "--zusage 15.01.2026 --auszahlung 01.07.2026=100000",
         "--beginn: Der Rückzahlungsbeginn muss nach der letzten Auszahlung liegen"},
        {kNeubau + "--bereitstellungszinsfrei 61", "--bereitstellungszinsfrei erwartet"},
        {kNeubau + "--bereitstellungszins 1,0001", "--bereitstellungszins erwartet"},
        {kNeubau + "--bereitstellungszins 0,12345", "--bereitstellungszins erwartet"},
        {kDarlehen + "--zusage 31.02.2026", "--zusage erwartet"},
        {kDarlehen + "--zusage 15.01.2026 --auszahlung 01.03.2026", "--auszahlung erwartet"},
        {kNeubau + "--zusage 16.01.2026", "--zusage steht 2-mal da"},
    };
    for (const Fall& f : faelle) {
        const Lauf lauf = Starte(f.argumente);
        EXPECT_EQ(lauf.exitcode, 2) << f.argumente;
        EXPECT_TRUE(lauf.ausgabe.empty()) << f.argumente;
        EXPECT_NE(lauf.fehler.find(f.genannt), std::string::npos) << lauf.fehler;
    }
    // 25 payouts of 4.000 € add up to exactly 100.000 €, so the sum is right and it is their
    // number that gets refused.
    std::string viele = kDarlehen + "--zusage 15.01.2026 ";
    for (int i = 0; i < 25; ++i) {
        viele += "--auszahlung 01.03.2026=4000 ";
    }
    const Lauf lauf = Starte(viele);
    EXPECT_EQ(lauf.exitcode, 2);
    EXPECT_NE(lauf.fehler.find("--auszahlung: Mehr als 24 Auszahlungen; möglich sind 1 bis 24"),
              std::string::npos)
        << lauf.fehler;
}

// The scenario's keys give what the options give; options replace its payouts.
TEST(VantorCliBauphase, SzenarioVersionDrei) {
    const std::string pfad = testing::TempDir() + std::to_string(getpid()) + "-neubau.vantor";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the program reads it.
    std::ofstream(pfad) << R"({"vantor": 3, "darlehen": [{"summe": "100000.00", "zins": "3.6000",
        "wertstellung": "monat", "rueckzahlung": "450.00", "tag": "ultimo", "beginn": "07.2026",
        "zusage": "15.01.2026", "auszahlungen": [{"datum": "01.03.2026", "betrag": "50000.00"},
        {"datum": "01.06.2026", "betrag": "50000.00"}], "bereitstellungszinsfrei": 3,
        "bereitstellungszins": "0.2500"}]})";
    const Lauf ausDatei = Starte("--szenario " + pfad + " --format json");
    EXPECT_EQ(ausDatei.exitcode, 0) << ausDatei.fehler;
    EXPECT_EQ(ausDatei.ausgabe, Starte(kNeubau + "--format json").ausgabe);
    const Lauf ersetzt =
        Starte("--szenario " + pfad + " --auszahlung 01.02.2026=100000 --format json");
    ASSERT_EQ(ersetzt.exitcode, 0) << ersetzt.fehler;
    // Index 1 is February. Had the option been added to the file's two payouts, the sum would be
    // 200.000 € and the run would be refused.
    EXPECT_EQ(nlohmann::json::parse(ersetzt.ausgabe)["bauphase"]["monate"][1]["auszahlung"],
              10000000);
    std::remove(pfad.c_str());
}
