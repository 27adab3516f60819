// Runs the built vantor-cli as a user would and checks what it prints.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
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

// Runs vantor-cli through the shell; `umleitung` goes after the arguments
// (">/dev/full", ">&-", "| head -c 1").
Lauf Starte(const std::string& argumente, const std::string& umleitung = "") {
    // One file per process: ctest runs the tests side by side.
    const std::string fehlerdatei =
        testing::TempDir() + "vantor-cli-stderr-" + std::to_string(getpid()) + ".txt";
    const std::string befehl =
        std::string(VANTOR_CLI_PFAD) + " " + argumente + " 2>" + fehlerdatei + " " + umleitung;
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

// A file in the test's temporary folder, removed at the end of the test.
class Datei {
  public:
    Datei(const std::string& name, const std::string& inhalt)
        : pfad_(testing::TempDir() + std::to_string(getpid()) + "-" + name) {
        std::ofstream(pfad_, std::ios::binary) << inhalt;
    }
    ~Datei() { std::remove(pfad_.c_str()); }
    Datei(const Datei&) = delete;
    Datei& operator=(const Datei&) = delete;
    const std::string& pfad() const { return pfad_; }

  private:
    std::string pfad_;
};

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
    EXPECT_EQ(objekt["mindestrate"], 41668);  // one cent above the first month's interest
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

TEST(VantorCli, FalscheArgumenteSchreibenNichtsAufDieAusgabe) {
    for (const char* argumente : {"--summe --zins 5", "--beginn --format json", "--zins=",
                                  "--summe 1 --summe 2", "--foo --bar", "--tilgung 2 --laufzeit 9",
                                  "--sondertilgung 12.2010", "--sondertilgung-jaehrlich 1@13"}) {
        const Lauf lauf = Starte(argumente);
        EXPECT_EQ(lauf.exitcode, 2) << argumente;
        EXPECT_EQ(lauf.ausgabe, "") << argumente;
        EXPECT_EQ(lauf.fehler.rfind("vantor-cli: ", 0), 0u) << lauf.fehler;
        EXPECT_EQ(lauf.fehler.back(), '\n') << lauf.fehler;
    }
}

TEST(VantorCli, HilfeUndVersion) {
    const Lauf hilfe = Starte("--help");
    EXPECT_EQ(hilfe.exitcode, 0);
    EXPECT_EQ(hilfe.ausgabe.rfind("Aufruf: vantor-cli", 0), 0u);
    EXPECT_EQ(hilfe.fehler, "");

    const Lauf version = Starte("--version");
    EXPECT_EQ(version.exitcode, 0);
    EXPECT_EQ(version.ausgabe, "vantor-cli " VANTOR_VERSION "\n");
}

// A full disk and a closed standard output are failures, not a silent
// success: the planned figures did not arrive.
TEST(VantorCli, AusgabeDieSichNichtSchreibenLaesstEndetMitDrei) {
    const struct {
        const char* argumente;
        const char* umleitung;
        const char* grund;
    } faelle[] = {
        {"--beginn 01.2008", ">/dev/full", "kein Platz mehr auf dem Gerät"},
        {"--beginn 01.2008 --format json", ">/dev/full", "kein Platz mehr auf dem Gerät"},
        {"--beginn 01.2008 --format csv", ">/dev/full", "kein Platz mehr auf dem Gerät"},
        {"--beginn 01.2008", ">&-", "die Standardausgabe ist geschlossen"},
        {"--version", ">&-", "die Standardausgabe ist geschlossen"},
        {"--help", ">/dev/full", "kein Platz mehr auf dem Gerät"},
    };
    for (const auto& fall : faelle) {
        const Lauf lauf = Starte(fall.argumente, fall.umleitung);
        EXPECT_EQ(lauf.exitcode, 3) << fall.argumente << " " << fall.umleitung;
        EXPECT_EQ(lauf.fehler, std::string("vantor-cli: Die Ausgabe lässt sich nicht schreiben: ") +
                                   fall.grund + ".\n");
    }
    // A refused plan keeps its own status when there was nothing to write.
    EXPECT_EQ(Starte("--rueckzahlung 1", ">&-").exitcode, 1);
}

// A 97-year plan leaves in many pieces; none may be lost, doubled or cut.
TEST(VantorCli, LangerPlanInStuecken) {
    const std::string plan = "--rueckzahlung 416,68 --beginn 01.2008 ";
    const Lauf json = Starte(plan + "--format json");
    ASSERT_EQ(json.exitcode, 0) << json.fehler;
    ASSERT_GT(json.ausgabe.size(), 3 * 32 * 1024u);
    const auto zeilen = nlohmann::json::parse(json.ausgabe)["zeilen"];
    ASSERT_EQ(zeilen.size(), 1162u);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        ASSERT_EQ(zeilen[i]["texte"][1], std::to_string(i + 1));
    }

    const Lauf csv = Starte(plan + "--format csv");
    ASSERT_EQ(csv.exitcode, 0) << csv.fehler;
    EXPECT_EQ(std::count(csv.ausgabe.begin(), csv.ausgabe.end(), '\n'), 1 + 1162);
    EXPECT_NE(csv.ausgabe.find("\nOktober 2104;1162;"), std::string::npos);

    const Lauf text = Starte(plan);
    ASSERT_EQ(text.exitcode, 0) << text.fehler;
    EXPECT_NE(text.ausgabe.find("\nOktober 2104     1162            0,00   483.870,46"),
              std::string::npos);
    EXPECT_NE(text.ausgabe.find("Rückzahlungsdauer          96 Jahre 10 Monate\n"),
              std::string::npos);
}

// A reader that has seen enough ends the program quietly, as it ends any other.
TEST(VantorCli, LeserDerFruehAufhoertIstKeinFehler) {
    const Lauf lauf = Starte("--rueckzahlung 420 --format json", "| head -c 1");
    EXPECT_EQ(lauf.ausgabe, "{");
    EXPECT_EQ(lauf.fehler, "");
}

TEST(VantorCli, SzenarioDatei) {
    const Datei szenario("beispiel.vantor", R"({ "vantor": 1,
  "summe": "100000.00", "zins": "5.0000", "wertstellung": "quartal", "rueckzahlung": "1000.00",
  "tag": "erster", "beginn": "01.2008",
  "zinsbindung": 10, "anschlusszins": "4.2500", "anschlussrate": null, "anschlusstilgung": "2.0000",
  "sondertilgungen": [ { "monat": "12.2010", "betrag": "5000.00" } ],
  "sondertilgung_jaehrlich": { "betrag": "2000.00", "monat": 12 } })");
    const Lauf lauf = Starte("--szenario " + szenario.pfad() + " --format json");
    ASSERT_EQ(lauf.exitcode, 0) << lauf.fehler;
    const auto json = nlohmann::json::parse(lauf.ausgabe);
    EXPECT_EQ(json["zinsbindung"]["monate"], 120);
    EXPECT_EQ(json["zeilen"][11]["sondertilgung"], 200000);
    EXPECT_EQ(json["zeilen"][35]["sondertilgung"], 700000);

    // An option after the file overrides it.
    const Lauf ohneBindung =
        Starte("--szenario " + szenario.pfad() + " --zinsbindung 1 --format json");
    ASSERT_EQ(ohneBindung.exitcode, 0) << ohneBindung.fehler;
    EXPECT_EQ(nlohmann::json::parse(ohneBindung.ausgabe)["zinsbindung"]["monate"], 12);

    const Datei kaputt("kaputt.vantor", "{\"vantor\": 1, \"summe\": 5}");
    const Lauf abgelehnt = Starte("--szenario " + kaputt.pfad());
    EXPECT_EQ(abgelehnt.exitcode, 2);
    EXPECT_EQ(abgelehnt.ausgabe, "");
    EXPECT_EQ(abgelehnt.fehler.rfind("vantor-cli: --szenario „", 0), 0u) << abgelehnt.fehler;
    EXPECT_NE(abgelehnt.fehler.find("„summe“ erwartet"), std::string::npos) << abgelehnt.fehler;

    const Lauf fehlt = Starte("--szenario /nicht/da.vantor");
    EXPECT_EQ(fehlt.exitcode, 2);
    EXPECT_EQ(fehlt.fehler,
              "vantor-cli: --szenario „/nicht/da.vantor“: die Datei gibt es nicht.\n");
    EXPECT_EQ(Starte("--szenario /").exitcode, 2);
}

// 1280 € at 0 % paying 0,01 € repays exactly 0,0078125 ‰ in the first month:
// a tie, rounded away from zero as the window and the report round it.
TEST(VantorCli, PromilleRundetHalbeVonNullWeg) {
    const Lauf lauf = Starte("--summe 1280 --zins 0 --rueckzahlung 0,01 --beginn 01.2008");
    EXPECT_NE(lauf.ausgabe.find("mtl. Anfangstlg. [Prom.]   0,007813\n"), std::string::npos)
        << lauf.ausgabe.substr(lauf.ausgabe.size() - 300);
}

TEST(VantorCli, SchuldenfreiUndAnfaenglicheTilgung) {
    const Lauf json = Starte(std::string(kBeispiel) + "--tag erster --format json");
    ASSERT_EQ(json.exitcode, 0) << json.fehler;
    const auto objekt = nlohmann::json::parse(json.ausgabe);
    EXPECT_EQ(objekt["schuldenfrei"], "10.2018");
    EXPECT_EQ(objekt["anfangstilgung_prozent"].get<double>(), 7.0);
    EXPECT_NE(json.ausgabe.find("\"anfangstilgung_prozent\":7.0,"), std::string::npos);

    // The block below the info box keeps the info box's lines as they were.
    const Lauf text = Starte(std::string(kBeispiel) + "--tag erster");
    ASSERT_EQ(text.exitcode, 0) << text.fehler;
    const std::string ende =
        "Zinssumme [€]              28.768,40\n"
        "\n"
        "Schuldenfrei im              10.2018\n"
        "Anfängliche Tilgung [% p.a.] 7,00\n";
    ASSERT_GE(text.ausgabe.size(), ende.size());
    EXPECT_EQ(text.ausgabe.substr(text.ausgabe.size() - ende.size()), ende);

    // A loan not repaid within 100 years has no such month.
    const Lauf nie =
        Starte("--rueckzahlung 416,68 --zinsbindung 1 --anschlusszins 6 --format json");
    ASSERT_EQ(nie.exitcode, 0) << nie.fehler;
    EXPECT_TRUE(nlohmann::json::parse(nie.ausgabe)["schuldenfrei"].is_null());
    const Lauf nieText = Starte("--rueckzahlung 416,68 --zinsbindung 1 --anschlusszins 6");
    EXPECT_NE(nieText.ausgabe.find("Schuldenfrei im                 > 100 Jahre\n"),
              std::string::npos)
        << nieText.ausgabe.substr(nieText.ausgabe.size() - 300);
}

TEST(VantorCli, JahresuebersichtMitTilgung) {
    const std::string plan = std::string(kBeispiel) +
                             "--zinsbindung 5 --sondertilgung-jaehrlich 2000 --jahresuebersicht ";
    const Lauf csv = Starte(plan + "--format csv");
    ASSERT_EQ(csv.exitcode, 0) << csv.fehler;
    EXPECT_EQ(csv.ausgabe.rfind("Jahr;Rückzahlung im Jahr;Sondertilgung im Jahr;Zinsen im Jahr;"
                                "Tilgung im Jahr;Restschuld\n"
                                "2008;14.000,00;2.000,00;4.759,12;9.240,88;90.759,12\n",
                                0),
              0u)
        << csv.ausgabe.substr(0, 300);

    const Lauf json = Starte(plan + "--format json");
    ASSERT_EQ(json.exitcode, 0) << json.fehler;
    const auto erstes = nlohmann::json::parse(json.ausgabe)["jahre"][0];
    EXPECT_EQ(erstes["tilgung"], 924088);
    EXPECT_EQ(erstes["saldo"], 9075912);
}
