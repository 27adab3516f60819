/*
 * Finds the edited stretch by comparing the new text with the previous one, then has PruefeEingabe
 * judge it against the mask. letzterText_ must still hold the old text here; NumerischesFeld
 * replaces it on textChanged.
 */
#include "ui/felder/MaskenPruefer.h"

#include <QLineEdit>
#include <algorithm>

#include "ui/felder/Zahlzeichen.h"

MaskenPruefer::MaskenPruefer(QLineEdit* feld, const vantor::ui::Bildmaske& maske,
                             const QString& letzterText)
    : QValidator(feld), feld_(feld), maske_(maske), letzterText_(letzterText) {}

QValidator::State MaskenPruefer::validate(QString& text, int& cursor) const {
    if (feld_->isReadOnly()) {
        return Acceptable;  // only the program writes here
    }
    const QString& vorher = letzterText_;
    const qsizetype kuerzer = std::min(vorher.size(), text.size());
    qsizetype vorn = 0;
    while (vorn < kuerzer && vorher[vorn] == text[vorn]) {
        ++vorn;
    }
    qsizetype hinten = 0;
    // The bound keeps the common end from overlapping the common start: for "11" becoming "111",
    // vorn is 2 and hinten 0, so only the last character counts as new.
    while (hinten < kuerzer - vorn &&
           vorher[vorher.size() - 1 - hinten] == text[text.size() - 1 - hinten]) {
        ++hinten;
    }
    const auto geprueft = vantor::ui::PruefeEingabe(text, cursor, static_cast<int>(vorn),
                                                    static_cast<int>(text.size() - hinten), maske_,
                                                    vantor::ui::Zahlzeichen::Aus(feld_->locale()));
    if (!geprueft) {
        return Invalid;
    }
    text = geprueft->text;
    cursor = geprueft->cursor;
    return Acceptable;
}
