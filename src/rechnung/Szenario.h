#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rechnung/Ausgang.h"
#include "rechnung/Eingaben.h"

namespace vantor {

// The newest scenario format this program reads and writes; one loan without
// the inputs of several is still written as version 1.
inline constexpr int kSzenarioVersion = 2;

// Scenario files are a few hundred bytes; a larger limit would only let a
// wrong path (a device, a log) keep a program reading.
inline constexpr std::size_t kGroessteSzenariodatei = 1024 * 1024;

// The inputs, or why the scenario is refused, naming the key or the
// position in the text.
using Szenarioergebnis = Ausgang<Eingaben>;

// Reads a scenario: UTF-8 JSON without a byte order mark, numbers as text in
// the command line's syntax. Every key but "vantor" may be left out and then
// keeps its value from `basis` (the window passes its start values; the
// command line what its options before the scenario set); null leaves a
// financing input unused. A repayment in the scenario replaces a Tilgungssatz
// or Laufzeit of the basis, as the later entry wins. Refused, with `basis`
// untouched: a newer version, an unknown or repeated key, a value the
// matching command-line option refuses, a refused combination, broken JSON.
// Reading stops at the first unknown or repeated key, so any text up to
// kGroessteSzenariodatei is read or refused in time linear in its length.
Szenarioergebnis LeseSzenario(std::string_view text, const Eingaben& basis);

using Finanzierungsergebnis = Ausgang<std::vector<Eingaben>>;  // 1 … 8 loans

// Reads a scenario of either version as its list of loans: version 1 as one
// loan, version 2 from its "darlehen", each loan from `basis` as above. The
// loans are checked together too (names, their first months).
Finanzierungsergebnis LeseFinanzierung(std::string_view text, const Eingaben& basis);

// Writes version 1 where it suffices (one loan without name, repayment-free
// years or grant), so that older copies read it; otherwise version 2.
std::string SchreibeFinanzierung(const std::vector<Eingaben>& darlehen);

// Every key, in a fixed order; an unused financing input is null. Tilgungssatz
// and Laufzeit are not kept: a scenario keeps the repayment they gave.
// LeseSzenario reads the text back to the same inputs.
std::string SchreibeSzenario(const Eingaben& eingaben);

}  // namespace vantor
