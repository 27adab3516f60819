#include "rechnung/Tilgungsplan.h"

#include <charconv>

#include "rechnung/Erweitert.h"
#include "rechnung/Texte.h"

namespace vantor {

const std::array<std::string, SpaltenAnzahl>& Tabellenkopf() {
    static const std::array<std::string, SpaltenAnzahl> kopf{
        "Datum", "Monat", "Saldo (Ultimo)", "Rückzahlung", "Zinssummen", "Zinsen"};
    return kopf;
}

namespace {

Betrag RundeAufCent(Erweitert x) {
    return static_cast<Betrag>(RundeGerade(x));
}

// Interest of one month, in (fractional) cents.
Erweitert Monatszins(Rueckzahlungstag tag, Betrag rueckzahlung, Betrag saldo, Erweitert r) {
    if (tag == Rueckzahlungstag::Ultimo) {
        // The whole month on the full balance.
        Erweitert x = static_cast<Erweitert>(saldo) * r;
        return x / 1200.0L;
    }
    // One day on the balance before the repayment, 29 days on the balance
    // after it, of a 30-day month.
    Erweitert vorher = static_cast<Erweitert>(rueckzahlung + saldo) * r;
    vorher = vorher / 1200.0L;
    vorher = vorher / 30.0L;
    Erweitert nachher = static_cast<Erweitert>(saldo) * r;
    nachher = nachher / 1200.0L;
    nachher = nachher * 29.0L;
    nachher = nachher / 30.0L;
    return vorher + nachher;
}

std::string Dauer(int monate) {
    if (monate >= kHoechstensMonate) {
        return "> 100 Jahre";
    }
    if (monate < 12) {
        return AnzahlText(monate, "Monat", "Monate");
    }
    // Whole years leave a trailing blank: the months text is empty then.
    return AnzahlText(monate / 12, "Jahr", "Jahre") + " " +
           AnzahlText(monate % 12, "Monat", "Monate");
}

void SetzeZahl(std::string& ziel, int zahl) {
    char puffer[16];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, zahl).ptr;
    ziel.assign(puffer, ende);
}

}  // namespace

Tilgungsplan BerechneTilgungsplan(const Eingaben& eingaben, TZeilenliste& zeilenliste,
                                  const Regionaleinstellungen& region) {
    Tilgungsplan plan;
    BerechneTilgungsplan(eingaben, zeilenliste, plan, region);
    return plan;
}

void BerechneTilgungsplan(const Eingaben& eingaben, TZeilenliste& zeilenliste, Tilgungsplan& plan,
                          const Regionaleinstellungen& region) {
    std::vector<Planzeile> vorige = std::move(plan.zeilen);
    plan = Tilgungsplan{};
    plan.zeilen = std::move(vorige);
    plan.zeilen.clear();
    const Betrag summe = EuroAlsBetrag(eingaben.vantorsumme);
    Betrag rate = EuroAlsBetrag(eingaben.rueckzahlung);
    const int periode = Wertstellungsmonate(eingaben.wertstellung);
    const Erweitert r = eingaben.nominalzins;
    const Rueckzahlungstag tag = eingaben.tag;

    Erweitert ersterZins = static_cast<Erweitert>(summe) * r;
    ersterZins = ersterZins / 1200.0L;
    const Betrag zinsErsterMonat = RundeAufCent(ersterZins);

    // A loan of nothing cannot be planned (no field admits one); refusing it
    // keeps the per-mille share below from dividing by zero.
    if (!(rate > zinsErsterMonat) || summe == 0) {
        plan.abgelehnt = true;
        return;
    }

    const Betrag ersteTilgung = rate - zinsErsterMonat;
    plan.anfangstilgungPromille = static_cast<double>(static_cast<Erweitert>(ersteTilgung * 1000) /
                                                      static_cast<Erweitert>(summe));
    plan.anfangstilgungBetrag = BetragAlsEuro(ersteTilgung);

    Betrag saldo = summe;
    Betrag gezahlt = 0;
    Betrag aufgelaufen = 0;  // accrued, not yet credited
    int n = 1;

    // Plans of more than a few years are the rule; starting at 256 rows saves
    // most of the reallocations without holding memory for 100 years every time.
    plan.zeilen.reserve(256);
    zeilenliste.Reserve(256);

    auto repay = [&] {
        if (saldo < rate) {
            rate = saldo;
        }
        saldo -= rate;
        gezahlt += rate;
    };

    for (;;) {
        Planzeile& texte = plan.zeilen.emplace_back();
        HaengeMonatsTextAn(texte[Datum], eingaben.anfangsJahr, eingaben.anfangsMonat, n,
                           Monatsform::Lang, region);
        SetzeZahl(texte[Monat], n);

        TZeile& zeile = zeilenliste[zeilenliste.Add(TZeile{})];
        HaengeMonatsTextAn(zeile.Bezeichnung, eingaben.anfangsJahr, eingaben.anfangsMonat, n,
                           Monatsform::Kurz, region);

        if (tag == Rueckzahlungstag::ErsterDesMonats) {
            repay();
        }

        aufgelaufen += RundeAufCent(Monatszins(tag, rate, saldo, r));

        if ((eingaben.anfangsMonat - 1 + n) % periode == 0) {
            saldo += aufgelaufen;
            HaengeBetragAn(texte[Zinsen], aufgelaufen, region);
            zeile.Zinsen = static_cast<std::int64_t>(aufgelaufen);
            aufgelaufen = 0;
        }

        if (tag == Rueckzahlungstag::Ultimo) {
            repay();
        }

        // The balance never falls below the part of the loan not yet repaid,
        // so this difference (the interest credited so far) is never negative.
        const Betrag zinssumme = gezahlt + saldo - summe;
        HaengeBetragAn(texte[Saldo], saldo, region);
        HaengeBetragAn(texte[Rueckzahlung], gezahlt, region);
        HaengeBetragAn(texte[Zinssummen], zinssumme, region);
        zeile.Saldo = static_cast<std::int64_t>(saldo);
        zeile.Rueckzahlung = static_cast<std::int64_t>(gezahlt);
        zeile.Zinssumme = static_cast<std::int64_t>(zinssumme);

        if (saldo == 0 || n == kHoechstensMonate) {
            break;
        }
        ++n;
    }

    // Interest accrued since the last crediting goes with the last repayment.
    gezahlt += aufgelaufen;

    plan.dauer = Dauer(n);
    plan.restschuld = saldo;
    plan.rueckzahlungssumme = BetragAlsEuro(gezahlt);
    plan.zinssumme = BetragAlsEuro(gezahlt + saldo - summe);
}

}  // namespace vantor
