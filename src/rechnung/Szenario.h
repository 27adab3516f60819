#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rechnung/Ausgang.h"
#include "rechnung/Eingaben.h"
#include "rechnung/Vorhaben.h"

namespace vantor {

// The newest scenario format this program reads and writes. A file is written
// with the oldest version that holds its inputs, so that older copies read it:
// one loan without the inputs of several as version 1, a Tilgungssatz or
// Laufzeit as typed only in version 3.
inline constexpr int kSzenarioVersion = 3;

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
// financing input unused. A repayment, Tilgungssatz or Laufzeit in the
// scenario replaces another of the three in the basis, as the later entry
// wins; within one loan of the file they exclude each other. A loan with a
// Tilgungssatz or Laufzeit holds as its repayment the one they give (the
// basis's where no repayment ends the plan within the Laufzeit), so that
// every reader of `rueckzahlung` sees the rate the plan uses. Refused, with `basis`
// untouched: a newer version, an unknown or repeated key, a value the
// matching command-line option refuses, a refused combination, broken JSON.
// Reading stops at the first unknown or repeated key, so any text up to
// kGroessteSzenariodatei is read or refused in time linear in its length.
Szenarioergebnis LeseSzenario(std::string_view text, const Eingaben& basis);

using Finanzierungsergebnis = Ausgang<std::vector<Eingaben>>;  // 1 … 8 loans

// Reads a scenario of any version as its list of loans: version 1 as one
// loan, versions 2 and 3 from their "darlehen", each loan from `basis` as above. The
// loans are checked together too (names, their first months).
Finanzierungsergebnis LeseFinanzierung(std::string_view text, const Eingaben& basis);

// Whether a scenario's text is one a reader takes: at most
// kGroessteSzenariodatei bytes.
inline bool PasstInSzenariodatei(std::string_view text) {
    return text.size() <= kGroessteSzenariodatei;
}

// Said where a financing's scenario would not pass PasstInSzenariodatei.
inline constexpr const char* kMeldungSzenarioZuGross =
    "Das Szenario wäre größer als 1 MiB und ließe sich nicht wieder öffnen";
// A scenario's loans and its Vorhaben (empty where the file has none).
struct Szenarioinhalt {
    std::vector<Eingaben> darlehen;
    Vorhaben vorhaben;
};
using Szenarioergebnisse = Ausgang<Szenarioinhalt>;

// As LeseFinanzierung, with the "vorhaben" object of a version-3 file,
// checked against the first loan (its Beginn is the Kaufvertrag's default).
Szenarioergebnisse LeseSzenarioinhalt(std::string_view text, const Eingaben& basis);

// Writes version 1 where it suffices (one loan without name, repayment-free
// years or grant), so that older copies read it; version 3 where a loan keeps
// its Tilgungssatz or Laufzeit ("tilgung", "laufzeit" in place of
// "rueckzahlung"); otherwise version 2. Indented, or compact where the
// indented text would not pass PasstInSzenariodatei; a writer checks that
// even the compact text passes before it replaces anything with it.
std::string SchreibeFinanzierung(const std::vector<Eingaben>& darlehen);
// The same with a Vorhaben, which makes the file one of version 3.
std::string SchreibeFinanzierung(const std::vector<Eingaben>& darlehen, const Vorhaben& vorhaben);

// The loans as the "darlehen" array of a file of version 2 or later writes
// them (compact JSON): what a comparison's JSON names as an offer's inputs.
std::string SchreibeDarlehensliste(const std::vector<Eingaben>& darlehen);

// Every key, in a fixed order; an unused financing input is null. A
// Tilgungssatz or Laufzeit is kept instead of the repayment it gives.
// LeseSzenario reads the text back to the same inputs.
std::string SchreibeSzenario(const Eingaben& eingaben);

}  // namespace vantor
