// Runs the built vantor-cli as a user would and checks what it prints.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Cliaufruf.h"

namespace {

using vantor::testhilfen::Lauf;
using vantor::testhilfen::Starte;

// A file in the test's temporary folder, removed at the end of the test.
class Datei {
  public:
    // The process id in the name keeps test processes that run side by side from overwriting each
    // other's files. The scenario name shown by a comparison therefore starts with that id too.
    Datei(const std::string& name, const std::string& inhalt)
        : pfad_(testing::TempDir() + std::to_string(getpid()) + "-" + name) {
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before a test starts the program. Binary mode keeps the bytes as given.
        std::ofstream(pfad_, std::ios::binary) << inhalt;
    }
    // A failing ASSERT returns from the test body, and the destructor still runs then, so no file
    // is left behind.
    ~Datei() { std::remove(pfad_.c_str()); }
    // A copy would share the path, and the first of the two to be destroyed would remove the file
    // under the other.
    Datei(const Datei&) = delete;
    Datei& operator=(const Datei&) = delete;
    const std::string& pfad() const { return pfad_; }

  private:
    std::string pfad_;
};

// A plain char pointer, so a test must wrap it in std::string before adding a literal to it. The
// trailing blank lets options follow directly.
const char* kBeispiel =
    "--summe 100000 --zins 5 --wertstellung quartal --rueckzahlung 1000 --beginn 01.2008 ";

}  // namespace

// Runs the same loan once for each repayment day and compares the figures that differ through the
// table. What stands as a literal in the loop must be the same for both days.
TEST(VantorCli, JsonDesBeispiels) {
    // Both repayment days: Ultimo credits March's interest on the balance
    // before March's repayment, so every quarter costs a little more.
    struct Fall {
        const char* tag;
        // The sums are in euros as floating-point numbers, while the rows' balances are integers
        // in cents. A change of either unit breaks these checks.
        double rueckzahlungssumme;
        double zinssumme;
        long long saldoMaerz;
        const char* zinsenMaerz;
    };
    // For Ultimo the first quarter can be followed by hand: 416,67 + 412,50 + 408,33 = 1.237,50 €
    // of interest on 100.000, 99.000 and 98.000 €. After three repayments the balance is 97.000 +
    // 1.237,50 = 98.237,50 €.
    for (const Fall& fall : {Fall{"erster", 128768.4, 28768.4, 9822542, "1.225,42"},
                             Fall{"ultimo", 129451.8, 29451.8, 9823750, "1.237,50"}}) {
        SCOPED_TRACE(fall.tag);
        const Lauf lauf = Starte(std::string(kBeispiel) + "--tag " + fall.tag + " --format json");
        // ASSERT rather than EXPECT, since parsing the output of a failed run could throw and hide
        // the message on standard error.
        ASSERT_EQ(lauf.exitcode, 0) << lauf.fehler;
        const auto json = nlohmann::json::parse(lauf.ausgabe);
        EXPECT_EQ(json["abgelehnt"], false);
        // Four quarters at 1,25 % each give 1,0125 to the fourth power, 1,0509453369140625. The
        // value is compared without tolerance, so the output must carry its full precision. The
        // repayment day has no influence on it.
        EXPECT_EQ(json["effektivzins"].get<double>(), 5.09453369140625);
        // The first repayment of 1.000 € less 416,67 € for a month's interest leaves 583,33 €,
        // which is 5,8333 per thousand of 100.000 €.
        EXPECT_EQ(json["anfangstilgung_promille"].get<double>(), 5.8333);
        EXPECT_EQ(json["anfangstilgung_betrag"].get<double>(), 583.33);
        EXPECT_EQ(json["dauer"], "10 Jahre 10 Monate");
        // The two sums must differ by exactly the loan: 128.768,40 - 28.768,40 = 100.000 €.
        EXPECT_EQ(json["rueckzahlungssumme"].get<double>(), fall.rueckzahlungssumme);
        EXPECT_EQ(json["zinssumme"].get<double>(), fall.zinssumme);
        EXPECT_EQ(json["restschuld"], 0);
        // 10 years and 10 months are 130 rows, one a month. The check stops the test here if rows
        // are missing, because the lines below index into the array.
        ASSERT_EQ(json["zeilen"].size(), 130u);
        const auto& erste = json["zeilen"][0];
        EXPECT_EQ(erste["bezeichnung"], "Jan 08");
        EXPECT_EQ(erste["saldo"], 9900000);
        EXPECT_EQ(erste["rueckzahlung"], 100000);
        // Interest is credited by the quarter, so January shows none yet, neither as the month's
        // figure nor in the running sum.
        EXPECT_EQ(erste["zinssumme"], 0);
        EXPECT_EQ(erste["zinsen"], 0);
        EXPECT_EQ(
            erste["texte"],
            nlohmann::json::parse(R"(["Januar 2008", "1", "99.000,00", "1.000,00", "0,00", ""])"));
        // Index 2 is March, the first month in which a quarter's interest is credited and so the
        // first row in which the two repayment days differ.
        EXPECT_EQ(json["zeilen"][2]["saldo"], fall.saldoMaerz);
        EXPECT_EQ(json["zeilen"][2]["texte"][5], fall.zinsenMaerz);
    }
    // Doubles are printed so that they read back as the same value.
    const Lauf lauf = Starte(std::string(kBeispiel) + "--tag erster --format json");
    // Searches the raw output, because parsing would hide a longer spelling of the same number.
    // The comma after it makes sure that no more digits follow.
    EXPECT_NE(lauf.ausgabe.find("\"rueckzahlungssumme\":128768.4,"), std::string::npos);
}

// Only the repayment is typed, so the loan itself comes from the program's defaults. A change of
// those defaults moves the limit between 416,67 € and 416,68 € and breaks this test.
TEST(VantorCli, AblehnungMitExitcodeEins) {
    const Lauf json = Starte("--rueckzahlung 416,67 --format json");
    EXPECT_EQ(json.exitcode, 1);
    EXPECT_EQ(json.fehler, "Der Rückzahlungsbetrag ist kleiner als die Zinsen\n");
    const auto objekt = nlohmann::json::parse(json.ausgabe);
    EXPECT_EQ(objekt["abgelehnt"], true);
    EXPECT_EQ(objekt["meldung"], "Der Rückzahlungsbetrag ist kleiner als die Zinsen");
    // A refused plan still reports the Effektivzins. It is the same figure as for the example
    // loan, as it does not depend on the repayment.
    EXPECT_EQ(objekt["effektivzins"].get<double>(), 5.09453369140625);
    EXPECT_EQ(objekt["mindestrate"], 41668);  // one cent above the first month's interest
    // The key must be absent rather than hold an empty list, so a reader can tell a refused plan
    // from one without rows.
    EXPECT_FALSE(objekt.contains("zeilen"));

    // In text form a refusal writes nothing to standard output. JSON differs, as its object
    // carries the refusal for programs that read it.
    const Lauf text = Starte("--rueckzahlung 416,67");
    EXPECT_EQ(text.exitcode, 1);
    EXPECT_EQ(text.ausgabe, "");
}

// The months a plan may reach are those its inputs take: up to 12.9999. A
// plan that would go on is refused as any other, never printed with a
// five-digit year.
TEST(VantorCli, PlanEndetSpaetestensIm12_9999) {
    // 1.200 € at 100 € a month without interest take twelve months, from January to December 9999.
    // This is the last plan that fits, and its final row must be there.
    const Lauf bisDezember = Starte("--beginn 01.9999 --summe 1200 --zins 0 --rueckzahlung 100");
    EXPECT_EQ(bisDezember.exitcode, 0) << bisDezember.fehler;
    EXPECT_NE(bisDezember.ausgabe.find("\nDezember 9999      12            0,00"),
              std::string::npos)
        << bisDezember.ausgabe;

    // Each case runs past the limit in another way: 1.300 € need a thirteenth month, 500 € a month
    // cannot repay 100.000 € in ten years, and a second loan of ten months starts in June.
    for (const char* argumente : {"--beginn 01.9999 --summe 1300 --zins 0 --rueckzahlung 100",
                                  "--beginn 01.9990 --summe 100000 --zins 5 --rueckzahlung 500",
                                  "--beginn 01.9999 --darlehen 2 --beginn 06.9999 --summe 1000 "
                                  "--zins 0 --rueckzahlung 100"}) {
        const Lauf json = Starte(std::string(argumente) + " --format json");
        EXPECT_EQ(json.exitcode, 1) << argumente;
        // Searched for rather than compared, since with several loans the message may carry the
        // name of the refused loan in front.
        EXPECT_NE(json.fehler.find("Der Plan reicht über 12.9999 hinaus\n"), std::string::npos)
            << json.fehler;
        const auto objekt = nlohmann::json::parse(json.ausgabe);
        EXPECT_EQ(objekt["abgelehnt"], true) << argumente;
        EXPECT_FALSE(objekt.contains("zeilen")) << argumente;
        // The same arguments again as text, where the refusal must leave standard output empty,
        // without a partly printed plan.
        const Lauf text = Starte(argumente);
        EXPECT_EQ(text.exitcode, 1) << argumente;
        EXPECT_EQ(text.ausgabe, "") << argumente;
    }
}

// Covers a value out of range, a month 13, an unknown format, an unknown option and a text that is
// not valid UTF-8. The last one asks for JSON, which could not carry such a byte.
TEST(VantorCli, FalscheArgumenteMitExitcodeZwei) {
    // The doubled backslash leaves a single one for the shell, whose printf turns it into the
    // byte. The arguments thus pass through a shell, and quoting in them matters.
    for (const char* argumente : {"--summe 0,5", "--beginn 13.2008", "--format xml", "--foo",
                                  "--bezeichnung \"$(printf 'a\\377b')\" --format json"}) {
        const Lauf lauf = Starte(argumente);
        EXPECT_EQ(lauf.exitcode, 2) << argumente;
        EXPECT_EQ(lauf.ausgabe, "") << argumente;
        // The first five characters of the arguments, such as "--sum" or "--beg", are enough to
        // see that the message names the option at fault.
        EXPECT_NE(lauf.fehler.find(std::string(argumente).substr(0, 5)), std::string::npos)
            << lauf.fehler;
    }
}

TEST(VantorCli, TextUndCsv) {
    const Lauf text = Starte(std::string(kBeispiel) + "--tag erster");
    ASSERT_EQ(text.exitcode, 0);
    // The spacing is part of the expectation, so a changed column width fails here.
    EXPECT_NE(text.ausgabe.find("März 2008           3       98.225,42"), std::string::npos)
        << text.ausgabe.substr(0, 400);
    EXPECT_NE(text.ausgabe.find("Rückzahlungsdauer          10 Jahre 10 Monate"),
              std::string::npos);

    const Lauf csv = Starte(std::string(kBeispiel) + "--tag erster --format csv");
    ASSERT_EQ(csv.exitcode, 0);
    // rfind with position 0 can match only at the start, so this tests the first line. It also
    // shows that a plan's CSV has no byte-order mark in front, unlike the CSV of a comparison.
    EXPECT_EQ(csv.ausgabe.rfind("Datum;Monat;Saldo (Ultimo);Rückzahlung;Zinssummen;Zinsen\n", 0),
              0u);
    // Three repayments of 1.000 € and the first interest of 1.225,42 € leave 98.225,42 €. The sum
    // of interest and the month's interest agree, because March is the first crediting.
    EXPECT_NE(csv.ausgabe.find("\nMärz 2008;3;98.225,42;3.000,00;1.225,42;1.225,42\n"),
              std::string::npos);
}

TEST(VantorCli, FalscheArgumenteSchreibenNichtsAufDieAusgabe) {
    // The list mixes missing values, an option given twice, unknown options, two ways to the
    // repayment that exclude each other, a Sondertilgung without an amount and a yearly one in
    // month 13. An option word must not be taken as the value before it.
    for (const char* argumente : {"--summe --zins 5", "--beginn --format json", "--zins=",
                                  "--summe 1 --summe 2", "--foo --bar", "--tilgung 2 --laufzeit 9",
                                  "--sondertilgung 12.2010", "--sondertilgung-jaehrlich 1@13"}) {
        const Lauf lauf = Starte(argumente);
        EXPECT_EQ(lauf.exitcode, 2) << argumente;
        EXPECT_EQ(lauf.ausgabe, "") << argumente;
        // The messages share one shape: the program's name in front and a line feed at the end, so
        // that a shell prompt starts on its own line.
        EXPECT_EQ(lauf.fehler.rfind("vantor-cli: ", 0), 0u) << lauf.fehler;
        EXPECT_EQ(lauf.fehler.back(), '\n') << lauf.fehler;
    }
}

TEST(VantorCli, HilfeUndVersion) {
    // Help that was asked for is a result, so it goes to standard output with status 0 and leaves
    // standard error empty.
    const Lauf hilfe = Starte("--help");
    EXPECT_EQ(hilfe.exitcode, 0);
    EXPECT_EQ(hilfe.ausgabe.rfind("Aufruf: vantor-cli", 0), 0u);
    EXPECT_EQ(hilfe.fehler, "");

    const Lauf version = Starte("--version");
    EXPECT_EQ(version.exitcode, 0);
    // VANTOR_VERSION is a macro holding a string literal, which the preprocessor places between
    // the two others. The test and the program must be built with the same value.
    EXPECT_EQ(version.ausgabe, "vantor-cli " VANTOR_VERSION "\n");
}

// A full disk and a closed standard output are failures, not a silent
// success: the planned figures did not arrive.
TEST(VantorCli, AusgabeDieSichNichtSchreibenLaesstEndetMitDrei) {
    // Each row pairs arguments with a shell redirection and the reason expected in the message.
    // Writing to /dev/full fails as on a full disk, ">&-" closes standard output, and
    // "1</dev/null" opens it for reading only.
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
        // Open, but for reading only: not closed.
        {"--beginn 01.2008", "1</dev/null", "die Standardausgabe ist nur zum Lesen geöffnet"},
        {"vergleich --help", "1</dev/null", "die Standardausgabe ist nur zum Lesen geöffnet"},
        {"vergleich --help", ">&-", "die Standardausgabe ist geschlossen"},
    };
    for (const auto& fall : faelle) {
        // The redirection replaces the place from which the output would be read, so only the
        // status and standard error are checked here.
        const Lauf lauf = Starte(fall.argumente, fall.umleitung);
        EXPECT_EQ(lauf.exitcode, 3) << fall.argumente << " " << fall.umleitung;
        // The full text is compared, so a second message about the same failure would be noticed
        // as well.
        EXPECT_EQ(lauf.fehler, std::string("vantor-cli: Die Ausgabe lässt sich nicht schreiben: ") +
                                   fall.grund + ".\n");
    }
    // A refused plan keeps its own status when there was nothing to write.
    EXPECT_EQ(Starte("--rueckzahlung 1", ">&-").exitcode, 1);
}

// A 97-year plan leaves in many pieces; none may be lost, doubled or cut.
TEST(VantorCli, LangerPlanInStuecken) {
    // 416,68 € is one cent above the smallest repayment possible for the default loan, so the debt
    // falls very slowly and the plan gets long.
    const std::string plan = "--rueckzahlung 416,68 --beginn 01.2008 ";
    const Lauf json = Starte(plan + "--format json");
    ASSERT_EQ(json.exitcode, 0) << json.fehler;
    // Guards the test itself: the output must exceed 96 KiB, or it would say little about an
    // output written in several pieces.
    ASSERT_GT(json.ausgabe.size(), 3 * 32 * 1024u);
    const auto zeilen = nlohmann::json::parse(json.ausgabe)["zeilen"];
    // 96 years and 10 months are 96 x 12 + 10 = 1162 rows.
    ASSERT_EQ(zeilen.size(), 1162u);
    // The second text column numbers the months from 1. A lost or repeated piece would break the
    // sequence at that row, even if the document could still be parsed.
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        ASSERT_EQ(zeilen[i]["texte"][1], std::to_string(i + 1));
    }

    const Lauf csv = Starte(plan + "--format csv");
    ASSERT_EQ(csv.exitcode, 0) << csv.fehler;
    // One header line and one line for each month. A missing final line feed would show as a count
    // that is one short.
    EXPECT_EQ(std::count(csv.ausgabe.begin(), csv.ausgabe.end(), '\n'), 1 + 1162);
    EXPECT_NE(csv.ausgabe.find("\nOktober 2104;1162;"), std::string::npos);

    const Lauf text = Starte(plan);
    ASSERT_EQ(text.exitcode, 0) << text.fehler;
    // Month 1162 counted from January 2008 is October 2104. The row must end the plan with a
    // balance of zero.
    EXPECT_NE(text.ausgabe.find("\nOktober 2104     1162            0,00   483.870,46"),
              std::string::npos);
    EXPECT_NE(text.ausgabe.find("Rückzahlungsdauer          96 Jahre 10 Monate\n"),
              std::string::npos);
}

// A reader that has seen enough ends the program quietly, as it ends any other.
TEST(VantorCli, LeserDerFruehAufhoertIstKeinFehler) {
    // head closes the pipe after one byte while the program may still be writing. The pipeline's
    // status belongs to head, so the exit code is left unchecked.
    const Lauf lauf = Starte("--rueckzahlung 420 --format json", "| head -c 1");
    EXPECT_EQ(lauf.ausgabe, "{");
    // No message may appear, in contrast to a full disk or a closed output, which are reported
    // with status 3.
    EXPECT_EQ(lauf.fehler, "");
}

// Reads one loan with nearly all its optional keys from a file, then checks that options can
// change it and that a bad or missing file is refused.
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
    // The file gives the Zinsbindung in years and the output gives it in months, so 10 becomes
    // 120.
    EXPECT_EQ(json["zinsbindung"]["monate"], 120);
    // Index 11 is December 2008, when only the yearly 2.000 € fall due.
    EXPECT_EQ(json["zeilen"][11]["sondertilgung"], 200000);
    // Index 35 is December 2010, where the single 5.000 € meet the yearly 2.000 €. Both must be
    // added, giving 700000 cents.
    EXPECT_EQ(json["zeilen"][35]["sondertilgung"], 700000);

    // An option after the file overrides it.
    const Lauf ohneBindung =
        Starte("--szenario " + szenario.pfad() + " --zinsbindung 1 --format json");
    ASSERT_EQ(ohneBindung.exitcode, 0) << ohneBindung.fehler;
    EXPECT_EQ(nlohmann::json::parse(ohneBindung.ausgabe)["zinsbindung"]["monate"], 12);

    // The amount is a JSON number here, while valid files write amounts as strings with decimals.
    // It is refused instead of being converted.
    const Datei kaputt("kaputt.vantor", "{\"vantor\": 1, \"summe\": 5}");
    const Lauf abgelehnt = Starte("--szenario " + kaputt.pfad());
    EXPECT_EQ(abgelehnt.exitcode, 2);
    EXPECT_EQ(abgelehnt.ausgabe, "");
    // The message starts with the option and the quoted path, then names the key, so the user
    // finds both the file and the place in it.
    EXPECT_EQ(abgelehnt.fehler.rfind("vantor-cli: --szenario „", 0), 0u) << abgelehnt.fehler;
    EXPECT_NE(abgelehnt.fehler.find("„summe“ erwartet"), std::string::npos) << abgelehnt.fehler;

    const Lauf fehlt = Starte("--szenario /nicht/da.vantor");
    EXPECT_EQ(fehlt.exitcode, 2);
    EXPECT_EQ(fehlt.fehler,
              "vantor-cli: --szenario „/nicht/da.vantor“: die Datei gibt es nicht.\n");
    // A directory exists but cannot be a scenario, so it is refused as wrong input too.
    EXPECT_EQ(Starte("--szenario /").exitcode, 2);
}

// A version-3 file keeps the Tilgungssatz or Laufzeit as typed: its plan is
// that of the same options, in every format, and an option after the file
// replaces the file's way to the repayment.
TEST(VantorCli, SzenarioMitTilgungssatzOderLaufzeitWieOptionen) {
    // Builds the options that match the loan in the file below. The sum is a parameter because one
    // case changes it after the file is read.
    const auto optionen = [](const std::string& summe) {
        return "--summe " + summe +
               " --zins 3.25 --wertstellung monat --tag ultimo --beginn 03.2027 --zinsbindung 10 ";
    };
    // Each case gives a key for the file, the same as options, options that follow the file, and
    // the options that the combination must equal. Expected plans thus come from the program
    // itself, not from figures written here.
    const struct {
        std::string name;
        std::string schluessel;  // the file's way to the repayment
        std::string gleich;      // the same as options
        std::string danach;      // options after the file
        std::string summeDanach;
        std::string danachGleich;  // what the file and `danach` amount to
    } faelle[] = {
        {"tilgung, andere Summe danach", R"("tilgung": "2.0000")", "--tilgung 2", "--summe 200000",
         "200000", "--tilgung 2"},
        {"laufzeit, Rate danach", R"("laufzeit": 25)", "--laufzeit 25", "--rueckzahlung 1500",
         "250000", "--rueckzahlung 1500"},
        {"tilgung, Laufzeit danach", R"("tilgung": "1.5")", "--tilgung 1.5", "--laufzeit 30",
         "250000", "--laufzeit 30"},
        {"laufzeit, Tilgung danach", R"("laufzeit": 20)", "--laufzeit 20", "--tilgung 3", "250000",
         "--tilgung 3"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The raw string is cut open for the case's key, which has to come last because no comma
        // follows it.
        const Datei datei("v3.vantor",
                          R"({"vantor": 3, "darlehen": [{"summe": "250000.00", "zins": "3.2500",
                             "wertstellung": "monat", "tag": "ultimo", "beginn": "03.2027",
                             "zinsbindung": 10, )" +
                              fall.schluessel + "}]}");
        // Comparing whole outputs means that no trace of where the input came from may appear in
        // any of the three formats.
        for (const std::string format : {"json", "text", "csv"}) {
            const Lauf ausDatei = Starte("--szenario " + datei.pfad() + " --format " + format);
            ASSERT_EQ(ausDatei.exitcode, 0) << ausDatei.fehler;
            const Lauf ausOptionen =
                Starte(optionen("250000") + fall.gleich + " --format " + format);
            ASSERT_EQ(ausOptionen.exitcode, 0) << ausOptionen.fehler;
            EXPECT_EQ(ausDatei.ausgabe, ausOptionen.ausgabe) << format;
        }
        // The option typed later has to displace the file's way to the repayment. If both
        // remained, the run would be refused, as the combination at the end of this test is.
        const Lauf ueberschrieben =
            Starte("--szenario " + datei.pfad() + " " + fall.danach + " --format json");
        ASSERT_EQ(ueberschrieben.exitcode, 0) << ueberschrieben.fehler;
        const Lauf erwartet =
            Starte(optionen(fall.summeDanach) + fall.danachGleich + " --format json");
        ASSERT_EQ(erwartet.exitcode, 0) << erwartet.fehler;
        EXPECT_EQ(ueberschrieben.ausgabe, erwartet.ausgabe);
    }

    // Inside one file neither key can be the later one, so there is no order to decide by and the
    // pair is refused.
    const Datei beide("beide.vantor", R"({"vantor": 3, "darlehen": [{"rueckzahlung": "900",
        "laufzeit": 20}]})");
    const Lauf abgelehnt = Starte("--szenario " + beide.pfad());
    EXPECT_EQ(abgelehnt.exitcode, 2);
    EXPECT_NE(abgelehnt.fehler.find("„rueckzahlung“ und „laufzeit“ schließen einander aus"),
              std::string::npos)
        << abgelehnt.fehler;
}

// Reading a FIFO would wait for a writer for ever, a device could be endless.
TEST(VantorCli, SzenarioNurAusGewoehnlicherDatei) {
    // No writer is ever connected to this FIFO. A program that simply opened it would block, and
    // the test would hang instead of failing.
    const std::string fifo = testing::TempDir() + std::to_string(getpid()) + "-fifo.vantor";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const Lauf ausFifo = Starte("--szenario " + fifo);
    // Removed straight after the run, before the checks. Its path is still needed for the expected
    // message, but the FIFO itself is not.
    std::remove(fifo.c_str());
    EXPECT_EQ(ausFifo.exitcode, 2);
    EXPECT_EQ(ausFifo.ausgabe, "");
    EXPECT_EQ(ausFifo.fehler, "vantor-cli: --szenario „" + fifo +
                                  "“: das ist keine gewöhnliche Datei, sondern eine benannte "
                                  "Pipe (FIFO).\n");

    // /dev/zero never reaches an end of file, so the kind of file has to be checked before
    // anything is read.
    const Lauf ausGeraet = Starte("--szenario /dev/zero");
    EXPECT_EQ(ausGeraet.exitcode, 2);
    EXPECT_EQ(ausGeraet.fehler,
              "vantor-cli: --szenario „/dev/zero“: das ist keine gewöhnliche "
              "Datei, sondern ein Gerät.\n");
}

// Where the debt grows inside the Zinsbindung, its Tilgung has a minus sign.
TEST(VantorCli, NegativeTilgungInDerZinsbindung) {
    // The repayment after the Zinsbindung is very large, so the plan still ends although the debt
    // rises during the first five years.
    const std::string eingaben =
        "--summe 450.57 --zins 84 --wertstellung jahr --rueckzahlung 35.29 --beginn 10.2020 "
        "--zinsbindung 5 --anschlussrate 100000 --sondertilgung 09.2021=35.44";
    const Lauf text = Starte(eingaben);
    ASSERT_EQ(text.exitcode, 0) << text.fehler;
    EXPECT_NE(text.ausgabe.find("Tilgung in der Zinsbindung [€]  -938,37\n"), std::string::npos)
        << text.ausgabe;
    const Lauf json = Starte(eingaben + " --format json");
    ASSERT_EQ(json.exitcode, 0) << json.fehler;
    const auto zb = nlohmann::json::parse(json.ausgabe)["zinsbindung"];
    // The same figure in cents: the sign must survive in JSON as well as in the text.
    EXPECT_EQ(zb["tilgung"], -93837);
    // The sum has to hold with a negative Tilgung too: what was paid equals Tilgung plus interest.
    // Both values are converted first, so integers are added and nothing is rounded.
    EXPECT_EQ(zb["rueckzahlung"].get<std::int64_t>(),
              zb["tilgung"].get<std::int64_t>() + zb["zinsen"].get<std::int64_t>());
}

// 1280 € at 0 % paying 0,01 € repays exactly 0,0078125 ‰ in the first month:
// a tie, rounded away from zero as the window and the report round it.
TEST(VantorCli, PromilleRundetHalbeVonNullWeg) {
    // Six decimals are shown, so 0,0078125 lies exactly between 0,007812 and 0,007813. Rounding
    // halves to the even digit would give the lower one.
    const Lauf lauf = Starte("--summe 1280 --zins 0 --rueckzahlung 0,01 --beginn 01.2008");
    EXPECT_NE(lauf.ausgabe.find("mtl. Anfangstlg. [Prom.]   0,007813\n"), std::string::npos)
        << lauf.ausgabe.substr(lauf.ausgabe.size() - 300);
}

namespace {

// Offers as scenario files named as their columns: "A.vantor" gives "A".
class Angebotsordner {
  public:
    // The path ends with a slash, so a file name can be appended directly. The process id
    // separates test programs that run at the same time.
    Angebotsordner() : ordner_(testing::TempDir() + "vergleich-" + std::to_string(getpid()) + "/") {
        mkdir(ordner_.c_str(), 0700);
    }
    // rmdir removes only an empty directory, so the files have to go first.
    ~Angebotsordner() {
        for (const std::string& datei : dateien_) {
            std::remove(datei.c_str());
        }
        rmdir(ordner_.c_str());
    }
    // Two owners of one directory would both try to delete it, and a file could vanish while the
    // other still needs it.
    Angebotsordner(const Angebotsordner&) = delete;
    Angebotsordner& operator=(const Angebotsordner&) = delete;

    // 300.000 €, monthly crediting, Ultimo, from 01.2027, as in the worked example.
    std::string Angebot(const std::string& name, const std::string& zins, int zinsbindung,
                        const std::string& rueckzahlung = "1425.00") {
        // The offer's name in the output comes from this file name, so a test chooses the column
        // heading through it. A blank in the name has to be quoted for the shell.
        const std::string pfad = ordner_ + name + ".vantor";
        // Rate and repayment are written as strings and the Zinsbindung as a bare number, as the
        // scenario format wants them. Calling this again with the same name overwrites the earlier
        // file.
        std::ofstream(pfad) << R"({"vantor": 1, "summe": "300000.00", "zins": ")" << zins
                            << R"(", "wertstellung": "monat", "rueckzahlung": ")" << rueckzahlung
                            << R"(", "tag": "ultimo", "beginn": "01.2027", "zinsbindung": )"
                            << zinsbindung << "}";
        // Recorded for the destructor. A path listed twice does no harm, because the second
        // removal merely fails.
        dateien_.push_back(pfad);
        return pfad;
    }

  private:
    std::string ordner_;
    std::vector<std::string> dateien_;
};

}  // namespace

// The same two offers in JSON, text and CSV, then with a longer horizon and a shared
// Anschlusszins. The figures can be checked against each other, which helps when one of them has
// to change.
TEST(VantorCliVergleich, BeispielInAllenFormaten) {
    Angebotsordner ordner;
    const std::string dateien =
        ordner.Angebot("A", "3.4000", 10) + " " + ordner.Angebot("B", "3.7000", 15);

    const Lauf json = Starte("vergleich " + dateien + " --format json");
    ASSERT_EQ(json.exitcode, 0) << json.fehler;
    // Without an option the horizon is the end of the shorter Zinsbindung: ten years from 01.2027.
    // A pays 120 x 1.425 = 171.000 € by then and still owes 217.956,50 €. Less the loan of 300.000
    // €, that leaves costs of 88.956,50 €.
    EXPECT_EQ(nlohmann::json::parse(json.ausgabe), nlohmann::json::parse(R"({
      "horizont": "12.2036",
      "anschlusszins": null,
      "angebote": [
        {"name": "A", "abgelehnt": false, "rate_erster_monat": 142500, "effektivzins_pangv": 3.45,
         "restschuld": 21795650, "gezahlt": 17100000, "kosten": 8895650, "schuldenfrei": "09.2053",
         "zinsen_gesamt": 15709457, "gesamtbetrag": 45709457,
         "eingaben": [{"summe": "300000.00", "zins": "3.4000", "wertstellung": "monat",
           "rueckzahlung": "1425.00", "tag": "ultimo", "beginn": "01.2027", "zinsbindung": 10,
           "anschlusszins": null, "anschlussrate": null, "anschlusstilgung": null,
           "sondertilgungen": [], "sondertilgung_jaehrlich": null, "tilgungsfrei": 0,
           "zuschuss": null}]},
        {"name": "B", "abgelehnt": false, "rate_erster_monat": 142500, "effektivzins_pangv": 3.76,
         "restschuld": 22752797, "gezahlt": 17100000, "kosten": 9852797, "schuldenfrei": "05.2055",
         "zinsen_gesamt": 18477731, "gesamtbetrag": 48477731,
         "eingaben": [{"summe": "300000.00", "zins": "3.7000", "wertstellung": "monat",
           "rueckzahlung": "1425.00", "tag": "ultimo", "beginn": "01.2027", "zinsbindung": 15,
           "anschlusszins": null, "anschlussrate": null, "anschlusstilgung": null,
           "sondertilgungen": [], "sondertilgung_jaehrlich": null, "tilgungsfrei": 0,
           "zuschuss": null}]}],
      "kritisch": [{"a": "A", "b": "B", "bis": "12.2041", "anschlusszins": 4.7468}],
      "guenstigstes": "A"})"));

    const Lauf text = Starte("vergleich " + dateien);
    ASSERT_EQ(text.exitcode, 0) << text.fehler;
    // The pieces include the star at the better value and the closing sentence. Its 9.571,47 € are
    // the difference of the costs, 98.527,97 - 88.956,50.
    for (const char* zeile :
         {"Horizont H: 12.2036\n", "\n                                   A            B\n",
          "\nKosten bis H               88.956,50*   98.527,97\n",
          "\nA gegen B (Kosten bis 12.2041): A ist bis 12.2041 günstiger als B, solange der "
          "Anschlusszins unter 4,7468 % liegt.\n",
          "\nBis 12.2036 ist A um 9.571,47 € günstiger als B.\n"}) {
        EXPECT_NE(text.ausgabe.find(zeile), std::string::npos) << zeile << "\n" << text.ausgabe;
    }

    // With "laengste" the horizon moves to the end of B's fifteen years, and 180 payments of 1.425
    // € make 256.500 €.
    const Lauf csv = Starte("vergleich " + dateien + " --format csv --horizont laengste");
    ASSERT_EQ(csv.exitcode, 0) << csv.fehler;
    for (const char* zeile : {"Kennzahl;A;B;Bester Wert\n", "Horizont H;12.2041;12.2041;\n",
                              "Gezahlt bis H;256.500,00;256.500,00;\n",
                              "A;B;12.2041;4,7468;A ist bis 12.2041 günstiger"}) {
        EXPECT_NE(csv.ausgabe.find(zeile), std::string::npos) << zeile << "\n" << csv.ausgabe;
    }

    // A shared Anschlusszins changes A's figures after its Zinsbindung, not the threshold.
    const Lauf geteilt =
        Starte("vergleich " + dateien + " --format json --horizont 12.2041 --anschlusszins 4,7468");
    ASSERT_EQ(geteilt.exitcode, 0) << geteilt.fehler;
    const auto angebote = nlohmann::json::parse(geteilt.ausgabe)["angebote"];
    // At the critical rate A has lost its advantage. The rate is rounded to four decimals, so the
    // costs need not be equal, but A's may not be lower.
    EXPECT_GE(angebote[0]["kosten"].get<long long>(), angebote[1]["kosten"].get<long long>());
    // The threshold is found without regard to the shared rate, so it must be the same as in the
    // run without one.
    EXPECT_EQ(nlohmann::json::parse(geteilt.ausgabe)["kritisch"][0]["anschlusszins"], 4.7468);
    EXPECT_EQ(nlohmann::json::parse(geteilt.ausgabe)["anschlusszins"], 4.7468);
}

// What a comparison sent to someone else says about itself: in every format
// the date, the inputs, the shared Anschlusszins and the warning on payouts;
// the CSV with the byte-order mark spreadsheets need for "ü" and "€"; the
// JSON inputs exactly as the scenario file holds them.
TEST(VantorCliVergleich, AusgabenSagenWasVerglichenWurde) {
    Angebotsordner ordner;
    // Used twice: as the loans of the scenario file and as the expected inputs in the JSON output.
    // It spells out keys with null and zero, because the output has to return those as well.
    const char* kDarlehen = R"([
      {"bezeichnung": "Bank", "summe": "300000.00", "zins": "3.6000", "wertstellung": "monat",
       "rueckzahlung": "1400.00", "tag": "ultimo", "beginn": "01.2027", "zinsbindung": 15,
       "anschlusszins": null, "anschlussrate": null, "anschlusstilgung": null,
       "sondertilgungen": [], "sondertilgung_jaehrlich": null, "tilgungsfrei": 0,
       "zuschuss": null, "bearbeitungsentgelt": "500.00", "disagio": "1.50"},
      {"bezeichnung": "KfW", "summe": "100000.00", "zins": "2.5000", "wertstellung": "monat",
       "tilgung": "2.0000", "tag": "ultimo", "beginn": "01.2027", "zinsbindung": 10,
       "anschlusszins": null, "anschlussrate": null, "anschlusstilgung": null,
       "sondertilgungen": [], "sondertilgung_jaehrlich": null, "tilgungsfrei": 2,
       "zuschuss": {"monat": "12.2028", "betrag": "15000.00"}, "kontofuehrung": "0.00"}])";
    // Fees, Disagio and a Tilgung in percent appear here, and the file is marked as version 3. The
    // two loans make this offer two columns in the table of inputs.
    const Datei zwei("zwei.vantor", std::string(R"({"vantor": 3, "darlehen": )") + kDarlehen + "}");
    const std::string dateien = ordner.Angebot("A", "3.4000", 10) + " " + zwei.pfad();
    // The name is the file name without its ending, including the process id that the helper class
    // puts in front.
    const std::string name = std::to_string(getpid()) + "-zwei";

    const std::time_t jetzt = std::time(nullptr);
    std::tm heute{};
    // The date is taken in local time, as the expected line has to show the user's calendar day.
    localtime_r(&jetzt, &heute);
    char stand[32];
    std::strftime(stand, sizeof stand, "Stand: %d.%m.%Y", &heute);
    // The second offer pays out less than its 400.000 €: the bank keeps 1,5 % Disagio, 4.500 €,
    // and a fee of 500 €, which leaves 295.000 + 100.000 €. The Zuschuss of the other loan is not
    // counted.
    const std::string warnung =
        "Die Angebote zahlen unterschiedlich viel aus: A 300.000,00 €, " + name + " 395.000,00 €.";

    struct Fall {
        const char* format;
        std::vector<std::string> zeilen;
    };
    // The lines begin and end with a line feed, so each has to match a whole line and not a part
    // of a longer one.
    const std::vector<Fall> faelle{
        {"text",
         {"\nAnschlusszins für alle Angebote: 4,0000 %\n", std::string("\n") + stand + "\n",
          // The columns' widths follow the file's name; blanks are read as one.
          "\nEingaben A " + name + ": Bank " + name + ": KfW\n",
          "\nRate oder Tilgung Rate 1.425,00 € Rate 1.400,00 € Tilgung 2,0000 %\n",
          "\nZuschuss keiner keiner 15.000,00 € im 12.2028\n", "\n" + warnung + "\n"}},
        {"csv",
         {"\nEingabe;A;" + name + ": Bank;" + name + ": KfW\n", "\nDisagio [%];0,00;1,50;0,00\n",
          "\nAnschlusszins;4,00 %;4,00 %;4,00 %\n", "\n" + warnung + "\n",
          "\nAnschlusszins für alle Angebote: 4,0000 %\n", std::string("\n") + stand + "\n"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.format);
        const Lauf lauf =
            Starte("vergleich " + dateien + " --anschlusszins 4 --format " + fall.format);
        ASSERT_EQ(lauf.exitcode, 0) << lauf.fehler;
        std::string ausgabe;
        // Copies the output but drops a blank that follows another. The column widths depend on
        // the length of the process id, which changes from run to run.
        for (const char c : lauf.ausgabe) {
            if (c != ' ' || ausgabe.empty() || ausgabe.back() != ' ') {
                ausgabe += c;
            }
        }
        for (const std::string& zeile : fall.zeilen) {
            EXPECT_NE(ausgabe.find(zeile), std::string::npos) << zeile << "\n" << ausgabe;
        }
        // The CSV alone starts with the byte-order mark.
        EXPECT_EQ(lauf.ausgabe.rfind("\xEF\xBB\xBF", 0) == 0, std::string(fall.format) == "csv");
    }

    const Lauf json = Starte("vergleich " + dateien + " --anschlusszins 4 --format json");
    ASSERT_EQ(json.exitcode, 0) << json.fehler;
    const auto d = nlohmann::json::parse(json.ausgabe);
    EXPECT_EQ(d["anschlusszins"], 4.0);
    // Compared as parsed documents, so the order of the keys does not matter, but a missing null
    // or a reformatted number such as "3.6" would fail.
    EXPECT_EQ(d["angebote"][1]["eingaben"], nlohmann::json::parse(kDarlehen));
    EXPECT_EQ(d["angebote"][0]["eingaben"][0]["zins"], "3.4000");
    // Nothing but the fields of the contract on top.
    EXPECT_EQ(d.size(), 5u);
}

TEST(VantorCliVergleich, AbgelehntesAngebotMitExitcodeEins) {
    // A month's interest on 300.000 € at 3,4 % is 850 €, so an offer with a repayment of 800 € is
    // refused. The single quotes are needed because its file name contains a blank.
    Angebotsordner ordner;
    const Lauf lauf =
        Starte("vergleich " + ordner.Angebot("A", "3.4000", 10) + " " + "'" +
               ordner.Angebot("Zu wenig", "3.4000", 10, "800.00") + "' --format json");
    // One refused offer is enough for status 1, yet the comparison is still written with what is
    // known.
    EXPECT_EQ(lauf.exitcode, 1);
    EXPECT_EQ(lauf.fehler, "Zu wenig: Der Rückzahlungsbetrag ist kleiner als die Zinsen\n");
    const auto json = nlohmann::json::parse(lauf.ausgabe);
    ASSERT_EQ(json["angebote"].size(), 2u);
    // The refused offer keeps its place and name in the list. Its figures are null, and it cannot
    // become the cheapest.
    EXPECT_EQ(json["angebote"][1]["name"], "Zu wenig");
    EXPECT_EQ(json["angebote"][1]["abgelehnt"], true);
    EXPECT_TRUE(json["angebote"][1]["kosten"].is_null());
    EXPECT_EQ(json["guenstigstes"], "A");

    // A refused offer's shorter Zinsbindung does not choose the horizon.
    const Lauf kurz = Starte("vergleich " + ordner.Angebot("A", "3.4000", 10) + " " +
                             ordner.Angebot("Kurz", "3.4000", 2, "800.00") + " --format json");
    EXPECT_EQ(kurz.exitcode, 1);
    // With its two years the refused offer would have ended the horizon at 12.2028. It stays at
    // the end of A's ten years.
    EXPECT_EQ(nlohmann::json::parse(kurz.ausgabe)["horizont"], "12.2036");
}

// The number in brackets keeps the columns apart when two offers would have the same name.
TEST(VantorCliVergleich, DieselbeDateiZweimalHatZweiNamen) {
    Angebotsordner ordner;
    const std::string a = ordner.Angebot("A", "3.4000", 10);
    const Lauf json = Starte("vergleich " + a + " " + a + " --format json");
    ASSERT_EQ(json.exitcode, 0) << json.fehler;
    const auto objekt = nlohmann::json::parse(json.ausgabe);
    EXPECT_EQ(objekt["angebote"][0]["name"], "A");
    EXPECT_EQ(objekt["angebote"][1]["name"], "A (2)");
    // The costs are equal, and the offer given first is named as the cheapest. The text instead
    // says that both are equally good.
    EXPECT_EQ(objekt["guenstigstes"], "A");

    const Lauf text = Starte("vergleich " + a + " " + a);
    ASSERT_EQ(text.exitcode, 0) << text.fehler;
    EXPECT_NE(text.ausgabe.find("Bis 12.2036 sind A und A (2) gleich günstig."), std::string::npos)
        << text.ausgabe;
}

TEST(VantorCliVergleich, FalscheEingabenMitExitcodeZwei) {
    Angebotsordner ordner;
    const std::string a = ordner.Angebot("A", "3.4000", 10);
    const std::string b = ordner.Angebot("B", "3.7000", 15);
    // Seven offers from two files: repeated files count towards the limit of six.
    const std::string sieben = a + " " + b + " " + a + " " + b + " " + a + " " + b + " " + a;
    // The messages are compared in full, so they are part of what this test fixes. A changed
    // wording or range in the program has to be changed here too.
    const std::pair<std::string, std::string> faelle[] = {
        {a, "vantor-cli: vergleich braucht 2 bis 6 Szenario-Dateien, nicht 1.\n"},
        {sieben, "vantor-cli: vergleich braucht 2 bis 6 Szenario-Dateien, nicht 7.\n"},
        {a + " /nicht/da.vantor",
         "vantor-cli: Angebot „/nicht/da.vantor“: die Datei gibt es nicht.\n"},
        {a + " " + b + " --horizont 13.2036",
         "vantor-cli: --horizont erwartet kuerzeste, laengste oder einen Monat MM.JJJJ mit einem "
         "Monat von 1 bis 12 und einem Jahr von 0 bis 9999, nicht „13.2036“.\n"},
        {a + " " + b + " --format xml",
         "vantor-cli: --format erwartet text, csv oder json, nicht „xml“.\n"},
        {a + " " + b + " --horizont 12.2026",
         "vantor-cli: --horizont: Der Horizont 12.2026 liegt vor dem ersten Monat jedes Angebots "
         "(01.2027); bis dahin ist nichts zu vergleichen.\n"},
        // The words are checked as the main command checks them.
        {a + " " + b + " --format= json",
         "vantor-cli: Der Wert von --format ist leer; --format erwartet text, csv oder json.\n"},
        {a + " " + b + " --horizont=",
         "vantor-cli: Der Wert von --horizont ist leer; --horizont erwartet kuerzeste, laengste "
         "oder einen Monat MM.JJJJ mit einem Monat von 1 bis 12 und einem Jahr von 0 bis 9999.\n"},
        {a + " " + b + " --anschlusszins= 4",
         "vantor-cli: Der Wert von --anschlusszins ist leer; --anschlusszins erwartet einen "
         "Zinssatz von 0 bis 999,9999 mit höchstens 4 Nachkommastellen.\n"},
        {a + " " + b + " --help=x", "vantor-cli: --help erwartet keinen Wert, nicht „x“.\n"},
        {"--help=", "vantor-cli: --help erwartet keinen Wert, nicht „“.\n"},
        {a + " -hx", "vantor-cli: -h erwartet keinen Wert, nicht „x“.\n"},
    };
    // The table holds what follows the word vergleich, so the last entries can test its help
    // options without any file.
    for (const auto& [argumente, meldung] : faelle) {
        const Lauf lauf = Starte("vergleich " + argumente);
        EXPECT_EQ(lauf.exitcode, 2) << argumente;
        EXPECT_EQ(lauf.ausgabe, "") << argumente;
        EXPECT_EQ(lauf.fehler, meldung);
    }
    // A file that is no scenario is named with the reason.
    const Datei kaputt("kaputt.vantor", "{\"vantor\": 1, \"summe\": 5}");
    // Only the end of the path is searched for, since the folder and the process id in front of it
    // vary.
    const Lauf lauf = Starte("vergleich " + a + " " + kaputt.pfad());
    EXPECT_EQ(lauf.exitcode, 2);
    EXPECT_NE(lauf.fehler.find("kaputt.vantor“: „summe“ erwartet"), std::string::npos)
        << lauf.fehler;
}

// Names are shown as they are ("Darlehen 1: …"), so one that would steer the
// terminal or turn the text around is refused, and the refusal escapes it.
TEST(VantorCli, NamenMitSteuerzeichenAbgelehnt) {
    Angebotsordner ordner;
    // The escape stands inside a raw string, so C++ leaves it alone and the program's JSON reader
    // turns it into the control character. The name therefore looks harmless in the file's text.
    const Datei csi("csi.vantor",
                    R"({"vantor": 2, "darlehen": [{"bezeichnung": "a\u009b2J"}, {}]})");
    // The UTF-8 bytes of the characters used below, in the file's escape and in the octal numbers
    // for the shell's printf. They are written as bytes to search the error text for them.
    const std::string roh[] = {"\xc2\x9b", "\xe2\x80\xae", "\xe2\x80\x8f"};
    for (const std::string& argumente :
         {"--szenario " + csi.pfad(),
          "vergleich " + ordner.Angebot("A", "3.4000", 10) + " " + csi.pfad(),
          std::string("--darlehen 2 --bezeichnung \"$(printf 'B\\342\\200\\256')\""),
          std::string("--bezeichnung \"$(printf '\\342\\200\\217x')\" --format json")}) {
        const Lauf lauf = Starte(argumente);
        EXPECT_EQ(lauf.exitcode, 2) << argumente;
        EXPECT_EQ(lauf.ausgabe, "") << argumente;
        // The message must contain a backslash and a "u", that is, the escaped spelling, so that
        // the user can see which character was meant.
        EXPECT_NE(lauf.fehler.find("\\u"), std::string::npos) << lauf.fehler;
        for (const std::string& zeichen : roh) {
            // Here the expectation is reversed: the character itself must not be found, or the
            // refusal would do to the terminal what the name was refused for.
            EXPECT_EQ(lauf.fehler.find(zeichen), std::string::npos) << lauf.fehler;
        }
    }
}

// Takes the figure through a loan with costs, one without, one never repaid, a refused one and a
// financing of two loans, and ends with costs that leave no payout.
TEST(VantorCli, EffektivzinsNachPAngV) {
    const std::string monatlich = "--wertstellung monat --tag ultimo --beginn 01.2027 ";
    const Lauf text = Starte(monatlich +
                             "--summe 200000 --zins 3.5 --tilgung 2 --disagio 2 "
                             "--bearbeitungsentgelt 500 --kontofuehrung 5");
    ASSERT_EQ(text.exitcode, 0) << text.fehler;
    // The Gesamtbetrag is loan plus interest plus account fees: 200.000 + 118.394,80 + 348 months
    // x 5 € = 320.134,80 €. Disagio and the fee at the start raise the Effektivzins but are not
    // added to it.
    EXPECT_NE(text.ausgabe.find("\nZinssumme [€]              118.394,80\n"
                                "Effektivzins (PAngV) [%]   3,80\n"
                                "Gesamtbetrag (PAngV) [€]   320.134,80\n"),
              std::string::npos)
        << text.ausgabe;

    const Lauf json =
        Starte(monatlich + "--summe 100000 --zins 2.86 --rueckzahlung 321.67 --format json");
    ASSERT_EQ(json.exitcode, 0) << json.fehler;
    const auto plan = nlohmann::json::parse(json.ausgabe);
    EXPECT_EQ(plan["effektivzins_pangv"].get<double>(), 2.9);
    // 567 payments of 321,67 € are 182.386,89 €, and a last one of 121,12 € in month 568 completes
    // 182.508,01 €.
    EXPECT_EQ(plan["gesamtbetrag_pangv"].get<long long>(), 18250801);
    EXPECT_EQ(plan["zeilen"].size(), 568U);

    // Not repaid within 100 years: no figure, in JSON null, in text an empty line.
    const Lauf lang = Starte(monatlich + "--summe 200000 --zins 3.5 --rueckzahlung 583.34");
    // 583,34 € is barely a cent above the first month's interest of 583,33 €. The labels stay, so
    // the block keeps its lines even when they have no value.
    EXPECT_NE(lang.ausgabe.find("\nEffektivzins (PAngV) [%]\nGesamtbetrag (PAngV) [€]\n"),
              std::string::npos)
        << lang.ausgabe;
    const Lauf zuKlein = Starte("--summe 100000 --zins 5 --rueckzahlung 10 --format json");
    EXPECT_EQ(zuKlein.exitcode, 1);
    const auto abgelehnt = nlohmann::json::parse(zuKlein.ausgabe);
    EXPECT_TRUE(abgelehnt["effektivzins_pangv"].is_null());
    EXPECT_TRUE(abgelehnt["gesamtbetrag_pangv"].is_null());

    // The whole's present value changes sign twice: the root beside the
    // nominal rates is the figure.
    const Lauf zwei =
        Starte(monatlich +
               "--summe 300000 --zins 3.5 --tilgung 2 --darlehen 2 --beginn 01.2026 --summe 10000 "
               "--zins 1 --rueckzahlung 200 --wertstellung monat --tag ultimo --disagio 20 "
               "--bearbeitungsentgelt 7990 --format json");
    // The second loan pays out almost nothing: 10.000 € less 2.000 € Disagio and 7.990 € of fees
    // is 10 €. Its payments start a year before the larger loan, which makes the signs change.
    ASSERT_EQ(zwei.exitcode, 0) << zwei.fehler;
    const auto ganz = nlohmann::json::parse(zwei.ausgabe);
    EXPECT_EQ(ganz["effektivzins_pangv"].get<double>(), 3.84);
    EXPECT_EQ(ganz["gesamtbetrag_pangv"].get<long long>(), 48781162);

    // Ten euros more in fees than above bring the payout to exactly zero. That is already refused,
    // with status 2 as wrong input and not as a refused plan.
    const Lauf kosten = Starte("--summe 10000 --disagio 20 --bearbeitungsentgelt 8000");
    EXPECT_EQ(kosten.exitcode, 2);
    EXPECT_EQ(kosten.ausgabe, "");
    EXPECT_EQ(kosten.fehler, "vantor-cli: Die Kosten übersteigen die Auszahlung.\n");
}

namespace {

// The bank's loan and the KfW loan with two repayment-free years.
const std::string kBankUndKfw =
    "--beginn 01.2027 --wertstellung monat --tag ultimo --summe 300000 --zins 3.6 --tilgung 2 "
    "--zinsbindung 15 --bezeichnung Bank --darlehen 2 --bezeichnung KfW --summe 100000 "
    "--zins 2.5 --wertstellung monat --tag ultimo --beginn 01.2027 --tilgungsfrei 2 "
    "--laufzeit 20 --zinsbindung 10";

}  // namespace

// The bank's 1.400 € and the KfW interest of 208,33 € can be followed through the whole's rows,
// the list of changes and each loan's own entry.
TEST(VantorCli, ZweiDarlehenAlsJson) {
    const Lauf lauf = Starte(kBankUndKfw + " --format json");
    ASSERT_EQ(lauf.exitcode, 0) << lauf.fehler;
    const auto json = nlohmann::json::parse(lauf.ausgabe);
    EXPECT_EQ(json["abgelehnt"], false);
    EXPECT_EQ(json["dauer"], "28 Jahre 8 Monate");
    EXPECT_EQ(json["rueckzahlungssumme"], 610493.9);
    EXPECT_EQ(json["zinssumme"], 210493.9);
    // The whole lasts as long as its longest loan: 28 x 12 + 8 = 344 months.
    ASSERT_EQ(json["zeilen"].size(), 344u);
    const auto& erste = json["zeilen"][0];
    // The bank's first 1.400 € contain 900 € of interest, so its debt falls by 500 €. The KfW debt
    // stays at 100.000 €, which leaves 399.500 € in all.
    EXPECT_EQ(erste["saldo"], 39950000);
    // 1.400,00 + 208,33 €. In the repayment-free years the KfW loan costs its interest only, 2,5 %
    // of 100.000 € divided by twelve.
    EXPECT_EQ(erste["rueckzahlung"], 160833);
    EXPECT_EQ(erste["zinszahlung"], 20833);
    EXPECT_EQ(erste["zuschuss"], 0);
    EXPECT_EQ(erste["belastung"], 160833);
    // Index 24 is January 2029, the first month after the two free years. The KfW repayment rises
    // to 575,39 €, so both loans cost 1.975,39 €.
    EXPECT_EQ(json["zeilen"][24]["belastung"], 197539);
    // The list has an entry only where the amount changes. The KfW loan ends in 12.2046 with a
    // slightly smaller payment, then the bank's 1.400 € remain until its own last payment in
    // 08.2055.
    EXPECT_EQ(json["belastung"], nlohmann::json::parse(R"([
        {"ab": "01.2027", "betrag": 160833}, {"ab": "01.2029", "betrag": 197539},
        {"ab": "12.2046", "betrag": 197532}, {"ab": "01.2047", "betrag": 140000},
        {"ab": "08.2055", "betrag": 100981}])"));
    ASSERT_EQ(json["darlehen"].size(), 2u);
    const auto& kfw = json["darlehen"][1];
    EXPECT_EQ(kfw["bezeichnung"], "KfW");
    EXPECT_EQ(kfw["rueckzahlung_monatlich"], 57539);
    EXPECT_EQ(kfw["zinsbindung"]["restschuld"], 6103642);
    EXPECT_EQ(kfw["zeilen"][0]["zinszahlung"], 20833);
    // The Belastung belongs to the whole financing, so a loan's own rows must not carry it.
    EXPECT_FALSE(kfw["zeilen"][0].contains("belastung"));
    EXPECT_EQ(kfw["jahre"][0]["zuschuss"], 0);
    EXPECT_EQ(json["darlehen"][0]["zinsbindung"]["restschuld"], 18089661);
    // The first Zinsbindung to end is that of the KfW loan, although it is the second loan typed.
    // The list follows the calendar.
    EXPECT_EQ(json["zinsbindungen"][0]["monat"], "12.2036");
    EXPECT_EQ(json["zinsbindungen"][0]["darlehen"], nlohmann::json::parse(R"(["KfW"])"));
}

TEST(VantorCli, ZweiDarlehenAlsTextUndCsv) {
    const Lauf text = Starte(kBankUndKfw);
    ASSERT_EQ(text.exitcode, 0) << text.fehler;
    // Everything up to the first line feed is the header. Zinszahlung and Belastung are the
    // columns that a plain single loan does not show.
    EXPECT_EQ(text.ausgabe.substr(0, text.ausgabe.find('\n')),
              "Datum           Monat  Saldo (Ultimo)  Rückzahlung  Zinssummen    Zinsen  "
              "Zinszahlung  Belastung");
    // The pieces cover the last row, the whole's summary and the block of a single loan. In the
    // last row two empty columns stand between the interest and the Belastung.
    for (const char* zeile :
         {"\nAugust 2055       344            0,00   610.493,90  210.493,90      3,02        "
          "        1.009,81\n",
          "\nRestschuld 12.2036 [€]     61.036,42 (Zinsbindung KfW)\n",
          "\nBelastung ab 12.2046 [€]   1.975,32\n", "\nDarlehen 2: KfW\n",
          "\nRestschuld nach Zinsbindung [€] 61.036,42\n"}) {
        EXPECT_NE(text.ausgabe.find(zeile), std::string::npos) << zeile;
    }
    const Lauf csv = Starte(kBankUndKfw + " --format csv");
    ASSERT_EQ(csv.exitcode, 0) << csv.fehler;
    EXPECT_EQ(csv.ausgabe.substr(0, csv.ausgabe.find('\n')),
              "Datum;Monat;Saldo (Ultimo);Rückzahlung;Zinssummen;Zinsen;Zinszahlung;Belastung");
}

TEST(VantorCli, BelastungZaehltDieKontofuehrung) {
    // Both loans pay their fee in every month of their plans: 2.000 € of
    // repayments and 12 € of fees, then the longer loan's 1.000 € and 5 €.
    const std::string argumente =
        "--beginn 01.2026 --kontofuehrung 5 --darlehen 2 --beginn 01.2026 --summe 50000 "
        "--kontofuehrung 7";
    const Lauf json = Starte(argumente + " --format json");
    ASSERT_EQ(json.exitcode, 0) << json.fehler;
    const auto j = nlohmann::json::parse(json.ausgabe);
    // 1.000 + 5 € for the first loan and 1.000 + 7 € for the second, in cents.
    EXPECT_EQ(j["zeilen"][0]["belastung"], 201200);
    // The fee is due in full even when the repayment left over is small: 10,87 + 5 = 15,87 €.
    EXPECT_EQ(j["zeilen"].back()["belastung"], 1587);
    // From 09.2030 the second loan is repaid, and its fee of 7 € has to end with it. That leaves
    // 1.000 + 5 = 1.005 €.
    EXPECT_EQ(j["belastung"], nlohmann::json::parse(R"([
        {"ab": "01.2026", "betrag": 201200}, {"ab": "08.2030", "betrag": 191347},
        {"ab": "09.2030", "betrag": 100500}, {"ab": "09.2036", "betrag": 76253},
        {"ab": "10.2036", "betrag": 1587}])"));
    const Lauf text = Starte(argumente);
    ASSERT_EQ(text.exitcode, 0) << text.fehler;
    for (const char* zeile :
         {"  2.012,00\nFebruar 2026 ", "\nBelastung ab 01.2026 [€]   2.012,00\n",
          "\nBelastung ab 09.2030 [€]   1.005,00\n"}) {
        EXPECT_NE(text.ausgabe.find(zeile), std::string::npos) << zeile;
    }
}

TEST(VantorCli, GesamtHoechstens1200Monate) {
    // Ten months of 100 € from 03.2125 end in 12.2125, the whole's 1200th month;
    // a month later would need a row the whole does not have.
    const std::string zwei =
        "--beginn 01.2026 --darlehen 2 --summe 1000 --zins 0 "
        "--rueckzahlung 100 --format json --beginn ";
    // The shared string ends with --beginn, so each case adds only the month in which the second
    // loan starts.
    const Lauf passt = Starte(zwei + "03.2125");
    ASSERT_EQ(passt.exitcode, 0) << passt.fehler;
    const auto json = nlohmann::json::parse(passt.ausgabe);
    // The rows run without a gap from 01.2026 to 12.2125. Months between the two loans, in which
    // nothing is paid, have a row as well.
    EXPECT_EQ(json["zeilen"].size(), 1200u);
    EXPECT_EQ(json["schuldenfrei"], "12.2125");

    struct Fall {
        std::string argumente;
        const char* meldung;
    };
    // One month later in the first case, and a loan in the second that begins inside the 1200
    // months but ends long after them. Both messages name the period that would be needed.
    for (const Fall& fall : {
             Fall{zwei + "04.2125",
                  "Darlehen 2 („Darlehen 2“): Die Darlehen laufen von 01.2026 bis 01.2126; "
                  "die Gesamtübersicht reicht höchstens 1200 Monate."},
             // The later loan is still being repaid when the 1200 months end.
             Fall{"--summe 1000 --zins 3 --wertstellung monat --tag ultimo --beginn 01.2026 "
                  "--rueckzahlung 100 --darlehen 2 --summe 100000 --zins 3 --wertstellung monat "
                  "--tag ultimo --beginn 01.2120 --rueckzahlung 500",
                  "Darlehen 2 („Darlehen 2“): Die Darlehen laufen von 01.2026 bis 02.2143; "
                  "die Gesamtübersicht reicht höchstens 1200 Monate."},
         }) {
        const Lauf lauf = Starte(fall.argumente);
        // Status 2, since the inputs do not go together. Neither loan's plan has been refused for
        // itself.
        EXPECT_EQ(lauf.exitcode, 2) << fall.argumente;
        EXPECT_EQ(lauf.ausgabe, "") << fall.argumente;
        EXPECT_EQ(lauf.fehler, std::string("vantor-cli: ") + fall.meldung + "\n");
    }
}

// A refused plan's text and CSV name the smallest repayment on standard
// error, worded as the window's box; the JSON has it as "mindestrate".
TEST(VantorCli, AblehnungNenntDieKleinsteRate) {
    struct Fall {
        const char* argumente;
        const char* fehler;
    };
    // In the third case the second loan keeps the default sum, so its smallest repayment is the
    // same 416,68 €. The null pointer marks the case in which no smallest repayment may be named.
    for (const Fall& fall : {
             Fall{"--rueckzahlung 416,67",
                  "Der Rückzahlungsbetrag ist kleiner als die Zinsen\n"
                  "Die kleinste mögliche monatliche Rückzahlung ist 416,68 €.\n"},
             Fall{"--rueckzahlung 416,67 --format csv",
                  "Der Rückzahlungsbetrag ist kleiner als die Zinsen\n"
                  "Die kleinste mögliche monatliche Rückzahlung ist 416,68 €.\n"},
             Fall{"--darlehen 2 --bezeichnung Klein --rueckzahlung 10 --beginn 1.2027",
                  "Darlehen 2 (Klein): Der Rückzahlungsbetrag ist kleiner als die Zinsen\n"
                  "Die kleinste mögliche monatliche Rückzahlung ist 416,68 €.\n"},
             // Refused for another reason: no repayment to name.
             Fall{"--zins 100 --rueckzahlung 99990 --beginn 02.2024", nullptr},
         }) {
        const Lauf lauf = Starte(fall.argumente);
        EXPECT_EQ(lauf.exitcode, 1) << fall.argumente << lauf.fehler;
        EXPECT_EQ(lauf.ausgabe, "") << fall.argumente;
        // With an expected text the whole of standard error is compared. Otherwise it is only
        // checked that the sentence on the smallest repayment is missing.
        if (fall.fehler != nullptr) {
            EXPECT_EQ(lauf.fehler, fall.fehler) << fall.argumente;
        } else {
            EXPECT_EQ(lauf.fehler.find("kleinste"), std::string::npos) << lauf.fehler;
        }
    }
}

// Every row of every plan carries its calendar month as "JJJJ-MM", the
// whole financing's rows as much as each loan's.
TEST(VantorCli, ZeilenNennenIhrenMonat) {
    // 400 € a month repay 1.000 € in three months, and starting in November takes the plan over
    // the turn of the year.
    const auto json = nlohmann::json::parse(
        Starte("--summe 1000 --rueckzahlung 400 --beginn 11.2008 --format json").ausgabe);
    std::vector<std::string> monate;
    for (const auto& zeile : json["zeilen"]) {
        monate.push_back(zeile["monat"]);
    }
    EXPECT_EQ(monate, (std::vector<std::string>{"2008-11", "2008-12", "2009-01"}));
    // The year is filled up to four digits. Without the leading zero the entries would no longer
    // sort as text in the order of the calendar.
    EXPECT_EQ(nlohmann::json::parse(
                  Starte("--summe 1000 --rueckzahlung 400 --beginn 01.0995 --format json")
                      .ausgabe)["zeilen"][0]["monat"],
              "0995-01");

    const auto zwei = nlohmann::json::parse(
        Starte("--summe 1000 --rueckzahlung 400 --beginn 11.2008 --darlehen 2 --summe 500 "
               "--rueckzahlung 300 --beginn 01.2009 --format json")
            .ausgabe);
    // Collects the months of one list of rows, so the whole and both loans can be compared in the
    // same way.
    const auto monatDer = [](const nlohmann::json& zeilen) {
        std::vector<std::string> liste;
        for (const auto& zeile : zeilen) {
            liste.push_back(zeile["monat"]);
        }
        return liste;
    };
    // The whole runs from the first month of the earlier loan to the last of the later one.
    // January 2009 belongs to both loans but appears once.
    EXPECT_EQ(monatDer(zwei["zeilen"]),
              (std::vector<std::string>{"2008-11", "2008-12", "2009-01", "2009-02"}));
    EXPECT_EQ(monatDer(zwei["darlehen"][0]["zeilen"]),
              (std::vector<std::string>{"2008-11", "2008-12", "2009-01"}));
    // 500 € at 300 € a month need two rows, and they start with the loan's own first month, not
    // with that of the financing.
    EXPECT_EQ(monatDer(zwei["darlehen"][1]["zeilen"]),
              (std::vector<std::string>{"2009-01", "2009-02"}));
}

TEST(VantorCli, AbgelehntesDarlehenNenntSich) {
    const Lauf lauf =
        Starte("--darlehen 2 --bezeichnung Klein --rueckzahlung 10 --format json --beginn 1.2027");
    EXPECT_EQ(lauf.exitcode, 1);
    // In JSON the smallest repayment is a field, so standard error holds the reason alone. The
    // text output of the same refusal adds a second sentence.
    EXPECT_EQ(lauf.fehler,
              "Darlehen 2 (Klein): Der Rückzahlungsbetrag ist kleiner als die Zinsen\n");
    const auto json = nlohmann::json::parse(lauf.ausgabe);
    // One refused loan refuses the whole, but each loan keeps its own flag, so a reader can see
    // which of them is meant.
    EXPECT_EQ(json["abgelehnt"], true);
    EXPECT_EQ(json["darlehen"][1]["abgelehnt"], true);
    EXPECT_EQ(json["darlehen"][0]["abgelehnt"], false);
}

TEST(VantorCli, SchuldenfreiUndAnfaenglicheTilgung) {
    const Lauf json = Starte(std::string(kBeispiel) + "--tag erster --format json");
    ASSERT_EQ(json.exitcode, 0) << json.fehler;
    const auto objekt = nlohmann::json::parse(json.ausgabe);
    // The last of 130 months counted from January 2008 is October 2018.
    EXPECT_EQ(objekt["schuldenfrei"], "10.2018");
    // Twelve repayments of 1.000 € are 12 % of the loan in a year, and the 5 % interest taken from
    // it leaves 7 %.
    EXPECT_EQ(objekt["anfangstilgung_prozent"].get<double>(), 7.0);
    // Once parsed, 7 and 7.0 convert to the same number, so the spelling with a decimal can be
    // seen only in the raw text.
    EXPECT_NE(json.ausgabe.find("\"anfangstilgung_prozent\":7.0,"), std::string::npos);

    // The block below the info box keeps the info box's lines as they were.
    const Lauf text = Starte(std::string(kBeispiel) + "--tag erster");
    ASSERT_EQ(text.exitcode, 0) << text.fehler;
    const std::string ende =
        "Gesamtbetrag (PAngV) [€]   128.768,40\n"
        "\n"
        "Schuldenfrei im              10.2018\n"
        "Anfängliche Tilgung [% p.a.] 7,00\n";
    // The size is unsigned, so the subtraction below would wrap around if the output were shorter
    // than the expected end.
    ASSERT_GE(text.ausgabe.size(), ende.size());
    // Compares the very end of the output, which also shows that nothing follows this block.
    EXPECT_EQ(text.ausgabe.substr(text.ausgabe.size() - ende.size()), ende);

    // A loan not repaid within 100 years has no such month.
    const Lauf nie =
        Starte("--rueckzahlung 416,68 --zinsbindung 1 --anschlusszins 6 --format json");
    // For the first year 416,68 € just cover the interest at 5 %. At 6 % a month costs 500 €, so
    // the debt grows from then on. The plan is still accepted, unlike one whose repayment is too
    // small from the start.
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
    // 12 x 1.000 € and 2.000 € Sondertilgung are 14.000 €. Less 4.759,12 € of interest, 9.240,88 €
    // reduce the debt to 90.759,12 €. The Tilgung therefore includes the Sondertilgung.
    EXPECT_EQ(csv.ausgabe.rfind("Jahr;Rückzahlung im Jahr;Sondertilgung im Jahr;Zinsen im Jahr;"
                                "Tilgung im Jahr;Restschuld\n"
                                "2008;14.000,00;2.000,00;4.759,12;9.240,88;90.759,12\n",
                                0),
              0u)
        << csv.ausgabe.substr(0, 300);

    const Lauf json = Starte(plan + "--format json");
    ASSERT_EQ(json.exitcode, 0) << json.fehler;
    const auto erstes = nlohmann::json::parse(json.ausgabe)["jahre"][0];
    // The same year as in the CSV, in cents.
    EXPECT_EQ(erstes["tilgung"], 924088);
    EXPECT_EQ(erstes["saldo"], 9075912);
}

// An offer may be a financing of several loans (a version-2 file).
TEST(VantorCliVergleich, AngebotAusZweiDarlehen) {
    // The keys that both files have in common, so that the offers differ only in how the debt is
    // split and in the second loan's rate.
    const std::string darlehen =
        R"("wertstellung": "monat", "tag": "ultimo", "beginn": "01.2027", "zinsbindung": 10)";
    // Version 1 holds its single loan at the top level, while the version 2 file below keeps a
    // list of loans. A comparison takes both side by side.
    const Datei eins("eins.vantor", R"({"vantor": 1, "summe": "400000.00", "zins": "3.4000",
        "rueckzahlung": "1900.00", )" + darlehen +
                                        "}");
    const Datei zwei("zwei.vantor",
                     R"({"vantor": 2, "darlehen": [
        {"bezeichnung": "Bank", "summe": "300000.00", "zins": "3.4000", "rueckzahlung": "1425.00", )" +
                         darlehen + R"(},
        {"bezeichnung": "KfW", "summe": "100000.00", "zins": "2.5000", "rueckzahlung": "475.00", )" +
                         darlehen + "}]}");
    const Lauf lauf = Starte("vergleich " + eins.pfad() + " " + zwei.pfad() + " --format json");
    ASSERT_EQ(lauf.exitcode, 0) << lauf.fehler;
    const auto json = nlohmann::json::parse(lauf.ausgabe);
    EXPECT_EQ(json["horizont"], "12.2036");
    // The same payments, the cheaper rate on a quarter of the debt.
    EXPECT_EQ(json["angebote"][0]["rate_erster_monat"], 190000);
    // 1.425 + 475 € equal the single loan's 1.900 €, so a difference in costs can come only from
    // the interest.
    EXPECT_EQ(json["angebote"][1]["rate_erster_monat"], 190000);
    // Taken from the output instead of a literal, because the name contains the process id.
    EXPECT_EQ(json["guenstigstes"], json["angebote"][1]["name"]);
    EXPECT_LT(json["angebote"][1]["kosten"].get<long long>(),
              json["angebote"][0]["kosten"].get<long long>());
}

namespace {

// Ten years from 01.2027 end in 12.2036, so the Anschluss begins in 01.2037. The forward dates
// below are counted from that month.
const std::string kMitBindung =
    "--summe 300000 --zins 3.6 --rueckzahlung 1400 --beginn 01.2027 --wertstellung monat "
    "--zinsbindung 10 ";

}  // namespace

TEST(VantorCliAnschluss, AnnahmeWirdGesagt) {
    const Lauf text = Starte(kMitBindung);
    ASSERT_EQ(text.exitcode, 0) << text.fehler;
    // With no rate given for the time after the Zinsbindung, the plan goes on with the Sollzins of
    // 3,6 %. The output has to say so, since the later figures rest on it.
    EXPECT_NE(text.ausgabe.find("\nAnschluss angenommen: 3,60 %\n"), std::string::npos);
    const auto json = nlohmann::json::parse(Starte(kMitBindung + "--format json").ausgabe);
    EXPECT_EQ(json["anschlusszins"], 3.6);
    EXPECT_EQ(json["anschlusszins_angenommen"], true);
    const auto gegeben =
        nlohmann::json::parse(Starte(kMitBindung + "--anschlusszins 4.5 --format json").ausgabe);
    EXPECT_EQ(gegeben["anschlusszins"], 4.5);
    // The key stays with the value false, so a reader need not tell a missing key from a given
    // rate.
    EXPECT_EQ(gegeben["anschlusszins_angenommen"], false);
    EXPECT_EQ(Starte(kMitBindung + "--anschlusszins 4.5").ausgabe.find("angenommen"),
              std::string::npos);
    // Without a Zinsbindung nothing follows it, and nothing is said.
    const Lauf ohne = Starte(kBeispiel + std::string("--format json"));
    EXPECT_FALSE(nlohmann::json::parse(ohne.ausgabe).contains("anschlusszins"));
    // Several loans: in each loan's entry.
    const auto zwei = nlohmann::json::parse(
        Starte(kMitBindung + "--darlehen 2 --summe 50000 --zins 2 --beginn 01.2027 --format json")
            .ausgabe);
    EXPECT_FALSE(zwei.contains("anschlusszins"));
    EXPECT_EQ(zwei["darlehen"][0]["anschlusszins_angenommen"], true);
    // The second loan has no Zinsbindung, so its entry has no such key, as with a single loan.
    EXPECT_FALSE(zwei["darlehen"][1].contains("anschlusszins"));
}

TEST(VantorCliAnschluss, ForwardDarlehen) {
    // From 01.2035 to 01.2037 are 24 months. At 0,01 each they add 0,24 to the 4 %, which gives
    // 4,24 %.
    const std::string forward =
        kMitBindung + "--forward-zins 4 --forward-aufschlag 0.01 --forward-abschluss 01.2035 ";
    const Lauf text = Starte(forward);
    ASSERT_EQ(text.exitcode, 0) << text.fehler;
    EXPECT_NE(text.ausgabe.find("\nForward-Zins ab 01.2037: 4,2400 % (Vorlauf 24 Monate)\n"),
              std::string::npos);
    // A rate computed from the forward options counts as given, so the word for an assumption must
    // not appear.
    EXPECT_EQ(text.ausgabe.find("angenommen"), std::string::npos);
    const auto json = nlohmann::json::parse(Starte(forward + "--format json").ausgabe);
    EXPECT_EQ(json["anschlusszins"], 4.24);
    EXPECT_EQ(json["anschlusszins_angenommen"], false);
    // The same plan as that Anschlusszins typed.
    const auto gleich =
        nlohmann::json::parse(Starte(kMitBindung + "--anschlusszins 4.24 --format json").ausgabe);
    // The forward options only lead to a rate. Once it is known, the plan must cost exactly what
    // it costs with that rate typed.
    EXPECT_EQ(json["zinssumme"], gleich["zinssumme"]);
}

TEST(VantorCliAnschluss, FalscheEingabenNennenDieOption) {
    struct Fall {
        std::string argumente;
        const char* genannt;
    };
    const std::string f = "--forward-zins 4 --forward-aufschlag 0.01 ";
    // The first date is the very month in which the Anschluss begins, and the second lies 67
    // months before it. Both are well written but do not fit the loan, unlike the month 13 further
    // down. The semicolons need quotes because the shell would end the command there.
    const Fall faelle[] = {
        {kMitBindung + f + "--forward-abschluss 01.2037", "--forward-abschluss: "},
        {kMitBindung + f + "--forward-abschluss 06.2031", "--forward-abschluss: "},
        {kBeispiel + f + "--forward-abschluss 01.2035", "--forward-zins: "},
        {kMitBindung + f + "--forward-abschluss 01.2035 --anschlusszins 5", "--anschlusszins: "},
        {kMitBindung + "--forward-zins 4", "--forward-zins braucht --forward-aufschlag"},
        {kMitBindung + f + "--forward-abschluss 13.2035", "--forward-abschluss erwartet"},
        {kMitBindung + f + "--forward-abschluss 01.2035 --forward-frei 67", "--forward-frei"},
        {kMitBindung + "--zinsrisiko '6;x'", "--zinsrisiko erwartet"},
        {kMitBindung + "--zinsrisiko '6;'", "--zinsrisiko erwartet"},
        {kMitBindung + "--zinsrisiko --anschlussregel laufzeit:10", "--anschlussregel: "},
        {kMitBindung + "--zinsrisiko --anschlussregel laufzeit", "--anschlussregel erwartet"},
        {kMitBindung + "--anschlussregel rate", "--anschlussregel gilt nur zusammen"},
    };
    for (const Fall& fall : faelle) {
        const Lauf lauf = Starte(fall.argumente);
        EXPECT_EQ(lauf.exitcode, 2) << fall.argumente;
        EXPECT_EQ(lauf.ausgabe, "") << fall.argumente;
        EXPECT_NE(lauf.fehler.find(fall.genannt), std::string::npos) << lauf.fehler;
    }
}

TEST(VantorCliAnschluss, ZinsrisikoAlsJsonUndText) {
    const std::string zwei = kMitBindung +
                             "--darlehen 2 --summe 100000 --zins 2.5 --rueckzahlung 575.39 "
                             "--beginn 01.2027 --wertstellung monat --zinsbindung 15 ";
    // Typed without a value, --zinsrisiko calculates its own set of four rows. The option after it
    // must not be taken as that value.
    const Lauf lauf = Starte(zwei + "--zinsrisiko --format json");
    ASSERT_EQ(lauf.exitcode, 0) << lauf.fehler;
    const auto tabellen = nlohmann::json::parse(lauf.ausgabe)["zinsrisiko"];
    // One table for each of the two loans and a last one for the whole.
    ASSERT_EQ(tabellen.size(), 3u);
    EXPECT_EQ(tabellen[0]["darlehen"], "Darlehen 1");
    EXPECT_EQ(tabellen[2]["darlehen"], "Gesamt");
    EXPECT_EQ(tabellen[0]["regel"], "tilgung");
    ASSERT_EQ(tabellen[0]["zeilen"].size(), 4u);
    // Index 2 is the row with two points added to the Sollzins: 3,6 + 2 = 5,6 %.
    const auto& zeile = tabellen[0]["zeilen"][2];
    EXPECT_EQ(zeile["aufschlag"], 2);
    EXPECT_EQ(zeile["anschlusszins"], 5.6);
    for (const char* feld : {"anschlussrate", "zinsen_danach", "hoechste_belastung"}) {
        // Amounts are integers in cents. A decimal or negative figure would not pass this check.
        EXPECT_TRUE(zeile[feld].is_number_unsigned()) << feld;
    }
    EXPECT_TRUE(zeile["schuldenfrei"].is_string());
    // The two loans have different rates after their Zinsbindung, so the whole has no single one
    // to show.
    EXPECT_EQ(tabellen[2]["zeilen"][2]["anschlusszins"], nullptr);
    // The highest Belastung in the loan's row is the same figure as in the row of the whole.
    EXPECT_EQ(tabellen[2]["zeilen"][2]["hoechste_belastung"], zeile["hoechste_belastung"]);

    const auto gegeben = nlohmann::json::parse(
        Starte(zwei + "--zinsrisiko '6;8' --anschlussregel rate --format json")
            .ausgabe)["zinsrisiko"];
    EXPECT_EQ(gegeben[2]["regel"], "rate");
    // The rates are typed as such here, so no distance from the Sollzins is reported.
    EXPECT_EQ(gegeben[2]["zeilen"][1]["aufschlag"], nullptr);
    EXPECT_EQ(gegeben[2]["zeilen"][1]["anschlusszins"], 8);
    // The rate kept: 1.400,00 € and 575,39 € in the month after the last Zinsbindung.
    EXPECT_EQ(gegeben[2]["zeilen"][1]["anschlussrate"], 197539);

    const Lauf text = Starte(zwei + "--zinsrisiko");
    ASSERT_EQ(text.exitcode, 0) << text.fehler;
    // The heading must be followed directly by the table's first column, so this finds the whole's
    // table and not just the word.
    EXPECT_NE(text.ausgabe.find("\nGesamt\nSzenario "), std::string::npos) << text.ausgabe;
    // Without the option nothing of it.
    EXPECT_EQ(Starte(zwei + "--format json").ausgabe.find("zinsrisiko"), std::string::npos);
}

// With a Haushalt each row is held against the tragbare Rate in the text; the
// JSON keeps its fields, and its highest Belastung, account fee included,
// equals the Haushalt's for the plan as given.
TEST(VantorCliAnschluss, ZinsrisikoGegenDieTragbareRate) {
    // 1.400 € + 5 € fee; the household carries 1.500 € (35 % of 4.300 €).
    const std::string mitHaushalt =
        kMitBindung + "--kontofuehrung 5 --einkommen 4300 --erwachsene 1 --zinsrisiko '3.6;9' ";
    const Lauf json = Starte(mitHaushalt + "--anschlussregel rate --format json");
    ASSERT_EQ(json.exitcode, 0) << json.fehler;
    const auto d = nlohmann::json::parse(json.ausgabe);
    // 35 % of 4.300 € are 1.505,00 €.
    EXPECT_EQ(d["haushalt"]["tragbare_rate"], 150500);
    EXPECT_EQ(d["haushalt"]["hoechste_belastung"], 140500);
    const auto& zeile = d["zinsrisiko"][0]["zeilen"][0];
    // The first rate equals the Sollzins and the repayment is kept, so this row is the plan as
    // given. It has to agree with the Haushalt: 1.400 + 5 = 1.405 €.
    EXPECT_EQ(zeile["hoechste_belastung"], 140500);
    // The six are Aufschlag, Anschlusszins, Anschlussrate, the interest afterwards, the highest
    // Belastung and the month without debt. A verdict added to the JSON would be noticed here.
    EXPECT_EQ(zeile.size(), 6u) << zeile;

    // The other rule lets the repayment rise with the rate, so the row at 9 % exceeds what the
    // household can bear, while the one at 3,6 % stays below. Both verdicts thus occur in one
    // table.
    const Lauf text = Starte(mitHaushalt + "--anschlussregel tilgung");
    ASSERT_EQ(text.exitcode, 0) << text.fehler;
    EXPECT_NE(text.ausgabe.find("\nTragbare Rate: 1.505,00 €\n"), std::string::npos)
        << text.ausgabe;
    EXPECT_NE(text.ausgabe.find("  Tragbar\n"), std::string::npos) << text.ausgabe;
    EXPECT_NE(text.ausgabe.find("  ja\n"), std::string::npos) << text.ausgabe;
    EXPECT_NE(text.ausgabe.find(" € darüber\n"), std::string::npos) << text.ausgabe;
    // Without a Haushalt no verdict.
    EXPECT_EQ(Starte(kMitBindung + "--zinsrisiko").ausgabe.find("Tragbar"), std::string::npos);
}

TEST(VantorCliVergleich, AnschlusszinsWirdGesagt) {
    const Datei a("a.vantor", R"({"vantor": 1, "summe": "300000.00", "zins": "3.6000",
        "rueckzahlung": "1400.00", "beginn": "01.2027", "zinsbindung": 10})");
    const Datei b("b.vantor", R"({"vantor": 1, "summe": "300000.00", "zins": "3.8000",
        "rueckzahlung": "1400.00", "beginn": "01.2027", "zinsbindung": 15, "anschlusszins": "4.5000"})");
    const std::string dateien = "vergleich " + a.pfad() + " " + b.pfad();
    const Lauf text = Starte(dateien);
    ASSERT_EQ(text.exitcode, 0) << text.fehler;
    // The helper class puts the process id and a hyphen in front of the names, so the offers are
    // called by that and their letter.
    const std::string name = std::to_string(getpid()) + "-";
    EXPECT_NE(text.ausgabe.find("Anschlusszins " + name + "a: angenommen: wie Sollzins\n"),
              std::string::npos)
        << text.ausgabe;
    EXPECT_NE(text.ausgabe.find("Anschlusszins " + name + "b: 4,50 %\n"), std::string::npos);
    const Lauf csv = Starte(dateien + " --format csv");
    // The line ends with an empty field for the column of the best value, as an Anschlusszins is
    // an input and none is better than another.
    EXPECT_NE(csv.ausgabe.find("\nAnschlusszins;angenommen: wie Sollzins;4,50 %;\n"),
              std::string::npos)
        << csv.ausgabe;
    const Lauf gemeinsam = Starte(dateien + " --anschlusszins 5");
    // A rate given for the comparison takes the place of the assumed one, and the note on the
    // assumption goes with it.
    EXPECT_NE(gemeinsam.ausgabe.find("Anschlusszins " + name + "a: 5,00 %\n"), std::string::npos);
}

namespace {

// The couple's house in Nordrhein-Westfalen with a bank and a KfW loan.
const char* kHausMitZweiDarlehen =
    "--summe 300000 --zins 3.6 --tilgung 2 --wertstellung monat --tag ultimo --beginn 01.2027 "
    "--darlehen 2 --summe 100000 --zins 2.5 --tilgung 2 --wertstellung monat --tag ultimo "
    "--beginn 01.2027 --kaufpreis 480000 --bundesland NW --makler 3.57 --eigenkapital 100000 "
    "--einkommen 4500 --weitere-einnahmen 250 --kinder 1 --wohnnebenkosten 350 ";

}  // namespace

TEST(VantorCliVorhaben, JsonUndTextNebenDemPlan) {
    const Lauf json = Starte(std::string(kHausMitZweiDarlehen) + "--format json");
    ASSERT_EQ(json.exitcode, 0) << json.fehler;
    const auto d = nlohmann::json::parse(json.ausgabe);
    // The options for the house do not replace the plan: its rows stand in the same document.
    ASSERT_TRUE(d.contains("zeilen"));
    const auto& v = d.at("vorhaben");
    EXPECT_EQ(v.at("grunderwerbsteuer_satz"), 6.5);
    // 6,5 % of 480.000 € is 31.200 €, and the Makler's 3,57 % is 17.136 €.
    EXPECT_EQ(v.at("grunderwerbsteuer"), 3120000);
    EXPECT_EQ(v.at("notar"), 427210);
    EXPECT_EQ(v.at("grundbuch"), 218750);
    EXPECT_EQ(v.at("makler"), 1713600);
    EXPECT_EQ(v.at("posten").size(), 7U);
    EXPECT_EQ(v.at("posten")[0], nlohmann::json::parse(R"({"name": "Beurkundung des Kaufvertrags",
        "kv": "21100", "faktor": 2.0, "wert": 48000000, "gebuehr": 187000})"));
    // Grunderwerbsteuer, notary, land register and Makler: 31.200 + 4.272,10 + 2.187,50 + 17.136 =
    // 54.795,60 €.
    EXPECT_EQ(v.at("nebenkosten"), 5479560);
    EXPECT_EQ(v.at("gesamtkosten"), 53479560);
    EXPECT_EQ(v.at("eigenkapital"), 10000000);
    EXPECT_EQ(v.at("bedarf"), 43479560);
    EXPECT_EQ(v.at("auszahlungen"), 40000000);
    // Payouts less what is needed: 400.000 - 434.795,60 €. A negative value means that money is
    // missing, and the text below prints it without the sign as a Finanzierungslücke.
    EXPECT_EQ(v.at("deckung"), -3479560);
    // Both loans against the price without the additional costs: 400.000 / 480.000 = 83,33 %.
    EXPECT_EQ(v.at("beleihungsauslauf"), 83.33);
    // 4.750 € of income less 1.400 € for living and 350 € for housing leave 3.000 €. The tragbare
    // Rate is 35 % of the income, 1.662,50 €. The loans cost 1.400 + 375 = 1.775 €, so the answer
    // is false.
    EXPECT_EQ(d.at("haushalt"), nlohmann::json::parse(R"({"einnahmen": 475000,
        "lebenshaltung": 140000, "ueberschuss": 300000, "tragbare_rate": 166250,
        "hoechste_belastung": 177500, "hoechste_belastung_monat": "01.2027", "tragbar": false,
        "max_darlehen": 35625100, "max_kaufpreis": 40943100})"));

    const Lauf text = Starte(kHausMitZweiDarlehen);
    ASSERT_EQ(text.exitcode, 0);
    EXPECT_NE(text.ausgabe.find("\nFinanzierungslücke: 34.795,60 €\n"), std::string::npos);
    // The Grundschuld is calculated from the sum of both loans, not from each by itself.
    EXPECT_NE(text.ausgabe.find("Grundschuldbestellung, KV 21200, 1,0 aus 400.000,00"),
              std::string::npos);
}

TEST(VantorCliVorhaben, OhneDarlehenNurDieZahlenDesVorhabens) {
    const Lauf json =
        Starte("--kaufpreis 480000 --bundesland HH --kaufdatum 12.2022 --format json");
    ASSERT_EQ(json.exitcode, 0) << json.fehler;
    const auto d = nlohmann::json::parse(json.ausgabe);
    // No loan option is typed, so no plan may be made up from the defaults that other runs fall
    // back on.
    EXPECT_FALSE(d.contains("zeilen"));
    EXPECT_FALSE(d.contains("haushalt"));
    EXPECT_EQ(d.at("vorhaben").at("grunderwerbsteuer"), 2160000);  // 4,5 % before 01.2023
    // Without a loan there are no payouts to set against the costs. Null says that, where zero
    // would mean an exact fit.
    EXPECT_TRUE(d.at("vorhaben").at("deckung").is_null());

    const Lauf text = Starte("--einkommen 3000 --erwachsene 1");
    ASSERT_EQ(text.exitcode, 0);
    // The Haushalt has to be the first thing printed, without an empty plan or its headings in
    // front.
    EXPECT_TRUE(text.ausgabe.starts_with("Haushalt\n")) << text.ausgabe;
    EXPECT_EQ(text.ausgabe.find("Rückzahlungsdauer"), std::string::npos);
}

TEST(VantorCliVorhaben, FalscheEingabenNennenDieOption) {
    // The third case types only --beginn, yet the message names --kaufdatum, the option with which
    // the user can correct the date. The last two show a price without a Bundesland and children
    // without an income.
    const std::pair<const char*, const char*> faelle[] = {
        {"--kaufpreis 300000 --bundesland XY", "--bundesland"},
        {"--kaufpreis 300000 --bundesland NW --kaufdatum 12.2019", "--kaufdatum"},
        {"--kaufpreis 300000 --bundesland NW --beginn 06.2015", "--kaufdatum"},
        {"--einkommen 3000 --erwachsene 0", "--erwachsene"},
        {"--einkommen 3000 --erwachsene 10", "--erwachsene"},
        {"--einkommen 3000 --kinder 20", "--kinder"},
        {"--kaufpreis 300000 --bundesland NW --eigenkapital -1", "--eigenkapital"},
        {"--kaufpreis 300000 --bundesland NW --makler 10.01", "--makler"},
        {"--kaufpreis 300000", "--bundesland"},
        {"--summe 1000 --kinder 2", "--kinder"},
    };
    for (const auto& [argumente, option] : faelle) {
        const Lauf lauf = Starte(argumente);
        EXPECT_EQ(lauf.exitcode, 2) << argumente;
        EXPECT_TRUE(lauf.ausgabe.empty()) << argumente;
        EXPECT_NE(lauf.fehler.find(option), std::string::npos) << argumente << ": " << lauf.fehler;
    }
    // A rate of its own admits an older contract.
    EXPECT_EQ(Starte("--kaufpreis 300000 --kaufdatum 12.2019 --grunderwerbsteuer 6.5").exitcode, 0);
}

TEST(VantorCliVorhaben, SzenarioVersionDreiMitVorhaben) {
    const Datei szenario("vorhaben.vantor", R"({"vantor": 3, "darlehen": [
        {"summe": "300000.00", "zins": "3.6000", "tilgung": "2.0000", "beginn": "01.2027"}],
        "vorhaben": {"kaufpreis": "480000.00", "bundesland": "NW", "eigenkapital": "100000.00",
                     "einkommen": "4500.00", "kinder": 1}})");
    // The household's adults are not in the file. With one child the cost of living is the same
    // 1.400 € as for the house above, so the same default applies to a file.
    const Lauf lauf = Starte("--szenario " + szenario.pfad() + " --format json --eigenkapital 0");
    ASSERT_EQ(lauf.exitcode, 0) << lauf.fehler;
    const auto d = nlohmann::json::parse(lauf.ausgabe);
    EXPECT_EQ(d.at("vorhaben").at("eigenkapital"), 0);  // the option wins
    EXPECT_EQ(d.at("haushalt").at("lebenshaltung"), 140000);

    const Datei alt("alt.vantor", R"({"vantor": 2, "darlehen": [{"summe": "1000.00"}],
        "vorhaben": {"kaufpreis": "1000.00", "bundesland": "NW"}})");
    // The block is refused in a version 2 file rather than skipped, since a plan without it would
    // look complete.
    const Lauf abgelehnt = Starte("--szenario " + alt.pfad());
    EXPECT_EQ(abgelehnt.exitcode, 2);
    EXPECT_NE(abgelehnt.fehler.find("„vorhaben“"), std::string::npos) << abgelehnt.fehler;

    const Datei falsch("falsch.vantor", R"({"vantor": 3, "darlehen": [{"summe": "1000.00"}],
        "vorhaben": {"kaufpreis": "1000.00", "bundesland": "NW", "makler": "12"}})");
    const Lauf makler = Starte("--szenario " + falsch.pfad());
    EXPECT_EQ(makler.exitcode, 2);
    // 12 % lies above the limit that also applies to the option. The message names the block and
    // then the key, because the key alone would not say where it stands.
    EXPECT_NE(makler.fehler.find("„vorhaben“, „makler“"), std::string::npos) << makler.fehler;
}
