#pragma once

#include <string>

#include "rechnung/Vorhaben.h"

namespace vantor::cli {

// The Vorhaben's and the Haushalt's lines for the text output, after a blank
// line, the Finanzierungslücke last; empty without a Vorhaben.
std::string VorhabenText(const Vorhaben& vorhaben, const Vorhabensstand& stand);

// `,"vorhaben":{…},"haushalt":{…}` (each only where there is one), to stand
// among the fields of the output's object; empty without a Vorhaben.
std::string VorhabenJsonFelder(const Vorhabensstand& stand);

// The object of those two fields alone, for a Vorhaben without loans.
std::string VorhabenJsonObjekt(const Vorhabensstand& stand);

}  // namespace vantor::cli
