#include "rechnung/PAngV.h"

#include <algorithm>
#include <cmath>

#include "rechnung/Kosten.h"
#include "rechnung/Monatsnummer.h"
#include "rechnung/Tilgungsplan.h"

namespace vantor {

namespace {

// The solver searches ln(1 + X) between these: from just above −100 % up to
// 10^9 %. Below, the discount factors of a long plan would overflow even the
// extended format; above, no offer the fields admit has a meaningful rate.
constexpr Erweitert kHoechstensLnZins = 16.11809565095832L;  // ln(1 + 10^7)
constexpr Erweitert kMindestensLnZins = -100.0L;
// Largest exponent of e the extended format holds, with room for the sums.
constexpr Erweitert kExponentReserve = 11000.0L;
constexpr Erweitert kGenauigkeit = 1e-10L;

struct Barwert {
    Erweitert wert = 0.0L;
    Erweitert ableitung = 0.0L;  // by ln(1 + X)
};

// Σ flow × (1 + X)^−t and its derivative by u = ln(1 + X): the monthly
// factor (1 + X)^(−1/12) is raised one multiplication per month, the day's
// factor taken once for all day flows.
Barwert Bewerte(const Zahlungsstroeme& s, Erweitert u) {
    const Erweitert monat = std::exp(-u / 12.0L);
    Erweitert faktor = 1.0L;
    Erweitert k = 0.0L;
    Erweitert summeMonat = 0.0L;
    Erweitert gewichtetMonat = 0.0L;  // Σ k × flow × factor
    Erweitert summeTag = 0.0L;
    Erweitert gewichtetTag = 0.0L;
    const std::size_t anzahl = s.amMonat.size();
    if (s.amTag.empty()) {
        for (std::size_t i = 0; i < anzahl; ++i) {
            const Erweitert x = s.amMonat[i] * faktor;
            summeMonat += x;
            gewichtetMonat += x * k;
            faktor = faktor * monat;
            k += 1.0L;
        }
    } else {
        for (std::size_t i = 0; i < anzahl; ++i) {
            const Erweitert x = s.amMonat[i] * faktor;
            const Erweitert y = s.amTag[i] * faktor;
            summeMonat += x;
            gewichtetMonat += x * k;
            summeTag += y;
            gewichtetTag += y * k;
            faktor = faktor * monat;
            k += 1.0L;
        }
    }
    const Erweitert tag = std::exp(-u / 365.0L);
    Barwert b;
    b.wert = summeMonat + tag * summeTag;
    // d/du of e^(−u t) is −t e^(−u t), t = k ÷ 12 (+ 1 ÷ 365 for the day flows).
    Erweitert zwoelftel = gewichtetMonat + tag * gewichtetTag;
    zwoelftel = zwoelftel / 12.0L;
    Erweitert tage = tag * summeTag;
    tage = tage / 365.0L;
    b.ableitung = -(zwoelftel + tage);
    return b;
}

bool Positiv(Erweitert x) {
    return x > 0.0L;
}

void Fuege(std::vector<Erweitert>& stroeme, std::size_t index, Erweitert betrag) {
    if (stroeme.size() <= index) {
        stroeme.resize(index + 1, 0.0L);
    }
    stroeme[index] += betrag;
}

// One loan's flows into `s`, `versatz` months after the earliest first month.
// False when the loan has no figure.
bool FuegeDarlehen(const Eingaben& e, std::size_t versatz, Zahlungsstroeme& s, Betrag& gesamt) {
    if (KostenUebersteigenAuszahlung(e)) {
        return false;
    }
    const auto vertrag = Vertragsplan(e);
    if (!vertrag) {
        return false;
    }
    const Tilgungsplan plan = BerechneTilgungsplan(*vertrag);
    if (plan.abgelehnt() || plan.restschuld > 0 || plan.Monate() == 0) {
        return false;
    }
    Fuege(s.amMonat, versatz, -static_cast<Erweitert>(Auszahlung(e)));

    const Betrag konto = KontofuehrungMonatlich(e);
    const bool ultimo = e.tag == Rueckzahlungstag::Ultimo;
    Betrag bisher = 0;
    for (const TZeile& zeile : plan.zeilen) {
        const auto n = static_cast<std::size_t>(zeile.Monat);
        const auto rueckzahlung = static_cast<Betrag>(zeile.Rueckzahlung);
        // A Zinszahlung of a repayment-free year counts among the row's
        // repayments but is paid at the month's end, after the crediting.
        const auto zinszahlung = static_cast<Betrag>(zeile.Zinszahlung);
        const Betrag rate = rueckzahlung - bisher - zinszahlung + konto;
        bisher = rueckzahlung;
        if (ultimo) {
            Fuege(s.amMonat, versatz + n, static_cast<Erweitert>(rate));
        } else {
            Fuege(s.amTag, versatz + n - 1, static_cast<Erweitert>(rate));
        }
        if (zinszahlung > 0) {
            Fuege(s.amMonat, versatz + n, static_cast<Erweitert>(zinszahlung));
        }
    }
    // Interest accrued since the last crediting is paid at the end of the last month.
    const Betrag rest = plan.rueckzahlungssumme - bisher;
    if (rest > 0) {
        Fuege(s.amMonat, versatz + static_cast<std::size_t>(plan.Monate()),
              static_cast<Erweitert>(rest));
    }
    gesamt += plan.rueckzahlungssumme + konto * static_cast<Betrag>(plan.Monate());
    return true;
}

bool BaueStroeme(std::span<const Eingaben> darlehen, Zahlungsstroeme& s, Betrag& gesamt) {
    if (darlehen.empty()) {
        return false;
    }
    int fruehester = ErsterMonat(darlehen.front());
    for (const Eingaben& e : darlehen) {
        fruehester = std::min(fruehester, ErsterMonat(e));
    }
    for (const Eingaben& e : darlehen) {
        const auto versatz = static_cast<std::size_t>(ErsterMonat(e) - fruehester);
        if (!FuegeDarlehen(e, versatz, s, gesamt)) {
            return false;
        }
    }
    // Both lists of the same length, or no day flows at all.
    if (!s.amTag.empty()) {
        const std::size_t laenge = std::max(s.amMonat.size(), s.amTag.size());
        s.amMonat.resize(laenge, 0.0L);
        s.amTag.resize(laenge, 0.0L);
    }
    return true;
}

// Percent with two decimals, a half rounded up: 0.035567 → 3.56.
double ProzentAufZweiStellen(Erweitert zins) {
    Erweitert hundertstel = zins * 10000.0L;
    hundertstel = std::floor(hundertstel + 0.5L);
    return static_cast<double>(hundertstel) / 100.0;
}

}  // namespace

namespace {

// Newton's method on u = ln(1 + X) inside [links, rechts], whose ends' values
// differ in sign, starting at u.
Loesung LoeseIn(const Zahlungsstroeme& s, Erweitert links, Erweitert rechts, bool linksPositiv,
                Erweitert u) {
    Loesung loesung;
    if (!(u > links && u < rechts)) {
        u = links + (rechts - links) / 2.0L;
    }
    Erweitert schritt = rechts - links;
    Erweitert schrittDavor = schritt;
    for (loesung.schritte = 1; loesung.schritte <= kPAngVHoechstensSchritte; ++loesung.schritte) {
        const Barwert b = Bewerte(s, u);
        if (b.wert == 0.0L) {
            loesung.zins = std::expm1(u);
            return loesung;
        }
        (Positiv(b.wert) == linksPositiv ? links : rechts) = u;

        // Newton's step where it stays inside the bracket and shrinks fast
        // enough, else the bracket's middle: both ends keep their signs, so
        // the bracket only narrows.
        Erweitert neu = u - b.wert / b.ableitung;
        schrittDavor = schritt;
        if (!std::isfinite(neu) || !(neu > links && neu < rechts) ||
            std::fabs(neu - u) > schrittDavor / 2.0L) {
            neu = links + (rechts - links) / 2.0L;
        }
        schritt = std::fabs(neu - u);
        // 1 + X is known to 10^−10 of itself: near 0 % the rate to 10^−10, near
        // −100 % still every digit that tells two rates apart.
        if (std::fabs(neu - u) < kGenauigkeit) {
            loesung.zins = std::expm1(neu);
            return loesung;
        }
        u = neu;
    }
    loesung.schritte = kPAngVHoechstensSchritte;
    return loesung;
}

// The rates, in percent, between which the search looks for a change of sign:
// half a point apart where offers lie, wider towards both ends.
constexpr double kRaster[] = {-99.99, -99.9, -99.0, -97.5, -95.0, -90.0, -80.0, -70.0, -60.0, -50.0,
                              -40.0,  -30.0, -25.0, -20.0, -17.5, -15.0, -12.5, -10.0, -9.0,  -8.0,
                              -7.0,   -6.0,  -5.0,  -4.5,  -4.0,  -3.5,  -3.0,  -2.5,  -2.0,  -1.5,
                              -1.0,   -0.5,  0.0,   0.5,   1.0,   1.5,   2.0,   2.5,   3.0,   3.5,
                              4.0,    4.5,   5.0,   5.5,   6.0,   6.5,   7.0,   7.5,   8.0,   8.5,
                              9.0,    9.5,   10.0,  11.0,  12.0,  13.0,  14.0,  15.0,  17.5,  20.0,
                              22.5,   25.0,  30.0,  35.0,  40.0,  50.0,  60.0,  80.0,  100.0, 150.0,
                              200.0,  300.0, 500.0, 1e3,   2e3,   5e3,   1e4,   1e5,   1e6};

}  // namespace

Loesung LoeseBarwertgleichung(const Zahlungsstroeme& s, Erweitert schaetzung) {
    Loesung loesung;
    const std::size_t monate = s.amMonat.size();
    if (monate == 0) {
        return loesung;
    }
    // (1 + X)^(−k/12) for the last month must stay inside the extended format.
    const Erweitert unten =
        std::max(kMindestensLnZins, -12.0L * kExponentReserve / static_cast<Erweitert>(monate));
    const Erweitert oben = kHoechstensLnZins;
    std::vector<Erweitert> punkte{unten};
    for (const double prozent : kRaster) {
        const Erweitert u = std::log1p(static_cast<Erweitert>(prozent) / 100.0L);
        if (u > unten && u < oben) {
            punkte.push_back(u);
        }
    }
    punkte.push_back(oben);
    std::vector<std::optional<Erweitert>> werte(punkte.size());
    const auto wert = [&](std::size_t i) {
        if (!werte[i]) {
            werte[i] = Bewerte(s, punkte[i]).wert;
        }
        return *werte[i];
    };

    // The equation has one root where every payout comes before the payments.
    // A later loan's payout after an earlier loan's payments can add others,
    // where one loan's flows outweigh all the rest at an absurd rate (an
    // early loan whose costs eat its payout: 10^5 %). The rate meant is the
    // one nearest the contract's, the nominal rate compounded, where a plan
    // without costs has its root and from which costs move it: the search
    // walks out from there through the cells between the grid's rates and
    // pins down the first whose ends differ in sign.
    const Erweitert start = std::log1p(std::max(schaetzung, -0.5L));
    std::size_t links = 0;  // the cell [punkte[links], punkte[links + 1]] holding the start
    while (links + 2 < punkte.size() && punkte[links + 1] <= start) {
        ++links;
    }
    std::size_t rechts = links + 1;  // the next cell to the right begins here
    bool linksDran = true;           // the cell holding the start comes first
    for (std::size_t gesehen = 0; gesehen + 1 < punkte.size(); ++gesehen) {
        std::size_t zelle = 0;
        if (gesehen == 0) {
            zelle = links;
        } else {
            const bool linksMoeglich = links > 0;
            const bool rechtsMoeglich = rechts + 1 < punkte.size();
            linksDran = linksMoeglich &&
                        (!rechtsMoeglich || start - punkte[links] <= punkte[rechts] - start);
            zelle = linksDran ? --links : rechts++;
        }
        const Erweitert a = wert(zelle);
        const Erweitert b = wert(zelle + 1);
        if (!std::isfinite(a) || !std::isfinite(b)) {
            continue;
        }
        if (a == 0.0L || b == 0.0L) {
            loesung.zins = std::expm1(a == 0.0L ? punkte[zelle] : punkte[zelle + 1]);
            return loesung;
        }
        if (Positiv(a) != Positiv(b)) {
            return LoeseIn(s, punkte[zelle], punkte[zelle + 1], Positiv(a), start);
        }
    }
    // Without a change of sign there is no root this solver vouches for.
    return loesung;
}

std::optional<Eingaben> Vertragsplan(const Eingaben& e) {
    Betrag rate = 0;
    if (e.tilgungssatz) {
        rate = RateAusTilgungssatz(e, *e.tilgungssatz);
    } else if (e.laufzeitJahre) {
        const auto gefunden = RateFuerLaufzeit(e, *e.laufzeitJahre);
        if (!gefunden) {
            return std::nullopt;
        }
        rate = *gefunden;
    } else {
        rate = EuroAlsBetrag(e.rueckzahlung);
    }
    Eingaben v = e;
    v.rueckzahlung = BetragAlsEuro(rate);
    v.tilgungssatz.reset();
    v.laufzeitJahre.reset();
    v.zinsbindungJahre.reset();
    v.anschlusszins.reset();
    v.anschlussrate.reset();
    v.anschlusstilgung.reset();
    v.sondertilgungen.clear();
    v.sondertilgungJaehrlich.reset();
    // A repayment grant is the lender's programme, not the contract's.
    v.zuschuss.reset();
    return v;
}

std::optional<Zahlungsstroeme> PAngVStroeme(std::span<const Eingaben> darlehen) {
    Zahlungsstroeme s;
    Betrag gesamt = 0;
    if (!BaueStroeme(darlehen, s, gesamt)) {
        return std::nullopt;
    }
    return s;
}

PAngVErgebnis BerechnePAngV(std::span<const Eingaben> darlehen) {
    PAngVErgebnis ergebnis;
    Zahlungsstroeme s;
    Betrag gesamt = 0;
    if (!BaueStroeme(darlehen, s, gesamt)) {
        return ergebnis;
    }
    // Newton starts from the first loan's rate compounded monthly, where a
    // plan without costs has its root.
    Erweitert schaetzung = static_cast<Erweitert>(darlehen.front().nominalzins) / 1200.0L;
    schaetzung = GanzzahligePotenz(schaetzung + 1.0L, 12) - 1.0L;
    const Loesung loesung = LoeseBarwertgleichung(s, schaetzung);
    ergebnis.schritte = loesung.schritte;
    if (loesung.zins) {
        ergebnis.effektivzins = ProzentAufZweiStellen(*loesung.zins);
        ergebnis.gesamtbetrag = gesamt;
    }
    return ergebnis;
}

PAngVErgebnis BerechnePAngV(const Eingaben& eingaben) {
    return BerechnePAngV(std::span<const Eingaben>(&eingaben, 1));
}

}  // namespace vantor
