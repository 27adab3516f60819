/*
 * Turns the text behind an option into a typed value or refuses it with a message naming the
 * option and what it admits. The readers share one pattern: parse, call LehneWert if that failed,
 * then use the result. This holds only because a refusal does not return; the dereferences and the
 * later steps depend on it.
 */
#include "cli/Optionswert.h"

#include <algorithm>
#include <string_view>

#include "rechnung/Darlehenspruefung.h"
#include "rechnung/Felder.h"
#include "rechnung/Zitat.h"

namespace vantor::cli {

void LehneWert(const Optionsangaben& option, const std::string& wert) {
    const std::string name(option.name);
    // kOhneWert marks an option that came without a value. It is compared first, so that the
    // marker itself is never quoted to the user as if it had been typed.
    if (wert == kOhneWert) {
        Lehne("Nach " + name + " fehlt der Wert; " + name + " erwartet " + Erwartet(option));
    }
    if (wert.empty()) {
        Lehne("Der Wert von " + name + " ist leer; " + name + " erwartet " + Erwartet(option));
    }
    Lehne(name + " erwartet " + Erwartet(option) + ", nicht " + Zitat(wert));
}

// The option must come from the field table, as its feld is dereferenced without a test.
double Feldwert(const Optionsangaben& option, const std::string& wert) {
    const auto zahl = LeseFeldwert(Angaben(*option.feld), wert);
    if (!zahl) {
        LehneWert(option, wert);
    }
    return *zahl;
}

Monatsangabe LeseMonat(const Optionsangaben& option, const std::string& wert) {
    const auto monat = LeseMonatsangabe(wert);
    if (!monat) {
        LehneWert(option, wert);
    }
    return *monat;
}

namespace {

struct MonatUndBetrag {
    Monatsangabe monat;
    double betrag = 0.0;
};

MonatUndBetrag LeseMonatUndBetrag(const Optionsangaben& option, const std::string& wert,
                                  Feld feld) {
    const auto gleich = wert.find('=');
    if (gleich == std::string::npos) {
        LehneWert(option, wert);
    }
    // Splits at the first "=": in "05.2030=1000" it is at 7, leaving "05.2030" and "1000". A
    // second "=" would become part of the amount's text.
    const auto monat = LeseMonatsangabe(std::string_view(wert).substr(0, gleich));
    const auto betrag = LeseFeldwert(Angaben(feld), std::string_view(wert).substr(gleich + 1));
    // Both halves are read before the test, so a mistake in either one is answered with the whole
    // value and the full form.
    if (!monat || !betrag) {
        LehneWert(option, wert);
    }
    return {*monat, *betrag};
}

}  // namespace

Sondertilgung LeseSondertilgung(const Optionsangaben& option, const std::string& wert) {
    const MonatUndBetrag gelesen = LeseMonatUndBetrag(option, wert, Feld::Sondertilgung);
    return {gelesen.monat.monat, gelesen.monat.jahr, gelesen.betrag};
}

Tilgungszuschuss LeseZuschuss(const Optionsangaben& option, const std::string& wert) {
    const MonatUndBetrag gelesen = LeseMonatUndBetrag(option, wert, Feld::Tilgungszuschuss);
    return {gelesen.monat.monat, gelesen.monat.jahr, gelesen.betrag};
}

std::string LeseBezeichnung(const Optionsangaben& option, const std::string& wert) {
    // The name goes into JSON and onto terminals, which both read UTF-8 only.
    if (!GueltigesUtf8(wert)) {
        Lehne(std::string(option.name) + " erwartet einen Namen in UTF-8, nicht " + Zitat(wert));
    }
    // The text output shows the name as it is: a control character would
    // break its lines or steer the terminal, a direction mark turn the text
    // around it.
    if (HatSteuerzeichen(wert)) {
        Lehne(std::string(option.name) +
              " erwartet einen Namen ohne Steuer- und Richtungszeichen, nicht " + Zitat(wert));
    }
    // An empty name is left to the next check, where LehneWert has its own message for it; here it
    // would be reported as blanks.
    if (!wert.empty() && NurLeerzeichen(wert)) {
        Lehne(std::string(option.name) + " erwartet einen Namen, nicht nur Leerzeichen");
    }
    if (wert.empty() || Zeichenzahl(wert) > kLaengsteBezeichnung) {
        LehneWert(option, wert);
    }
    return wert;
}

int LeseDarlehensnummer(const Optionsangaben& option, const std::string& wert) {
    const bool ziffern =
        !wert.empty() && wert.size() <= 1 &&
        std::all_of(wert.begin(), wert.end(), [](char c) { return c >= '1' && c <= '9'; });
    // Everything but a single digit from 1 to 9 becomes 0 and fails the range test: "8" gives 8,
    // "08" and "12" give 0, and "9" fails at the upper limit. One digit is enough as long as that
    // limit stays below 10.
    const int nummer = ziffern ? wert[0] - '0' : 0;
    if (nummer < 1 || nummer > kHoechsteDarlehensnummer) {
        LehneWert(option, wert);
    }
    return nummer;
}

JaehrlicheSondertilgung LeseJaehrlich(const Optionsangaben& option, const std::string& wert) {
    const auto at = wert.find('@');
    const auto betrag =
        LeseFeldwert(Angaben(Feld::SondertilgungJaehrlich), std::string_view(wert).substr(0, at));
    int monat = 12;
    if (at != std::string::npos) {
        const std::string_view text = std::string_view(wert).substr(at + 1);
        const bool ziffern =
            !text.empty() && text.size() <= 2 &&
            std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        // At most two digits reach stoi, so it can neither throw nor overflow. "500@6" gives month
        // 6; "500@" and "500@x" give 0, which the range test refuses just like 13.
        monat = ziffern ? std::stoi(std::string(text)) : 0;
    }
    if (!betrag || monat < 1 || monat > 12) {
        LehneWert(option, wert);
    }
    return {*betrag, monat};
}

}  // namespace vantor::cli
