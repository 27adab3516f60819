#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rechnung/Eingaben.h"
#include "rechnung/Rechnung.h"
#include "rechnung/Vorhaben.h"

namespace vantor {

// Why a Vorhaben cannot be worked out: the key it concerns and the reason.
struct Vorhabensfehler {
    std::string_view schluessel;
    std::string meldung;
};

// The inputs that only make sense together: a Land or rate with a Kaufpreis,
// a rate for a Kaufvertrag before the table's first month.
std::optional<Vorhabensfehler> PruefeVorhaben(const Vorhaben& vorhaben,
                                              const Eingaben& erstesDarlehen);

// The Kaufvertrag's month (Monatsnummer): as given, else the first loan's Beginn.
int Kaufmonat(const Vorhaben& vorhaben, const Eingaben& erstesDarlehen);

// The rate given, else the Land's in that month; none without either.
std::optional<Satz> Steuersatz(const Vorhaben& vorhaben, int kaufmonat);

// As given, else 850 € + 300 € per further adult + 250 € per child.
Betrag Lebenshaltung(const Vorhaben& vorhaben);

// The costs of buying at `kaufpreis` with a Grundschuld of `grundschuld`.
Kaufkosten BerechneKaufkosten(const Vorhaben& vorhaben, Betrag kaufpreis, Satz steuersatz,
                              Betrag grundschuld);

// The Haushalt's figures without the financing.
Haushalt BerechneHaushalt(const Vorhaben& vorhaben);

// The largest whole-euro amount whose rate at `zins` + `tilgung` (as a
// Tilgungssatz gives it) is at most `tragbareRate`, in cents.
Betrag MaximalesDarlehen(Vorzeichenbetrag tragbareRate, double zins, double tilgung);

// The largest whole-euro Kaufpreis whose Finanzierungsbedarf, with a
// Grundschuld of `darlehen`, is at most `darlehen`, in cents.
Betrag MaximalerKaufpreis(const Vorhaben& vorhaben, Satz steuersatz, Betrag darlehen);

// Everything the Vorhaben gives beside the calculated financing `stand`.
// Without loans (`mitDarlehen` false: only a Kaufpreis or an Einkommen was
// given) the figures of the loans are left out, and `stand`'s first loan,
// the start values, only sizes the maximal Darlehen.
Vorhabensstand BerechneVorhaben(const Vorhaben& vorhaben, const Rechenstand& stand,
                                bool mitDarlehen = true);

}  // namespace vantor
