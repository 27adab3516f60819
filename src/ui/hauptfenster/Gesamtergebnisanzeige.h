#pragma once

#include <QGroupBox>
#include <utility>
#include <vector>

#include "rechnung/Eingaben.h"
#include "rechnung/Gesamtplan.h"
#include "rechnung/Regionaleinstellungen.h"

class QGridLayout;
class QLabel;
class QScrollArea;

// The whole financing's figures a single plan has no room for: what the
// borrower pays each month, phase by phase ("ab 01.2029  1.975,39 €"), and
// the debt left when each Zinsbindung ends, with the loans' names. Its rows
// are laid out by the group's layout; the group grows with them up to the
// height it is given, and scrolls beyond.
class Finanzierungspanel;

class Gesamtergebnisanzeige : public QGroupBox {
    Q_OBJECT
  public:
    explicit Gesamtergebnisanzeige(QWidget* parent);

    // Fills the rows from a whole financing; nothing clears them.
    void Zeige(const vantor::Gesamtplan* gesamtplan, const std::vector<vantor::Eingaben>& darlehen,
               const vantor::Regionaleinstellungen& region);
    // The most the group may grow to.
    void SetzeHoechsteHoehe(int hoehe);
    // The Vorhaben's Finanzierungslücke on the column's bottom line, greyed
    // while stale; nothing without one.
    void ZeigeLuecke(const QString& text, bool veraltet);
    // Reached by Tab, so that its rows can be scrolled with the keyboard.
    QWidget* Tabulatorziel() const;

  private:
    friend Gesamtergebnisanzeige* ErzeugeGesamtanzeige(Finanzierungspanel& panel);
    void FuegeUeberschriftHinzu(QLabel* titel, const QString& text);
    void FuegeZeileHinzu(const QString& bezeichnung, const QString& wert);

    void PasseHoeheAn();

    QScrollArea* rollbereich_ = nullptr;
    QWidget* inhalt_ = nullptr;
    QGridLayout* raster_ = nullptr;
    int zeilen_ = 0;
    // Labels are kept from one financing to the next: "Berechne" only
    // changes their texts, and new ones are made only for more rows.
    QLabel* titelBelastung_ = nullptr;
    QLabel* titelRestschuld_ = nullptr;
    std::vector<std::pair<QLabel*, QLabel*>> paare_;
    std::size_t benutzt_ = 0;
    int hoechstens_ = QWIDGETSIZE_MAX;
    QLabel* luecke_ = nullptr;
};

class Finanzierungspanel;
// The whole's figures in the panel's second column, below the loans, as
// tall as their rows ask; hidden until there is a whole.
Gesamtergebnisanzeige* ErzeugeGesamtanzeige(Finanzierungspanel& panel);
