#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "rechnung/Eingaben.h"
#include "rechnung/Gesamtplan.h"
#include "rechnung/PAngV.h"
#include "rechnung/Tilgungsplan.h"

// What the user works on: the loans of a financing (1 … 8) with the one the
// form edits, the scenario file they belong to with its modified flag, and
// the plan last worked out from them. The window writes into it; the table,
// the charts, the exports and the comparison read it.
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

    // Another financing in place of this one, its first loan chosen. The
    // plan is the caller's to drop (VerwerfePlan), as the table shows it.
    // An empty list is one loan with the start values.
    void SetzeDarlehen(std::vector<vantor::Eingaben> darlehen);
    // The chosen loan's inputs as the form now holds them.
    void AendereGewaehltes(vantor::Eingaben eingaben);
    void Waehle(std::size_t stelle);
    // A loan with the start values, chosen at once. It begins with the first
    // loan (month, year), which is credited and repaid on the same days:
    // the loans of one financing mostly start together.
    void FuegeHinzu();
    // Removes the chosen loan (never the last one); the plan on show still
    // counts it until VerwerfePlan.
    void EntferneGewaehltes();

    // --- the file
    // Empty while the inputs belong to no file.
    const QString& Pfad() const { return pfad_; }
    bool Geaendert() const { return geaendert_; }
    // The inputs are those of this file as it is (empty: of no file).
    void UebernimmPfad(const QString& pfad);
    void MarkiereGeaendert();

    // --- the plan
    // The plan on show: one loan's, or the whole's; empty before the first.
    const vantor::Tilgungsplan& Plan() const { return plan_; }
    // Its rows; empty after a refused plan.
    const vantor::TZeilenliste& Zeilen() const { return gueltig_ ? plan_.zeilen : leer_; }
    // The inputs of the plan on show (for the whole, the chosen loan's); empty
    // while there is none.
    const std::optional<vantor::Eingaben>& EingabenDesPlans() const { return eingabenDesPlans_; }
    const vantor::PAngVErgebnis& PAngV() const { return pangv_; }

    // The last calculation of several loans and the loans it was made from.
    const std::optional<vantor::Gesamtplan>& Gesamt() const { return gesamt_; }
    const std::vector<vantor::Eingaben>& DarlehenDesGesamtplans() const { return gesamtDarlehen_; }
    // 0: the whole, n: the n-th loan of the last calculation of several.
    int Ansicht() const { return ansicht_; }
    bool ZeigtGesamt() const { return gesamt_.has_value() && ansicht_ == 0; }

    // Whether the inputs changed after the plan on show was worked out.
    bool Veraltet() const { return veraltet_; }
    void SetzeVeraltet(bool veraltet);

    // A single plan is worked out into this, aside, so that a refused one
    // leaves the plan on show; a reused plan allocates nothing new.
    vantor::Tilgungsplan& Rechnung() { return rechnung_; }
    // The plan worked out into Rechnung() goes on show.
    void UebernimmRechnung(const vantor::Eingaben& eingaben);
    // The plan worked out into Rechnung() was refused: the table keeps the
    // plan on show, but its rows are no longer offered for charts.
    void RechnungAbgelehnt();
    // A whole financing goes on show, in the view chosen by ZeigeAnsicht.
    void UebernimmGesamtplan(vantor::Gesamtplan gesamtplan, std::vector<vantor::Eingaben> darlehen);
    // Shows the whole (0) or one loan of the last calculation of several;
    // the number is kept within the loans.
    void ZeigeAnsicht(int ansicht);
    // No plan on show any more.
    void VerwerfePlan();
    // The changes of the plan on show (UebernimmRechnung, UebernimmGesamtplan,
    // ZeigeAnsicht, VerwerfePlan) run inside the table model's reset.

  signals:
    void GeaendertGeaendert(bool geaendert);

  private:
    vantor::Eingaben startwerte_;
    std::vector<vantor::Eingaben> darlehen_;
    std::size_t gewaehlt_ = 0;

    QString pfad_;
    bool geaendert_ = false;

    vantor::Tilgungsplan plan_;
    vantor::Tilgungsplan rechnung_;
    vantor::TZeilenliste leer_;
    bool gueltig_ = false;
    std::optional<vantor::Eingaben> eingabenDesPlans_;
    vantor::PAngVErgebnis pangv_;
    std::optional<vantor::Gesamtplan> gesamt_;
    std::vector<vantor::Eingaben> gesamtDarlehen_;
    int ansicht_ = 0;
    bool veraltet_ = false;
};
