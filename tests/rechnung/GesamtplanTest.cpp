// Several loans in one financing: repayment-free years, grants, and the plan
// of the whole.
#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "rechnung/Darlehenspruefung.h"
#include "rechnung/Gesamtplan.h"
#include "rechnung/Monatsangabe.h"
#include "rechnung/Tabellenansicht.h"
#include "rechnung/Zahlformat.h"

using namespace vantor;

namespace {

Eingaben Darlehen(const char* name, double summe, double zins) {
    Eingaben e;
    e.bezeichnung = name;
    e.vantorsumme = summe;
    e.nominalzins = zins;
    e.wertstellung = Wertstellung::Monat;
    e.tag = Rueckzahlungstag::Ultimo;
    e.anfangsMonat = 1;
    e.anfangsJahr = 2027;
    return e;
}

// The bank's annuity loan and the KfW loan with two repayment-free years.
std::vector<Eingaben> BankUndKfw() {
    Eingaben bank = Darlehen("Bank", 300000.0, 3.6);
    bank.tilgungssatz = 2.0;
    bank.zinsbindungJahre = 15;
    Eingaben kfw = Darlehen("KfW", 100000.0, 2.5);
    kfw.tilgungsfreieJahre = 2;
    kfw.laufzeitJahre = 20;
    kfw.zinsbindungJahre = 10;
    return {bank, kfw};
}

std::string Euro(Betrag cent) {
    return BetragAlsText(cent, Regionaleinstellungen::Deutsch());
}

std::string Euro(std::int64_t cent) {
    return Euro(static_cast<Betrag>(cent));
}

}  // namespace

TEST(Gesamtplan, KfwMitTilgungsfreiemJahrUndZuschuss) {
    Eingaben kfw = Darlehen("KfW", 80000.0, 0.75);
    kfw.tilgungsfreieJahre = 1;
    kfw.rueckzahlung = 255.86;
    kfw.zinsbindungJahre = 10;
    kfw.zuschuss = Tilgungszuschuss{12, 2027, 10000.0};
    const Tilgungsplan plan = BerechneTilgungsplan(kfw);
    ASSERT_FALSE(plan.abgelehnt());
    ASSERT_TRUE(plan.zinsbindung);
    EXPECT_EQ(Euro(plan.zinsbindung->restschuld), "46.308,95");
    // The free year pays the credited interest at once; the grant follows in December.
    EXPECT_EQ(Euro(plan.zeilen[0].Zinszahlung), "50,00");
    EXPECT_EQ(plan.zeilen[0].Saldo, 8000000);
    EXPECT_EQ(plan.zeilen[11].Zuschuss, 1000000);
    EXPECT_EQ(plan.zeilen[11].Saldo, 7000000);
    EXPECT_EQ(plan.zeilen[12].Zinszahlung, 0);
    EXPECT_TRUE(plan.hatZuschuss);
    EXPECT_TRUE(plan.hatZinszahlung);
    const Zinsbindungsergebnis& zb = *plan.zinsbindung;
    EXPECT_EQ(zb.rueckzahlung + 1000000, zb.tilgung + zb.zinsen);
    EXPECT_EQ(plan.jahre[0].zuschuss, 1000000u);

    const Tabellenansicht tabelle(plan, Ansicht::Monate);
    ASSERT_EQ(tabelle.Spalten(), 8);
    EXPECT_EQ(tabelle.Kopf(6), "Zuschuss");
    EXPECT_EQ(tabelle.Kopf(7), "Zinszahlung");
    EXPECT_EQ(tabelle.Zelle(0, 6), "");
    EXPECT_EQ(tabelle.Zelle(11, 6), "10.000,00");
    EXPECT_EQ(tabelle.Zelle(0, 7), "50,00");
    EXPECT_EQ(tabelle.Zelle(12, 7), "");
    const Tabellenansicht jahre(plan, Ansicht::Jahre);
    ASSERT_EQ(jahre.Spalten(), 7);
    EXPECT_EQ(jahre.Kopf(6), "Zuschuss im Jahr");
    EXPECT_EQ(jahre.Zelle(0, 6), "10.000,00");
}

TEST(Gesamtplan, LaufzeitSuchtOhneZuschuss) {
    Eingaben kfw = Darlehen("KfW", 100000.0, 2.5);
    kfw.tilgungsfreieJahre = 2;
    kfw.laufzeitJahre = 20;
    EXPECT_EQ(BerechneTilgungsplan(kfw).rueckzahlungMonatlich, 57539u);
    kfw.zuschuss = Tilgungszuschuss{1, 2030, 20000.0};
    const Tilgungsplan plan = BerechneTilgungsplan(kfw);
    EXPECT_EQ(plan.rueckzahlungMonatlich, 57539u);
    EXPECT_LT(plan.Monate(), 240);
}

TEST(Gesamtplan, BeispielBankUndKfw) {
    const Gesamtplan g = BerechneGesamtplan(BankUndKfw());
    ASSERT_FALSE(g.gesamt.abgelehnt());
    const Tilgungsplan& p = g.gesamt;
    EXPECT_EQ(g.darlehen[0].rueckzahlungMonatlich, 140000u);
    EXPECT_EQ(g.darlehen[1].rueckzahlungMonatlich, 57539u);

    const TZeile& erste = p.zeilen[0];
    EXPECT_EQ(Euro(erste.Saldo), "399.500,00");
    EXPECT_EQ(Euro(erste.Rueckzahlung), "1.608,33");
    EXPECT_EQ(Euro(erste.Zinssumme), "1.108,33");
    EXPECT_EQ(Euro(erste.Zinsen), "1.108,33");
    EXPECT_EQ(Euro(erste.Belastung), "1.608,33");
    EXPECT_EQ(Euro(p.zeilen[24].Saldo), "386.672,44");
    EXPECT_EQ(Euro(p.zeilen[24].Belastung), "1.975,39");
    EXPECT_EQ(p.zeilen[119].Kalendermonat, 12);
    EXPECT_EQ(p.zeilen[119].Kalenderjahr, 2036);
    EXPECT_EQ(Euro(p.zeilen[119].Saldo), "288.943,54");

    EXPECT_EQ(p.Monate(), 344);
    EXPECT_EQ(p.zeilen.Letzte().Kalendermonat, 8);
    EXPECT_EQ(p.zeilen.Letzte().Kalenderjahr, 2055);
    EXPECT_EQ(Dauer(p), "28 Jahre 8 Monate");
    EXPECT_EQ(Euro(p.rueckzahlungssumme), "610.493,90");
    EXPECT_EQ(Euro(p.zinssumme), "210.493,90");

    std::vector<std::string> phasen;
    for (const Belastungsphase& phase : g.belastung) {
        phasen.push_back(AbText(phase) + " " + Euro(phase.betrag));
    }
    EXPECT_EQ(phasen, (std::vector<std::string>{"ab 01.2027 1.608,33", "ab 01.2029 1.975,39",
                                                "ab 12.2046 1.975,32", "ab 01.2047 1.400,00",
                                                "ab 08.2055 1.009,81"}));

    ASSERT_EQ(g.zinsbindungen.size(), 2u);
    EXPECT_EQ(MonatsangabeAlsText(g.zinsbindungen[0].monat, g.zinsbindungen[0].jahr), "12.2036");
    EXPECT_EQ(Euro(g.zinsbindungen[0].restschuld), "61.036,42");
    EXPECT_EQ(g.zinsbindungen[0].darlehen, std::vector<std::size_t>{1});
    EXPECT_EQ(MonatsangabeAlsText(g.zinsbindungen[1].monat, g.zinsbindungen[1].jahr), "12.2041");
    EXPECT_EQ(Euro(g.zinsbindungen[1].restschuld), "180.896,61");

    const Tabellenansicht tabelle(p, Ansicht::Monate);
    ASSERT_EQ(tabelle.Spalten(), 8);
    EXPECT_EQ(tabelle.Kopf(6), "Zinszahlung");
    EXPECT_EQ(tabelle.Kopf(7), "Belastung");
    EXPECT_EQ(tabelle.Zelle(0, 7), "1.608,33");
    EXPECT_EQ(tabelle.Zelle(0, 6), "208,33");
}

TEST(Gesamtplan, SpaeterBeginnUndGetilgtesDarlehen) {
    // A short loan repaid before a later one starts: before its start the
    // later one counts 0, after its end the short one keeps its totals.
    Eingaben kurz = Darlehen("Kurz", 1000.0, 0.0);
    kurz.rueckzahlung = 500.0;
    Eingaben spaet = Darlehen("Später", 1000.0, 0.0);
    spaet.rueckzahlung = 400.0;
    spaet.anfangsMonat = 5;
    const Gesamtplan g = BerechneGesamtplan({kurz, spaet});
    const Tilgungsplan& p = g.gesamt;
    ASSERT_EQ(p.Monate(), 7);
    const std::vector<std::int64_t> saldo{50000, 0, 0, 0, 60000, 20000, 0};
    const std::vector<std::int64_t> rueckzahlung{50000,  100000, 100000, 100000,
                                                 140000, 180000, 200000};
    const std::vector<std::int64_t> belastung{50000, 50000, 0, 0, 40000, 40000, 20000};
    for (int z = 0; z < p.Monate(); ++z) {
        EXPECT_EQ(p.zeilen[z].Saldo, saldo[static_cast<std::size_t>(z)]) << z;
        EXPECT_EQ(p.zeilen[z].Rueckzahlung, rueckzahlung[static_cast<std::size_t>(z)]) << z;
        EXPECT_EQ(p.zeilen[z].Belastung, belastung[static_cast<std::size_t>(z)]) << z;
    }
    ASSERT_EQ(g.belastung.size(), 4u);
    EXPECT_EQ(AbText(g.belastung[1]), "ab 03.2027");
    EXPECT_EQ(g.belastung[1].betrag, 0u);
}

TEST(Gesamtplan, PruefungDerDarlehen) {
    const auto fehler = [](std::vector<Eingaben> darlehen) {
        const auto problem = PruefeDarlehen(darlehen);
        return problem ? std::optional(problem->fehler) : std::nullopt;
    };
    auto zwei = BankUndKfw();
    EXPECT_EQ(fehler(zwei), std::nullopt);

    auto neun = std::vector<Eingaben>(9);
    EXPECT_EQ(fehler(neun), Darlehensfehler::ZuViele);
    // Unnamed loans are "Darlehen N" and so never alike, unless a name says so.
    EXPECT_EQ(fehler(std::vector<Eingaben>(8)), std::nullopt);
    auto gleich = zwei;
    gleich[1].bezeichnung = "Bank";
    EXPECT_EQ(fehler(gleich), Darlehensfehler::BezeichnungDoppelt);
    auto wieVorgabe = std::vector<Eingaben>(2);
    wieVorgabe[1].bezeichnung = "Darlehen 1";
    EXPECT_EQ(fehler(wieVorgabe), Darlehensfehler::BezeichnungDoppelt);
    EXPECT_EQ(PruefeDarlehen(wieVorgabe)->darlehen, 1u);
    // The loan that chose the name is blamed, not the one named by its place.
    auto vorgabeDanach = std::vector<Eingaben>(2);
    vorgabeDanach[0].bezeichnung = "Darlehen 2";
    EXPECT_EQ(fehler(vorgabeDanach), Darlehensfehler::BezeichnungDoppelt);
    EXPECT_EQ(PruefeDarlehen(vorgabeDanach)->darlehen, 0u);

    auto lang = zwei;
    lang[0].bezeichnung = std::string(40, 'x');
    EXPECT_EQ(fehler(lang), std::nullopt);
    lang[0].bezeichnung = std::string(38, 'x') + "äö";  // 40 characters, 42 bytes
    EXPECT_EQ(fehler(lang), std::nullopt);
    lang[0].bezeichnung = std::string(41, 'x');
    EXPECT_EQ(fehler(lang), Darlehensfehler::BezeichnungZuLang);

    // The window's names are checked here: what it saves, the command line must read.
    auto steuernd = zwei;
    for (const char* name : {"a\xff", "\xc2\x9b", "Bank\u202e", "\u200f", "\x1b[2J"}) {
        steuernd[1].bezeichnung = name;
        EXPECT_EQ(fehler(steuernd), Darlehensfehler::BezeichnungUnlesbar) << name;
    }

    auto laufzeit = zwei;
    laufzeit[1].laufzeitJahre = 2;
    const auto problem = PruefeDarlehen(laufzeit);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->meldung, "Die Laufzeit muss länger sein als die tilgungsfreien Jahre");
    EXPECT_EQ(problem->darlehen, 1u);
    laufzeit[1].laufzeitJahre = 3;
    EXPECT_EQ(fehler(laufzeit), std::nullopt);

    auto weit = zwei;
    weit[1].anfangsJahr = 2127;  // its first month would be row 1201
    EXPECT_EQ(fehler(weit), Darlehensfehler::ZuWeitAuseinander);
    weit[1].anfangsMonat = 1;
    weit[1].anfangsJahr = 2126;
    weit[1].anfangsMonat = 12;
    EXPECT_EQ(fehler(weit), std::nullopt);
}

TEST(Gesamtplan, AbgelehntesDarlehenLehntDasGanzeAb) {
    auto zwei = BankUndKfw();
    zwei[0].tilgungssatz.reset();
    zwei[0].rueckzahlung = 100.0;
    const Gesamtplan g = BerechneGesamtplan(zwei);
    EXPECT_EQ(g.gesamt.ablehnung, Ablehnung::RateZuKlein);
    EXPECT_EQ(g.abgelehntesDarlehen, 0u);
    EXPECT_EQ(g.gesamt.Monate(), 0);
}

// What must hold in every financing, over random ones.
TEST(Gesamtplan, EigenschaftenZufaelligerFinanzierungen) {
    std::mt19937 zufall(17);
    const auto zahl = [&](int von, int bis) {
        return std::uniform_int_distribution<int>(von, bis)(zufall);
    };
    int geprueft = 0;
    for (int fall = 0; fall < 300; ++fall) {
        std::vector<Eingaben> darlehen(static_cast<std::size_t>(zahl(1, 4)));
        for (Eingaben& e : darlehen) {
            e.vantorsumme = zahl(1000, 500000);
            e.nominalzins = zahl(0, 800) / 100.0;
            e.wertstellung = static_cast<Wertstellung>(zahl(0, 2));
            e.tag = zahl(0, 1) == 0 ? Rueckzahlungstag::ErsterDesMonats : Rueckzahlungstag::Ultimo;
            e.anfangsMonat = zahl(1, 12);
            e.anfangsJahr = zahl(2025, 2035);
            e.tilgungsfreieJahre = zahl(0, 3);
            e.rueckzahlung = e.vantorsumme * zahl(5, 40) / 1000.0;
            if (zahl(0, 1) == 0) {
                e.zuschuss = Tilgungszuschuss{zahl(1, 12), zahl(2025, 2045), zahl(1, 50000) * 1.0};
            }
            if (zahl(0, 2) == 0) {
                e.sondertilgungen.push_back({zahl(1, 12), zahl(2025, 2040), zahl(1, 20000) * 1.0});
            }
            if (zahl(0, 2) == 0) {
                e.zinsbindungJahre = zahl(1, 20);
            }
        }
        const Gesamtplan g = BerechneGesamtplan(darlehen);
        if (g.gesamt.abgelehnt()) {
            continue;
        }
        ++geprueft;
        const Tilgungsplan& p = g.gesamt;
        // Each row of the whole is the sum of the loans' rows of that month.
        for (int z = 0; z < p.Monate(); ++z) {
            const TZeile& zeile = p.zeilen[z];
            TZeile summe;
            for (std::size_t i = 0; i < darlehen.size(); ++i) {
                const Tilgungsplan& d = g.darlehen[i];
                const int n = (zeile.Kalenderjahr - darlehen[i].anfangsJahr) * 12 +
                              zeile.Kalendermonat - darlehen[i].anfangsMonat;
                if (n >= 0 && n < d.Monate()) {
                    const TZeile& dz = d.zeilen[n];
                    summe.Saldo += dz.Saldo;
                    summe.Rueckzahlung += dz.Rueckzahlung;
                    summe.Zinssumme += dz.Zinssumme;
                    summe.Zinsen += dz.Zinsen;
                    summe.Sondertilgung += dz.Sondertilgung;
                    summe.Zuschuss += dz.Zuschuss;
                    summe.Zinszahlung += dz.Zinszahlung;
                    summe.Belastung += dz.Belastung;
                } else if (n >= d.Monate()) {
                    summe.Rueckzahlung += static_cast<std::int64_t>(d.rueckzahlungssumme);
                    summe.Zinssumme += static_cast<std::int64_t>(d.zinssumme);
                }
            }
            ASSERT_EQ(zeile.Saldo, summe.Saldo) << fall << " " << z;
            ASSERT_EQ(zeile.Rueckzahlung, summe.Rueckzahlung) << fall << " " << z;
            ASSERT_EQ(zeile.Zinssumme, summe.Zinssumme) << fall << " " << z;
            ASSERT_EQ(zeile.Zinsen, summe.Zinsen) << fall << " " << z;
            ASSERT_EQ(zeile.Sondertilgung, summe.Sondertilgung) << fall << " " << z;
            ASSERT_EQ(zeile.Zuschuss, summe.Zuschuss) << fall << " " << z;
            ASSERT_EQ(zeile.Zinszahlung, summe.Zinszahlung) << fall << " " << z;
            ASSERT_EQ(zeile.Belastung, summe.Belastung) << fall << " " << z;
        }
        // The Belastung of all months is what the loans' repayments add up to.
        std::int64_t belastung = 0;
        Betrag rueckzahlungen = 0;
        for (const TZeile& zeile : p.zeilen) {
            belastung += zeile.Belastung;
        }
        for (const Tilgungsplan& d : g.darlehen) {
            rueckzahlungen += d.rueckzahlungssumme;
        }
        if (p.Monate() < kHoechstensMonate) {
            ASSERT_EQ(static_cast<Betrag>(belastung), rueckzahlungen) << fall;
        }
        ASSERT_EQ(p.rueckzahlungssumme, rueckzahlungen) << fall;
        // Each year of the whole: Tilgung = Rückzahlung − Zinsen, as in each loan.
        for (const Jahreszeile& j : p.jahre) {
            ASSERT_EQ(j.tilgung, static_cast<std::int64_t>(j.rueckzahlung) -
                                     static_cast<std::int64_t>(j.zinsen))
                << fall << " " << j.jahr;
        }

        for (std::size_t i = 0; i < darlehen.size(); ++i) {
            const Tilgungsplan& d = g.darlehen[i];
            // Each year: previous Saldo + Zinsen − Rückzahlung − Zuschuss = Saldo.
            Betrag vorher = EuroAlsBetrag(darlehen[i].vantorsumme);
            for (const Jahreszeile& j : d.jahre) {
                ASSERT_EQ(vorher + j.zinsen - j.rueckzahlung - j.zuschuss, j.saldo)
                    << fall << " " << i << " " << j.jahr;
                vorher = j.saldo;
            }
            // In the free years the balance moves only by a Sondertilgung or a grant.
            std::int64_t saldo = static_cast<std::int64_t>(EuroAlsBetrag(darlehen[i].vantorsumme));
            for (int n = 0; n < d.Monate() && n < 12 * darlehen[i].tilgungsfreieJahre; ++n) {
                const TZeile& dz = d.zeilen[n];
                ASSERT_EQ(dz.Zinszahlung, dz.Zinsen) << fall << " " << i << " " << n;
                ASSERT_EQ(dz.Saldo, saldo - dz.Sondertilgung - dz.Zuschuss)
                    << fall << " " << i << " " << n;
                saldo = dz.Saldo;
            }
            // In the Zinsbindung: repayments = Tilgung + Zinsen − Zuschuss (where the debt
            // did not grow, which the unsigned Tilgung cannot show).
            if (d.zinsbindung &&
                d.zinsbindung->restschuld <= EuroAlsBetrag(darlehen[i].vantorsumme)) {
                ASSERT_EQ(
                    d.zinsbindung->rueckzahlung +
                        [&] {
                            Betrag z = 0;
                            for (int n = 0; n < d.zinsbindung->raten; ++n) {
                                z += static_cast<Betrag>(d.zeilen[n].Zuschuss);
                            }
                            return z;
                        }(),
                    d.zinsbindung->tilgung + d.zinsbindung->zinsen)
                    << fall << " " << i;
            }
        }
    }
    EXPECT_GT(geprueft, 150);
}

namespace {

// Every figure of a whole that a reused one could keep from before.
void ErwarteGleich(const Gesamtplan& a, const Gesamtplan& b) {
    ASSERT_EQ(a.darlehen.size(), b.darlehen.size());
    const Tilgungsplan* x = &a.gesamt;
    const Tilgungsplan* y = &b.gesamt;
    ASSERT_EQ(x->Monate(), y->Monate());
    for (int n = 0; n < x->Monate(); ++n) {
        const TZeile& p = x->zeilen[n];
        const TZeile& q = y->zeilen[n];
        EXPECT_EQ(std::tie(p.Kalenderjahr, p.Kalendermonat, p.Saldo, p.Rueckzahlung, p.Zinssumme,
                           p.Belastung, p.Sondertilgung),
                  std::tie(q.Kalenderjahr, q.Kalendermonat, q.Saldo, q.Rueckzahlung, q.Zinssumme,
                           q.Belastung, q.Sondertilgung))
            << n;
    }
    EXPECT_EQ(x->zinssumme, y->zinssumme);
    EXPECT_EQ(x->rueckzahlungssumme, y->rueckzahlungssumme);
    EXPECT_EQ(x->abgelehnt(), y->abgelehnt());
    ASSERT_EQ(x->jahre.size(), y->jahre.size());
    for (std::size_t j = 0; j < x->jahre.size(); ++j) {
        EXPECT_EQ(x->jahre[j].zinsen, y->jahre[j].zinsen);
        EXPECT_EQ(x->jahre[j].saldo, y->jahre[j].saldo);
    }
    ASSERT_EQ(a.belastung.size(), b.belastung.size());
    for (std::size_t i = 0; i < a.belastung.size(); ++i) {
        EXPECT_EQ(a.belastung[i].betrag, b.belastung[i].betrag);
    }
    ASSERT_EQ(a.zinsbindungen.size(), b.zinsbindungen.size());
    for (std::size_t i = 0; i < a.zinsbindungen.size(); ++i) {
        EXPECT_EQ(a.zinsbindungen[i].restschuld, b.zinsbindungen[i].restschuld);
        EXPECT_EQ(a.zinsbindungen[i].darlehen, b.zinsbindungen[i].darlehen);
    }
}

}  // namespace

// A whole worked out into the storage of another is the one worked out
// afresh: longer before, shorter after, fewer loans, a refused one between.
TEST(Gesamtplan, WiederverwendetWieNeu) {
    Eingaben bank = Darlehen("Bank", 300000.0, 3.6);
    bank.zinsbindungJahre = 10;
    bank.sondertilgungJaehrlich = JaehrlicheSondertilgung{5000.0, 12};
    Eingaben kfw = Darlehen("KfW", 100000.0, 2.5);
    kfw.zinsbindungJahre = 15;
    Eingaben kurz = Darlehen("Kurz", 20000.0, 4.0);
    kurz.rueckzahlung = 2000.0;
    Eingaben abgelehnt = Darlehen("Zu wenig", 100000.0, 5.0);
    abgelehnt.rueckzahlung = 100.0;
    const std::vector<std::vector<Eingaben>> folge = {
        {bank, kfw, kurz}, {kurz, kfw}, {bank, abgelehnt}, {bank, kfw}, {kurz}, {kfw, bank}};
    Gesamtplan wiederverwendet;
    for (const std::vector<Eingaben>& darlehen : folge) {
        BerechneGesamtplan(darlehen, wiederverwendet);
        ErwarteGleich(wiederverwendet, BerechneGesamtplan(darlehen));
    }
}
