#include "ui/felder/Feldmaske.h"

namespace vantor::ui {

QString Feldmaske(const Feldangaben& angaben) {
    QString ganz(angaben.ganzstellen, QLatin1Char('#'));
    if (angaben.gruppiert) {
        for (int i = angaben.ganzstellen - 3; i > 0; i -= 3) {
            ganz.insert(i, QLatin1Char(','));
        }
    }
    if (angaben.dezimalstellen == 0) {
        return ganz;
    }
    return ganz + QLatin1Char('.') + QString(angaben.dezimalstellen, QLatin1Char('#'));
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
