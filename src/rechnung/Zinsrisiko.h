#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rechnung/Eingaben.h"
#include "rechnung/Gesamtplan.h"
#include "rechnung/Tilgungsplan.h"
#include "rechnung/Zinsrisikotabelle.h"

namespace vantor {

// "tilgung", "rate", "laufzeit:30"
std::string AnschlussregelText(const Anschlussregel& regel);

// Reads "tilgung", "rate" or "laufzeit:JAHRE" (1 … 100 years).
std::optional<Anschlussregel> LeseAnschlussregel(std::string_view text);

// Reads the list of rates "6;8" (';'-separated, each as --anschlusszins
// takes it); empty text gives the default scenarios. None when a rate is unreadable.
std::optional<std::vector<double>> LeseZinsrisikozinsen(std::string_view text);

// Why a rule cannot be used for a loan, for messages; none when it can.
// `laufzeit:T` must end after every Zinsbindung.
std::optional<std::string> PruefeAnschlussregel(const std::vector<Eingaben>& darlehen,
                                                const Anschlussregel& regel);

// The inputs of one scenario for one loan: its rate after the Zinsbindung and
// the rule as the Anschluss inputs (the repayment fixed in cents, so that the
// rule alone sets what follows). `plan` is the loan's plan as given.
Eingaben Szenarioeingaben(const Eingaben& darlehen, const Tilgungsplan& plan, double anschlusszins,
                          const Anschlussregel& regel);

// Every loan with a Zinsbindung, then (with several loans and any Zinsbindung)
// "Gesamt"; nothing for a refused financing or one without Zinsbindung.
// `plaene` are the loans' plans as given (Rechne's).
std::vector<Zinsrisikotabelle> BerechneZinsrisiko(const std::vector<Eingaben>& darlehen,
                                                  const Gesamtplan& plaene,
                                                  const Zinsrisikoauftrag& auftrag);

}  // namespace vantor
