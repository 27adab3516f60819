/*
 * Checks the JSON form of loan inputs in both directions: LeseSzenario and LeseFinanzierung turn a
 * text into Eingaben, SchreibeSzenario and SchreibeFinanzierung turn them back. The readers also
 * take a basis, which supplies what the text leaves out. Helper functions build loans that go
 * through a write and a read and must come back equal, while tables pair faulty texts with the
 * message expected from Grund(). Further cases cover the choice among format versions 1 to 3, the
 * largest text a file may have, and loans whose repayment follows from a Tilgungssatz or a
 * Laufzeit.
 */
#include "rechnung/Szenario.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "rechnung/Betrag.h"
#include "rechnung/Tilgungsplan.h"

using namespace vantor;

namespace {

// Serves as reading input, as the reference for key order and number formatting, and as the sample
// of version 1. A change here must be matched in Beispiel().
constexpr const char* kBeispiel = R"({ "vantor": 1,
  "summe": "100000.00", "zins": "5.0000", "wertstellung": "quartal", "rueckzahlung": "1000.00",
  "tag": "erster", "beginn": "01.2008",
  "zinsbindung": 10, "anschlusszins": "4.2500", "anschlussrate": null, "anschlusstilgung": "2.0000",
  "sondertilgungen": [ { "monat": "12.2010", "betrag": "5000.00" } ],
  "sondertilgung_jaehrlich": { "betrag": "2000.00", "monat": 12 } })";

// Sets only what differs from a default Eingaben. The sum, interest, crediting, repayment, day and
// start in kBeispiel are the defaults themselves, so changing a default in Eingaben breaks the
// tests that compare the two.
Eingaben Beispiel() {
    Eingaben e;
    e.zinsbindungJahre = 10;
    e.anschlusszins = 4.25;
    e.anschlusstilgung = 2.0;
    e.sondertilgungen = {{12, 2010, 5000.0}};
    e.sondertilgungJaehrlich = JaehrlicheSondertilgung{2000.0, 12};
    return e;
}

// Everything a scenario can hold, each at an edge of its range.
Eingaben Aeusserst() {
    Eingaben e;
    e.vantorsumme = 9999999999.99;
    e.nominalzins = 999.9999;
    e.wertstellung = Wertstellung::Jahr;
    e.rueckzahlung = 0.0;
    e.tag = Rueckzahlungstag::Ultimo;
    e.anfangsMonat = 12;
    e.anfangsJahr = 0;
    e.zinsbindungJahre = 99;
    e.anschlusszins = 0.0001;
    e.anschlussrate = 9999999999.99;
    // The first two entries are identical and the third lies earlier in time, so the round trip
    // fails if the list is sorted or its duplicates are merged.
    e.sondertilgungen = {{1, 9999, 0.01}, {1, 9999, 0.01}, {2, 5, 1234.56}};
    e.sondertilgungJaehrlich = JaehrlicheSondertilgung{0.0, 1};
    return e;
}

// The counterpart to Aeusserst: lowest sum, no interest, and an anschlusstilgung where the other
// has an anschlussrate, since the two exclude each other. The 0.07 has no exact binary form, so it
// comes back equal only if the text is converted to the same double.
Eingaben Minimal() {
    Eingaben e;
    e.vantorsumme = 1.0;
    e.nominalzins = 0.0;
    e.wertstellung = Wertstellung::Monat;
    e.rueckzahlung = 0.07;
    e.anfangsMonat = 1;
    e.anfangsJahr = 1;
    e.zinsbindungJahre = 1;
    e.anschlusstilgung = 100.0;
    return e;
}

}  // namespace

TEST(LeseSzenario, LiestDasBeispiel) {
    const Szenarioergebnis ergebnis = LeseSzenario(kBeispiel, Eingaben{});
    // ASSERT ends the test here, so a refused text is never dereferenced in the next line.
    ASSERT_TRUE(ergebnis) << ergebnis.Grund();
    EXPECT_EQ(*ergebnis, Beispiel());
}

TEST(SchreibeSzenario, SchluesselInDerReihenfolgeDesBeispiels) {
    // ordered_json keeps the keys as the text has them, where plain json would sort them by name.
    // The amounts are strings, so "4.25" in place of "4.2500" would already count as a difference.
    const auto geschrieben = nlohmann::ordered_json::parse(SchreibeSzenario(Beispiel()));
    const auto beispiel = nlohmann::ordered_json::parse(kBeispiel);
    EXPECT_EQ(geschrieben, beispiel);
    std::vector<std::string> schluessel;
    for (const auto& [name, wert] : geschrieben.items()) {
        schluessel.push_back(name);
    }
    EXPECT_EQ(schluessel, (std::vector<std::string>{
                              "vantor", "summe", "zins", "wertstellung", "rueckzahlung", "tag",
                              "beginn", "zinsbindung", "anschlusszins", "anschlussrate",
                              "anschlusstilgung", "sondertilgungen", "sondertilgung_jaehrlich"}));
    const std::string text = SchreibeSzenario(Beispiel());
    // The reader refuses a text that starts with these three bytes, so the writer must not put
    // them there.
    EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(text.back(), '\n');
}

TEST(SchreibeSzenario, LeseSzenarioLiestDieEingabenZurueck) {
    const Eingaben faelle[] = {Eingaben{}, Beispiel(), Aeusserst(), Minimal()};
    // A basis with nearly all fields set shows up a key the writer forgot: a missing key keeps the
    // basis value. Minimal has no anschlussrate, for instance, and only the written null removes
    // the 9999999999.99 this basis holds.
    const Eingaben andereBasis = Aeusserst();
    for (const Eingaben& eingaben : faelle) {
        const std::string text = SchreibeSzenario(eingaben);
        // Every key is written, so the basis does not show through.
        for (const Eingaben& basis : {Eingaben{}, andereBasis}) {
            const Szenarioergebnis zurueck = LeseSzenario(text, basis);
            ASSERT_TRUE(zurueck) << zurueck.Grund() << "\n" << text;
            EXPECT_EQ(*zurueck, eingaben) << text;
        }
    }
}

TEST(SchreibeSzenario, UnbenutztesIstNull) {
    // An optional value that is not set becomes null, but a list without entries stays an array.
    const auto json = nlohmann::json::parse(SchreibeSzenario(Eingaben{}));
    for (const char* schluessel : {"zinsbindung", "anschlusszins", "anschlussrate",
                                   "anschlusstilgung", "sondertilgung_jaehrlich"}) {
        EXPECT_TRUE(json[schluessel].is_null()) << schluessel;
    }
    EXPECT_EQ(json["sondertilgungen"], nlohmann::json::array());
    EXPECT_EQ(json["beginn"], "01.2008");
    EXPECT_EQ(json["summe"], "100000.00");
    EXPECT_EQ(json["zins"], "5.0000");
}

TEST(LeseSzenario, FehlendeSchluesselBehaltenDieBasis) {
    const Eingaben basis = Aeusserst();
    // The version alone is a complete scenario: whatever the basis holds passes through unchanged.
    const Szenarioergebnis nurVersion = LeseSzenario(R"({"vantor": 1})", basis);
    ASSERT_TRUE(nurVersion) << nurVersion.Grund();
    EXPECT_EQ(*nurVersion, basis);

    // Three rules in one text: the version need not come first, a decimal comma is read like a
    // point, and null clears a value of the basis, whereas a key left out keeps it.
    const Szenarioergebnis teil =
        LeseSzenario(R"({"zins": "3,5", "vantor": 1, "anschlussrate": null})", basis);
    ASSERT_TRUE(teil) << teil.Grund();
    Eingaben erwartet = basis;
    erwartet.nominalzins = 3.5;
    erwartet.anschlussrate.reset();
    EXPECT_EQ(*teil, erwartet);
}

// The later entry wins: a scenario's repayment replaces one the basis gave
// as a rate or a duration.
TEST(LeseSzenario, RueckzahlungErsetztTilgungssatzUndLaufzeit) {
    // Both ways are set at once so that one read has to clear both. A repayment left beside a
    // Tilgungssatz would be ambiguous about which of them holds.
    Eingaben basis;
    basis.tilgungssatz = 2.0;
    basis.laufzeitJahre = 20;
    const Szenarioergebnis mit = LeseSzenario(R"({"vantor":1,"rueckzahlung":"900"})", basis);
    ASSERT_TRUE(mit) << mit.Grund();
    EXPECT_EQ(mit->rueckzahlung, 900.0);
    EXPECT_FALSE(mit->tilgungssatz);
    EXPECT_FALSE(mit->laufzeitJahre);

    // With no "rueckzahlung" in the text nothing is replaced, and the Tilgungssatz of the basis
    // survives.
    basis.laufzeitJahre.reset();
    const Szenarioergebnis ohne = LeseSzenario(R"({"vantor":1,"zins":"4"})", basis);
    ASSERT_TRUE(ohne) << ohne.Grund();
    EXPECT_EQ(ohne->tilgungssatz, 2.0);
}

// Besides wrong values, the table fixes which complaint wins and how input is quoted. A version
// above 3 is reported before the unknown key "neu" in the same text, because an older reader
// cannot judge newer keys. A version of 1.0 is refused as not being a whole number, and null is
// refused for "summe", which unlike the optional values cannot be absent.
TEST(LeseSzenario, LehntAbUndNenntSchluesselOderStelle) {
    const struct {
        std::string text;
        std::string meldung;  // the whole message, or a part of it
    } faelle[] = {
        {R"({"vantor": 4, "summe": "1", "neu": 1})",
         "„vantor“ ist 4: das Szenario stammt aus einer neueren Version von Vantor; diese liest "
         "Szenarien bis Version 3"},
        {R"({"summe": "1"})", "Der Schlüssel „vantor“ mit der Versionsnummer fehlt"},
        {R"({"vantor": "1"})", "„vantor“ erwartet eine Versionsnummer von 1 bis 3, nicht „1“"},
        {R"({"vantor": 0})", "„vantor“ erwartet eine Versionsnummer von 1 bis 3, nicht die Zahl 0"},
        {R"({"vantor": 1.0})", "„vantor“ erwartet eine Versionsnummer von 1"},
        {R"({"vantor": 1, "Summe": "1"})", "Unbekannter Schlüssel „Summe“"},
        {R"({"vantor": 1, "tilgungssatz": "2"})", "Unbekannter Schlüssel „tilgungssatz“"},
        {R"({"vantor": 1, "summe": 100000})",
         "„summe“ erwartet einen Betrag von 1,00 bis 9999999999,99 mit höchstens 2 "
         "Nachkommastellen als Text in Anführungszeichen, nicht die Zahl 100000"},
        {R"({"vantor": 1, "summe": "0,99"})",
         "„summe“ erwartet einen Betrag von 1,00 bis 9999999999,99 mit höchstens 2 "
         "Nachkommastellen, nicht „0,99“"},
        {R"({"vantor": 1, "summe": null})", "„summe“ erwartet"},
        {R"({"vantor": 1, "summe": "1.000,00"})", "„summe“ erwartet"},
        {R"({"vantor": 1, "zins": "5.00001"})",
         "„zins“ erwartet einen Zinssatz von 0 bis 999,9999"},
        {R"({"vantor": 1, "rueckzahlung": "-1"})", "„rueckzahlung“ erwartet"},
        {R"({"vantor": 1, "wertstellung": "Quartal"})",
         "„wertstellung“ erwartet monat, quartal oder jahr, nicht „Quartal“"},
        {R"({"vantor": 1, "tag": 1})", "„tag“ erwartet erster oder ultimo als Text"},
        {R"({"vantor": 1, "beginn": "13.2008"})",
         "„beginn“ erwartet MM.JJJJ mit einem Monat von 1 bis 12 und einem Jahr von 0 bis 9999, "
         "nicht „13.2008“"},
        {R"({"vantor": 1, "beginn": "01.2008."})", "„beginn“ erwartet"},
        {R"({"vantor": 1, "zinsbindung": "10"})",
         "„zinsbindung“ erwartet eine ganze Zahl von Jahren von 1 bis 99 als Zahl ohne "
         "Anführungszeichen, nicht „10“"},
        {R"({"vantor": 1, "zinsbindung": 0})", "„zinsbindung“ erwartet"},
        {R"({"vantor": 1, "zinsbindung": 100})", "„zinsbindung“ erwartet"},
        {R"({"vantor": 1, "zinsbindung": 10.5})", "„zinsbindung“ erwartet"},
        {R"({"vantor": 1, "zinsbindung": -1})", "„zinsbindung“ erwartet"},
        {R"({"vantor": 1, "anschlusstilgung": "0"})",
         "„anschlusstilgung“ erwartet einen Prozentsatz über 0 bis 100"},
        {R"({"vantor": 1, "anschlussrate": "500"})", "„anschlussrate“ braucht „zinsbindung“"},
        {R"({"vantor": 1, "zinsbindung": 5, "anschlussrate": "5", "anschlusstilgung": "2"})",
         "„anschlussrate“ und „anschlusstilgung“ schließen einander aus"},
        {R"({"vantor": 1, "sondertilgungen": {"monat": "12.2010"}})",
         "„sondertilgungen“ erwartet eine Liste"},
        {R"({"vantor": 1, "sondertilgungen": [{"monat": "12.2010", "betrag": "1"}, 5]})",
         "„sondertilgungen“, Eintrag 2 erwartet ein Objekt"},
        {R"({"vantor": 1, "sondertilgungen": [{"monat": "12.2010"}]})",
         "„sondertilgungen“, Eintrag 1: es fehlt „betrag“"},
        {R"({"vantor": 1, "sondertilgungen": [{"betrag": "1"}]})",
         "„sondertilgungen“, Eintrag 1: es fehlt „monat“"},
        {R"({"vantor": 1, "sondertilgungen": [{"monat": "0.2010", "betrag": "1"}]})",
         "„sondertilgungen“, Eintrag 1, „monat“ erwartet MM.JJJJ"},
        {R"({"vantor": 1, "sondertilgungen": [{"monat": "1.2010", "betrag": "1", "x": 1}]})",
         "„sondertilgungen“, Eintrag 1: unbekannter Schlüssel „x“"},
        {R"({"vantor": 1, "sondertilgung_jaehrlich": {"betrag": "1", "monat": 13}})",
         "„sondertilgung_jaehrlich“, „monat“ erwartet einen Monat von 1 bis 12"},
        {R"({"vantor": 1, "sondertilgung_jaehrlich": {"monat": 3}})",
         "„sondertilgung_jaehrlich“: es fehlt „betrag“"},
        {R"({"vantor": 1, "summe": "1", "summe": "2"})", "Der Schlüssel „summe“ steht doppelt"},
        {R"({"vantor": 1, "sondertilgungen": [{"monat": "1.2010", "monat": "2.2010"}]})",
         "Der Schlüssel „monat“ steht doppelt"},
        {"{\"vantor\": 1,", "Das JSON bricht vorzeitig ab: Zeile 1, Spalte 14 (Byte 14)"},
        {"{\"vantor\": 1,\n  \"summe\": 100000.00.0}",
         "Fehler im JSON in Zeile 2, Spalte 21 (Byte 35) bei „.0}“"},
        {"{\"vantor\": 1, \"tag\": \"\xC3\xBC\xFF\"}", "Fehler im JSON in Zeile 1, Spalte"},
        {"\xEF\xBB\xBF{\"vantor\": 1}", "Byte 1: das Szenario beginnt mit einer Byte-Order-"},
        {"", "Das JSON bricht vorzeitig ab: Zeile 1, Spalte 1 (Byte 1)"},
        {"[1]", "Ein Szenario ist ein JSON-Objekt { \"vantor\": 1, … }, nicht eine Liste"},
        {R"({"vantor": 1e999})", "Das JSON enthält eine Zahl, die zu groß ist"},
        // What the user wrote is shown, but never as terminal control.
        {R"({"vantor": 1, "tag": "\u001b[2J"})",
         "„tag“ erwartet erster oder ultimo, nicht „\\x1b[2J“"},
    };
    // Positions count from 1. The text {"vantor": 1, has 13 bytes, so it breaks off at column 14,
    // byte 14. In the two-line text the first line takes 14 bytes with its line break; on the
    // second, two spaces, the key, colon, space and 100000.00 fill 20 columns, so the stray point
    // is at column 21, byte 14 + 21 = 35.
    for (const auto& fall : faelle) {
        const Szenarioergebnis ergebnis = LeseSzenario(fall.text, Eingaben{});
        EXPECT_FALSE(ergebnis) << fall.text;
        // Searching for a part lets an entry name only the piece that matters and leave out the
        // rest of a long message.
        EXPECT_NE(ergebnis.Grund().find(fall.meldung), std::string::npos)
            << fall.text << "\n  gives: " << ergebnis.Grund();
    }
}

TEST(Szenario, KostenNurWennBenutzt) {
    Eingaben e = Beispiel();
    e.bearbeitungsentgelt = 500.0;
    e.disagio = 1.5;
    // Zero is a value of its own, distinct from not set: it is written as "0.00" and must come
    // back as a set 0.
    e.kontofuehrung = 0.0;
    const std::string text = SchreibeSzenario(e);
    // Costs are inputs older copies do not know: the file is version 2.
    const auto json = nlohmann::json::parse(text);
    EXPECT_EQ(json["vantor"], 2);
    const auto& darlehen = json["darlehen"][0];
    EXPECT_EQ(darlehen["bearbeitungsentgelt"], "500.00");
    EXPECT_EQ(darlehen["disagio"], "1.50");
    EXPECT_EQ(darlehen["kontofuehrung"], "0.00");
    const Szenarioergebnis zurueck = LeseSzenario(text, Aeusserst());
    ASSERT_TRUE(zurueck) << zurueck.Grund();
    EXPECT_EQ(*zurueck, e);
    // Without costs the file has none of their keys (see the key order above).

    const struct {
        const char* text;
        const char* meldung;
    } faelle[] = {
        {R"({"vantor": 1, "disagio": "20.5"})",
         "„disagio“ erwartet einen Prozentsatz von 0 bis 20,00 mit höchstens 2 Nachkommastellen, "
         "nicht „20.5“"},
        {R"({"vantor": 1, "kontofuehrung": 5})",
         "„kontofuehrung“ erwartet einen Betrag von 0,00 "
         "bis 999,99"},
        {R"({"vantor": 1, "summe": "10000", "disagio": "20", "bearbeitungsentgelt": "8000"})",
         "Die Kosten übersteigen die Auszahlung"},
    };
    // The last entry sits exactly on the limit: 20 % of 10000 is 2000, and with the fee of 8000
    // the costs reach 10000, leaving no payout. Equality is refused already, not just an excess.
    for (const auto& fall : faelle) {
        const Szenarioergebnis ergebnis = LeseSzenario(fall.text, Eingaben{});
        EXPECT_FALSE(ergebnis) << fall.text;
        // rfind with position 0 matches only at the start, so here the message must begin with the
        // expected text.
        EXPECT_EQ(ergebnis.Grund().rfind(fall.meldung, 0), 0U) << ergebnis.Grund();
    }
    // The basis has a disagio of 1.5, which null removes. Cost keys are read in a version 1 text
    // too, although the writer moves to version 2 for them.
    const Szenarioergebnis ohne = LeseSzenario(R"({"vantor": 1, "disagio": null})", e);
    ASSERT_TRUE(ohne);
    EXPECT_FALSE(ohne->disagio);
}

// Texts of the largest size a file may have, in the shapes that once made
// the reader slow: each is refused with what is wrong first.
TEST(LeseSzenario, LehntGrosseTexteAbWieKleine) {
    // Fills an object with the keys k0, k1 and so on. The stueck starts with the quote that closes
    // the key and goes on with its value.
    const auto gefuellt = [](const std::string& anfang, const std::string& stueck,
                             const std::string& ende) {
        std::string text = anfang;
        // The 8 leaves room for the comma, the opening quote, the k and a number of up to five
        // digits. Together with stueck and ende it keeps the finished text within the limit while
        // bringing it close to it.
        for (int i = 0; text.size() + 8 + stueck.size() + ende.size() <= kGroessteSzenariodatei;
             ++i) {
            text += (i > 0 ? "," : "") + std::string("\"k") + std::to_string(i) + stueck;
        }
        return text + ende;
    };
    // Half the limit less 16, because one entry uses the string twice, opening and closing. That
    // leaves 32 bytes for the 27 around it: 26 for the start up to the colon after "zinsbindung"
    // and one for the last brace. Nesting this deep would put the stack at risk in a reader that
    // recursed for each bracket.
    const std::string verschachtelt(kGroessteSzenariodatei / 2 - 16, '[');
    const struct {
        std::string text;
        std::string meldung;
    } faelle[] = {
        {gefuellt("{\"vantor\":1,", "\":0", "}"), "Unbekannter Schlüssel „k0“"},
        {gefuellt("{\"vantor\":1,\"sondertilgungen\":[{\"monat\":\"01.2020\",", "\":0", "}]}"),
         "„sondertilgungen“, Eintrag 1: unbekannter Schlüssel „k0“; erlaubt sind „monat“ und "
         "„betrag“"},
        {gefuellt("{\"vantor\":1,\"sondertilgung_jaehrlich\":{", "\":0", "}}"),
         "„sondertilgung_jaehrlich“: unbekannter Schlüssel „k0“; erlaubt sind „betrag“ und "
         "„monat“"},
        // Where no object belongs, its keys are not looked at.
        {gefuellt("{\"vantor\":1,\"summe\":{", "\":0", "}}"), "„summe“ erwartet einen Betrag"},
        {gefuellt("{\"vantor\":1,\"summe\":{", "\":0", "}}").substr(0, 100000),
         "Das JSON bricht vorzeitig ab"},
        {"{\"vantor\":1,\"zinsbindung\":" + verschachtelt + std::string(verschachtelt.size(), ']') +
             "}",
         "„zinsbindung“ erwartet eine ganze Zahl von Jahren von 1 bis 99 als Zahl ohne "
         "Anführungszeichen, nicht eine Liste"},
        {verschachtelt, "Das JSON bricht vorzeitig ab"},
        // An entry that cannot be read is the list's first problem; what
        // follows it is not looked at.
        {"{\"vantor\":1,\"sondertilgungen\":[" + std::string("{},") + "5,{\"x\":1}]}",
         "„sondertilgungen“, Eintrag 1: es fehlt „monat“"},
        {"{\"vantor\":1,\"sondertilgungen\":[{\"monat\":\"1.2030\",\"betrag\":\"1\"},5,{\"x\":1}]}",
         "„sondertilgungen“, Eintrag 2 erwartet ein Objekt"},
        // The version decides what the keys after it mean.
        {"{\"vantor\":4,\"darlehen\":[]}", "„vantor“ ist 4: das Szenario stammt aus einer neueren"},
        {"{\"neu\":1,\"vantor\":2}", "Unbekannter Schlüssel „neu“"},
        // The first problem in the text is the one named.
        {"{\"vantor\":1,\"neu\":1,\"summe\":\"0\"}", "Unbekannter Schlüssel „neu“"},
        {"{\"vantor\":1,\"summe\":\"0\",\"summe\":\"1\"}", "Der Schlüssel „summe“ steht doppelt"},
    };
    // Broken JSON outranks faulty content: the large "summe" object is refused for its type when
    // complete, but as breaking off early once it is cut to 100000 bytes. Within well-formed JSON
    // the first problem in the text is the one reported.
    for (const auto& fall : faelle) {
        const Szenarioergebnis ergebnis = LeseSzenario(fall.text, Eingaben{});
        // Texts here can be as long as a file may be, so a failure prints only the first 80 bytes.
        EXPECT_FALSE(ergebnis) << fall.text.substr(0, 80);
        EXPECT_NE(ergebnis.Grund().find(fall.meldung), std::string::npos)
            << fall.text.substr(0, 80) << "\n  gives: " << ergebnis.Grund();
    }
}

// A long list the format has room for is read whole.
TEST(LeseSzenario, LiestEineLangeListe) {
    // The keys stand in the reverse of the usual order, which must not matter. The month is i % 9
    // + 1, a single digit, so the fixed 0 before it yields two. Entry 19999 has 19999 % 100 = 99,
    // hence 99.5, and 19999 % 9 + 1 = 2, hence 02.2030.
    std::string text = "{\"vantor\":1,\"sondertilgungen\":[";
    for (int i = 0; i < 20000; ++i) {
        text += std::string(i > 0 ? "," : "") + "{\"betrag\":\"" + std::to_string(i % 100) +
                ".5\",\"monat\":\"0" + std::to_string(i % 9 + 1) + ".2030\"}";
    }
    text += "]}";
    // An entry with its comma takes at most 36 bytes, so the text stays just under 720,000. If the
    // limit ever drops below that, this line says so rather than a puzzling refusal.
    ASSERT_LE(text.size(), kGroessteSzenariodatei);
    const Szenarioergebnis ergebnis = LeseSzenario(text, Eingaben{});
    ASSERT_TRUE(ergebnis) << ergebnis.Grund();
    ASSERT_EQ(ergebnis->sondertilgungen.size(), 20000u);
    EXPECT_EQ(ergebnis->sondertilgungen[19999].betrag, 99.5);
    EXPECT_EQ(ergebnis->sondertilgungen[19999].monat, 2);
    EXPECT_EQ(ergebnis->sondertilgungen[19999].jahr, 2030);
}

namespace {

// A financing of two loans: the bank's and the KfW's with free years and a grant.
constexpr const char* kZweiDarlehen = R"({ "vantor": 2, "darlehen": [
  { "bezeichnung": "Bank", "summe": "300000.00", "zins": "3.6000", "wertstellung": "monat",
    "rueckzahlung": "1400.00", "tag": "ultimo", "beginn": "01.2027", "zinsbindung": 15 },
  { "bezeichnung": "KfW", "summe": "100000.00", "zins": "2.5000", "wertstellung": "monat",
    "rueckzahlung": "575.39", "tag": "ultimo", "beginn": "01.2027", "zinsbindung": 10,
    "tilgungsfrei": 2, "zuschuss": { "monat": "12.2028", "betrag": "15000.00" } } ] })";

// Must agree with kZweiDarlehen. The second loan starts as a copy of the first and inherits its
// crediting, day and start, so a change to the bank's loan carries over. Tests pick the loans by
// index, 0 for the bank and 1 for the KfW, so the order matters.
std::vector<Eingaben> ZweiDarlehen() {
    Eingaben bank;
    bank.bezeichnung = "Bank";
    bank.vantorsumme = 300000.0;
    bank.nominalzins = 3.6;
    bank.wertstellung = Wertstellung::Monat;
    bank.rueckzahlung = 1400.0;
    bank.tag = Rueckzahlungstag::Ultimo;
    bank.anfangsMonat = 1;
    bank.anfangsJahr = 2027;
    bank.zinsbindungJahre = 15;
    Eingaben kfw = bank;
    kfw.bezeichnung = "KfW";
    kfw.vantorsumme = 100000.0;
    kfw.nominalzins = 2.5;
    kfw.rueckzahlung = 575.39;
    kfw.zinsbindungJahre = 10;
    kfw.tilgungsfreieJahre = 2;
    kfw.zuschuss = Tilgungszuschuss{12, 2028, 15000.0};
    return {bank, kfw};
}

}  // namespace

// Both readers take both layouts. A version 1 object becomes a list of one loan, and a version 2
// list with one loan becomes a single Eingaben; only the single reader has to turn down a longer
// list.
TEST(LeseFinanzierung, VersionZweiUndEins) {
    const Finanzierungsergebnis zwei = LeseFinanzierung(kZweiDarlehen, Eingaben{});
    ASSERT_TRUE(zwei) << zwei.Grund();
    EXPECT_EQ(*zwei, ZweiDarlehen());
    // Version 1 is one loan.
    const Finanzierungsergebnis eins = LeseFinanzierung(kBeispiel, Eingaben{});
    ASSERT_TRUE(eins) << eins.Grund();
    EXPECT_EQ(*eins, std::vector<Eingaben>{Beispiel()});
    // The window's reader takes a list of one, and refuses to drop loans.
    EXPECT_EQ(*LeseSzenario(SchreibeFinanzierung({ZweiDarlehen()[1]}), Eingaben{}),
              ZweiDarlehen()[1]);
    EXPECT_EQ(LeseSzenario(kZweiDarlehen, Eingaben{}).Grund(),
              "Das Szenario hat 2 Darlehen; hier lässt sich nur eines öffnen");
}

TEST(SchreibeFinanzierung, VersionEinsWoSieGenuegt) {
    const auto version = [](const std::vector<Eingaben>& darlehen) {
        return nlohmann::json::parse(SchreibeFinanzierung(darlehen))["vantor"].get<int>();
    };
    // For one loan the two writers give the same text, byte for byte, so it does not matter which
    // of them a caller uses.
    EXPECT_EQ(SchreibeFinanzierung({Beispiel()}), SchreibeSzenario(Beispiel()));
    EXPECT_EQ(version({Beispiel()}), 1);
    EXPECT_EQ(version(ZweiDarlehen()), 2);
    // Adds one feature per pass, a name, free years or a grant, to show that each alone is enough
    // to need version 2.
    for (int neu = 0; neu < 3; ++neu) {
        Eingaben e = Beispiel();
        if (neu == 0) {
            e.bezeichnung = "Haus";
        } else if (neu == 1) {
            e.tilgungsfreieJahre = 1;
        } else {
            e.zuschuss = Tilgungszuschuss{1, 2009, 100.0};
        }
        EXPECT_EQ(version({e}), 2) << neu;
        const Finanzierungsergebnis zurueck = LeseFinanzierung(SchreibeFinanzierung({e}), {});
        ASSERT_TRUE(zurueck) << zurueck.Grund();
        EXPECT_EQ(*zurueck, std::vector<Eingaben>{e});
    }
    // Every loan's inputs come back, unnamed ones included.
    std::vector<Eingaben> acht(8, Minimal());
    // Two loans unlike the rest, at places 4 and 6 of the full eight, make a swapped or dropped
    // entry show in the comparison.
    acht[3] = Aeusserst();
    acht[5] = ZweiDarlehen()[1];
    for (Eingaben& e : acht) {
        e.anfangsJahr = 2027;  // within the whole's 100 years
    }
    // The basis has an anschlussrate and special repayments that most of these loans lack; none of
    // it may leak into them.
    const Finanzierungsergebnis zurueck = LeseFinanzierung(SchreibeFinanzierung(acht), Aeusserst());
    ASSERT_TRUE(zurueck) << zurueck.Grund();
    EXPECT_EQ(*zurueck, acht);
}

namespace {

// Eight loans with this many special repayments each, in months outside
// their plans.
std::vector<Eingaben> VieleSondertilgungen(int jeDarlehen) {
    std::vector<Eingaben> darlehen(8, Minimal());
    for (Eingaben& e : darlehen) {
        e.anfangsJahr = 2027;
        // Gives a different month for each k: 0 is 01.3000, 11 is 12.3000 and 12 is 01.3001. Even
        // 4000 entries only reach the year 3333, within the four digits a year may have.
        for (int k = 0; k < jeDarlehen; ++k) {
            e.sondertilgungen.push_back({k % 12 + 1, 3000 + k / 12, 1000.0});
        }
    }
    return darlehen;
}

}  // namespace

// What is written can always be read back: indented where that fits, compact
// where only that does; a financing too large even then is told by its text.
TEST(SchreibeFinanzierung, BleibtLesbar) {
    struct Fall {
        int jeDarlehen;
        bool eingerueckt;
        bool passt;
    };
    // The counts apply to each of eight loans, so the texts hold 800, 16000 and 32000 special
    // repayments. These sizes are chosen against kGroessteSzenariodatei; if the limit or the form
    // of an entry changes, the three cases may need new counts.
    for (const Fall& fall :
         {Fall{100, true, true}, Fall{2000, false, true}, Fall{4000, false, false}}) {
        const std::vector<Eingaben> darlehen = VieleSondertilgungen(fall.jeDarlehen);
        const std::string text = SchreibeFinanzierung(darlehen);
        // A line break followed by two spaces occurs only in the indented form.
        EXPECT_EQ(text.find("\n  ") != std::string::npos, fall.eingerueckt) << fall.jeDarlehen;
        EXPECT_EQ(PasstInSzenariodatei(text), fall.passt) << fall.jeDarlehen;
        if (fall.passt) {
            const Finanzierungsergebnis zurueck = LeseFinanzierung(text, Eingaben{});
            ASSERT_TRUE(zurueck) << zurueck.Grund();
            EXPECT_EQ(*zurueck, darlehen);
        }
    }
}

// An unnamed loan goes by its place, so a first loan called "Darlehen 2" collides with an unnamed
// second one, and the first is blamed. Names are limited to 40 characters (the long one has 41),
// must show more than blanks, and may not hold control characters. That includes the ones that
// change text direction, such as U+202E, which a message shows as an escape so that it cannot
// reorder the output.
TEST(LeseFinanzierung, LehntAbUndNenntDarlehenUndSchluessel) {
    const auto darlehen = [](const std::string& eintraege) {
        return R"({"vantor": 2, "darlehen": [)" + eintraege + "]}";
    };
    std::string neun;
    // An empty object is a valid loan made up of basis values, so the count, one above the limit
    // of 8, is the only thing wrong with this list.
    for (int i = 1; i <= 9; ++i) {
        neun += std::string(i > 1 ? "," : "") + "{}";
    }
    const struct {
        std::string text;
        std::string meldung;
    } faelle[] = {
        {R"({"vantor": 2})", "Der Schlüssel „darlehen“ mit der Liste der Darlehen fehlt"},
        {R"({"vantor": 2, "darlehen": [{}], "summe": "1"})", "Unbekannter Schlüssel „summe“"},
        {darlehen(""),
         "„darlehen“ erwartet eine Liste von 1 bis 8 Darlehen [ { … }, … ], nicht eine leere "
         "Liste"},
        {darlehen(neun),
         "„darlehen“ erwartet eine Liste von 1 bis 8 Darlehen [ { … }, … ], nicht eine Liste mit "
         "mehr als 8 Darlehen"},
        {R"({"vantor": 2, "darlehen": {}})",
         "„darlehen“ erwartet eine Liste von 1 bis 8 Darlehen [ { … }, … ], nicht ein Objekt"},
        // The place is named once.
        {darlehen("{}, 3"), "„darlehen“, Eintrag 2 erwartet ein Objekt { … }, nicht die Zahl 3"},
        // A name clash is the fault of the loan that chose the name.
        {darlehen(R"({"bezeichnung": "Darlehen 2"}, {})"),
         "„darlehen“, Eintrag 1, „bezeichnung“: Die Bezeichnung „Darlehen 2“ tragen zwei"},
        {darlehen(R"({}, {"bezeichnung": "Darlehen 1"})"),
         "„darlehen“, Eintrag 2, „bezeichnung“: Die Bezeichnung „Darlehen 1“ tragen zwei"},
        // A name shows something.
        {darlehen(R"({"bezeichnung": "   "})"), "„bezeichnung“ erwartet einen Namen"},
        {darlehen(R"({"bezeichnung": " \u00a0\u3000"})"), "„bezeichnung“ erwartet einen Namen"},
        // A minus zero is quoted as written.
        {darlehen(R"({"tilgungsfrei": -0})"),
         "„tilgungsfrei“ erwartet eine ganze Zahl von Jahren "
         "von 0 bis 10 als Zahl ohne Anführungszeichen, nicht "
         "die Zahl -0"},
        {darlehen(R"({"tilgungsfrei": -1})"), "nicht die Zahl -1"},
        {darlehen(R"({"tilgungsfrei": -0.0})"), "nicht die Zahl -0.0"},
        {darlehen(R"({}, {"vantor": 2})"), "„darlehen“, Eintrag 2: Unbekannter Schlüssel „vantor“"},
        {darlehen(R"({"zins": "x"})"), "„darlehen“, Eintrag 1: „zins“ erwartet einen Zinssatz"},
        {darlehen(R"({"bezeichnung": "A"}, {"bezeichnung": "A"})"),
         "„darlehen“, Eintrag 2, „bezeichnung“: Die Bezeichnung „A“ tragen zwei Darlehen"},
        {darlehen(R"({"bezeichnung": ""})"), "„bezeichnung“ erwartet einen Namen von 1 bis 40"},
        {darlehen(R"({"bezeichnung": "12345678901234567890123456789012345678901"})"),
         "„bezeichnung“ erwartet einen Namen von 1 bis 40 Zeichen"},
        {darlehen(R"({"bezeichnung": "a\nb"})"), "ohne Steuerzeichen, nicht"},
        {darlehen(R"({"bezeichnung": "a\u009b2J"})"), "ohne Steuerzeichen, nicht „a\\u009b2J“"},
        {darlehen(R"({"bezeichnung": "a\u202eb"})"), "ohne Steuerzeichen, nicht „a\\u202eb“"},
        {darlehen(R"({"bezeichnung": "\u2067x"})"), "ohne Steuerzeichen, nicht"},
        // The JSON reader itself refuses what is not UTF-8.
        {darlehen("{\"bezeichnung\": \"a\xff\"}"), "Fehler im JSON"},
        {darlehen(R"({"bezeichnung": "a\udcff"})"), "Fehler im JSON"},
        {darlehen(R"({"tilgungsfrei": 11})"),
         "„tilgungsfrei“ erwartet eine ganze Zahl von Jahren von 0 bis 10"},
        {darlehen(R"({"tilgungsfrei": "1"})"), "„tilgungsfrei“ erwartet"},
        {darlehen(R"({"zuschuss": {"monat": "12.2028"}})"), "„zuschuss“: es fehlt „betrag“"},
        {darlehen(R"({"zuschuss": {"monat": "13.2028", "betrag": "1"}})"),
         "„zuschuss“, „monat“ erwartet MM.JJJJ"},
        {darlehen(R"({"zuschuss": "12.2028=1"})"), "„zuschuss“ erwartet ein Objekt"},
        {darlehen(R"({"beginn": "01.2000"}, {"beginn": "01.2100"})"),
         "„darlehen“, Eintrag 2, „beginn“: Die Darlehen beginnen mehr als 100 Jahre auseinander"},
    };
    for (const auto& fall : faelle) {
        const Finanzierungsergebnis ergebnis = LeseFinanzierung(fall.text, Eingaben{});
        EXPECT_FALSE(ergebnis) << fall.text;
        EXPECT_NE(ergebnis.Grund().find(fall.meldung), std::string::npos)
            << fall.text << "\n  gives: " << ergebnis.Grund();
    }
}

namespace {

// A loan that keeps its Tilgungssatz or Laufzeit, holding the repayment it
// gives as the reader sets it.
Eingaben MitTilgungssatz(Eingaben e, double tilgungssatz) {
    e.tilgungssatz = tilgungssatz;
    // Equality after reading needs the derived rate as well. For Beispiel() and 2.5 that is 100000
    // × (5 + 2.5) ÷ 1200 = 625.00. The loan is taken as it stands, so its sum and interest must be
    // final before this call.
    e.rueckzahlung = BetragAlsEuro(RateAusTilgungssatz(e, tilgungssatz));
    return e;
}

Eingaben MitLaufzeit(Eingaben e, int jahre) {
    e.laufzeitJahre = jahre;
    // The result is optional and is dereferenced unchecked, so pass only loans and years for which
    // a rate exists. As above, later changes to the loan would leave a stale repayment.
    e.rueckzahlung = BetragAlsEuro(*RateFuerLaufzeit(e, jahre));
    return e;
}

int Version(const std::vector<Eingaben>& darlehen) {
    // Looks at the written text itself, not at what the reader makes of it. If the key were
    // missing, get<int> would throw on null and fail the test.
    return nlohmann::json::parse(SchreibeFinanzierung(darlehen))["vantor"].get<int>();
}

}  // namespace

// Every version reads back to the same loans, and each is written only where
// an older one cannot hold the loans.
TEST(SchreibeFinanzierung, RundreiseDerDreiVersionen) {
    // 300000 × (3.6 + 2) ÷ 1200 is 1400.00, the repayment this loan has anyway. It thus differs
    // from the version 2 loan only in keeping the Tilgungssatz, and that alone raises the version
    // to 3.
    Eingaben bankMitTilgung = MitTilgungssatz(ZweiDarlehen()[0], 2.0);
    Eingaben kfwMitLaufzeit = ZweiDarlehen()[1];
    kfwMitLaufzeit.zuschuss.reset();
    // Comes after the grant is removed, since the rate is worked out from the loan as it is at
    // this point.
    kfwMitLaufzeit = MitLaufzeit(kfwMitLaufzeit, 20);
    const struct {
        const char* name;
        std::vector<Eingaben> darlehen;
        int version;
    } faelle[] = {
        {"ein Darlehen", {Beispiel()}, 1},
        {"zwei Darlehen", ZweiDarlehen(), 2},
        {"Tilgungssatz", {MitTilgungssatz(Beispiel(), 2.5)}, 3},
        {"kleinster Tilgungssatz", {MitTilgungssatz(Minimal(), 0.0001)}, 3},
        {"größter Tilgungssatz", {MitTilgungssatz(Eingaben{}, 100.0)}, 3},
        {"Laufzeit", {MitLaufzeit(Eingaben{}, 1)}, 3},
        {"Laufzeit im zweiten Darlehen", {ZweiDarlehen()[0], kfwMitLaufzeit}, 3},
        {"beide Wege in zwei Darlehen", {bankMitTilgung, kfwMitLaufzeit}, 3},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::string text = SchreibeFinanzierung(fall.darlehen);
        EXPECT_EQ(Version(fall.darlehen), fall.version) << text;
        const Finanzierungsergebnis zurueck = LeseFinanzierung(text, Aeusserst());
        ASSERT_TRUE(zurueck) << zurueck.Grund() << "\n" << text;
        EXPECT_EQ(*zurueck, fall.darlehen) << text;
        // A loan keeps one way to its repayment: the one typed.
        const auto json = nlohmann::json::parse(text);
        // In version 1 the document itself is the loan, later versions list the loans under
        // "darlehen". Wrapping the former in an array lets the loop below index both alike.
        const nlohmann::json objekte =
            fall.version == 1 ? nlohmann::json::array({json}) : json["darlehen"];
        // Tests for the key being there, not for its value. A "rueckzahlung" written beside
        // "tilgung" or "laufzeit" would make the reader refuse the file as contradictory, and a
        // null one is refused too, so it has to be left out.
        for (std::size_t i = 0; i < fall.darlehen.size(); ++i) {
            const Eingaben& e = fall.darlehen[i];
            EXPECT_EQ(objekte[i].contains("tilgung"), e.tilgungssatz.has_value()) << text;
            EXPECT_EQ(objekte[i].contains("laufzeit"), e.laufzeitJahre.has_value()) << text;
            EXPECT_EQ(objekte[i].contains("rueckzahlung"), !e.tilgungssatz && !e.laufzeitJahre)
                << text;
        }
    }
    // A percentage is written as text with four decimals, whereas a number of years is a bare JSON
    // number.
    const auto json = nlohmann::json::parse(SchreibeSzenario(MitTilgungssatz(Beispiel(), 2.5)));
    EXPECT_EQ(json["darlehen"][0]["tilgung"], "2.5000");
    EXPECT_EQ(nlohmann::json::parse(
                  SchreibeSzenario(MitLaufzeit(Eingaben{}, 30)))["darlehen"][0]["laufzeit"],
              30);
}

// The point of keeping what was typed: another amount gives another rate.
TEST(LeseSzenario, DieRateFolgtDerSumme) {
    const struct {
        const char* text;
        double rueckzahlung;
    } faelle[] = {
        // round(100000 × (5 + 2) ÷ 1200) = 583,33
        {R"({"vantor": 3, "darlehen": [{"tilgung": "2"}]})", 583.33},
        {R"({"vantor": 3, "darlehen": [{"summe": "200000", "tilgung": "2"}]})", 1166.67},
        {R"({"vantor": 3, "darlehen": [{"tilgung": "2", "summe": "200000"}]})", 1166.67},
        // Read by this version in any document, as the keys of version 2 are.
        {R"({"vantor": 1, "zins": "0", "wertstellung": "monat", "laufzeit": 10})", 833.34},
        {R"({"vantor": 3, "darlehen": [{"zins": "0", "summe": "120000", "laufzeit": 10}]})",
         1000.0},
    };
    // The sum of 200000 gives 200000 × 7 ÷ 1200 = 1166.67 whether it stands before or after
    // "tilgung", so the rate can be worked out only once the whole loan is read. Over a Laufzeit
    // it is rounded up: 100000 over 120 months is 833.33…, but 120 × 833.33 is 99999.60 and would
    // leave a remainder, hence 833.34. The 120000 divide evenly into 1000.
    for (const auto& fall : faelle) {
        const Szenarioergebnis ergebnis = LeseSzenario(fall.text, Eingaben{});
        ASSERT_TRUE(ergebnis) << fall.text << "\n" << ergebnis.Grund();
        EXPECT_EQ(ergebnis->rueckzahlung, fall.rueckzahlung) << fall.text;
        // With both settings cleared only the computed rate remains, and the plan must then pay
        // the same total as the one that still knows where the rate came from.
        Eingaben ohneVorgabe = *ergebnis;
        ohneVorgabe.tilgungssatz.reset();
        ohneVorgabe.laufzeitJahre.reset();
        // The plan with that rate typed is the plan of the file.
        EXPECT_EQ(BerechneTilgungsplan(*ergebnis).rueckzahlungssumme,
                  BerechneTilgungsplan(ohneVorgabe).rueckzahlungssumme)
            << fall.text;
    }
}

// The message names the two keys in the order of the text, and puts the entry before them only
// where there is a list. Null is accepted for "tilgung" and "laufzeit", which may be absent, but
// not for "rueckzahlung". A Laufzeit equal to the free years is refused, because no month would be
// left for repaying.
TEST(LeseSzenario, EinWegZurRateJeDarlehen) {
    const auto v3 = [](const std::string& darlehen) {
        return R"({"vantor": 3, "darlehen": [)" + darlehen + "]}";
    };
    const struct {
        std::string text;
        std::string meldung;  // empty: read
    } faelle[] = {
        {v3(R"({"rueckzahlung": "900", "tilgung": "2"})"),
         "„darlehen“, Eintrag 1: „rueckzahlung“ und „tilgung“ schließen einander aus"},
        {v3(R"({"laufzeit": 20, "rueckzahlung": "900"})"),
         "„darlehen“, Eintrag 1: „laufzeit“ und „rueckzahlung“ schließen einander aus"},
        {v3(R"({}, {"tilgung": "2", "laufzeit": 20})"),
         "„darlehen“, Eintrag 2: „tilgung“ und „laufzeit“ schließen einander aus"},
        {R"({"vantor": 1, "rueckzahlung": "900", "laufzeit": 20})",
         "„rueckzahlung“ und „laufzeit“ schließen einander aus"},
        {v3(R"({"tilgung": "0"})"),
         "„tilgung“ erwartet einen Prozentsatz über 0 bis 100 mit höchstens 4 Nachkommastellen"},
        {v3(R"({"tilgung": "100.0001"})"), "„tilgung“ erwartet einen Prozentsatz über 0 bis 100"},
        {v3(R"({"tilgung": 2})"),
         "„tilgung“ erwartet einen Prozentsatz über 0 bis 100 mit "
         "höchstens 4 Nachkommastellen als Text in Anführungszeichen"},
        {v3(R"({"laufzeit": "20"})"),
         "„laufzeit“ erwartet eine ganze Zahl von Jahren von 1 bis 100 als Zahl ohne "
         "Anführungszeichen, nicht „20“"},
        {v3(R"({"laufzeit": 0})"), "„laufzeit“ erwartet eine ganze Zahl von Jahren von 1 bis 100"},
        {v3(R"({"laufzeit": 101})"),
         "„laufzeit“ erwartet eine ganze Zahl von Jahren von 1 bis 100"},
        {v3(R"({"laufzeit": 20, "zinsbindung": 10, "anschlussrate": "500"})"),
         "„laufzeit“ und „anschlussrate“ schließen einander aus"},
        {v3(R"({"laufzeit": 2, "tilgungsfrei": 2})"), "„tilgungsfrei“: Die Laufzeit muss"},
        {R"({"vantor": 1, "laufzeit": 2, "tilgungsfrei": 2})",
         "„tilgungsfrei“: Die Laufzeit muss länger sein als die tilgungsfreien Jahre"},
        {v3(R"({"laufzeit": 2, "laufzeit": 3})"), "Der Schlüssel „laufzeit“ steht doppelt"},
        // null gives none: the other way stands alone.
        {v3(R"({"rueckzahlung": "900", "tilgung": null, "laufzeit": null})"), ""},
        {v3(R"({"tilgung": "2", "rueckzahlung": null})"), "„rueckzahlung“ erwartet"},
    };
    for (const auto& fall : faelle) {
        const Finanzierungsergebnis ergebnis = LeseFinanzierung(fall.text, Eingaben{});
        // An empty meldung marks a text that must be read. Without the continue it would run into
        // the check below that expects a refusal.
        if (fall.meldung.empty()) {
            EXPECT_TRUE(ergebnis) << fall.text << "\n  gives: " << ergebnis.Grund();
            continue;
        }
        EXPECT_FALSE(ergebnis) << fall.text;
        EXPECT_NE(ergebnis.Grund().find(fall.meldung), std::string::npos)
            << fall.text << "\n  gives: " << ergebnis.Grund();
    }
}
