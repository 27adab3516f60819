#include <benchmark/benchmark.h>

#include <vector>

#include "rechnung/Rechnung.h"
#include "rechnung/Vorhabensrechnung.h"

using namespace vantor;

namespace {

// The couple's house: 480.000 € in Nordrhein-Westfalen, a bank loan of
// 300.000 € and a KfW loan of 100.000 € with two repayment-free years, and
// the household that is to carry them.
std::vector<Eingaben> BankUndKfw() {
    Eingaben bank;
    bank.bezeichnung = "Bank";
    bank.vantorsumme = 300000.0;
    bank.nominalzins = 3.6;
    bank.wertstellung = Wertstellung::Monat;
    bank.tag = Rueckzahlungstag::Ultimo;
    bank.anfangsMonat = 1;
    bank.anfangsJahr = 2027;
    bank.tilgungssatz = 2.0;
    bank.zinsbindungJahre = 15;
    SetzeVorgegebeneRate(bank);
    Eingaben kfw = bank;
    kfw.bezeichnung = "KfW";
    kfw.vantorsumme = 100000.0;
    kfw.nominalzins = 2.5;
    kfw.tilgungssatz.reset();
    kfw.rueckzahlung = 575.39;
    kfw.tilgungsfreieJahre = 2;
    kfw.zinsbindungJahre = 10;
    return {bank, kfw};
}

Vorhaben HausMitHaushalt() {
    Vorhaben v;
    v.kaufpreis = 48'000'000;
    v.bundesland = Bundesland::NW;
    v.makler = 35'700;
    v.eigenkapital = 10'000'000;
    v.einkommen = 450'000;
    v.weitereEinnahmen = 25'000;
    v.kinder = 1;
    v.wohnnebenkosten = 35'000;
    return v;
}

// Everything the Vorhaben adds to a calculated financing: costs with every
// fee item, Deckung, the Haushalt with the highest Belastung, the maximal
// Darlehen and the maximal Kaufpreis (both searched).
void BM_Vorhaben(benchmark::State& state) {
    const std::vector<Eingaben> darlehen = BankUndKfw();
    const Vorhaben vorhaben = HausMitHaushalt();
    const Rechenstand stand = Rechne(darlehen);
    for (auto _ : state) {
        Vorhabensstand ergebnis = BerechneVorhaben(vorhaben, stand);
        benchmark::DoNotOptimize(ergebnis);
    }
}
BENCHMARK(BM_Vorhaben)->Unit(benchmark::kMicrosecond);

// The same with the two loans' plans and rates worked out too, as the
// command line and the window calculate.
void BM_Vorhaben_mit_Rechnung(benchmark::State& state) {
    const std::vector<Eingaben> darlehen = BankUndKfw();
    const Vorhaben vorhaben = HausMitHaushalt();
    Rechenstand stand;
    for (auto _ : state) {
        Rechne(darlehen, vorhaben, stand);
        benchmark::DoNotOptimize(stand);
    }
}
BENCHMARK(BM_Vorhaben_mit_Rechnung)->Unit(benchmark::kMicrosecond);

}  // namespace
