/*
 * Checks the table of result figures and the forms in which a figure is read from a computed plan.
 * Planwerte bundles the plan with an effective rate and an optional pointer to the PAngV result;
 * Ergebnistext gives display text, Ergebniszahl a number if there is one, and Ergebniswert a typed
 * value for JSON. HatErgebnis tells whether the figure exists at all. The table tests guard the
 * order, names, keys and kinds that these readers share.
 */
#include "rechnung/Ergebnisse.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using vantor::Ergebnis;

// A loan with every period set: of 20 years the first 2 are free of repayment, which leaves 216
// instalments, and the fixed rate ends after 10 years. Beginning in January 2027, it is repaid in
// December 2046.
vantor::Eingaben Kfw() {
    vantor::Eingaben e;
    e.vantorsumme = 100000.0;
    e.nominalzins = 2.5;
    e.wertstellung = vantor::Wertstellung::Monat;
    e.tag = vantor::Rueckzahlungstag::Ultimo;
    e.anfangsMonat = 1;
    e.anfangsJahr = 2027;
    e.tilgungsfreieJahre = 2;
    e.laufzeitJahre = 20;
    e.zinsbindungJahre = 10;
    return e;
}

TEST(Ergebnisse, TexteEinesDarlehensMitZinsbindung) {
    const vantor::Tilgungsplan plan = vantor::BerechneTilgungsplan(Kfw());
    const vantor::PAngVErgebnis pangv = vantor::BerechnePAngV(Kfw());
    // The rate is handed in here, not computed by the figures, so the text must show exactly 2.53,
    // padded to six decimals. The PAngV rate comes through the pointer and has two decimals.
    const vantor::Planwerte werte{plan, 2.53, &pangv};
    const struct {
        Ergebnis ergebnis;
        const char* text;
    } faelle[] = {
        {Ergebnis::RueckzahlungMonatlich, "575,39"},
        {Ergebnis::Effektivzins, "2,530000"},
        {Ergebnis::RestschuldNachZinsbindung, "61.036,42"},
        {Ergebnis::RatenInZinsbindung, "120"},
        {Ergebnis::Dauer, "20 Jahre "},
        {Ergebnis::Schuldenfrei, "12.2046"},
        {Ergebnis::EffektivzinsPAngV, "2,53"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(vantor::Ergebnistext(fall.ergebnis, werte), fall.text)
            << vantor::Angaben(fall.ergebnis).bezeichnung;
    }
    // The number is in euros, while the JSON value of the same figure further down is in cents. A
    // duration has text but no number.
    EXPECT_EQ(vantor::Ergebniszahl(Ergebnis::RestschuldNachZinsbindung, werte), 61036.42);
    EXPECT_FALSE(vantor::Ergebniszahl(Ergebnis::Dauer, werte).has_value());
}

TEST(Ergebnisse, FehlendeFigurenBleibenLeer) {
    vantor::Eingaben e;  // no Zinsbindung
    const vantor::Tilgungsplan plan = vantor::BerechneTilgungsplan(e);
    // Leaving out the PAngV pointer is allowed; its figures then count as missing, like those of a
    // fixed-rate period that was not entered.
    const vantor::Planwerte ohnePAngV{plan};
    for (const Ergebnis ergebnis :
         {Ergebnis::RestschuldNachZinsbindung, Ergebnis::RatenInZinsbindung,
          Ergebnis::EffektivzinsPAngV, Ergebnis::GesamtbetragPAngV}) {
        EXPECT_FALSE(vantor::HatErgebnis(ergebnis, ohnePAngV));
        EXPECT_EQ(vantor::Ergebnistext(ergebnis, ohnePAngV), "");
        EXPECT_FALSE(vantor::Ergebniszahl(ergebnis, ohnePAngV).has_value());
    }

    // A loan that 100 years do not repay has no month it is repaid in.
    e.wertstellung = vantor::Wertstellung::Monat;
    // The first month's interest is 100000 × 5 % / 12 = 416.67, so this instalment repays about 3
    // cents at first. The plan is accepted, yet 100 years are too short for it.
    e.rueckzahlung = 416.7;
    const vantor::Tilgungsplan endlos = vantor::BerechneTilgungsplan(e);
    ASSERT_FALSE(endlos.abgelehnt());
    const vantor::Planwerte werte{endlos};
    EXPECT_EQ(vantor::Ergebnistext(Ergebnis::Dauer, werte), "> 100 Jahre");
    EXPECT_EQ(vantor::Ergebnistext(Ergebnis::Schuldenfrei, werte), "> 100 Jahre");
}

TEST(Ergebnisse, TabelleInIhrerReihenfolgeMitEinmaligenNamen) {
    std::set<std::string_view> bezeichnungen;
    std::size_t stelle = 0;
    for (const vantor::Ergebnisangaben& angaben : vantor::AlleErgebnisse()) {
        // Each row stands at the position of its enum value, so enum and table must be reordered
        // together.
        EXPECT_EQ(static_cast<std::size_t>(angaben.ergebnis), stelle++);
        // insert reports false in second when the name is already there.
        EXPECT_TRUE(bezeichnungen.insert(angaben.bezeichnung).second) << angaben.bezeichnung;
    }
}

// The JSON output writes every row by its columns: a key twice in one object,
// or a kind that does not fit the figure, would break every reader.
TEST(Ergebnisse, JsonSpaltenPassenZurFigur) {
    std::set<std::string_view> plan;
    std::set<std::string_view> zinsbindung;
    for (const vantor::Ergebnisangaben& angaben : vantor::AlleErgebnisse()) {
        // Figures of the fixed-rate period go into an object of their own, so a key must be unique
        // within each set but may occur in both.
        auto& schluessel = vantor::IstZinsbindungsergebnis(angaben.ergebnis) ? zinsbindung : plan;
        EXPECT_TRUE(schluessel.insert(angaben.schluessel).second) << angaben.schluessel;
        // Amounts may go out as whole cents or as euros; every other kind of figure has exactly
        // one matching JSON kind.
        switch (angaben.art) {
            case vantor::Ergebnisart::Betrag:
            case vantor::Ergebnisart::Vorzeichenbetrag:
                EXPECT_TRUE(angaben.json == vantor::Jsonart::Ganzzahl ||
                            angaben.json == vantor::Jsonart::Euro)
                    << angaben.schluessel;
                break;
            case vantor::Ergebnisart::Dezimal:
                EXPECT_EQ(angaben.json, vantor::Jsonart::Zahl) << angaben.schluessel;
                break;
            case vantor::Ergebnisart::Ganzzahl:
                EXPECT_EQ(angaben.json, vantor::Jsonart::Ganzzahl) << angaben.schluessel;
                break;
            case vantor::Ergebnisart::Text:
                EXPECT_EQ(angaben.json, vantor::Jsonart::Text) << angaben.schluessel;
                break;
        }
    }
    // Those keys are written around the table's figures.
    for (const std::string_view eigener :
         {"abgelehnt", "meldung", "mindestrate", "zinsbindung", "jahre", "zeilen", "belastung",
          "zinsbindungen", "darlehen", "bezeichnung"}) {
        EXPECT_FALSE(plan.count(eigener)) << eigener;
    }
    for (const std::string_view eigener : {"monate", "rueckzahlung"}) {
        EXPECT_FALSE(zinsbindung.count(eigener)) << eigener;
    }
}

TEST(Ergebnisse, JsonWerteInIhrerArt) {
    const vantor::Tilgungsplan plan = vantor::BerechneTilgungsplan(Kfw());
    const vantor::PAngVErgebnis pangv = vantor::BerechnePAngV(Kfw());
    const vantor::Planwerte werte{plan, 2.53, &pangv};
    using W = vantor::Jsonwert;
    // The expected values spell out their types: long long for cents and counts, double for rates
    // and euros, std::string for text. So 575,39 is expected as 57539, whereas the interest total
    // is expected in euros.
    EXPECT_EQ(vantor::Ergebniswert(Ergebnis::RueckzahlungMonatlich, werte), W(57539LL));
    EXPECT_EQ(vantor::Ergebniswert(Ergebnis::RestschuldNachZinsbindung, werte), W(6103642LL));
    EXPECT_EQ(vantor::Ergebniswert(Ergebnis::RatenInZinsbindung, werte), W(120LL));
    EXPECT_EQ(vantor::Ergebniswert(Ergebnis::Effektivzins, werte), W(2.53));
    EXPECT_EQ(vantor::Ergebniswert(Ergebnis::Dauer, werte), W(std::string("20 Jahre ")));
    EXPECT_EQ(vantor::Ergebniswert(Ergebnis::Schuldenfrei, werte), W(std::string("12.2046")));
    EXPECT_EQ(vantor::Ergebniswert(Ergebnis::Restschuld, werte), W(0LL));
    EXPECT_EQ(vantor::Ergebniswert(Ergebnis::Zinssumme, werte),
              W(vantor::BetragAlsEuro(plan.zinssumme)));

    // Nothing where the plan has no such figure; no month where 100 years do
    // not repay the loan, though the text says so.
    vantor::Eingaben e;
    e.wertstellung = vantor::Wertstellung::Monat;
    e.rueckzahlung = 416.7;
    const vantor::Tilgungsplan endlos = vantor::BerechneTilgungsplan(e);
    const vantor::Planwerte ohne{endlos};
    // An empty value stands for a missing figure, which differs from the 0 of a loan that is fully
    // repaid.
    EXPECT_EQ(vantor::Ergebniswert(Ergebnis::Schuldenfrei, ohne), W());
    EXPECT_EQ(vantor::Ergebniswert(Ergebnis::RestschuldNachZinsbindung, ohne), W());
    EXPECT_EQ(vantor::Ergebniswert(Ergebnis::GesamtbetragPAngV, ohne), W());
}

}  // namespace
