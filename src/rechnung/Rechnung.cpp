/*
 * Puts one calculation together and answers questions about it by view number. Rechne first clears
 * the results of the previous run, then fills rates, Bauphasen and plans, and after them the
 * figures by PAngV, which depend on whether a plan was refused. One loan and several take
 * different paths and store their plans differently; the accessors hide this by turning the view
 * into an index through Stelle.
 */
#include "rechnung/Rechnung.h"

#include <algorithm>
#include <utility>

#include "rechnung/Darlehenspruefung.h"
#include "rechnung/Effektivzins.h"
#include "rechnung/Vorhabensrechnung.h"
#include "rechnung/Zinsrisiko.h"

namespace vantor {

namespace {

// Gives 0 for the whole, for a single loan and for a number out of range, so that callers may
// index with n - 1 whenever the result isn't 0.
std::size_t Stelle(const Rechenstand& stand, std::size_t ansicht) {
    return stand.Mehrere() && ansicht >= 1 && ansicht <= stand.darlehen.size() ? ansicht : 0;
}

}  // namespace

std::string Rechenstand::Meldung() const {
    if (!Abgelehnt()) {
        return {};
    }
    if (!Mehrere()) {
        return vantor::Meldung(plaene.gesamt);
    }
    // The index counts from 0 but the message from 1: index 1 reads "Darlehen 2".
    const std::size_t i = plaene.abgelehntesDarlehen;
    return "Darlehen " + std::to_string(i + 1) + " (" + Bezeichnung(darlehen[i], i) +
           "): " + vantor::Meldung(plaene.gesamt);
}

bool Rechenstand::MitBauphase() const {
    return std::any_of(bauphasen.begin(), bauphasen.end(),
                       [](const Bauphase& phase) { return !phase.Leer(); });
}

const Tilgungsplan& Rechenstand::Plan(std::size_t ansicht) const {
    const std::size_t n = Stelle(*this, ansicht);
    return n == 0 ? plaene.gesamt : plaene.darlehen[n - 1];
}

std::optional<double> Rechenstand::Effektivzins(std::size_t ansicht) const {
    if (effektivzinsen.empty()) {
        return std::nullopt;
    }
    // A single loan must be answered before Stelle is asked, whose 0 means "no rate" below.
    if (!Mehrere()) {
        return effektivzinsen.front();
    }
    const std::size_t n = Stelle(*this, ansicht);
    return n == 0 ? std::nullopt : std::optional(effektivzinsen[n - 1]);
}

const PAngVErgebnis& Rechenstand::PAngV(std::size_t ansicht) const {
    const std::size_t n = Stelle(*this, ansicht);
    return n == 0 ? pangvGesamt : pangv[n - 1];
}

const Eingaben* Rechenstand::Darlehen(std::size_t ansicht) const {
    if (darlehen.empty()) {
        return nullptr;
    }
    if (!Mehrere()) {
        return &darlehen.front();
    }
    const std::size_t n = Stelle(*this, ansicht);
    return n == 0 ? nullptr : &darlehen[n - 1];
}

void Rechne(std::span<const Eingaben> darlehen, Rechenstand& stand) {
    // The span must not view stand.darlehen itself, since a vector can't be assigned from its own
    // elements.
    stand.darlehen.assign(darlehen.begin(), darlehen.end());
    stand.effektivzinsen.clear();
    stand.pangv.clear();
    stand.pangvGesamt = {};
    stand.zinsrisiko.reset();
    stand.vorhaben = {};
    stand.bauphasen.clear();
    for (const Eingaben& e : darlehen) {
        stand.effektivzinsen.push_back(vantor::Effektivzins(e.nominalzins, e.wertstellung));
        stand.bauphasen.push_back(BerechneBauphase(e));
    }
    if (darlehen.size() == 1) {
        // The single plan is calculated into the existing Gesamtplan to keep its storage, so
        // whatever an earlier run with several loans left there has to be cleared by hand.
        Gesamtplan& plaene = stand.plaene;
        plaene.darlehen.clear();
        plaene.abgelehntesDarlehen = 0;
        plaene.belastung.clear();
        plaene.zinsbindungen.clear();
        BerechneTilgungsplan(darlehen.front(), plaene.gesamt);
        // A refused plan has no effective rate by PAngV either.
        stand.pangv.push_back(plaene.gesamt.abgelehnt() ? PAngVErgebnis{}
                                                        : BerechnePAngV(darlehen.front()));
        // PAngV() reads pangvGesamt for a single loan, so the loan's figure is stored there as
        // well.
        stand.pangvGesamt = stand.pangv.front();
        return;
    }
    stand.plaene = BerechneGesamtplan(stand.darlehen);
    for (std::size_t i = 0; i < darlehen.size(); ++i) {
        stand.pangv.push_back(stand.plaene.darlehen[i].abgelehnt() ? PAngVErgebnis{}
                                                                   : BerechnePAngV(darlehen[i]));
    }
    // The rate of all flows together; none where a loan is refused.
    if (!stand.Abgelehnt()) {
        // Solved anew from the joint flows, not averaged from the loans' own rates.
        stand.pangvGesamt = BerechnePAngV(darlehen);
    }
}

void Rechne(std::span<const Eingaben> darlehen, const Vorhaben& vorhaben, Rechenstand& stand,
            bool mitDarlehen, const std::optional<Zinsrisikoauftrag>& zinsrisiko) {
    // This has to come first: it resets vorhaben and zinsrisiko, and both calculations below read
    // the plans it leaves in the stand.
    Rechne(darlehen, stand);
    stand.vorhaben = BerechneVorhaben(vorhaben, stand, mitDarlehen);
    if (zinsrisiko) {
        stand.zinsrisiko = BerechneZinsrisiko(stand.darlehen, stand.plaene, *zinsrisiko);
    }
}

Rechenstand Rechne(std::span<const Eingaben> darlehen) {
    Rechenstand stand;
    Rechne(darlehen, stand);
    return stand;
}

Rechenstand Rechne(std::span<const Eingaben> darlehen, const Zinsrisikoauftrag& zinsrisiko) {
    Rechenstand stand;
    // Goes through the overload with a Vorhaben, handing it a default one, to reach the Zinsrisiko
    // step.
    Rechne(darlehen, Vorhaben{}, stand, true, zinsrisiko);
    return stand;
}

}  // namespace vantor
