#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "rechnung/Eingaben.h"
#include "rechnung/Gesamtplan.h"
#include "rechnung/PAngV.h"
#include "rechnung/Rechnung.h"
#include "rechnung/Tilgungsplan.h"
#include "rechnung/Vorhaben.h"
#include "rechnung/Zinsrisikotabelle.h"

// What the user works on: the loans of a financing (1 … 8) with the one the
// form edits, the scenario file they belong to with its modified flag, and
// the last calculation worked out from them with the view of it on show. It
// calculates itself, from the inputs it holds and nothing else, so the plan
// shown is always the plan of those inputs; whether it is out of date is
// read off the inputs, never set. The form writes inputs into it; the table,
// the figures, the charts, the exports and the comparison read it.
class Finanzierungsdokument : public QObject {
    Q_OBJECT
  public:
    explicit Finanzierungsdokument(vantor::Eingaben startwerte, QObject* parent = nullptr);

    // --- the inputs
    const std::vector<vantor::Eingaben>& Darlehen() const { return darlehen_; }
    std::size_t Gewaehlt() const { return gewaehlt_; }
    const vantor::Eingaben& GewaehltesDarlehen() const { return darlehen_[gewaehlt_]; }
    // The values a new loan starts with.
    const vantor::Eingaben& Startwerte() const { return startwerte_; }

    // Another financing in place of this one, its first loan chosen and no
    // calculation on show. An empty list is one loan with the start values.
    void SetzeDarlehen(std::vector<vantor::Eingaben> darlehen);
    // The chosen loan's inputs as the form now holds them.
    void AendereGewaehltes(vantor::Eingaben eingaben);
    void Waehle(std::size_t stelle);
    // A loan with the start values, chosen at once. It begins with the first
    // loan (month, year), which is credited and repaid on the same days:
    // the loans of one financing mostly start together.
    void FuegeHinzu();
    // Removes the chosen loan (never the last one) and the calculation on
    // show, whose views would name it.
    void EntferneGewaehltes();

    // The purchase and the household the loans serve; empty without one.
    const vantor::Vorhaben& Vorhaben() const { return vorhaben_; }
    // The Vorhaben the calculation on show worked out.
    const vantor::Vorhaben& VorhabenDesStands() const { return vorhabenDesStands_; }
    // Another Vorhaben: a change of the inputs, so the file is modified.
    void SetzeVorhaben(vantor::Vorhaben vorhaben);

    // The Zinsrisiko each calculation works out beside the plans; none: not
    // asked for. A view's question, not an input: the file is not modified.
    const std::optional<vantor::Zinsrisikoauftrag>& Zinsrisiko() const { return zinsrisiko_; }
    // Another question: the calculation on show is worked out again from its
    // own inputs, so its tables answer it at once.
    void SetzeZinsrisiko(std::optional<vantor::Zinsrisikoauftrag> auftrag);

    // --- the file
    // Empty while the inputs belong to no file.
    const QString& Pfad() const { return pfad_; }
    bool Geaendert() const { return geaendert_; }
    // The inputs are those of this file as it is (empty: of no file).
    void UebernimmPfad(const QString& pfad);
    void MarkiereGeaendert();

    // --- the calculation
    // What "Berechne" has to tell the user: nothing, a problem of the loans
    // that kept anything from being worked out ("Fehler"), or a refused plan
    // ("Warnung").
    struct Rueckmeldung {
        enum class Art { Keine, Fehler, Warnung };
        Art art = Art::Keine;
        QString text;
        vantor::Betrag mindestrate = 0;  // of a refused repayment, where known
    };
    // Works out the loans held. A refused calculation leaves the plan on
    // show, but its rows are no longer offered for charts and it is out of date.
    Rueckmeldung Berechne();

    // The last calculation that was not refused; none before the first one
    // and after the financing was replaced.
    const vantor::Rechenstand* Stand() const { return stand_ ? &*stand_ : nullptr; }
    // The inputs differ from those of the calculation on show, or the last
    // calculation was refused.
    bool Veraltet() const;

    // The view on show: 0 the whole (one loan: the loan), n the n-th loan of
    // the calculation. Kept within the calculation's views.
    std::size_t Ansicht() const { return ansicht_; }
    void ZeigeAnsicht(std::size_t ansicht);
    bool ZeigtGesamt() const { return stand_ && stand_->Mehrere() && ansicht_ == 0; }

    // The view's plan; an empty one before the first calculation.
    const vantor::Tilgungsplan& Plan() const;
    // Its rows; empty after a refused calculation.
    const vantor::TZeilenliste& Zeilen() const;
    // The inputs of the loan on show; none for the whole of several loans
    // and before the first calculation.
    const vantor::Eingaben* EingabenDesPlans() const;
    // Whether there is a plan on show at all.
    bool HatPlan() const { return stand_.has_value(); }
    const vantor::PAngVErgebnis& PAngV() const;
    // The loan's nominal effective rate; none for the whole of several.
    std::optional<double> Effektivzins() const;
    // The whole of several loans and the loans it was made from.
    const vantor::Gesamtplan* Gesamt() const;
    const std::vector<vantor::Eingaben>& DarlehenDesGesamtplans() const;

  signals:
    void GeaendertGeaendert(bool geaendert);
    // Around every change of what is on show (a calculation, another view,
    // a new financing), for the table's reset.
    void PlanWirdGeaendert();
    void PlanGeaendert();
    // The inputs changed with the plan on show staying: whether it is out of
    // date may have changed. A change of the plan says so by PlanGeaendert.
    void EingabenGeaendert();

  private:
    template <typename Aenderung>
    void AenderePlan(Aenderung&& aenderung);

    vantor::Eingaben startwerte_;
    std::vector<vantor::Eingaben> darlehen_;
    std::size_t gewaehlt_ = 0;
    vantor::Vorhaben vorhaben_;
    vantor::Vorhaben vorhabenDesStands_;  // the one the calculation on show worked out
    std::optional<vantor::Zinsrisikoauftrag> zinsrisiko_;

    QString pfad_;
    bool geaendert_ = false;

    std::optional<vantor::Rechenstand> stand_;
    // Worked out aside, so that a refused calculation leaves the one on show;
    // reused, so that calculating again allocates nothing new.
    vantor::Rechenstand rechnung_;
    bool abgelehnt_ = false;  // the last calculation was refused
    std::size_t ansicht_ = 0;
};
