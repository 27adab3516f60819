#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Verlauf.h"

namespace vantor {
struct Rechenstand;
struct Vorhaben;
}  // namespace vantor

// A small table of the first page: a header, rows of texts, the first
// column a name and the others figures.
struct Uebersichtstabelle {
    QString titel;
    QStringList kopf;
    QList<QStringList> zeilen;
};

// What someone who reads only the report's first page must know: the date,
// what is bought and whether the money suffices, the loans, what is paid when
// and what is owed when each Zinsbindung ends, what that rests on, how a
// higher rate would weigh, and the debt over time.
struct Finanzierungsuebersicht {
    QString stand;                            // "Stand: 18.12.2026"
    QList<QPair<QString, QString>> vorhaben;  // the purchase; empty without one
    QList<QPair<QString, QString>> haushalt;  // empty without one
    Uebersichtstabelle darlehen;              // one row per loan
    QList<QPair<QString, QString>> eckdaten;  // duration, sums, Schuldenfrei, PAngV
    // The Restschuld at each Zinsbindung's end, the phases of the Belastung.
    QList<QPair<QString, QString>> verpflichtungen;
    QStringList hinweise;                          // the Anschluss assumed, a refusal
    std::optional<Uebersichtstabelle> zinsrisiko;  // when asked for: the whole's scenarios
    vantor::Verlauf verlauf;                       // the debt, loan by loan, on one time line
};

Finanzierungsuebersicht UebersichtAus(const vantor::Rechenstand& stand,
                                      const vantor::Vorhaben& vorhaben,
                                      const vantor::Regionaleinstellungen& region,
                                      const QDate& heute);
