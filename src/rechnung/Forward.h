#pragma once

#include <optional>
#include <string>

#include "rechnung/Eingaben.h"

namespace vantor {

inline constexpr int kLaengsterVorlauf = 66;

// The months from the Forward-Darlehen's Abschluss to the first month after
// the Zinsbindung (07.2027 → 01.2030: 30); none without both.
std::optional<int> Vorlauf(const Eingaben& eingaben);

// The first calendar month after the Zinsbindung, as a Monatsnummer; none
// without a Zinsbindung.
std::optional<int> ErsterMonatDanach(const Eingaben& eingaben);

// Forward-Zins + Aufschlag × max(0, Vorlauf − frei), exact in four decimals:
// the very double `--anschlusszins` would read for it.
double ForwardAnschlusszins(const Eingaben& eingaben);

// The rate from the month after the Zinsbindung on: the Forward-Darlehen's,
// the Anschlusszins given, or else the Sollzins going on.
double WirksamerAnschlusszins(const Eingaben& eingaben);

// Whether the plan after the Zinsbindung rests on the Sollzins going on,
// because neither an Anschlusszins nor a Forward-Darlehen fixes it.
bool AnschlusszinsAngenommen(const Eingaben& eingaben);

// Why a Forward-Darlehen cannot be used, by the input a message names.
enum class Forwardfehler {
    OhneZinsbindung,     // names the Forward-Zins
    NebenAnschlusszins,  // names the Anschlusszins
    Vorlauf,             // names the Abschluss
    ZinsZuHoch,          // names the Aufschlag
};

struct Forwardproblem {
    Forwardfehler fehler;
    std::string meldung;  // a German sentence without the input's name
};

// The first reason the loan's Forward-Darlehen cannot be used; none when it
// can, or when there is none.
std::optional<Forwardproblem> PruefeForward(const Eingaben& eingaben);

// A rate as the assumption and the Forward-Darlehen's line show it: at
// least two decimals, more where the rate has them ("3,60", "3,625").
std::string ZinsText(double prozent);

// "Anschluss angenommen: 3,60 %" where the Anschlusszins is assumed;
// "Forward-Zins ab 01.2030: 4,2400 % (Vorlauf 24 Monate)" with a
// Forward-Darlehen; empty otherwise.
std::string Anschlusshinweis(const Eingaben& eingaben);

}  // namespace vantor
