#include "rechnung/Ergebnisse.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using vantor::Ergebnis;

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
    EXPECT_EQ(vantor::Ergebniszahl(Ergebnis::RestschuldNachZinsbindung, werte), 61036.42);
    EXPECT_FALSE(vantor::Ergebniszahl(Ergebnis::Dauer, werte).has_value());
}

TEST(Ergebnisse, FehlendeFigurenBleibenLeer) {
    vantor::Eingaben e;  // no Zinsbindung
    const vantor::Tilgungsplan plan = vantor::BerechneTilgungsplan(e);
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
        EXPECT_EQ(static_cast<std::size_t>(angaben.ergebnis), stelle++);
        EXPECT_TRUE(bezeichnungen.insert(angaben.bezeichnung).second) << angaben.bezeichnung;
    }
}

}  // namespace
