#include "rechnung/MitFinanzierung.h"

namespace vantor {

bool MitFinanzierung(const Eingaben& e) {
    return e.tilgungssatz || e.laufzeitJahre || e.zinsbindungJahre || e.anschlusszins ||
           e.anschlussrate || e.anschlusstilgung || e.sondertilgungJaehrlich ||
           !e.sondertilgungen.empty();
}

}  // namespace vantor
