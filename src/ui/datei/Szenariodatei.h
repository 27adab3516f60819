#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "rechnung/Eingaben.h"

// A scenario file as the window reads it: the same reader as the command
// line's, so that both take exactly the same files.
struct Szenariodatei {
    std::optional<vantor::Eingaben> eingaben;  // empty when the file is refused
    QString meldung;                           // why, in German
};

// Keys the file leaves out keep their value from `basis`.
Szenariodatei LeseSzenariodatei(const QString& pfad, const vantor::Eingaben& basis);

// A scenario file of either version as its list of loans, for reading
// offers of several loans; the same checks of the file as above.
struct Finanzierungsdatei {
    std::optional<std::vector<vantor::Eingaben>> darlehen;  // empty when the file is refused
    QString meldung;
};
Finanzierungsdatei LeseFinanzierungsdatei(const QString& pfad, const vantor::Eingaben& basis);

// UTF-8 without a byte order mark, as LeseSzenariodatei reads it back.
QByteArray SzenarioAlsDaten(const vantor::Eingaben& eingaben);
// A financing as LeseFinanzierungsdatei reads it back: version 1 where it
// suffices.
QByteArray FinanzierungAlsDaten(const std::vector<vantor::Eingaben>& darlehen);
