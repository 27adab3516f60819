/*
 * Checks how a vantor-cli command line becomes either a job with its loans or a single text with
 * an exit code. Each test hands argument lists to LeseArgumente through Lies, which supplies a
 * fixed month, year, version and a set of files held in memory. Gelesen expects success and yields
 * the first loan, Abgelehnt expects a refusal and yields its message. Accepted input is compared
 * with Startwerte plus the fields a case changes, refused input with the German wording. The
 * wording is therefore part of what is fixed here, and a changed message or limit has to be
 * changed in these tables too.
 */
#include "cli/Argumente.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cli/Optionen.h"
#include "rechnung/Felder.h"

using namespace vantor;
using namespace vantor::cli;

namespace {

// Scenario files by path; any other path does not exist.
using Dateien = std::map<std::string, std::string>;

// Runs LeseArgumente in an environment that depends on neither the clock nor the disk. Month and
// year feed the default start of a loan and have to agree with Startwerte below; the version is
// the one the --version test expects to read back.
Argumentergebnis Lies(const std::vector<std::string>& argumente, const Dateien& dateien = {}) {
    Umgebung umgebung;
    umgebung.heuteMonat = 3;
    umgebung.heuteJahr = 2026;
    umgebung.version = "9.8.7";
    // The map is captured by value, so the reader owns its files and does not depend on how long
    // the caller's map lives.
    umgebung.leseDatei = [dateien](const std::string& pfad) {
        const auto datei = dateien.find(pfad);
        // The reason given here comes out again at the end of the --szenario message, as the case
        // with "fehlt.vantor" checks.
        return datei == dateien.end() ? Dateiinhalt::Abgelehnt("die Datei gibt es nicht")
                                      : Dateiinhalt(datei->second);
    };
    return LeseArgumente(argumente, umgebung);
}

// For lines that must be accepted. Where one is refused, the message is logged, the test is marked
// as failed and default Eingaben come back, so the caller's comparisons still run without touching
// an empty job. Only the first loan is returned; tests with several loans call Lies themselves.
Eingaben Gelesen(const std::vector<std::string>& argumente, const Dateien& dateien = {}) {
    const Argumentergebnis e = Lies(argumente, dateien);
    EXPECT_TRUE(e.auftrag) << e.ausgabe;
    return e.auftrag ? e.auftrag->darlehen.front() : Eingaben{};
}

// For lines that must be refused: no job, exit code 2, and a message without a line break. The
// checks do not stop the test, so the message always comes back and the caller can compare its
// wording, even when one of them fails.
std::string Abgelehnt(const std::vector<std::string>& argumente, const Dateien& dateien = {}) {
    const Argumentergebnis e = Lies(argumente, dateien);
    EXPECT_FALSE(e.auftrag);
    EXPECT_EQ(e.exitcode, 2);
    EXPECT_EQ(e.ausgabe.find('\n'), std::string::npos) << e.ausgabe;
    return e.ausgabe;
}

// The loan an empty command line yields: the defaults of Eingaben, starting in the month and year
// that Lies passes as today.
Eingaben Startwerte() {
    Eingaben e;
    e.anfangsMonat = 3;
    e.anfangsJahr = 2026;
    return e;
}

}  // namespace

// With no arguments there is still a job, holding one loan with the default values, so the first
// loan can be read without any --darlehen on the line.
TEST(LeseArgumente, VorgabenSindDieStartwerteDesFensters) {
    const Argumentergebnis e = Lies({});
    ASSERT_TRUE(e.auftrag);
    EXPECT_EQ(e.auftrag->darlehen.front(), Startwerte());
    EXPECT_EQ(e.auftrag->format, Format::Text);
    EXPECT_FALSE(e.auftrag->jahresuebersicht);
}

// Each case pairs an argument list with a function that changes the start values. The whole
// Eingaben is then compared, so an option that sets its own field correctly but disturbs another
// one fails as well.
TEST(LeseArgumente, NimmtJedeOptionDerKurzbeschreibung) {
    const struct {
        std::vector<std::string> argumente;
        std::function<void(Eingaben&)> erwartet;
    } faelle[] = {
        {{"--summe", "1234,56", "--zins=999.9999", "--wertstellung", "jahr", "--rueckzahlung", "0",
          "--tag", "ultimo", "--beginn", "1.0"},
         [](Eingaben& e) {
             // Comma and dot both serve as the decimal separator, and a value may follow its
             // option as the next argument or after "=". In --beginn the dot parts month and year
             // instead: "1.0" is month 1 of year 0, the lowest start there is.
             e.vantorsumme = 1234.56;
             e.nominalzins = 999.9999;
             e.wertstellung = Wertstellung::Jahr;
             e.rueckzahlung = 0.0;
             e.tag = Rueckzahlungstag::Ultimo;
             e.anfangsMonat = 1;
             e.anfangsJahr = 0;
         }},
        {{"--summe", "1", "--zins", ",5", "--rueckzahlung", "9999999999.99", "--beginn", "12.9999"},
         [](Eingaben& e) {
             // The digits before the comma may be left out, so ",5" is 0.5. The repayment and the
             // start stand at their upper limits here.
             e.vantorsumme = 1.0;
             e.nominalzins = 0.5;
             e.rueckzahlung = 9999999999.99;
             e.anfangsMonat = 12;
             e.anfangsJahr = 9999;
         }},
        {{"--tilgung", "100"}, [](Eingaben& e) { e.tilgungssatz = 100.0; }},
        {{"--tilgung", "0,0001"}, [](Eingaben& e) { e.tilgungssatz = 0.0001; }},
        {{"--laufzeit", "100"}, [](Eingaben& e) { e.laufzeitJahre = 100; }},
        {{"--zinsbindung", "99", "--anschlusszins", "0", "--anschlussrate", "500.5"},
         [](Eingaben& e) {
             // An Anschlusszins of 0 is a real value and is accepted. The Anschlussrate has no
             // second decimal and still passes, as two is the most allowed, not the number
             // required.
             e.zinsbindungJahre = 99;
             e.anschlusszins = 0.0;
             e.anschlussrate = 500.5;
         }},
        {{"--anschlusstilgung=2,5", "--zinsbindung=1"},
         [](Eingaben& e) {
             // --anschlusstilgung stands before the --zinsbindung it needs, and the line is still
             // accepted: what an option requires may come later.
             e.zinsbindungJahre = 1;
             e.anschlusstilgung = 2.5;
         }},
        {{"--sondertilgung", "12.2010=5000", "--sondertilgung=1.2011=0,01", "--sondertilgung",
          "12.2010=1"},
         [](Eingaben& e) {
             // Entries keep the order of the line and are neither sorted nor merged, so 12.2010
             // appears twice, with 5000 and with 1.
             e.sondertilgungen = {{12, 2010, 5000.0}, {1, 2011, 0.01}, {12, 2010, 1.0}};
         }},
        {{"--sondertilgung-jaehrlich", "2000"},
         [](Eingaben& e) {
             // Without "@MM" the yearly payment falls in December, hence the 12.
             e.sondertilgungJaehrlich = JaehrlicheSondertilgung{2000.0, 12};
         }},
        {{"--sondertilgung-jaehrlich", "2000,5@1"},
         [](Eingaben& e) {
             e.sondertilgungJaehrlich = JaehrlicheSondertilgung{2000.5, 1};
         }},
        {{"--sondertilgung-jaehrlich", "0@07"},
         [](Eingaben& e) {
             // An amount of 0 is accepted, and the month may have a leading zero: "07" is 7. Three
             // digits are too many, as "2000@012" shows among the refused values.
             e.sondertilgungJaehrlich = JaehrlicheSondertilgung{0.0, 7};
         }},
        // "--" ends the options; nothing follows here.
        {{"--"}, [](Eingaben&) {}},
    };
    // Every case starts from fresh start values, so no change leaks into the next one.
    for (const auto& fall : faelle) {
        Eingaben erwartet = Startwerte();
        fall.erwartet(erwartet);
        EXPECT_EQ(Gelesen(fall.argumente), erwartet) << fall.argumente.front();
    }

    // The format and the yearly overview belong to the job and not to a loan, so the table above
    // cannot cover them.
    const Argumentergebnis schalter = Lies({"--jahresuebersicht", "--format", "csv"});
    ASSERT_TRUE(schalter.auftrag);
    EXPECT_TRUE(schalter.auftrag->jahresuebersicht);
    EXPECT_EQ(schalter.auftrag->format, Format::Csv);
    EXPECT_EQ(Lies({"--format=json"}).auftrag->format, Format::Json);
}

// Wrong values, each refused with the name of the option, what it accepts and the value as it was
// typed. Most cases lie just beyond a limit, such as 0,99 below 1,00, 101 years above 100 or a
// fifth decimal in a rate.
TEST(LeseArgumente, LehntFalscheWerteAbUndSagtWasErlaubtIst) {
    // The lower limit of 1,00 is particular to --summe; a repayment may be 0,00 and has its own
    // text below.
    const std::string betrag1 =
        "einen Betrag von 1,00 bis 9999999999,99 mit höchstens 2 Nachkommastellen";
    const std::string zins = "einen Zinssatz von 0 bis 999,9999 mit höchstens 4 Nachkommastellen";
    // Among the amounts, "1.001" fails because the dot is a decimal separator and leaves three
    // decimals, and "100.000,00" because thousands separators are not read. "-100" as an argument
    // of its own still reaches --summe as its value, so the message speaks of the amount and not
    // of an unknown option. Keywords are compared with their case, so "Quartal" is refused
    // although "quartal" is listed.
    const struct {
        std::vector<std::string> argumente;
        // Either the whole message or a piece of it. The shorter entries rely on another case for
        // the same option to fix the full text.
        std::string meldung;
    } faelle[] = {
        {{"--summe", "0,99"}, "vantor-cli: --summe erwartet " + betrag1 + ", nicht „0,99“."},
        {{"--summe", "10000000000"},
         "vantor-cli: --summe erwartet " + betrag1 + ", nicht „10000000000“."},
        {{"--summe", "1.001"}, "vantor-cli: --summe erwartet " + betrag1 + ", nicht „1.001“."},
        {{"--summe", "1e5"}, "vantor-cli: --summe erwartet " + betrag1 + ", nicht „1e5“."},
        {{"--summe", "100.000,00"},
         "vantor-cli: --summe erwartet " + betrag1 + ", nicht „100.000,00“."},
        {{"--summe", "+100"}, "vantor-cli: --summe erwartet " + betrag1 + ", nicht „+100“."},
        {{"--summe", " 100"}, "vantor-cli: --summe erwartet " + betrag1 + ", nicht „ 100“."},
        {{"--summe=-100"}, "vantor-cli: --summe erwartet " + betrag1 + ", nicht „-100“."},
        {{"--summe", "-100"}, "vantor-cli: --summe erwartet " + betrag1 + ", nicht „-100“."},
        {{"--summe", "nan"}, "vantor-cli: --summe erwartet " + betrag1 + ", nicht „nan“."},
        {{"--zins", "1000"}, "vantor-cli: --zins erwartet " + zins + ", nicht „1000“."},
        {{"--zins", "5.00001"}, "vantor-cli: --zins erwartet " + zins + ", nicht „5.00001“."},
        {{"--rueckzahlung", "1,2,3"},
         "vantor-cli: --rueckzahlung erwartet einen Betrag von 0,00 bis 9999999999,99 mit "
         "höchstens 2 Nachkommastellen, nicht „1,2,3“."},
        {{"--tilgung", "0"},
         "vantor-cli: --tilgung erwartet einen Prozentsatz über 0 bis 100 mit höchstens 4 "
         "Nachkommastellen, nicht „0“."},
        {{"--tilgung", "100,0001"}, "vantor-cli: --tilgung erwartet einen Prozentsatz über 0"},
        {{"--laufzeit", "0"},
         "vantor-cli: --laufzeit erwartet eine ganze Zahl von Jahren von 1 bis 100, nicht „0“."},
        {{"--laufzeit", "101"}, "vantor-cli: --laufzeit erwartet eine ganze Zahl von Jahren"},
        {{"--laufzeit", "10.5"}, "vantor-cli: --laufzeit erwartet eine ganze Zahl von Jahren"},
        {{"--zinsbindung", "10."},
         "vantor-cli: --zinsbindung erwartet eine ganze Zahl von Jahren von 1 bis 99, nicht "
         "„10.“."},
        {{"--zinsbindung", "100"}, "vantor-cli: --zinsbindung erwartet"},
        {{"--zinsbindung", "5", "--anschlusszins", "1000"},
         "vantor-cli: --anschlusszins erwartet " + zins},
        {{"--zinsbindung", "5", "--anschlussrate", "0,001"},
         "vantor-cli: --anschlussrate erwartet"},
        {{"--zinsbindung", "5", "--anschlusstilgung", "0"},
         "vantor-cli: --anschlusstilgung erwartet"},
        {{"--wertstellung", "Quartal"},
         "vantor-cli: --wertstellung erwartet monat, quartal oder jahr, nicht „Quartal“."},
        {{"--tag", "mitte"}, "vantor-cli: --tag erwartet erster oder ultimo, nicht „mitte“."},
        {{"--format", "xml"}, "vantor-cli: --format erwartet text, csv oder json, nicht „xml“."},
        {{"--beginn", "13.2008"},
         "vantor-cli: --beginn erwartet MM.JJJJ mit einem Monat von 1 bis 12 und einem Jahr von 0 "
         "bis 9999, nicht „13.2008“."},
        {{"--beginn", "0.2008"}, "vantor-cli: --beginn erwartet MM.JJJJ"},
        {{"--beginn", "01.10000"}, "vantor-cli: --beginn erwartet MM.JJJJ"},
        {{"--beginn", "2008"}, "vantor-cli: --beginn erwartet MM.JJJJ"},
        {{"--sondertilgung", "12.2010"},
         "vantor-cli: --sondertilgung erwartet MM.JJJJ=BETRAG (MM.JJJJ mit einem Monat von 1 bis "
         "12 und einem Jahr von 0 bis 9999; als BETRAG einen Betrag von 0,00 bis 9999999999,99 "
         "mit höchstens 2 Nachkommastellen), nicht „12.2010“."},
        {{"--sondertilgung", "12.2010=5000", "--sondertilgung", "13.2010=5000"},
         "vantor-cli: --sondertilgung erwartet MM.JJJJ=BETRAG"},
        {{"--sondertilgung", "12.2010=1=2"}, "nicht „12.2010=1=2“."},
        {{"--sondertilgung", "=5000"}, "nicht „=5000“."},
        {{"--sondertilgung", "12.2010="}, "nicht „12.2010=“."},
        {{"--sondertilgung", "5000"}, "nicht „5000“."},
        {{"--sondertilgung-jaehrlich", "2000@13"},
         "vantor-cli: --sondertilgung-jaehrlich erwartet BETRAG[@MM] (als BETRAG einen Betrag von "
         "0,00 bis 9999999999,99 mit höchstens 2 Nachkommastellen; MM ein Monat von 1 bis 12, "
         "ohne @MM der Dezember), nicht „2000@13“."},
        {{"--sondertilgung-jaehrlich", "2000@0"}, "nicht „2000@0“."},
        {{"--sondertilgung-jaehrlich", "2000@"}, "nicht „2000@“."},
        {{"--sondertilgung-jaehrlich", "2000@012"}, "nicht „2000@012“."},
        {{"--sondertilgung-jaehrlich", "2000@+1"}, "nicht „2000@+1“."},
        {{"--sondertilgung-jaehrlich", "@12"}, "nicht „@12“."},
        // Echoed values are cut and never reach the terminal as control codes.
        {{"--summe", std::string(50, '9')},
         "vantor-cli: --summe erwartet " + betrag1 + ", nicht „" + std::string(40, '9') + "…“."},
        {{"--tag", "\x1b[2J\xff"},
         "vantor-cli: --tag erwartet erster oder ultimo, nicht „\\x1b[2J\\xff“."},
    };
    // The start of every message is checked apart from its content, because some cases give only
    // its end, such as „5000“. Searching backwards from position 0 can match nowhere but at the
    // start.
    for (const auto& fall : faelle) {
        const std::string meldung = Abgelehnt(fall.argumente);
        EXPECT_EQ(meldung.rfind("vantor-cli: --", 0), 0u) << meldung;
        EXPECT_NE(meldung.find(fall.meldung), std::string::npos) << meldung;
    }
}

// Faults in the shape of the line rather than in a value: missing or empty values, repetitions,
// unknown options and stray arguments. Where a line has several, the expected text also fixes
// which one is reported.
TEST(LeseArgumente, SagtGenauWasAmAufrufFehlt) {
    // An option never takes a known option as its value, so "--summe --zins 5" lacks the value of
    // --summe. Unknown options come first: the line with --foo also has a stray "1" and a --zins
    // without a value, yet only --foo, --bar and -x are named. Of seven unknown options five are
    // listed, then "…".
    const struct {
        std::vector<std::string> argumente;
        // Names have to match in full and in case, so --sum and --Summe are both unknown. A dash
        // followed by a digit is an argument: "-5" is unexpected, not an unknown option. After
        // "--" everything is an argument, a second "--" included.
        std::string meldung;
    } faelle[] = {
        {{"--summe", "--zins", "5"},
         "vantor-cli: Nach --summe fehlt der Wert; --summe erwartet einen Betrag von 1,00 bis "
         "9999999999,99 mit höchstens 2 Nachkommastellen."},
        {{"--beginn", "--format", "json"},
         "vantor-cli: Nach --beginn fehlt der Wert; --beginn erwartet MM.JJJJ mit einem Monat von "
         "1 bis 12 und einem Jahr von 0 bis 9999."},
        {{"--format", "json", "--beginn"}, "vantor-cli: Nach --beginn fehlt der Wert;"},
        {{"--sondertilgung", "-x"}, "vantor-cli: Unbekannte Option -x;"},
        {{"--szenario"},
         "vantor-cli: Nach --szenario fehlt der Wert; --szenario erwartet den Pfad "
         "einer Szenario-Datei."},
        {{"--zins="},
         "vantor-cli: Der Wert von --zins ist leer; --zins erwartet einen Zinssatz von 0 bis "
         "999,9999 mit höchstens 4 Nachkommastellen."},
        // The parser alone would read "5" as the value of "--zins=".
        {{"--zins=", "5"}, "vantor-cli: Der Wert von --zins ist leer;"},
        {{"--summe", ""}, "vantor-cli: Der Wert von --summe ist leer;"},
        {{"--summe", "1", "--summe", "2"},
         "vantor-cli: --summe steht 2-mal da; mehrfach angeben lassen sich nur --sondertilgung "
         "und --auszahlung."},
        {{"--format=csv", "--zins", "1", "--format", "csv", "--format", "json"},
         "vantor-cli: --format steht 3-mal da;"},
        {{"--jahresuebersicht", "--jahresuebersicht"},
         "vantor-cli: --jahresuebersicht steht 2-mal da;"},
        {{"--szenario", "a", "--szenario", "a"}, "vantor-cli: --szenario steht 2-mal da;"},
        {{"--jahresuebersicht=ja"},
         "vantor-cli: --jahresuebersicht erwartet keinen Wert, nicht „ja“."},
        {{"--foo", "1", "--summe", "5", "--bar=2", "-x", "--zins"},
         "vantor-cli: Unbekannte Optionen --foo, --bar, -x; die Optionen zeigt vantor-cli --help."},
        {{"--Summe", "5"}, "vantor-cli: Unbekannte Option --Summe;"},
        {{"--sum", "5"}, "vantor-cli: Unbekannte Option --sum;"},
        {{"--su\x1bmme"}, "vantor-cli: Unbekannte Option --su\\x1bmme;"},
        {{"-a", "-b", "-c", "-d", "-e", "-f", "-g"},
         "vantor-cli: Unbekannte Optionen -a, -b, -c, -d, -e, …;"},
        {{"--summe", "5", "6"},
         "vantor-cli: Unerwartetes Argument „6“; ein Wert steht direkt hinter seiner Option."},
        {{"--jahresuebersicht", "ja"}, "vantor-cli: Unerwartetes Argument „ja“;"},
        {{"--summe", "5", "--", "--zins", "x"}, "vantor-cli: Unerwartete Argumente „--zins“, „x“;"},
        {{"--", "--zins", "--", "1"}, "vantor-cli: Unerwartete Argumente „--zins“, „--“, „1“;"},
        {{"-5"}, "vantor-cli: Unerwartetes Argument „-5“;"},
    };
    // The expected text has to stand at position 0. Cases that stop at the semicolon leave the
    // advice after it open.
    for (const auto& fall : faelle) {
        const std::string meldung = Abgelehnt(fall.argumente);
        EXPECT_EQ(meldung.find(fall.meldung), 0u) << meldung;
    }
}

// Options that exclude each other, and options that need another one. Each excluding pair is named
// in the order it has on the line, which is why --tilgung and --rueckzahlung are tried both ways
// round.
TEST(LeseArgumente, UnvereinbareOptionenNenntSieBeide) {
    // The later cases carry a --zinsbindung so that the conflict is what gets reported; without
    // it, --anschlussrate and --anschlusstilgung would be refused for lacking one.
    const struct {
        std::vector<std::string> argumente;
        std::string meldung;
    } faelle[] = {
        {{"--tilgung", "2", "--rueckzahlung", "900"},
         "vantor-cli: --tilgung und --rueckzahlung schließen einander aus."},
        {{"--rueckzahlung", "900", "--tilgung", "2"},
         "vantor-cli: --rueckzahlung und --tilgung schließen einander aus."},
        {{"--laufzeit", "20", "--tilgung", "2"},
         "vantor-cli: --laufzeit und --tilgung schließen einander aus."},
        {{"--rueckzahlung", "900", "--laufzeit", "20"},
         "vantor-cli: --rueckzahlung und --laufzeit schließen einander aus."},
        {{"--anschlusszins", "4"}, "vantor-cli: --anschlusszins braucht --zinsbindung."},
        {{"--anschlussrate", "500"}, "vantor-cli: --anschlussrate braucht --zinsbindung."},
        {{"--anschlusstilgung", "2"}, "vantor-cli: --anschlusstilgung braucht --zinsbindung."},
        {{"--zinsbindung", "10", "--anschlussrate", "5", "--anschlusstilgung", "2"},
         "vantor-cli: --anschlussrate und --anschlusstilgung schließen einander aus."},
        {{"--laufzeit", "20", "--zinsbindung", "10", "--anschlussrate", "500"},
         "vantor-cli: --laufzeit und --anschlussrate schließen einander aus."},
        {{"--laufzeit", "20", "--zinsbindung", "10", "--anschlusstilgung", "2"},
         "vantor-cli: --laufzeit und --anschlusstilgung schließen einander aus."},
    };
    // Compared as a whole, not only at the start: these messages end after the sentence that names
    // both options.
    for (const auto& fall : faelle) {
        EXPECT_EQ(Abgelehnt(fall.argumente), fall.meldung);
    }
}

// Help and version yield a text and no job, like an error, but with exit code 0. A missing job
// alone therefore does not mean that the call was wrong.
TEST(LeseArgumente, HilfeUndVersion) {
    for (const char* hilfe : {"--help", "-h"}) {
        // Help wins over whatever else is wrong on the line.
        const Argumentergebnis e = Lies({"--foo", hilfe, "--summe", "x"});
        EXPECT_FALSE(e.auftrag);
        EXPECT_EQ(e.exitcode, 0);
        EXPECT_EQ(e.ausgabe.find("Aufruf: vantor-cli [--szenario DATEI]"), 0u) << e.ausgabe;
        // Holds the help text against the table of options, looking for each name after two spaces
        // of indent.
        for (const Optionsangaben& option : AlleOptionen()) {
            EXPECT_NE(e.ausgabe.find("  " + std::string(option.name)), std::string::npos)
                << option.name;
        }
    }
    const Argumentergebnis version = Lies({"--version"});
    EXPECT_FALSE(version.auftrag);
    EXPECT_EQ(version.exitcode, 0);
    // The number is the one Lies puts into the environment, so the text shows that the version is
    // passed in from outside.
    EXPECT_EQ(version.ausgabe, "vantor-cli 9.8.7");
    EXPECT_EQ(Abgelehnt({"--version=1"}), "vantor-cli: --version erwartet keinen Wert, nicht „1“.");
}

// Every entry field with an option is read by that option, under its rules.
TEST(Optionen, FolgenDerFeldtabelle) {
    // Goes from the field table to the options, so a field that names an option nobody has defined
    // fails here.
    for (const Feldangaben& feld : AlleFelder()) {
        // Fields without an option have nothing to look up. The start year is left out because
        // --beginn sets month and year together, while an option points back to a single field.
        if (feld.option.empty() || feld.feld == Feld::AnfangsJahr) {
            continue;
        }
        const Optionsangaben* option = OptionNamens(feld.option);
        // Has to stop the test when it fails, as the lines below read through the pointer; the
        // next check does the same for the optional field.
        ASSERT_NE(option, nullptr) << feld.option;
        ASSERT_TRUE(option->feld) << feld.option;
        EXPECT_EQ(*option->feld, feld.feld) << feld.option;
    }
}

// How a scenario file and options on the same line are combined. Simple values from the options
// win over the file, whichever comes first, while for the list of special repayments the position
// of --szenario matters.
TEST(LeseArgumente, OptionenUeberschreibenDasSzenarioWoSieAuchStehen) {
    // plan.vantor sets some values and one special repayment, leer.vantor sets none. The other two
    // each bring a value that would clash with an option if both had been typed on the line.
    const Dateien dateien{
        {"plan.vantor", R"({"vantor": 1, "summe": "200000", "zins": "4", "tag": "ultimo",
                            "sondertilgungen": [{"monat": "12.2010", "betrag": "5000"}]})"},
        {"leer.vantor", R"({"vantor": 1})"},
        {"rate.vantor", R"({"vantor": 1, "rueckzahlung": "900"})"},
        {"bindung.vantor", R"({"vantor": 1, "zinsbindung": 10, "anschlussrate": "700"})"},
    };
    // Options override the file, before it as after it.
    Eingaben e = Gelesen(
        {"--zins", "6", "--szenario", "plan.vantor", "--tag", "erster", "--beginn", "01.2008"},
        dateien);
    // Comes from the file, as no option on the line names a sum. The rate of 6 stands before
    // --szenario and still replaces the file's 4.
    EXPECT_EQ(e.vantorsumme, 200000.0);
    EXPECT_EQ(e.nominalzins, 6.0);
    EXPECT_EQ(e.tag, Rueckzahlungstag::ErsterDesMonats);
    EXPECT_EQ(e.anfangsMonat, 1);
    // No --sondertilgung was given, so the file's own entry stays.
    EXPECT_EQ(e.sondertilgungen, (std::vector<Sondertilgung>{{12, 2010, 5000.0}}));

    // What the file leaves out keeps the value given.
    e = Gelesen({"--summe", "1000", "--sondertilgung", "1.2009=1", "--szenario", "leer.vantor",
                 "--sondertilgung", "2.2009=2"},
                dateien);
    EXPECT_EQ(e.vantorsumme, 1000.0);
    // The file has no list of its own, so the entry before --szenario and the one after it both
    // remain, in the order of the line.
    EXPECT_EQ(e.sondertilgungen, (std::vector<Sondertilgung>{{1, 2009, 1.0}, {2, 2009, 2.0}}));

    // Special repayments after a file replace the file's, and add up among themselves.
    e = Gelesen(
        {"--szenario", "plan.vantor", "--sondertilgung", "1.2009=1", "--sondertilgung", "1.2009=2"},
        dateien);
    // The file's entry for 12.2010 is gone. The two for 1.2009 stay separate entries and are not
    // summed up into one of 3.
    EXPECT_EQ(e.sondertilgungen, (std::vector<Sondertilgung>{{1, 2009, 1.0}, {1, 2009, 2.0}}));

    // A Tilgungssatz replaces the file's repayment without a conflict,
    // wherever it stands.
    e = Gelesen({"--tilgung", "2", "--szenario", "rate.vantor"}, dateien);
    // Typed together, --tilgung and --rueckzahlung exclude each other. Here the 900 comes from the
    // file and gives way, so only the Tilgungssatz of 2 is left to apply.
    EXPECT_EQ(e.tilgungssatz, 2.0);
    e = Gelesen({"--szenario", "rate.vantor", "--tilgung", "2"}, dateien);
    EXPECT_EQ(e.tilgungssatz, 2.0);

    // Combinations are judged on the whole line, the file included.
    EXPECT_EQ(Abgelehnt({"--szenario", "bindung.vantor", "--laufzeit", "20"}, dateien),
              "vantor-cli: --laufzeit und --anschlussrate schließen einander aus.");
}

// A file that cannot be used is refused like a wrong value: exit code 2 and one line with the
// option, the path as given and the reason from the reader.
TEST(LeseArgumente, SzenarioFehlerNennenDateiUndSchluessel) {
    // In kaputt.vantor the closing brace stands where a value is due. The first line has 13 bytes
    // and the line break is the 14th; „}“ is the 10th character of the second line and so byte 24.
    // Line, column and byte all count from 1. neu.vantor carries 4, one more than the highest
    // number that is read.
    const Dateien dateien{
        {"neu.vantor", R"({"vantor": 4})"},
        {"kaputt.vantor", "{\"vantor\": 1,\n\"summe\": }"},
        {"falsch.vantor", R"({"vantor": 1, "zinz": "5"})"},
    };
    const struct {
        std::vector<std::string> argumente;
        std::string meldung;
    } faelle[] = {
        {{"--szenario", "fehlt.vantor"},
         "vantor-cli: --szenario „fehlt.vantor“: die Datei gibt es nicht."},
        {{"--szenario", "neu.vantor"},
         "vantor-cli: --szenario „neu.vantor“: „vantor“ ist 4: das Szenario stammt aus einer "
         "neueren Version von Vantor; diese liest Szenarien bis Version 3."},
        {{"--szenario", "kaputt.vantor"},
         "vantor-cli: --szenario „kaputt.vantor“: Fehler im JSON in Zeile 2, Spalte 10 (Byte 24) "
         "bei „}“."},
        {{"--szenario", "falsch.vantor"},
         "vantor-cli: --szenario „falsch.vantor“: Unbekannter Schlüssel „zinz“."},
        {{"--szenario="}, "vantor-cli: Der Wert von --szenario ist leer;"},
    };
    // Abgelehnt gets the files as well; without them every path would count as missing.
    for (const auto& fall : faelle) {
        const std::string meldung = Abgelehnt(fall.argumente, dateien);
        EXPECT_EQ(meldung.find(fall.meldung), 0u) << meldung;
    }
}

// --darlehen picks the loan that the options after it apply to. A number in use selects that loan,
// the next free one adds a loan with the start values.
TEST(LeseArgumente, DarlehenWaehltUndFuegtHinzu) {
    const Dateien dateien{
        {"zwei.vantor", R"({"vantor": 2, "darlehen": [{"bezeichnung": "Bank", "zins": "3"},
                                                       {"bezeichnung": "KfW", "zins": "2"}]})"},
    };
    // --zins 4 stands before any --darlehen and so goes to loan 1. The following options go to the
    // new loan 2, and --darlehen 1 then leads back to the first for --summe.
    Argumentergebnis e =
        Lies({"--zins", "4", "--darlehen", "2", "--bezeichnung", "KfW", "--tilgungsfrei", "2",
              "--zuschuss", "12.2028=15000", "--darlehen", "1", "--summe", "5000"});
    ASSERT_TRUE(e.auftrag) << e.ausgabe;
    ASSERT_EQ(e.auftrag->darlehen.size(), 2u);
    // Loan 1 has to hold both its values, the rate from before the switch and the sum from after
    // the return, and nothing of what was meant for loan 2.
    Eingaben erstes = Startwerte();
    erstes.nominalzins = 4.0;
    erstes.vantorsumme = 5000.0;
    EXPECT_EQ(e.auftrag->darlehen[0], erstes);
    // A new loan begins with the start values and not as a copy of loan 1: its rate is the
    // default, not 4.
    Eingaben zweites = Startwerte();
    zweites.bezeichnung = "KfW";
    zweites.tilgungsfreieJahre = 2;
    zweites.zuschuss = Tilgungszuschuss{12, 2028, 15000.0};
    EXPECT_EQ(e.auftrag->darlehen[1], zweites);

    // The scenario's loans are chosen by number, wherever --szenario stands;
    // the next free number adds one.
    e = Lies({"--darlehen", "2", "--zins", "5", "--darlehen", "3", "--szenario", "zwei.vantor"},
             dateien);
    // Stops the test if the line is refused, since the loans are read from the job right after.
    ASSERT_TRUE(e.auftrag) << e.ausgabe;
    ASSERT_EQ(e.auftrag->darlehen.size(), 3u);
    // Loan 1 keeps the file's 3 because no option chose it. Loan 2 takes the 5 in place of the
    // file's 2 but keeps the name it has there.
    EXPECT_EQ(e.auftrag->darlehen[0].nominalzins, 3.0);
    EXPECT_EQ(e.auftrag->darlehen[1].nominalzins, 5.0);
    EXPECT_EQ(e.auftrag->darlehen[1].bezeichnung, "KfW");
    // Nothing follows --darlehen 3 except the file, so the added loan is left with the plain start
    // values.
    EXPECT_EQ(e.auftrag->darlehen[2], Startwerte());
}

// Errors in choosing, naming and filling loans. Once a line has several loans, the message says
// which one is meant by its number and name.
TEST(LeseArgumente, DarlehenFehlerNennenDieOption) {
    std::vector<std::string> acht;
    // Loan 1 is there without being asked for, so the numbers 2 to 8 make eight loans, the most
    // allowed. They are added in rising order because a gap would be refused.
    for (int i = 2; i <= 8; ++i) {
        acht.insert(acht.end(), {"--darlehen", std::to_string(i)});
    }
    std::vector<std::string> neun = acht;
    neun.insert(neun.end(), {"--darlehen", "9"});
    EXPECT_TRUE(Lies(acht).auftrag);
    // A 9 is outside the range whatever else is on the line, whereas 3 is a valid number that
    // comes too early while there is only one loan. Names must differ, and a loan without one
    // counts as "Darlehen" with its number, so calling the second loan "Darlehen 1" clashes with
    // the first.
    const struct {
        // The broken names differ in kind: a lone \xff, a character cut off after its first byte,
        // an overlong form and an encoded surrogate. The string with \x9b is written in two pieces
        // because the compiler would otherwise read the "2" as a further hex digit of the escape.
        std::vector<std::string> argumente;
        // Repetitions are counted per loan. With one --zins for loan 1 and two for loan 2 the
        // message says 2, not 3, and choosing loan 2 a second time does not start a new count.
        std::string meldung;
    } faelle[] = {
        {neun, "vantor-cli: --darlehen erwartet eine Nummer von 1 bis 8, nicht „9“."},
        {{"--darlehen", "0"}, "vantor-cli: --darlehen erwartet eine Nummer von 1 bis 8"},
        {{"--darlehen"},
         "vantor-cli: Nach --darlehen fehlt der Wert; --darlehen erwartet eine "
         "Nummer von 1 bis 8."},
        {{"--darlehen", "3"},
         "vantor-cli: --darlehen 3: es gibt erst 1 Darlehen; hinzufügen lässt sich als nächstes "
         "Darlehen 2."},
        {{"--bezeichnung", "A", "--darlehen", "2", "--bezeichnung", "A"},
         "vantor-cli: Darlehen 2 („A“): --bezeichnung: Die Bezeichnung „A“ tragen zwei Darlehen"},
        {{"--darlehen", "2", "--bezeichnung", "Darlehen 1"}, "--bezeichnung: Die Bezeichnung"},
        {{"--bezeichnung", std::string(41, 'x')},
         "vantor-cli: --bezeichnung erwartet einen Namen von 1 bis 40 Zeichen, nicht"},
        {{"--bezeichnung", "a\tb"}, "vantor-cli: --bezeichnung erwartet einen Namen"},
        // A name goes into JSON and onto terminals: bytes that are not UTF-8 never do.
        {{"--bezeichnung", "a\xff"},
         "vantor-cli: --bezeichnung erwartet einen Namen in UTF-8, nicht „a\\xff“."},
        {{"--bezeichnung", "\xc3\xa4\xc3"}, "--bezeichnung erwartet einen Namen in UTF-8"},
        {{"--bezeichnung", "\xc0\xaf"}, "--bezeichnung erwartet einen Namen in UTF-8"},
        {{"--bezeichnung", "\xed\xa0\x80"}, "--bezeichnung erwartet einen Namen in UTF-8"},
        // Nor anything that steers a terminal or turns the text around.
        {{"--bezeichnung",
          "a\xc2\x9b"
          "2J"},
         "vantor-cli: --bezeichnung erwartet einen Namen ohne Steuer- und Richtungszeichen, "
         "nicht „a\\u009b2J“."},
        {{"--bezeichnung", "Bank\u202e"}, "„Bank\\u202e“"},
        {{"--bezeichnung", "\u200f"}, "ohne Steuer- und Richtungszeichen"},
        {{"--bezeichnung", "x\u2066"}, "ohne Steuer- und Richtungszeichen"},
        {{"--bezeichnung", "\u061c"}, "ohne Steuer- und Richtungszeichen"},
        {{"--bezeichnung", "\x1b[2J"}, "ohne Steuer- und Richtungszeichen, nicht „\\x1b[2J“."},
        {{"--bezeichnung", "  "},
         "vantor-cli: --bezeichnung erwartet einen Namen, nicht nur "
         "Leerzeichen."},
        {{"--bezeichnung", "\u00a0"}, "vantor-cli: --bezeichnung erwartet einen Namen, nicht nur"},
        {{"--bezeichnung="}, "vantor-cli: Der Wert von --bezeichnung ist leer;"},
        // The loan that chose the name is blamed, not the one named by its place.
        {{"--bezeichnung", "Darlehen 2", "--darlehen", "2"},
         "vantor-cli: Darlehen 1 („Darlehen 2“): --bezeichnung: Die Bezeichnung „Darlehen 2“ "
         "tragen zwei Darlehen"},
        {{"--tilgungsfrei", "11"},
         "vantor-cli: --tilgungsfrei erwartet eine ganze Zahl von Jahren von 0 bis 10, nicht "
         "„11“."},
        {{"--tilgungsfrei", "1.5"}, "vantor-cli: --tilgungsfrei erwartet"},
        {{"--tilgungsfrei", "5", "--laufzeit", "5"},
         "vantor-cli: --laufzeit: Die Laufzeit muss länger sein als die tilgungsfreien Jahre."},
        {{"--zuschuss", "12.2028"}, "vantor-cli: --zuschuss erwartet MM.JJJJ=BETRAG"},
        {{"--zuschuss", "13.2028=5"}, "vantor-cli: --zuschuss erwartet MM.JJJJ=BETRAG"},
        {{"--zuschuss", "12.2028=-5"}, "vantor-cli: --zuschuss erwartet MM.JJJJ=BETRAG"},
        {{"--beginn", "1.2000", "--darlehen", "2", "--beginn", "1.2100"},
         "vantor-cli: Darlehen 2 („Darlehen 2“): --beginn: Die Darlehen beginnen mehr als 100 "
         "Jahre auseinander"},
        {{"--zins", "1", "--darlehen", "2", "--zins", "2", "--zins", "3"},
         "vantor-cli: --zins steht für Darlehen 2 2-mal da;"},
        {{"--darlehen", "2", "--zins", "2", "--darlehen", "2", "--zins", "3"},
         "vantor-cli: --zins steht für Darlehen 2 2-mal da;"},
        {{"--darlehen", "2", "--tilgung", "2", "--rueckzahlung", "900"},
         "vantor-cli: Darlehen 2 („Darlehen 2“): --tilgung und --rueckzahlung schließen"},
        // Switches take no value, however it is attached.
        {{"--help=x"}, "vantor-cli: --help erwartet keinen Wert, nicht „x“."},
        {{"-hx"}, "vantor-cli: -h erwartet keinen Wert, nicht „x“."},
        {{"--version=1"}, "vantor-cli: --version erwartet keinen Wert, nicht „1“."},
        {{"--jahresuebersicht=1"}, "vantor-cli: --jahresuebersicht erwartet keinen Wert"},
    };
    // The text may stand anywhere in the message, as several cases leave out the program name and
    // the loan in front of it.
    for (const auto& fall : faelle) {
        const std::string meldung = Abgelehnt(fall.argumente);
        EXPECT_NE(meldung.find(fall.meldung), std::string::npos) << meldung;
    }
    // The same option for two loans is no repetition.
    EXPECT_TRUE(Lies({"--zins", "1", "--darlehen", "2", "--zins", "2"}).auftrag);
}

// The costs of a loan have limits of their own and, together, a limit set by the loan amount:
// something has to be left to pay out.
TEST(LeseArgumente, KostenDesDarlehens) {
    Eingaben erwartet = Startwerte();
    // One cent below the loan amount, the highest fee that amount allows when the Disagio is 0.
    erwartet.bearbeitungsentgelt = 9999999999.98;
    erwartet.disagio = 0.0;
    erwartet.kontofuehrung = 999.99;
    erwartet.vantorsumme = 9999999999.99;
    EXPECT_EQ(Gelesen({"--summe", "9999999999.99", "--bearbeitungsentgelt", "9999999999,98",
                       "--disagio", "0", "--kontofuehrung", "999.99"}),
              erwartet);

    // Of 10000 a Disagio of 20 % takes 2000, and a fee of 8000 the rest, so the payout would be 0
    // and the line is refused. With 7999.99, as at the end of this test, 0.01 remains and the line
    // passes.
    const struct {
        std::vector<std::string> argumente;
        std::string meldung;
    } faelle[] = {
        {{"--disagio", "20.01"},
         "vantor-cli: --disagio erwartet einen Prozentsatz von 0 bis 20,00 mit höchstens 2 "
         "Nachkommastellen, nicht „20.01“."},
        {{"--disagio", "1.005"}, "vantor-cli: --disagio erwartet"},
        {{"--kontofuehrung", "1000"},
         "vantor-cli: --kontofuehrung erwartet einen Betrag von 0,00 bis 999,99 mit höchstens 2 "
         "Nachkommastellen, nicht „1000“."},
        {{"--bearbeitungsentgelt", "-1"}, "vantor-cli: --bearbeitungsentgelt erwartet"},
        // Disagio and fee together take the whole loan amount.
        {{"--summe", "10000", "--disagio", "20", "--bearbeitungsentgelt", "8000"},
         "vantor-cli: Die Kosten übersteigen die Auszahlung."},
        {{"--summe", "1", "--bearbeitungsentgelt", "1"},
         "vantor-cli: Die Kosten übersteigen die Auszahlung."},
    };
    // Calls Lies directly and checks job and exit code itself, so Abgelehnt's rule that a message
    // has no line break is not applied to these cases.
    for (const auto& fall : faelle) {
        const Argumentergebnis e = Lies(fall.argumente);
        EXPECT_FALSE(e.auftrag) << fall.argumente.front();
        EXPECT_EQ(e.exitcode, 2) << fall.argumente.front();
        EXPECT_EQ(e.ausgabe.rfind(fall.meldung, 0), 0U) << e.ausgabe;
    }
    // One cent of payout is still a payout.
    EXPECT_TRUE(
        Lies({"--summe", "10000", "--disagio", "20", "--bearbeitungsentgelt", "7999.99"}).auftrag);
}
