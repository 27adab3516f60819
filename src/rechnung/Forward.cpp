/*
 * Works out the rate that applies once the Zinsbindung has ended, and checks a Forward-Darlehen
 * for contradictions. Months are plain counts that can be subtracted, and rates are added as whole
 * ten-thousandths of a percent, so no rounding error builds up. The forward rate rests on
 * Vorlauf(), which rests on ErsterMonatDanach(). The rate functions do not call PruefeForward(),
 * so its limits hold only where a caller has asked it.
 */
#include "rechnung/Forward.h"

#include <algorithm>
#include <cmath>

#include "rechnung/Monatsangabe.h"
#include "rechnung/Monatsnummer.h"

namespace vantor {

namespace {

constexpr long long kHoechsterZinsZehntausendstel = 9999999;  // 999,9999 %

// A rate of at most four decimals in ten-thousandths of a percent, as it was typed.
long long Zehntausendstel(double prozent) {
    // The product can land a hair beside the whole number; cutting it off instead of rounding
    // could lose a unit.
    return std::llround(prozent * 10000.0);
}

std::optional<long long> ForwardZehntausendstel(const Eingaben& e) {
    const std::optional<int> vorlauf = Vorlauf(e);
    if (!vorlauf) {
        return std::nullopt;
    }
    // A rate of 3.5 with an Aufschlag of 0.02 and a Vorlauf of 36 months, 12 of them free, gives
    // 35000 + 200 * 24 = 39800, or 3.98 %. Without the lower bound, more free months than Vorlauf
    // would reduce the rate.
    const long long monate = std::max(0, *vorlauf - e.forward->frei);
    return Zehntausendstel(e.forward->zins) + Zehntausendstel(e.forward->aufschlag) * monate;
}

}  // namespace

std::optional<int> ErsterMonatDanach(const Eingaben& e) {
    if (!e.zinsbindungJahre || *e.zinsbindungJahre <= 0) {
        return std::nullopt;
    }
    return ErsterMonat(e) + 12 * *e.zinsbindungJahre;
}

// Zero or negative when the Abschluss lies in or after that first month; refusing this is left to
// PruefeForward().
std::optional<int> Vorlauf(const Eingaben& e) {
    const std::optional<int> danach = ErsterMonatDanach(e);
    if (!danach || !e.forward) {
        return std::nullopt;
    }
    return *danach - Monatsnummer(e.forward->abschlussJahr, e.forward->abschlussMonat);
}

double ForwardAnschlusszins(const Eingaben& e) {
    const std::optional<long long> zins = ForwardZehntausendstel(e);
    return zins ? static_cast<double>(*zins) / 10000.0 : e.nominalzins;
}

// A Forward-Darlehen takes precedence over an entered Anschlusszins, but without a Zinsbindung it
// is ignored.
double WirksamerAnschlusszins(const Eingaben& e) {
    if (e.forward && ErsterMonatDanach(e)) {
        return ForwardAnschlusszins(e);
    }
    return e.anschlusszins.value_or(e.nominalzins);
}

bool AnschlusszinsAngenommen(const Eingaben& e) {
    return ErsterMonatDanach(e).has_value() && !e.anschlusszins && !e.forward;
}

std::optional<Forwardproblem> PruefeForward(const Eingaben& e) {
    if (!e.forward) {
        return std::nullopt;
    }
    // Comes first because the later steps dereference Vorlauf() and ErsterMonatDanach(), which are
    // empty without a Zinsbindung.
    if (!ErsterMonatDanach(e)) {
        return Forwardproblem{Forwardfehler::OhneZinsbindung,
                              "Ein Forward-Darlehen braucht eine Zinsbindung"};
    }
    if (e.anschlusszins) {
        return Forwardproblem{Forwardfehler::NebenAnschlusszins,
                              "Das Forward-Darlehen legt den Anschlusszins schon fest; ein "
                              "Anschlusszins daneben widerspricht ihm"};
    }
    const int vorlauf = *Vorlauf(e);
    if (vorlauf < 1 || vorlauf > kLaengsterVorlauf) {
        const int danach = *ErsterMonatDanach(e);
        // A month number is 12 * year + month - 1, so 24408 reads as month 1 of 2034.
        return Forwardproblem{
            Forwardfehler::Vorlauf,
            "Der Vorlauf vom Abschluss bis " + MonatsangabeAlsText(danach % 12 + 1, danach / 12) +
                " (dem ersten Monat nach der Zinsbindung) beträgt " + std::to_string(vorlauf) +
                " Monate; möglich sind 1 bis " + std::to_string(kLaengsterVorlauf) + " Monate"};
    }
    if (*ForwardZehntausendstel(e) > kHoechsterZinsZehntausendstel) {
        return Forwardproblem{Forwardfehler::ZinsZuHoch,
                              "Der Anschlusszins des Forward-Darlehens läge über 999,9999 %"};
    }
    return std::nullopt;
}

std::string ZinsText(double prozent) {
    const long long z = Zehntausendstel(prozent);
    // Adding 10000 keeps leading zeros: 3.05 is 30500, its remainder 500 becomes "10500", then
    // "0500", and the loop leaves "05".
    std::string nachkomma = std::to_string(10000 + z % 10000).substr(1);
    while (nachkomma.size() > 2 && nachkomma.back() == '0') {
        nachkomma.pop_back();
    }
    return std::to_string(z / 10000) + "," + nachkomma;
}

std::string Anschlusshinweis(const Eingaben& e) {
    if (AnschlusszinsAngenommen(e)) {
        return "Anschluss angenommen: " + ZinsText(e.nominalzins) + " %";
    }
    if (!e.forward || !Vorlauf(e)) {
        return {};
    }
    const int danach = *ErsterMonatDanach(e);
    const long long z = Zehntausendstel(ForwardAnschlusszins(e));
    const int vorlauf = *Vorlauf(e);
    return "Forward-Zins ab " + MonatsangabeAlsText(danach % 12 + 1, danach / 12) + ": " +
           std::to_string(z / 10000) + "," + std::to_string(10000 + z % 10000).substr(1) +
           " % (Vorlauf " + std::to_string(vorlauf) + (vorlauf == 1 ? " Monat)" : " Monate)");
}

}  // namespace vantor
