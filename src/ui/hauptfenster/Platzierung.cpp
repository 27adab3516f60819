/*
 * Builds the window's labels, number fields and radio groups, giving each its parent, object name
 * and rectangle through Platziere. Eingabefeld and Anzeigefeld share the local Feld and differ in
 * mask, limits and the switches they set afterwards. The widgets belong to the parent passed in,
 * so callers hold plain pointers and delete nothing.
 */
#include "ui/hauptfenster/Platzierung.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <limits>

#include "ui/felder/Feldmaske.h"
#include "ui/felder/NumerischesFeld.h"

namespace vantor::ui::platz {

namespace {

// Upper limit of a display field and, negated, its lower one, so that every finite double lies in
// its range.
constexpr double kUnbegrenzt = std::numeric_limits<double>::max();

NumerischesFeld* Feld(QWidget* eltern, const char* name, QStringView maske, double untergrenze,
                      double obergrenze, const QRect& ort, QLabel* beschriftung) {
    auto* feld = Platziere(new NumerischesFeld(maske, untergrenze, obergrenze, eltern), name, ort);
    if (beschriftung != nullptr) {
        beschriftung->setBuddy(feld);  // screen readers name the field by its label
    }
    return feld;
}

}  // namespace

QLabel* Beschriftung(QWidget* eltern, const char* name, const QString& text, const QRect& ort) {
    auto* beschriftung = Platziere(new QLabel(text, eltern), name, ort);
    // The measured rectangle is a minimum: 80 x 16 measured with a hint of 95 x 14 gives a label
    // of 95 x 16, its top left corner unmoved.
    const QSize noetig = beschriftung->sizeHint();
    beschriftung->resize(std::max(ort.width(), noetig.width()),
                         std::max(ort.height(), noetig.height()));
    return beschriftung;
}

QLabel* Hinweis(QWidget* eltern, const char* name, const QString& text, const QRect& ort) {
    auto* hinweis = Platziere(new QLabel(text, eltern), name, ort);
    hinweis->setWordWrap(true);
    hinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return hinweis;
}

NumerischesFeld* Eingabefeld(QWidget* eltern, const char* name, vantor::Feld art, const QRect& ort,
                             QLabel* beschriftung) {
    const vantor::Feldangaben& angaben = vantor::Angaben(art);
    NumerischesFeld* feld =
        Feld(eltern, name, Feldmaske(angaben), angaben.minimum, angaben.maximum, ort, beschriftung);
    feld->SetzeFeld(art);  // its range message names it
    return feld;
}

NumerischesFeld* Anzeigefeld(QWidget* eltern, const char* name, QStringView maske, const QRect& ort,
                             QLabel* beschriftung) {
    auto* feld = Feld(eltern, name, maske, -kUnbegrenzt, kUnbegrenzt, ort, beschriftung);
    feld->SetzeNurLesen(true);
    feld->SetzeNullAlsLeer(true);
    feld->setFocusPolicy(Qt::ClickFocus);
    return feld;
}

QGroupBox* Auswahl(QWidget* eltern, const char* name, const QString& titel,
                   const QStringList& punkte, const QRect& ort, QButtonGroup*& gruppe) {
    auto* rahmen = Platziere(new QGroupBox(titel, eltern), name, ort);
    gruppe = new QButtonGroup(rahmen);
    // Eight pixels stay free on either side and integer division drops the remainder: a width of
    // 256 with three items gives columns of 80 at x = 8, 88 and 168. The list must not be empty,
    // as its size is the divisor.
    const int spaltenbreite = (ort.width() - 16) / static_cast<int>(punkte.size());
    for (int i = 0; i < punkte.size(); ++i) {
        auto* punkt = new QRadioButton(punkte[i], rahmen);
        punkt->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
        punkt->setGeometry(8 + i * spaltenbreite, 17, spaltenbreite, 18);
        gruppe->addButton(punkt, i);
    }
    // Tab enters the group at its checked item, the arrow keys move within it.
    QObject::connect(gruppe, &QButtonGroup::buttonToggled, [](QAbstractButton* punkt, bool an) {
        punkt->setFocusPolicy(an ? Qt::StrongFocus : Qt::ClickFocus);
    });
    // No item is checked yet, so all start without a Tab stop; the connection above gives one to
    // the item checked later and takes it from the one that loses the check.
    for (QAbstractButton* punkt : gruppe->buttons()) {
        punkt->setFocusPolicy(Qt::ClickFocus);
    }
    return rahmen;
}

}  // namespace vantor::ui::platz
