#include "rechnung/Zahlformat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "rechnung/Anhaengen.h"

namespace vantor {

namespace {

constexpr char kPaare[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// 0 … 999 as three digits with leading zeros, then the count of digits
// without them (1 for 0): 4 bytes an entry, so that a group is one store and
// a leading group is the entry's last digits.
constexpr auto kGruppen = [] {
    std::array<char, 4000> gruppen{};
    for (int n = 0; n < 1000; ++n) {
        const auto i = static_cast<std::size_t>(4 * n);
        gruppen[i] = static_cast<char>('0' + n / 100);
        gruppen[i + 1] = static_cast<char>('0' + n / 10 % 10);
        gruppen[i + 2] = static_cast<char>('0' + n % 10);
        gruppen[i + 3] = static_cast<char>(n >= 100 ? 3 : n >= 10 ? 2 : 1);
    }
    return gruppen;
}();

constexpr auto kZehnerpotenzen = [] {
    std::array<Betrag, 20> potenzen{};
    Betrag potenz = 1;
    for (Betrag& p : potenzen) {
        p = potenz;
        potenz *= 10;
    }
    return potenzen;
}();

// Digits of a whole euro count, 1 for 0: from the count of binary digits,
// since log10(2) ≈ 1233/4096, corrected by one comparison.
int Ziffern(Betrag wert) {
    const Betrag ungerade = wert | 1;  // 0 has one digit, as 1 has
    const int schaetzung = (std::bit_width(ungerade) * 1233) >> 12;
    return schaetzung + 1 -
           (ungerade < kZehnerpotenzen[static_cast<std::size_t>(schaetzung)] ? 1 : 0);
}

// Writes `text` so that it ends at `ende`; returns where it starts.
char* SchreibeRueckwaerts(char* ende, std::string_view text) {
    if (text.size() == 1) {  // the usual "." and ",": no copy call for one byte
        *--ende = text.front();
        return ende;
    }
    ende -= text.size();
    std::memcpy(ende, text.data(), text.size());
    return ende;
}

char* SchreibePaarRueckwaerts(char* ende, unsigned wert) {
    ende -= 2;
    std::memcpy(ende, kPaare + 2 * wert, 2);
    return ende;
}

// Three digits and the separator before them.
char* SchreibeGruppeRueckwaerts(char* ende, unsigned gruppe, std::string_view tausender) {
    ende = SchreibePaarRueckwaerts(ende, gruppe % 100);
    *--ende = static_cast<char>('0' + gruppe / 100);
    return SchreibeRueckwaerts(ende, tausender);
}

// The digits of |wert| rounded to `stellen` decimals, a half away from zero:
// the integer part in `ganz`, the decimals in `bruch`.
void RundeZiffern(double wert, int stellen, std::string& ganz, std::string& bruch) {
    // Every decimal of the double's exact value: a binary fraction with e
    // binary places has e decimal places, so ties are seen as ties.
    int exponent = 0;
    std::frexp(wert, &exponent);
    const int noetig = std::max(stellen + 1, std::min(1100, 53 - exponent));
    char puffer[1500];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert),
                                    std::chars_format::fixed, noetig)
                          .ptr;
    const std::string_view text(puffer, static_cast<std::size_t>(ende - puffer));
    const std::size_t punkt = text.find('.');
    ganz.assign(text.substr(0, punkt));
    bruch.assign(text.substr(punkt + 1, static_cast<std::size_t>(stellen)));
    if (text[punkt + 1 + static_cast<std::size_t>(stellen)] < '5') {
        return;
    }
    // Round up, carrying through the decimals into the integer part.
    for (std::size_t i = bruch.size(); i > 0; --i) {
        if (bruch[i - 1] != '9') {
            ++bruch[i - 1];
            return;
        }
        bruch[i - 1] = '0';
    }
    for (std::size_t i = ganz.size(); i > 0; --i) {
        if (ganz[i - 1] != '9') {
            ++ganz[i - 1];
            return;
        }
        ganz[i - 1] = '0';
    }
    ganz.insert(ganz.begin(), '1');
}

}  // namespace

std::size_t BetragPlatz(const Regionaleinstellungen& region) {
    return 20 + 6 * region.tausendertrenner.size() + region.dezimaltrenner.size() + 2;
}

namespace {

// Any amount with any separators: the length first, then the digits
// backwards from its end, two at a time. The separators are held in views, as
// the stores of the digits could otherwise change them. Kept out of line, so
// that the short way below saves no registers.
[[gnu::noinline]] char* SchreibeBetragAllgemein(char* ziel, Betrag cent,
                                                const Regionaleinstellungen& region) {
    const std::string_view tausender = region.tausendertrenner;
    const std::string_view dezimal = region.dezimaltrenner;
    Betrag euro = cent / 100;
    const auto ziffern = static_cast<std::size_t>(Ziffern(euro));
    char* const ende = ziel + ziffern + (ziffern - 1) / 3 * tausender.size() + dezimal.size() + 2;
    char* anfang = SchreibePaarRueckwaerts(ende, static_cast<unsigned>(cent % 100));
    anfang = SchreibeRueckwaerts(anfang, dezimal);
    // Below 2^32, as nearly every amount is, the divisions by 1000 are cheaper.
    while (euro > 0xFFFF'FFFFU) {
        anfang = SchreibeGruppeRueckwaerts(anfang, static_cast<unsigned>(euro % 1000), tausender);
        euro /= 1000;
    }
    auto rest = static_cast<std::uint32_t>(euro);
    while (rest >= 1000) {
        anfang = SchreibeGruppeRueckwaerts(anfang, rest % 1000, tausender);
        rest /= 1000;
    }
    if (rest >= 100) {
        anfang = SchreibePaarRueckwaerts(anfang, rest % 100);
        *--anfang = static_cast<char>('0' + rest / 100);
    } else if (rest >= 10) {
        SchreibePaarRueckwaerts(anfang, rest);
    } else {
        *--anfang = static_cast<char>('0' + rest);
    }
    return ende;
}

}  // namespace

char* SchreibeBetrag(char* ziel, Betrag cent, const Regionaleinstellungen& region) {
    // This runs for every amount of every row shown. Nearly every amount is
    // below 2^32 cents and nearly every region separates with one byte each:
    // such a text is written forwards, a group of three digits with one store.
    const std::string& tausender = region.tausendertrenner;
    const std::string& dezimal = region.dezimaltrenner;
    if (cent > 0xFFFF'FFFFU || tausender.size() != 1 || dezimal.size() != 1) {
        return SchreibeBetragAllgemein(ziel, cent, region);
    }
    const char punkt = tausender.front();
    const char komma = dezimal.front();
    const auto alles = static_cast<std::uint32_t>(cent);
    const std::uint32_t euro = alles / 100;
    const std::uint32_t rest = alles - euro * 100;
    // Every store below ends inside the text: what a store writes past the
    // digits it is for, the next one overwrites.
    const auto kopf = [&ziel](std::uint32_t gruppe) {
        const char* eintrag = kGruppen.data() + 4 * gruppe;
        const auto laenge = static_cast<std::size_t>(eintrag[3]);
        std::memcpy(ziel, eintrag + 3 - laenge, 4);
        ziel += laenge;
    };
    const auto gruppe = [&ziel, punkt](std::uint32_t drei) {
        *ziel = punkt;
        std::memcpy(ziel + 1, kGruppen.data() + 4 * drei, 4);
        ziel += 4;
    };
    if (euro < 1000) {
        kopf(euro);
    } else if (euro < 1'000'000) {
        kopf(euro / 1000);
        gruppe(euro % 1000);
    } else {  // below 42.949.673 € here
        kopf(euro / 1'000'000);
        const std::uint32_t tausende = euro % 1'000'000;
        gruppe(tausende / 1000);
        gruppe(tausende % 1000);
    }
    *ziel = komma;
    std::memcpy(ziel + 1, kPaare + 2 * rest, 2);
    return ziel + 3;
}

void HaengeBetragAn(std::string& ziel, Betrag cent, const Regionaleinstellungen& region) {
    HaengeGeschriebenAn(ziel, BetragPlatz(region),
                        [&](char* platz) { return SchreibeBetrag(platz, cent, region); });
}

std::string BetragAlsText(Betrag cent, const Regionaleinstellungen& region) {
    std::string text;
    HaengeBetragAn(text, cent, region);
    return text;
}

std::string VorzeichenbetragAlsText(Vorzeichenbetrag cent, const Regionaleinstellungen& region) {
    std::string text = cent < 0 ? region.minuszeichen : std::string();
    // The magnitude as unsigned: even the most negative value has one.
    const Betrag betrag =
        cent < 0 ? Betrag{0} - static_cast<Betrag>(cent) : static_cast<Betrag>(cent);
    HaengeBetragAn(text, betrag, region);
    return text;
}

std::string DezimalAlsText(double wert, int stellen, const Regionaleinstellungen& region,
                           bool gruppiert) {
    if (!std::isfinite(wert)) {
        return {};
    }
    stellen = std::clamp(stellen, 0, kHoechstensStellen);
    std::string ganz;
    std::string bruch;
    RundeZiffern(wert, stellen, ganz, bruch);
    const bool null = ganz.find_first_not_of('0') == std::string::npos &&
                      bruch.find_first_not_of('0') == std::string::npos;
    std::string text;
    if (std::signbit(wert) && !null) {
        text += region.minuszeichen;
    }
    for (std::size_t i = 0; i < ganz.size(); ++i) {
        if (gruppiert && i > 0 && (ganz.size() - i) % 3 == 0) {
            text += region.tausendertrenner;
        }
        text.push_back(ganz[i]);
    }
    if (stellen > 0) {
        text += region.dezimaltrenner;
        text += bruch;
    }
    return text;
}

Dezimalziffern RundeDezimal(double wert, int stellen) {
    Dezimalziffern ziffern;
    RundeZiffern(wert, std::clamp(stellen, 0, kGenauesteStellen), ziffern.ganz, ziffern.bruch);
    const bool null = ziffern.ganz.find_first_not_of('0') == std::string::npos &&
                      ziffern.bruch.find_first_not_of('0') == std::string::npos;
    ziffern.negativ = std::signbit(wert) && !null;
    return ziffern;
}

double RundeAufStellen(double wert, int stellen) {
    if (!std::isfinite(wert)) {
        return wert;
    }
    std::string ganz;
    std::string bruch;
    RundeZiffern(wert, std::clamp(stellen, 0, kGenauesteStellen), ganz, bruch);
    std::string text = ganz + "." + bruch;
    double ergebnis = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), ergebnis);
    return std::signbit(wert) ? -ergebnis : ergebnis;
}

char* SchreibeGanzzahl(char* ziel, long long wert) {
    // Month numbers and years, in every row: two digits at a time.
    if (wert < 0 || wert >= 10000) {
        return std::to_chars(ziel, ziel + kGanzzahlPlatz, wert).ptr;
    }
    const auto zahl = static_cast<unsigned>(wert);
    if (zahl < 10) {
        *ziel = static_cast<char>('0' + zahl);
        return ziel + 1;
    }
    if (zahl < 100) {
        std::memcpy(ziel, kPaare + 2 * zahl, 2);
        return ziel + 2;
    }
    if (zahl < 1000) {
        *ziel = static_cast<char>('0' + zahl / 100);
        std::memcpy(ziel + 1, kPaare + 2 * (zahl % 100), 2);
        return ziel + 3;
    }
    std::memcpy(ziel, kPaare + 2 * (zahl / 100), 2);
    std::memcpy(ziel + 2, kPaare + 2 * (zahl % 100), 2);
    return ziel + 4;
}

void HaengeGanzzahlAn(std::string& ziel, long long wert) {
    char puffer[kGanzzahlPlatz];
    ziel.append(puffer, static_cast<std::size_t>(SchreibeGanzzahl(puffer, wert) - puffer));
}

std::string GanzzahlAlsText(long long wert) {
    std::string text;
    HaengeGanzzahlAn(text, wert);
    return text;
}

}  // namespace vantor
