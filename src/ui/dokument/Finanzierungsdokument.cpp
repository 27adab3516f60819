/*
 * Holds the loans being edited and the last accepted calculation, and keeps the two apart so that
 * edits never alter the plan on show. Berechne checks the inputs, calculates into rechnung_ and
 * swaps the result into stand_ only when it was not refused. Changes to stand_, ansicht_ and
 * abgelehnt_ run through AenderePlan, which signals before and after them. The getters read stand_
 * through ansicht_ and fall back to empty values while there is no calculation.
 */
#include "ui/dokument/Finanzierungsdokument.h"

#include <algorithm>
#include <utility>

#include "rechnung/Bauphase.h"
#include "rechnung/Darlehenspruefung.h"
#include "rechnung/Vorhabensrechnung.h"
#include "ui/dokument/Kerntext.h"

namespace {

// One static empty plan, so that the getters can return a reference that stays valid.
const vantor::Tilgungsplan& KeinPlan() {
    static const vantor::Tilgungsplan leer;
    return leer;
}

}  // namespace

// startwerte_ is declared before darlehen_ and so is initialised first; the list copies the member
// because the parameter has been moved from. It starts with one loan, and front() and size() - 1
// elsewhere rely on it never being empty.
Finanzierungsdokument::Finanzierungsdokument(vantor::Eingaben startwerte, QObject* parent)
    : QObject(parent), startwerte_(std::move(startwerte)), darlehen_{startwerte_} {}

void Finanzierungsdokument::SetzeDarlehen(std::vector<vantor::Eingaben> darlehen) {
    if (darlehen.empty()) {
        darlehen.push_back(startwerte_);
    }
    darlehen_ = std::move(darlehen);
    gewaehlt_ = 0;
    AenderePlan([this] {
        stand_.reset();
        abgelehnt_ = false;
        ansicht_ = 0;
    });
}

void Finanzierungsdokument::SetzeVorhaben(vantor::Vorhaben vorhaben) {
    if (vorhaben_ == vorhaben) {
        return;
    }
    vorhaben_ = std::move(vorhaben);
    MarkiereGeaendert();
    emit EingabenGeaendert();
}

// Unlike SetzeVorhaben, this leaves the modified flag alone; a caller that wants it set calls
// MarkiereGeaendert.
void Finanzierungsdokument::AendereGewaehltes(vantor::Eingaben eingaben) {
    if (darlehen_[gewaehlt_] == eingaben) {
        return;
    }
    darlehen_[gewaehlt_] = std::move(eingaben);
    emit EingabenGeaendert();
}

void Finanzierungsdokument::Waehle(std::size_t stelle) {
    gewaehlt_ = std::min(stelle, darlehen_.size() - 1);
}

void Finanzierungsdokument::FuegeHinzu() {
    vantor::Eingaben neu = startwerte_;
    // A reference into the list: push_back may move the elements, so it must not be used after
    // that call.
    const vantor::Eingaben& erstes = darlehen_.front();
    neu.anfangsMonat = erstes.anfangsMonat;
    neu.anfangsJahr = erstes.anfangsJahr;
    neu.wertstellung = erstes.wertstellung;
    neu.tag = erstes.tag;
    darlehen_.push_back(std::move(neu));
    gewaehlt_ = darlehen_.size() - 1;
    emit EingabenGeaendert();
}

void Finanzierungsdokument::EntferneGewaehltes() {
    if (darlehen_.size() < 2) {
        return;
    }
    darlehen_.erase(darlehen_.begin() + static_cast<std::ptrdiff_t>(gewaehlt_));
    // Of three loans, removing the last (2) chooses 1; removing the middle one (1) keeps 1, now
    // the loan that followed it.
    gewaehlt_ = std::min(gewaehlt_, darlehen_.size() - 1);
    // Its views would name loans that are no longer there.
    AenderePlan([this] {
        stand_.reset();
        abgelehnt_ = false;
        ansicht_ = 0;
    });
}

void Finanzierungsdokument::UebernimmPfad(const QString& pfad) {
    // The old flag is remembered so that the signal goes out only on a real change, and after both
    // members are set, so that a slot reads the new state.
    const bool warGeaendert = geaendert_;
    pfad_ = pfad;
    geaendert_ = false;
    if (warGeaendert) {
        emit GeaendertGeaendert(false);
    }
}

void Finanzierungsdokument::MarkiereGeaendert() {
    if (geaendert_) {
        return;
    }
    geaendert_ = true;
    emit GeaendertGeaendert(true);
}

// A slot of the first signal still sees the old plan, a slot of the second the new one. A model
// reset needs exactly this pairing, so `aenderung` should hold the whole change.
template <typename Aenderung>
void Finanzierungsdokument::AenderePlan(Aenderung&& aenderung) {
    emit PlanWirdGeaendert();
    aenderung();
    emit PlanGeaendert();
}

// The checks run from the single loan to the whole, and the first problem ends the calculation
// before rechnung_ or the plan on show is touched.
Finanzierungsdokument::Rueckmeldung Finanzierungsdokument::Berechne() {
    using Art = Rueckmeldung::Art;
    for (std::size_t i = 0; i < darlehen_.size(); ++i) {
        if (const auto bauphase = vantor::PruefeBauphase(darlehen_[i])) {
            return {Art::Fehler,
                    QStringLiteral("%1: Bauphase, %2: %3.")
                        .arg(Kerntext(vantor::Bezeichnung(darlehen_[i], i)),
                             Kerntext(std::string(vantor::Bauphasenfeld(bauphase->fehler))),
                             Kerntext(bauphase->meldung)),
                    0};
        }
    }
    auto problem = vantor::PruefeDarlehen(darlehen_);
    if (!problem) {
        problem = vantor::PruefeGesamtdauer(darlehen_);
    }
    if (problem) {
        // An index outside the list is put down to the first loan, so that the message can still
        // name one.
        const std::size_t i = problem->darlehen < darlehen_.size() ? problem->darlehen : 0;
        return {Art::Fehler,
                QStringLiteral("%1: %2.").arg(Kerntext(vantor::Bezeichnung(darlehen_[i], i)),
                                              Kerntext(problem->meldung)),
                0};
    }
    if (const auto problem = vantor::PruefeVorhaben(vorhaben_, darlehen_.front())) {
        return {Art::Fehler, QStringLiteral("Vorhaben: %1.").arg(Kerntext(problem->meldung)), 0};
    }
    vantor::Rechne(darlehen_, vorhaben_, rechnung_, true, zinsrisiko_);
    if (rechnung_.Abgelehnt()) {
        // The plan on show stays, no longer offered for charts.
        AenderePlan([this] { abgelehnt_ = true; });
        return {Art::Warnung, Kerntext(rechnung_.Meldung()),
                rechnung_.Mehrere() ? 0 : rechnung_.plaene.gesamt.mindestrate};
    }
    AenderePlan([this] {
        if (!stand_) {
            stand_.emplace();
        }
        // The swap leaves the former calculation in rechnung_, whose memory the next one reuses.
        // The Vorhaben is stored along with it, since Veraltet compares against it.
        std::swap(*stand_, rechnung_);
        vorhabenDesStands_ = vorhaben_;
        abgelehnt_ = false;
        // With three views, 5 becomes 2 and 1 stays, so the user keeps the view where it still
        // exists.
        ansicht_ = std::min(ansicht_, stand_->Ansichten() - 1);
    });
    return {};
}

// Calculates from the loans and the Vorhaben of the plan on show, not from the current inputs, so
// edits not yet calculated stay out. abgelehnt_ is left as it is.
void Finanzierungsdokument::SetzeZinsrisiko(std::optional<vantor::Zinsrisikoauftrag> auftrag) {
    if (zinsrisiko_ == auftrag) {
        return;
    }
    zinsrisiko_ = std::move(auftrag);
    if (!stand_) {
        return;
    }
    // The inputs on show were worked out before without refusal, and are again.
    vantor::Rechne(stand_->darlehen, vorhabenDesStands_, rechnung_, true, zinsrisiko_);
    AenderePlan([this] { std::swap(*stand_, rechnung_); });
}

bool Finanzierungsdokument::Veraltet() const {
    return stand_ &&
           (abgelehnt_ || stand_->darlehen != darlehen_ || vorhabenDesStands_ != vorhaben_);
}

void Finanzierungsdokument::ZeigeAnsicht(std::size_t ansicht) {
    // Capped before comparing, so that a number too high that ends at the current view causes no
    // reset.
    const std::size_t gekappt = stand_ ? std::min(ansicht, stand_->Ansichten() - 1) : 0;
    if (gekappt == ansicht_) {
        return;
    }
    AenderePlan([&] { ansicht_ = gekappt; });
}

const vantor::Tilgungsplan& Finanzierungsdokument::Plan() const {
    return stand_ ? stand_->Plan(ansicht_) : KeinPlan();
}

const vantor::TZeilenliste& Finanzierungsdokument::Zeilen() const {
    // After a refusal Plan() still returns the old plan; only its rows are withheld here.
    return abgelehnt_ ? KeinPlan().zeilen : Plan().zeilen;
}

const vantor::Eingaben* Finanzierungsdokument::EingabenDesPlans() const {
    return stand_ ? stand_->Darlehen(ansicht_) : nullptr;
}

const vantor::PAngVErgebnis& Finanzierungsdokument::PAngV() const {
    static const vantor::PAngVErgebnis keins;
    return stand_ ? stand_->PAngV(ansicht_) : keins;
}

std::optional<double> Finanzierungsdokument::Effektivzins() const {
    return stand_ ? stand_->Effektivzins(ansicht_) : std::nullopt;
}

const vantor::Gesamtplan* Finanzierungsdokument::Gesamt() const {
    // Points into stand_: the next calculation changes what is found there, and a reset makes the
    // pointer invalid.
    return stand_ && stand_->Mehrere() ? &stand_->plaene : nullptr;
}

const std::vector<vantor::Eingaben>& Finanzierungsdokument::DarlehenDesGesamtplans() const {
    static const std::vector<vantor::Eingaben> keine;
    return stand_ && stand_->Mehrere() ? stand_->darlehen : keine;
}
