#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include "rechnung/Vergleich.h"

// The mark of a row's best value, after the value: not colour alone.
inline constexpr const char16_t* kBestMarke = u" ★";
inline constexpr const char16_t* kBestErklaert = u"★ bester Wert der Zeile";

// A cell of the comparison as the window and the PDF show it: the value,
// with the mark where it is the row's best.
QString Vergleichszelle(const vantor::Vergleich& vergleich, vantor::Kennzahl kennzahl,
                        std::size_t angebot);

// The lines under the table: each refused offer with its reason, each
// pair's kritischer Anschlusszins with its verdict, and last the cheapest offer.
QStringList Vergleichssaetze(const vantor::Vergleich& vergleich);

// The comparison on A4: the horizon, the table with the best values marked,
// the lines under it and the chart.
QByteArray VergleichAlsPdf(const vantor::Vergleich& vergleich, const QImage& diagramm);
