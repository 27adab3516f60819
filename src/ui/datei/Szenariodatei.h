#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "rechnung/Ausgang.h"
#include "rechnung/Eingaben.h"
#include "rechnung/Szenario.h"

// A scenario file of either version as its list of loans, or why the file
// is refused, in German: the same reader as the command line's, so that both
// take exactly the same files. Keys the file leaves out keep their value
// from `basis`.
using Finanzierungsdatei = vantor::Ausgang<std::vector<vantor::Eingaben>, QString>;
Finanzierungsdatei LeseFinanzierungsdatei(const QString& pfad, const vantor::Eingaben& basis);

// The same with the file's Vorhaben (empty where it has none).
using Szenariodatei = vantor::Ausgang<vantor::Szenarioinhalt, QString>;
Szenariodatei LeseSzenariodatei(const QString& pfad, const vantor::Eingaben& basis);

// An offer's name as the command line gives it: the file name without its
// folder and without ".vantor".
QString Angebotsname(const QString& pfad);

// A financing as LeseFinanzierungsdatei reads it back, UTF-8 without a byte
// order mark: version 1 where it suffices.
QByteArray FinanzierungAlsDaten(const std::vector<vantor::Eingaben>& darlehen);
// With a Vorhaben, which makes the file one of version 3.
QByteArray FinanzierungAlsDaten(const std::vector<vantor::Eingaben>& darlehen,
                                const vantor::Vorhaben& vorhaben);
