/*
 * Checks the loans of a financing and reports the first problem found, or nothing when there is
 * none. PruefeDarlehen looks at the inputs alone: count, names, Laufzeit and how far apart the
 * loans begin. PruefeGesamtdauer also needs the length of each plan and compares the first row of
 * the whole with its last. Both measure time in running month numbers, so a distance in months is
 * a plain subtraction.
 */
#include "rechnung/Darlehenspruefung.h"

#include <algorithm>

#include "rechnung/Bauphase.h"
#include "rechnung/Monatsangabe.h"
#include "rechnung/Monatsnummer.h"
#include "rechnung/Tilgungsplan.h"
#include "rechnung/Zitat.h"

namespace vantor {

std::string Bezeichnung(const Eingaben& darlehen, std::size_t stelle) {
    return darlehen.bezeichnung.empty() ? "Darlehen " + std::to_string(stelle + 1)
                                        : darlehen.bezeichnung;
}

std::size_t Zeichenzahl(const std::string& text) {
    // Counts the bytes that are not UTF-8 continuations, so "ü" is 1. It also gives a number for
    // malformed text, which matters because PruefeDarlehen measures the length before it checks
    // the encoding.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

std::optional<Darlehensproblem> PruefeDarlehen(const std::vector<Eingaben>& darlehen) {
    if (darlehen.size() > kHoechstensDarlehen) {
        // Places count from 0, so the limit itself is the place of the first loan too many.
        return Darlehensproblem{
            Darlehensfehler::ZuViele, kHoechstensDarlehen,
            "Eine Finanzierung hat höchstens " + std::to_string(kHoechstensDarlehen) + " Darlehen"};
    }
    for (std::size_t i = 0; i < darlehen.size(); ++i) {
        const Eingaben& e = darlehen[i];
        const std::size_t zeichen = Zeichenzahl(e.bezeichnung);
        // Comes before the check for readability, so a name that fails both is reported as too
        // long.
        if (zeichen > kLaengsteBezeichnung) {
            return Darlehensproblem{Darlehensfehler::BezeichnungZuLang, i,
                                    "Die Bezeichnung hat " + std::to_string(zeichen) +
                                        " Zeichen; erlaubt sind 1 bis " +
                                        std::to_string(kLaengsteBezeichnung)};
        }
        // Every output shows the name as it is, the terminal too.
        if (!GueltigesUtf8(e.bezeichnung) || HatSteuerzeichen(e.bezeichnung)) {
            return Darlehensproblem{Darlehensfehler::BezeichnungUnlesbar, i,
                                    "Die Bezeichnung " + Zitat(e.bezeichnung) +
                                        " enthält Steuer- oder Richtungszeichen"};
        }
        // Looking only at earlier loans meets each pair once. The names compared are the shown
        // ones: if loan 1 is called "Darlehen 2" and loan 2 has no name, they clash, and loan 1 is
        // reported. Two nameless loans cannot clash, as their places differ.
        for (std::size_t j = 0; j < i; ++j) {
            if (Bezeichnung(darlehen[j], j) == Bezeichnung(e, i)) {
                // The loan that chose the name is the one to rename, not the
                // one that only has it by its place.
                return Darlehensproblem{
                    Darlehensfehler::BezeichnungDoppelt, e.bezeichnung.empty() ? j : i,
                    "Die Bezeichnung " + Zitat(Bezeichnung(e, i)) +
                        " tragen zwei Darlehen; jede darf nur einmal vorkommen"};
            }
        }
        // Equal counts are refused too: with 10 years of Laufzeit and 10 repayment-free years no
        // time would be left to repay. Without a Laufzeit there is nothing to compare.
        if (e.laufzeitJahre && *e.laufzeitJahre <= e.tilgungsfreieJahre) {
            return Darlehensproblem{Darlehensfehler::LaufzeitZuKurz, i,
                                    "Die Laufzeit muss länger sein als die tilgungsfreien Jahre"};
        }
    }
    // For an empty list the searches below would return the end iterator, which must not be
    // dereferenced.
    if (!darlehen.empty()) {
        const auto [frueh, spaet] = std::minmax_element(
            darlehen.begin(), darlehen.end(),
            [&](const Eingaben& a, const Eingaben& b) { return ErsterMonat(a) < ErsterMonat(b); });
        // A second search with its own key, since the loan with the earliest ErsterMonat need not
        // be the one with the earliest FruehesterMonat.
        const auto fruehste = std::min_element(darlehen.begin(), darlehen.end(),
                                               [&](const Eingaben& a, const Eingaben& b) {
                                                   return FruehesterMonat(a) < FruehesterMonat(b);
                                               });
        // The later loan's first month must still be a row of the whole, which
        // starts with the earliest Zusage's month.
        if (darlehen.size() > 1 &&
            ErsterMonat(*spaet) - std::min(ErsterMonat(*frueh), FruehesterMonat(*fruehste)) >=
                kHoechstensMonate) {
            return Darlehensproblem{
                Darlehensfehler::ZuWeitAuseinander,
                static_cast<std::size_t>(spaet - darlehen.begin()),
                "Die Darlehen beginnen mehr als 100 Jahre auseinander; die Gesamtübersicht "
                "reicht höchstens 1200 Monate"};
        }
    }
    return std::nullopt;
}

std::optional<Darlehensproblem> PruefeGesamtdauer(const std::vector<Eingaben>& darlehen) {
    if (darlehen.size() < 2) {
        return std::nullopt;
    }
    // The rows of the whole start at the smallest FruehesterMonat, found over all loans before any
    // end is compared with it.
    int erster = FruehesterMonat(darlehen[0]);
    for (const Eingaben& e : darlehen) {
        erster = std::min(erster, FruehesterMonat(e));
    }
    int letzter = erster;
    std::size_t spaetestes = 0;
    for (std::size_t i = 0; i < darlehen.size(); ++i) {
        const int monate = Planmonate(darlehen[i]);
        // The first month counts as a row itself: 12 months from month 100 end in month 111. A
        // loan without plan months does not move the end, and of two loans ending together the
        // earlier in the list is named.
        if (monate > 0 && ErsterMonat(darlehen[i]) + monate - 1 > letzter) {
            letzter = ErsterMonat(darlehen[i]) + monate - 1;
            spaetestes = i;
        }
    }
    // A difference of d months takes d + 1 rows, so a difference equal to the limit is already one
    // row too many.
    if (letzter - erster < kHoechstensMonate) {
        return std::nullopt;
    }
    return Darlehensproblem{Darlehensfehler::ZuWeitAuseinander, spaetestes,
                            "Die Darlehen laufen von " +
                                MonatsangabeAlsText(erster % 12 + 1, erster / 12) + " bis " +
                                MonatsangabeAlsText(letzter % 12 + 1, letzter / 12) +
                                "; die Gesamtübersicht reicht höchstens 1200 Monate"};
}

}  // namespace vantor
