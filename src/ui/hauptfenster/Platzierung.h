#pragma once

#include <QGroupBox>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <type_traits>

#include "rechnung/Felder.h"
#include "ui/hauptfenster/Rahmenstil.h"

class QButtonGroup;
class QLabel;
class NumerischesFeld;

// The main window's controls sit where they were measured, each at its own
// rectangle: these make them so, named by their object names.
namespace vantor::ui::platz {

template <typename Steuerelement>
Steuerelement* Platziere(Steuerelement* element, const char* name, const QRect& ort) {
    element->setObjectName(QLatin1String(name));
    element->setGeometry(ort);
    if constexpr (std::is_base_of_v<QGroupBox, Steuerelement>) {
        element->setStyle(Rahmenstil());
    }
    return element;
}

// A label grows with its text rather than cut it off.
QLabel* Beschriftung(QWidget* eltern, const char* name, const QString& text, const QRect& ort);

// A fixed-size label whose text wraps.
QLabel* Hinweis(QWidget* eltern, const char* name, const QString& text, const QRect& ort);

// An entry field with the mask and range of its facts in the core, named by
// its label for screen readers.
NumerischesFeld* Eingabefeld(QWidget* eltern, const char* name, vantor::Feld art, const QRect& ort,
                             QLabel* beschriftung);

// A read-only figure: clicked, not tabbed to; zero shows as empty.
NumerischesFeld* Anzeigefeld(QWidget* eltern, const char* name, QStringView maske, const QRect& ort,
                             QLabel* beschriftung);

// A titled group of radio items side by side, one column each; the item's
// position is its id.
QGroupBox* Auswahl(QWidget* eltern, const char* name, const QString& titel,
                   const QStringList& punkte, const QRect& ort, QButtonGroup*& gruppe);

}  // namespace vantor::ui::platz
