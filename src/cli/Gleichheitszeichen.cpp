/*
 * Walks the words once from left to right, before they are parsed, and carries a single flag from
 * word to word: whether the previous one still waits for its value. The command's own options come
 * in through regeln.
 */
#include "cli/Gleichheitszeichen.h"

#include "cli/Abbruch.h"
#include "rechnung/Zitat.h"

namespace vantor::cli {

void PruefeGleichheitszeichen(const std::vector<std::string>& argumente,
                              const Optionsregeln& regeln) {
    bool davorWartet = false;  // an option waiting for its value
    for (const std::string& wort : argumente) {
        if (wort == "--") {
            return;
        }
        const bool wartet = davorWartet;
        davorWartet = regeln.nimmtWert(wort).value_or(false);
        if (wartet) {
            continue;  // the value of the option before, whatever it looks like
        }
        if (wort.size() > 2 && wort.starts_with("-h") && wort[2] != '-') {
            Lehne("-h erwartet keinen Wert, nicht " + Zitat(wort.substr(2)));
        }
        const auto gleich = wort.find('=');
        if (!wort.starts_with("--") || gleich == std::string::npos) {
            continue;
        }
        const std::string_view name = std::string_view(wort).substr(0, gleich);
        // Three outcomes: no such option, which is passed over here, a switch, or an option with a
        // value. For "--zins=" the "=" is at 6, so the name is "--zins" and the value is empty.
        const auto mitWert = regeln.nimmtWert(name);
        if (!mitWert) {
            continue;
        }
        const std::string wert = wort.substr(gleich + 1);
        if (!*mitWert) {
            Lehne(std::string(name) + " erwartet keinen Wert, nicht " + Zitat(wert));
        }
        if (wert.empty()) {
            regeln.lehneLeer(name);
        }
    }
}

}  // namespace vantor::cli
