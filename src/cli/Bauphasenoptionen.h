#pragma once

#include <string>

#include "cli/Optionen.h"
#include "rechnung/Bauphase.h"
#include "rechnung/Eingaben.h"

namespace vantor::cli {

// What an option of the Bauphase admits, for messages and the help.
std::string ErwartetInDerBauphase(Option option);

// Sets the loan's input of one of the Bauphase's options; a value it does
// not admit ends the building (Abbruch). --auszahlung adds a payout.
void WendeBauphaseAn(const Optionsangaben& option, const std::string& wert, Eingaben& eingaben);

// The option a refusal of the Bauphase names.
const Optionsangaben& OptionZumBauphasenfehler(Bauphasenfehler fehler);

}  // namespace vantor::cli
