#pragma once

#include <string>
#include <vector>

#include "cli/Argumente.h"
#include "cli/Optionen.h"

namespace vantor::cli {

// One option and its value, as given.
struct Angabe {
    const Optionsangaben* option;
    std::string wert;
};

// Builds the Auftrag from the options in the order given, so that a later
// value wins: a scenario file sets what it contains, an option after it
// overrides that. A refusal ends the building (Abbruch).
class Auftragsbau {
  public:
    explicit Auftragsbau(const Umgebung& umgebung);

    void Wende(const Angabe& angabe);

    // The Auftrag, once the whole line has been applied: combinations are
    // judged on the whole line, the scenario's values included.
    Auftrag Ergebnis() const;

  private:
    void LeseSzenarioDatei(const std::string& pfad);

    const Umgebung& umgebung_;
    Auftrag auftrag_;
    std::vector<Option> gegeben_;  // in the order first given
    bool sondertilgungenAusOptionen_ = false;
};

}  // namespace vantor::cli
