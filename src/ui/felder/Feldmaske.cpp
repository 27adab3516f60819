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

QString AusserhalbDesBereichs(Feld feld) {
    const std::string_view name = Angaben(feld).bezeichnung;
    return QStringLiteral("„%1“ liegt außerhalb des erlaubten Bereichs.")
        .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace vantor::ui
