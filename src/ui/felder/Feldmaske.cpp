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

}  // namespace vantor::ui
