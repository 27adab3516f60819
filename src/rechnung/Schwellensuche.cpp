#include "rechnung/Schwellensuche.h"

#include <algorithm>
#include <cmath>

namespace vantor {

namespace {

struct Punkt {
    int k = 0;
    long double f = 0.0L;
};

// Where the line through a and b crosses 0, rounded up: the first whole
// number the line puts at or above 0.
std::optional<long double> Schnitt(const Punkt& a, const Punkt& b) {
    if (a.k == b.k || !std::isfinite(a.f) || !std::isfinite(b.f) || a.f == b.f) {
        return std::nullopt;
    }
    const long double steigung = (b.f - a.f) / static_cast<long double>(b.k - a.k);
    if (!(steigung > 0.0L)) {
        return std::nullopt;
    }
    return std::ceil(static_cast<long double>(a.k) - a.f / steigung);
}

int Begrenzt(long double k, int von, int bis) {
    if (!(k >= static_cast<long double>(von))) {
        return von;
    }
    if (!(k <= static_cast<long double>(bis))) {
        return bis;
    }
    return static_cast<int>(k);
}

}  // namespace

std::optional<int> KleinsteSchwelle(int hoechstens, int start, int schritt,
                                    const std::function<long double(int)>& f) {
    std::optional<Punkt> unter;  // the largest k known with f < 0
    std::optional<Punkt> ueber;  // the smallest k known with f >= 0
    // The two finite points seen last, for secants while the answer is not enclosed.
    std::optional<Punkt> letzter;
    std::optional<Punkt> vorletzter;
    int zuletztErsetzt = 0;  // -1 unter, +1 ueber: Illinois halves the end kept twice
    bool zuletztUnendlich = false;

    const auto werte = [&](int k) {
        const Punkt p{k, f(k)};
        zuletztUnendlich = !std::isfinite(p.f);
        if (!zuletztUnendlich) {
            vorletzter = letzter;
            letzter = p;
        }
        if (p.f < 0.0L) {
            if (zuletztErsetzt == -1 && ueber) {
                ueber->f /= 2.0L;
            }
            unter = p;
            zuletztErsetzt = -1;
        } else {
            if (zuletztErsetzt == 1 && unter) {
                unter->f /= 2.0L;
            }
            ueber = p;
            zuletztErsetzt = 1;
        }
    };

    werte(std::clamp(start, 0, hoechstens));
    for (;;) {
        if (unter && ueber && ueber->k - unter->k == 1) {
            return ueber->k;
        }
        if (!ueber && unter->k == hoechstens) {
            return std::nullopt;
        }
        if (!unter && ueber->k == 0) {
            return 0;
        }
        const int von = unter ? unter->k + 1 : 0;
        const int bis = ueber ? ueber->k - 1 : hoechstens;
        std::optional<long double> schaetzung;
        if (unter && ueber && std::isfinite(ueber->f)) {
            schaetzung = Schnitt(*unter, *ueber);
        } else if (letzter && vorletzter && !zuletztUnendlich) {
            // A secant that ran into infinity would only creep back from
            // there one step at a time; the halving below does better.
            schaetzung = Schnitt(*vorletzter, *letzter);
        }
        int k = 0;
        if (schaetzung) {
            k = Begrenzt(*schaetzung, von, bis);
        } else if (unter && ueber) {
            k = unter->k + (ueber->k - unter->k) / 2;
        } else if (letzter && vorletzter) {
            // Flat so far: only the end of the range can still differ.
            k = unter ? hoechstens : 0;
        } else if (unter) {
            k = Begrenzt(static_cast<long double>(unter->k) + schritt, von, bis);
        } else if (std::isfinite(ueber->f)) {
            k = Begrenzt(static_cast<long double>(ueber->k) - schritt, von, bis);
        } else {
            // Started among refused plans: halve until a plan is left.
            k = ueber->k / 2;
        }
        werte(k);
    }
}

}  // namespace vantor
