#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "rechnung/Eingaben.h"

namespace vantor {

// A financing holds at most this many loans.
inline constexpr std::size_t kHoechstensDarlehen = 8;
inline constexpr std::size_t kLaengsteBezeichnung = 40;  // characters
inline constexpr int kHoechstensTilgungsfrei = 10;       // years

enum class Darlehensfehler {
    ZuViele,              // more than kHoechstensDarlehen
    BezeichnungZuLang,    // more than kLaengsteBezeichnung characters
    BezeichnungDoppelt,   // two loans of the same name
    BezeichnungUnlesbar,  // not UTF-8, or a control or direction character in it
    LaufzeitZuKurz,       // the Laufzeit does not outlast the repayment-free years
    ZuWeitAuseinander,    // the whole would need more than 100 years of rows
};

// What is wrong with a financing's loans, before anything is worked out. The
// caller names the option or key it came from.
struct Darlehensproblem {
    Darlehensfehler fehler;
    std::size_t darlehen;  // the loan it concerns, by its place
    std::string meldung;   // German, without the option's or key's name
};

std::optional<Darlehensproblem> PruefeDarlehen(const std::vector<Eingaben>& darlehen);

// Whether the whole financing's rows, from the earliest first month to the
// latest last one, fit in kHoechstensMonate: a question of the plans, so asked
// only before a calculation and not of a file being read, which the user can
// then still open and mend. A refused loan is left to the calculation's refusal.
std::optional<Darlehensproblem> PruefeGesamtdauer(const std::vector<Eingaben>& darlehen);

// The loan's name: its own, or "Darlehen N" by its place (counted from 1).
std::string Bezeichnung(const Eingaben& darlehen, std::size_t stelle);

// Characters of a UTF-8 text.
std::size_t Zeichenzahl(const std::string& text);

}  // namespace vantor
