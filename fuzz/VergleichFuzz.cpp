// The comparison of offers on any offers of one or two loans, any horizon and
// any shared Anschlusszins: every kritischer Anschlusszins is the smallest
// rate in steps of 0,0001 % at which the earlier offer's costs reach the
// other's, checked at the rate found and one step below it, each from whole
// plans as the comparison's own columns are worked out.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Pruefung.h"
#include "rechnung/Darlehenspruefung.h"
#include "rechnung/Kombination.h"
#include "rechnung/Kosten.h"
#include "rechnung/Vergleich.h"
#include "rechnung/Vergleichstexte.h"

using namespace vantor;

namespace {

double Euro(FuzzedDataProvider& daten, std::int64_t von, std::int64_t bis) {
    return static_cast<double>(daten.ConsumeIntegralInRange<std::int64_t>(von, bis)) / 100.0;
}

double Prozent(FuzzedDataProvider& daten, std::int64_t von, std::int64_t bis) {
    return static_cast<double>(daten.ConsumeIntegralInRange<std::int64_t>(von, bis)) / 10000.0;
}

// A loan as offers have them (mostly repaid, sometimes refused), within the
// ranges every reader admits.
Eingaben Darlehen(FuzzedDataProvider& daten) {
    Eingaben e;
    e.vantorsumme = Euro(daten, 100000, 100000000);  // 1.000 … 1.000.000 €
    e.nominalzins = Prozent(daten, 0, 150000);       // 0 … 15 %
    e.wertstellung =
        daten.PickValueInArray({Wertstellung::Monat, Wertstellung::Quartal, Wertstellung::Jahr});
    e.tag = daten.ConsumeBool() ? Rueckzahlungstag::Ultimo : Rueckzahlungstag::ErsterDesMonats;
    e.anfangsMonat = daten.ConsumeIntegralInRange(1, 12);
    e.anfangsJahr = daten.ConsumeIntegralInRange(2020, 2035);
    // The rate of an initial repayment of 0 … 10 %, now and then any amount.
    const double tilgung = Prozent(daten, 0, 100000);
    e.rueckzahlung = daten.ConsumeIntegralInRange(0, 7) == 0
                         ? Euro(daten, 0, 1000000)
                         : std::round(e.vantorsumme * (e.nominalzins + tilgung) / 12.0) / 100.0;
    if (daten.ConsumeIntegralInRange(0, 5) != 0) {
        e.zinsbindungJahre = daten.ConsumeIntegralInRange(1, 30);
        switch (daten.ConsumeIntegralInRange(0, 3)) {
            case 1:
                e.anschlusszins = Prozent(daten, 0, 200000);
                break;
            case 2:
                e.anschlusstilgung = Prozent(daten, 1, 100000);
                break;
            case 3:
                e.anschlussrate = Euro(daten, 0, 1000000);
                break;
            default:
                break;
        }
    }
    if (daten.ConsumeBool()) {
        e.disagio = static_cast<double>(daten.ConsumeIntegralInRange(0, 500)) / 100.0;
        e.bearbeitungsentgelt = Euro(daten, 0, 300000);
        e.kontofuehrung = Euro(daten, 0, 2000);
    }
    if (daten.ConsumeIntegralInRange(0, 3) == 0) {
        e.tilgungsfreieJahre = daten.ConsumeIntegralInRange(0, 3);
    }
    if (daten.ConsumeIntegralInRange(0, 3) == 0) {
        e.sondertilgungJaehrlich =
            JaehrlicheSondertilgung{Euro(daten, 0, 2000000), daten.ConsumeIntegralInRange(1, 12)};
    }
    if (daten.ConsumeIntegralInRange(0, 3) == 0) {
        e.zuschuss = Tilgungszuschuss{daten.ConsumeIntegralInRange(1, 12),
                                      e.anfangsJahr + daten.ConsumeIntegralInRange(0, 5),
                                      Euro(daten, 0, 2000000)};
    }
    return e;
}

// The costs of the offer at the end of month `bis` with that Anschlusszins
// for all its loans after their Zinsbindung, as the comparison's column
// shows them; none when the plan is refused (beyond any cost).
std::optional<std::int64_t> KostenBei(const Angebot& angebot, Monatsangabe bis,
                                      std::optional<double> anschlusszins) {
    Vergleichsvorgaben vorgaben;
    vorgaben.horizont = Horizontart::Monat;
    vorgaben.monat = bis;
    vorgaben.anschlusszins = anschlusszins;
    const Vergleich v = Vergleiche({angebot, angebot}, vorgaben);
    if (v.angebote[0].abgelehnt) {
        return std::nullopt;
    }
    return v.angebote[0].kosten;
}

// Whether the offer's costs at that rate (in 0,0001 %) reach `ziel`; none
// when its whole plan is refused at that rate. The search looks only at the
// months up to `bis`, where a plan refused later still has its costs; the
// columns cannot show those, so such a rate is not checked here.
std::optional<bool> Erreicht(const Angebot& angebot, Monatsangabe bis, int zins,
                             std::int64_t ziel) {
    const auto kosten = KostenBei(angebot, bis, zins / 10000.0);
    if (!kosten) {
        return std::nullopt;
    }
    return *kosten >= ziel;
}

std::string Beschreibung(const Vergleich& v, const KritischerAnschlusszins& k) {
    return Urteil(v, k) + " (" + MonatsangabeAlsText(k.bis.monat, k.bis.jahr) + ")";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t groesse) {
    FuzzedDataProvider daten(bytes, groesse);
    std::vector<Angebot> angebote(
        daten.ConsumeIntegralInRange<std::size_t>(kWenigstensAngebote, 4));
    for (std::size_t i = 0; i < angebote.size(); ++i) {
        angebote[i].name = std::string(1, static_cast<char>('A' + i));
        const int darlehen = daten.ConsumeIntegralInRange(1, 2);
        for (int d = 0; d < darlehen; ++d) {
            angebote[i].darlehen.push_back(Darlehen(daten));
        }
        // What the readers refuse never reaches the comparison.
        for (const Eingaben& e : angebote[i].darlehen) {
            if (PruefeKombination(e) || KostenUebersteigenAuszahlung(e)) {
                return 0;
            }
        }
        if (PruefeDarlehen(angebote[i].darlehen)) {
            return 0;
        }
    }
    Vergleichsvorgaben vorgaben;
    vorgaben.horizont =
        daten.PickValueInArray({Horizontart::Kuerzeste, Horizontart::Laengste, Horizontart::Monat});
    vorgaben.monat = {daten.ConsumeIntegralInRange(1, 12),
                      daten.ConsumeIntegralInRange(2019, 2080)};
    if (daten.ConsumeBool()) {
        vorgaben.anschlusszins = Prozent(daten, 0, 200000);
    }
    if (PruefeHorizont(angebote, vorgaben)) {
        return 0;
    }

    const Vergleich v = Vergleiche(angebote, vorgaben);
    fuzz::Verlange(v.angebote.size() == angebote.size(), "jedes Angebot hat seine Spalte");
    for (const KritischerAnschlusszins& k : v.kritisch) {
        const Angebot& x = angebote[k.a];
        const Angebot& y = angebote[k.b];
        const auto ziel = KostenBei(y, k.bis, vorgaben.anschlusszins);
        fuzz::Verlange(ziel.has_value(), "das spätere Angebot ist gerechnet");
        if (!k.anschlusszins) {
            fuzz::Verlange(Erreicht(x, k.bis, kHoechsterAnschlusszins, *ziel) != true,
                           "bis 999,9999 % bleibt das Angebot günstiger", Beschreibung(v, k));
            continue;
        }
        const int a = *k.anschlusszins;
        fuzz::Verlange(a >= 0 && a <= kHoechsterAnschlusszins, "der Zins liegt im Feld");
        fuzz::Verlange(Erreicht(x, k.bis, a, *ziel) != false, "beim kritischen Zins kippt es",
                       Beschreibung(v, k));
        if (a > 0) {
            fuzz::Verlange(Erreicht(x, k.bis, a - 1, *ziel) != true,
                           "eine Stelle darunter ist es noch günstiger", Beschreibung(v, k));
        }
    }
    return 0;
}
