// The calculation over the full range of every input, the financing ones
// included: whatever the inputs, the plan keeps its books.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "Pruefung.h"
#include "rechnung/Betrag.h"
#include "rechnung/Felder.h"
#include "rechnung/Kombination.h"
#include "rechnung/Kosten.h"
#include "rechnung/PAngV.h"
#include "rechnung/Tabellenansicht.h"
#include "rechnung/Tilgungsplan.h"

using namespace vantor;

namespace {

constexpr std::int64_t kHoechsteCent = 999999999999;  // 9999999999,99 €

// A value the field admits: an integer count of its smallest step, divided
// as the text's parser would give it.
double Euro(FuzzedDataProvider& daten, std::int64_t von) {
    return static_cast<double>(daten.ConsumeIntegralInRange<std::int64_t>(von, kHoechsteCent)) /
           100.0;
}

// Both bounds count ten-thousandths of a percent: 9999999 stands for 999.9999 and 1000000 for 100.
double Prozent(FuzzedDataProvider& daten, std::int64_t von, std::int64_t bis) {
    return static_cast<double>(daten.ConsumeIntegralInRange<std::int64_t>(von, bis)) / 10000.0;
}

// Any value of the field, in steps of its last decimal.
double Feldwert(FuzzedDataProvider& daten, const Feldangaben& angaben) {
    const double schritt = std::pow(10.0, angaben.dezimalstellen);
    // An excluded minimum moves the start up one step. With two decimals and an excluded minimum
    // of 0, schritt is 100, von becomes 1 and the smallest value drawn is 0.01.
    const auto von = static_cast<std::int64_t>(std::ceil(angaben.minimum * schritt)) +
                     (angaben.minimumAusgeschlossen ? 1 : 0);
    // Adding 0.5 before floor rounds to the nearest step, so a product that lands just below a
    // whole number does not lose the field's maximum.
    const auto bis = static_cast<std::int64_t>(std::floor(angaben.maximum * schritt + 0.5));
    return static_cast<double>(daten.ConsumeIntegralInRange<std::int64_t>(von, bis)) / schritt;
}

// The results go straight into the calculation, so the ranges and the clean-up at the end must
// keep the inputs within what the readers accept. The order of the draws decides which bytes feed
// which input; moving one gives saved fuzz inputs another meaning. Once the bytes run out, every
// draw returns its lowest value, so empty data still yields a complete loan of 1.00.
Eingaben Lies(FuzzedDataProvider& daten) {
    Eingaben e;
    e.vantorsumme = Euro(daten, 100);
    e.nominalzins = Prozent(daten, 0, 9999999);
    e.wertstellung =
        daten.PickValueInArray({Wertstellung::Monat, Wertstellung::Quartal, Wertstellung::Jahr});
    e.rueckzahlung = Euro(daten, 0);
    e.tag = daten.ConsumeBool() ? Rueckzahlungstag::Ultimo : Rueckzahlungstag::ErsterDesMonats;
    e.anfangsMonat = daten.ConsumeIntegralInRange(1, 12);
    e.anfangsJahr = daten.ConsumeIntegralInRange(0, 9999);
    // One byte switches the next seven optional inputs, one bit each. A value of 5 is 1 + 4 and
    // sets tilgungssatz and zinsbindungJahre; inputs that are switched off stay empty and use up
    // no bytes.
    const auto wahl = daten.ConsumeIntegral<std::uint8_t>();
    if (wahl & 1U) {
        e.tilgungssatz = Prozent(daten, 1, 1000000);
    }
    if (wahl & 2U) {
        e.laufzeitJahre = daten.ConsumeIntegralInRange(1, 100);
    }
    if (wahl & 4U) {
        e.zinsbindungJahre = daten.ConsumeIntegralInRange(1, 99);
    }
    if (wahl & 8U) {
        e.anschlusszins = Prozent(daten, 0, 9999999);
    }
    if (wahl & 16U) {
        e.anschlussrate = Euro(daten, 0);
    }
    if (wahl & 32U) {
        e.anschlusstilgung = Prozent(daten, 1, 1000000);
    }
    if (wahl & 64U) {
        e.sondertilgungJaehrlich =
            JaehrlicheSondertilgung{Euro(daten, 0), daten.ConsumeIntegralInRange(1, 12)};
    }
    // The newer optional numbers (the costs, and whatever joins them) over
    // their fields' ranges; costs that leave no payout are refused by every
    // reader, so they are dropped here one by one.
    if (daten.ConsumeBool()) {
        for (const Feldangaben& angaben : AlleFelder()) {
            if (angaben.version >= 2 && IstEinfachOptional(angaben)) {
                angaben.zugriff.setze(e, Feldwert(daten, angaben));
            }
        }
        // A second pass, because the costs can only be judged together once all are set. The check
        // runs again for each field, so clearing goes in table order and stops as soon as a payout
        // remains.
        for (const Feldangaben& angaben : AlleFelder()) {
            if (angaben.version >= 2 && IstEinfachOptional(angaben) &&
                KostenUebersteigenAuszahlung(e)) {
                angaben.zugriff.setze(e, std::nullopt);
            }
        }
    }
    const int anzahl = daten.ConsumeIntegralInRange(0, 8);
    for (int i = 0; i < anzahl; ++i) {
        // Mostly inside the plan's 100 years, sometimes anywhere.
        const int jahr = daten.ConsumeBool()
                             ? daten.ConsumeIntegralInRange(0, 9999)
                             : std::min(9999, e.anfangsJahr + daten.ConsumeIntegralInRange(0, 100));
        // The braces guarantee that month and amount are drawn from left to right; the arguments
        // of an ordinary call would have no fixed order.
        e.sondertilgungen.push_back({daten.ConsumeIntegralInRange(1, 12), jahr, Euro(daten, 0)});
    }
    e.tilgungsfreieJahre = daten.ConsumeIntegralInRange(0, 10);
    if (daten.ConsumeBool()) {
        e.zuschuss = Tilgungszuschuss{
            daten.ConsumeIntegralInRange(1, 12),
            std::min(9999, e.anfangsJahr + daten.ConsumeIntegralInRange(0, 20)), Euro(daten, 0)};
    }
    // Needs the final tilgungsfreieJahre, hence its place after that draw. A term equal to the
    // repayment-free years goes too: 5 years with 5 free ones is dropped, 6 with 5 stays.
    if (e.laufzeitJahre && *e.laufzeitJahre <= e.tilgungsfreieJahre) {
        e.laufzeitJahre.reset();  // refused by the readers
    }
    // The readers refuse these combinations; drop the input they object to.
    while (const auto unvereinbar = PruefeKombination(e)) {
        // Each pass removes one input and asks again, since clearing one can settle or raise
        // another objection. The field chosen here must be one whose clearing changes e, otherwise
        // the same objection would return forever.
        const Feld weg = unvereinbar->braucht ? unvereinbar->feld : unvereinbar->anderes;
        Angaben(weg).zugriff.setze(e, std::nullopt);
    }
    return e;
}

// "98.225,42" → 9822542; -1 for anything else.
std::int64_t Cent(const std::string& text) {
    const auto komma = text.find(',');
    // Demands exactly two characters after the first comma and at least one before it, so "1,5"
    // and ",50" both give -1.
    if (komma == std::string::npos || komma + 3 != text.size() || komma == 0) {
        return -1;
    }
    std::int64_t cent = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Distance to the comma, meaningful only in front of it; behind it the unsigned value
        // wraps, which is why i < komma is tested first below. In "98.225,42" the comma is at 6,
        // so index 2 has distance 4 and must be a dot. "1234,56" fails because its first digit has
        // distance 4.
        const std::size_t bisKomma = komma - i;
        if (i == komma) {
            continue;
        }
        if (i < komma && bisKomma % 4 == 0) {
            // thousands separator every three digits, never in front
            if (c != '.' || i == 0) {
                return -1;
            }
            continue;
        }
        if (c < '0' || c > '9') {
            return -1;
        }
        cent = cent * 10 + (c - '0');
    }
    return cent;
}

// leerErlaubt only excuses an empty cell; any text present must still match. Callers pass amounts
// that are not negative, because -1 would equal Cent's result for unreadable text.
void PruefeBetrag(const Tabellenansicht& tabelle, int zeile, int spalte, std::int64_t cent,
                  bool leerErlaubt) {
    const std::string text = tabelle.Zelle(zeile, spalte);
    if (text.empty() && leerErlaubt) {
        return;
    }
    fuzz::Verlange(Cent(text) == cent, "jeder Betragstext ergibt seine Cent", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t groesse) {
    FuzzedDataProvider daten(bytes, groesse);
    const Eingaben eingaben = Lies(daten);
    const Tilgungsplan plan = BerechneTilgungsplan(eingaben);

    // The solver ends within its bound, and a figure it gives is a number.
    const PAngVErgebnis pangv = BerechnePAngV(eingaben);
    fuzz::Verlange(pangv.schritte >= 0 && pangv.schritte <= kPAngVHoechstensSchritte,
                   "der Löser endet innerhalb seiner Schranke");
    fuzz::Verlange(pangv.effektivzins.has_value() == pangv.gesamtbetrag.has_value(),
                   "beide Zahlen nach PAngV oder keine");
    // The range admits a rate of exactly -100 percent but not -100.01.
    if (pangv.effektivzins) {
        fuzz::Verlange(std::isfinite(*pangv.effektivzins) && *pangv.effektivzins > -100.01 &&
                           *pangv.effektivzins <= 1e9,
                       "der Effektivzins nach PAngV liegt im gesuchten Bereich");
    }

    // The PAngV checks above also cover refused plans. Everything below reads rows, so a refusal
    // has to leave here.
    if (plan.abgelehnt()) {
        fuzz::PruefeMeldung(Meldung(plan));
        fuzz::Verlange(plan.Monate() == 0, "ein abgelehnter Plan hat keine Zeilen");
        return 0;
    }
    fuzz::Verlange(Meldung(plan).empty(), "ein Plan ohne Ablehnung hat keine Meldung");
    // At least one row is needed before Letzte() is used further down.
    fuzz::Verlange(plan.Monate() >= 1 && plan.Monate() <= kHoechstensMonate, "1 bis 1200 Zeilen");
    // In cents, like the amounts in the rows, so that they can be compared exactly as integers.
    const auto summe = static_cast<std::int64_t>(EuroAlsBetrag(eingaben.vantorsumme));
    const auto hoechstens = static_cast<std::int64_t>(kHoechstbetrag);

    const Tabellenansicht monate(plan, Ansicht::Monate);
    std::int64_t zuschuesse = 0;
    for (int i = 0; i < plan.Monate(); ++i) {
        const TZeile& z = plan.zeilen[i];
        for (const std::int64_t betrag : {z.Saldo, z.Rueckzahlung, z.Zinssumme, z.Zinsen,
                                          z.Sondertilgung, z.Zuschuss, z.Zinszahlung}) {
            fuzz::Verlange(betrag >= 0 && betrag <= hoechstens, "kein Betrag negativ oder zu groß");
        }
        zuschuesse += z.Zuschuss;
        // Rueckzahlung and Zinssumme are running totals, while Zuschuss belongs to its row alone
        // and is therefore added up here. With a sum of 10000, 3000 repaid, 200 interest and no
        // grant, both sides are 2800 at a Saldo of 7200.
        fuzz::Verlange(z.Rueckzahlung - z.Zinssumme + zuschuesse == summe - z.Saldo,
                       "Rückzahlung − Zinssumme + Zuschüsse = Summe − Saldo");
        // With two repayment-free years this binds rows 1 to 24; from row 25 on the first
        // condition already holds.
        fuzz::Verlange(z.Monat > 12 * eingaben.tilgungsfreieJahre || z.Zinszahlung == z.Zinsen,
                       "tilgungsfreie Monate zahlen die gutgeschriebenen Zinsen");
        fuzz::Verlange(z.Monat == i + 1, "die Zeilen zählen die Monate");
        PruefeBetrag(monate, i, 2, z.Saldo, false);
        PruefeBetrag(monate, i, 3, z.Rueckzahlung, false);
        PruefeBetrag(monate, i, 4, z.Zinssumme, false);
        // Only a row without Wertstellung may leave its interest cell blank; with one, even zero
        // must be shown.
        PruefeBetrag(monate, i, 5, z.Zinsen, !z.Wertstellung);
        if (plan.hatSondertilgung) {
            PruefeBetrag(monate, i, 6, z.Sondertilgung, z.Sondertilgung == 0);
        }
    }
    fuzz::Verlange(plan.restschuld == static_cast<Betrag>(plan.zeilen.Letzte().Saldo),
                   "die Restschuld ist der letzte Saldo");
    // The row equation rearranged so that Betrag values are only added: 3000 + 7200 + 0 equals 200
    // + 10000.
    fuzz::Verlange(plan.rueckzahlungssumme + plan.restschuld + static_cast<Betrag>(zuschuesse) ==
                       plan.zinssumme + static_cast<Betrag>(summe),
                   "Rückzahlungssumme + Restschuld + Zuschüsse = Summe + Zinssumme");

    // Each year's books balance, and the years together are the whole plan.
    const Tabellenansicht jahre(plan, Ansicht::Jahre);
    // Carries the closing balance of one year into the next, starting from the loan itself. The
    // year rows hold amounts of that year, not running totals.
    std::int64_t saldo = summe;
    Betrag rueckzahlungen = 0;
    for (std::size_t k = 0; k < plan.jahre.size(); ++k) {
        const Jahreszeile& j = plan.jahre[k];
        const auto rueckzahlung = static_cast<std::int64_t>(j.rueckzahlung);
        const auto zinsen = static_cast<std::int64_t>(j.zinsen);
        const auto jahresSaldo = static_cast<std::int64_t>(j.saldo);
        fuzz::Verlange(
            saldo + zinsen - rueckzahlung - static_cast<std::int64_t>(j.zuschuss) == jahresSaldo,
            "voriger Saldo + Zinsen − Rückzahlung − Zuschuss = Saldo");
        // Since it is already contained in the repayment, the balance above does not subtract it a
        // second time.
        fuzz::Verlange(j.sondertilgung <= j.rueckzahlung, "Sondertilgung ist Teil der Rückzahlung");
        const int zeile = static_cast<int>(k);
        PruefeBetrag(jahre, zeile, 1, rueckzahlung, false);
        PruefeBetrag(jahre, zeile, 2, static_cast<std::int64_t>(j.sondertilgung), false);
        PruefeBetrag(jahre, zeile, 3, zinsen, false);
        fuzz::Verlange(j.tilgung == rueckzahlung - zinsen,
                       "Tilgung im Jahr = Rückzahlung − Zinsen");
        // Interest above the year's repayments makes this negative, for example 100 - 300 = -200.
        // Cent reads no sign, so such a cell is not compared.
        if (j.tilgung >= 0) {
            PruefeBetrag(jahre, zeile, 4, j.tilgung, false);
        }
        PruefeBetrag(jahre, zeile, 5, jahresSaldo, false);
        saldo = jahresSaldo;
        rueckzahlungen += j.rueckzahlung;
    }
    // Without any year the loop above would have checked nothing.
    fuzz::Verlange(!plan.jahre.empty(), "ein Plan hat Jahre");
    fuzz::Verlange(saldo == plan.zeilen.Letzte().Saldo, "der letzte Jahressaldo ist der Saldo");
    fuzz::Verlange(rueckzahlungen == plan.rueckzahlungssumme,
                   "die Jahre zahlen zusammen die Rückzahlungssumme");

    // The Zinsbindung's books: its Tilgung is negative where the debt grew.
    if (eingaben.zinsbindungJahre) {
        fuzz::Verlange(plan.zinsbindung.has_value(), "eine Zinsbindung hat ihre Zahlen");
        const Zinsbindungsergebnis& zb = *plan.zinsbindung;
        std::int64_t zuschuesseDarin = 0;
        // The plan can end before the Zinsbindung does: with zb.monate at 120 and 90 rows, only
        // those 90 are read.
        for (int i = 0; i < std::min(zb.monate, plan.Monate()); ++i) {
            zuschuesseDarin += plan.zeilen[i].Zuschuss;
        }
        // Tilgung here includes grants, unlike the yearly figure. If 10000 falls to 6000 with 200
        // interest and a grant of 500, Tilgung is 4000 and the repayments are 4000 + 200 - 500 =
        // 3700.
        fuzz::Verlange(static_cast<std::int64_t>(zb.rueckzahlung) ==
                           zb.tilgung + static_cast<std::int64_t>(zb.zinsen) - zuschuesseDarin,
                       "Rückzahlungen in der Zinsbindung = Tilgung + Zinsen − Zuschuss");
        fuzz::Verlange(zb.tilgung == summe - static_cast<std::int64_t>(zb.restschuld),
                       "Tilgung = Summe − Restschuld");
        fuzz::Verlange(zb.raten == std::min(zb.monate, plan.Monate()), "Raten in der Zinsbindung");
    } else {
        fuzz::Verlange(!plan.zinsbindung, "ohne Zinsbindung keine Zahlen dazu");
    }
    return 0;
}
