/*
 * Builds picture masks from the facts of entry fields and results, and words the range error from
 * the same field facts. Both public mask functions end in one helper, so grouping and decimals
 * look alike.
 */
#include "ui/felder/Feldmaske.h"

namespace vantor::ui {

namespace {

QString Maske(int ganzstellen, bool gruppiert, int dezimalstellen) {
    QString ganz(ganzstellen, QLatin1Char('#'));
    if (gruppiert) {
        // Commas go in from the right, so positions further left stay valid: ten digits take them
        // at 7, 4 and 1, giving "#,###,###,###". Stopping above 0 keeps six digits from starting
        // with a comma.
        for (int i = ganzstellen - 3; i > 0; i -= 3) {
            ganz.insert(i, QLatin1Char(','));
        }
    }
    if (dezimalstellen == 0) {
        return ganz;
    }
    return ganz + QLatin1Char('.') + QString(dezimalstellen, QLatin1Char('#'));
}

}  // namespace

QString Feldmaske(const Feldangaben& angaben) {
    return Maske(angaben.ganzstellen, angaben.gruppiert, angaben.dezimalstellen);
}

QString Ergebnismaske(Ergebnis ergebnis) {
    const Ergebnisangaben& angaben = Angaben(ergebnis);
    if (angaben.art == Ergebnisart::Text) {
        return {};
    }
    // Up to four digits read at a glance; wider figures are grouped like amounts.
    return Maske(angaben.ganzstellen, angaben.ganzstellen > 4, angaben.stellen);
}

QString AusserhalbDesBereichs(Feld feld, const QString& bezeichnung) {
    const Feldangaben& angaben = Angaben(feld);
    const QString name =
        !bezeichnung.isEmpty()
            ? bezeichnung
            : QString::fromUtf8(angaben.bezeichnung.data(),
                                static_cast<qsizetype>(angaben.bezeichnung.size()));
    return QStringLiteral("„%1“ liegt außerhalb des erlaubten Bereichs; das Feld erwartet %2.")
        .arg(name, QString::fromStdString(Erlaubt(angaben)));
}

}  // namespace vantor::ui
