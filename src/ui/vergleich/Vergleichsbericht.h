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

// The lines above the table: the horizon, the shared Anschlusszins (each
// loan's own stands in the table of inputs) and the date.
QStringList Vergleichskopf(const vantor::Vergleich& vergleich);

// Every offer's loans with their inputs, one column each, as an HTML table.
QString EingabenAlsHtml(const vantor::Vergleich& vergleich);

// The lines under the table: each refused offer with its reason, each
// pair's kritischer Anschlusszins with its verdict, a warning where the
// payouts differ, and last the cheapest offer.
QStringList Vergleichssaetze(const vantor::Vergleich& vergleich);

// The comparison on A4: the lines above the table, the table with the best
// values marked, the inputs, the lines under it and the chart.
QByteArray VergleichAlsPdf(const vantor::Vergleich& vergleich, const QImage& diagramm);
