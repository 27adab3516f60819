#pragma once

#include <string>
#include <vector>

#include "cli/Argumente.h"
#include "cli/Optionen.h"
#include "rechnung/Zinsrisikotabelle.h"

namespace vantor::cli {

// One option and its value, as given.
struct Angabe {
    const Optionsangaben* option;
    std::string wert;
};

// Builds the Auftrag from the whole line: the scenario file first, then every
// other option in the order given, each on the loan its --darlehen chose. A
// refusal ends the building (Abbruch).
class Auftragsbau {
  public:
    explicit Auftragsbau(const Umgebung& umgebung);

    void Wende(const std::vector<Angabe>& angaben);

    // The Auftrag, once the whole line has been applied: combinations are
    // judged on the whole line, the scenario's values included.
    Auftrag Ergebnis() const;

  private:
    void WendeAn(const Angabe& angabe, std::size_t darlehen);
    void Waehle(int nummer);
    void LeseSzenarioDatei(const std::string& pfad);
    void WendeForwardAn(const Optionsangaben& option, const std::string& wert, Eingaben& e);
    // The Forward-Darlehen's options of the loan: all three needed ones, and usable.
    void PruefeForwardAngaben(std::size_t darlehen) const;
    Eingaben Startwerte() const;
    // "Darlehen 2 („KfW“): " where there are several, else nothing.
    std::string Vorne(std::size_t darlehen) const;

    const Umgebung& umgebung_;
    Auftrag auftrag_;
    std::size_t gewaehlt_ = 0;
    std::vector<std::vector<Feld>> gegeben_;  // fields set per loan, in the order first given
    // The Forward-Darlehen's options given per loan, which must come together.
    std::vector<std::vector<Option>> forwardGegeben_;
    std::vector<bool> szenarioForward_;  // loans whose Forward-Darlehen the scenario gave
    std::optional<Anschlussregel> anschlussregel_;
};

}  // namespace vantor::cli
