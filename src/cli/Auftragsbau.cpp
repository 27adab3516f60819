#include "cli/Auftragsbau.h"

#include <algorithm>
#include <iterator>

#include "cli/Abbruch.h"
#include "cli/Optionswert.h"
#include "rechnung/Kombination.h"
#include "rechnung/PAngV.h"
#include "rechnung/Szenario.h"
#include "rechnung/Zitat.h"

namespace vantor::cli {

namespace {

std::string Name(Option option) {
    return std::string(AngabenDerOption(option).name);
}

}  // namespace

Auftragsbau::Auftragsbau(const Umgebung& umgebung) : umgebung_(umgebung) {
    auftrag_.eingaben.anfangsMonat = umgebung.heuteMonat;
    auftrag_.eingaben.anfangsJahr = umgebung.heuteJahr;
}

void Auftragsbau::Wende(const Angabe& angabe) {
    const Optionsangaben& option = *angabe.option;
    const std::string& wert = angabe.wert;
    if (!option.platzhalter.empty() && (wert.empty() || wert == kOhneWert)) {
        LehneWert(option, wert);
    }
    if (std::find(gegeben_.begin(), gegeben_.end(), option.option) == gegeben_.end()) {
        gegeben_.push_back(option.option);
    }
    Eingaben& e = auftrag_.eingaben;
    switch (option.option) {
        case Option::Szenario:
            LeseSzenarioDatei(wert);
            break;
        case Option::Summe:
            e.vantorsumme = Feldwert(option, wert);
            break;
        case Option::Zins:
            e.nominalzins = Feldwert(option, wert);
            break;
        case Option::Wertstellung:
            e.wertstellung = Gewaehlt(kWertstellungen, option, wert);
            break;
        case Option::Rueckzahlung:
            e.rueckzahlung = Feldwert(option, wert);
            break;
        case Option::Tilgung:
            e.tilgungssatz = Feldwert(option, wert);
            break;
        case Option::Laufzeit:
            e.laufzeitJahre = static_cast<int>(Feldwert(option, wert));
            break;
        case Option::Tag:
            e.tag = Gewaehlt(kRueckzahlungstage, option, wert);
            break;
        case Option::Beginn: {
            const Monatsangabe beginn = LeseMonat(option, wert);
            e.anfangsMonat = beginn.monat;
            e.anfangsJahr = beginn.jahr;
            break;
        }
        case Option::Zinsbindung:
            e.zinsbindungJahre = static_cast<int>(Feldwert(option, wert));
            break;
        case Option::Anschlusszins:
            e.anschlusszins = Feldwert(option, wert);
            break;
        case Option::Anschlussrate:
            e.anschlussrate = Feldwert(option, wert);
            break;
        case Option::Anschlusstilgung:
            e.anschlusstilgung = Feldwert(option, wert);
            break;
        case Option::Sondertilgung:
            // The first one after a scenario replaces the scenario's list.
            if (!sondertilgungenAusOptionen_) {
                e.sondertilgungen.clear();
                sondertilgungenAusOptionen_ = true;
            }
            e.sondertilgungen.push_back(LeseSondertilgung(option, wert));
            break;
        case Option::SondertilgungJaehrlich:
            e.sondertilgungJaehrlich = LeseJaehrlich(option, wert);
            break;
        case Option::Bearbeitungsentgelt:
            e.bearbeitungsentgelt = Feldwert(option, wert);
            break;
        case Option::Disagio:
            e.disagio = Feldwert(option, wert);
            break;
        case Option::Kontofuehrung:
            e.kontofuehrung = Feldwert(option, wert);
            break;
        case Option::Jahresuebersicht:
            auftrag_.jahresuebersicht = true;
            break;
        case Option::Format:
            auftrag_.format = Gewaehlt(kFormate, option, wert);
            break;
        case Option::Version:
        case Option::Hilfe:
            break;
    }
}

Auftrag Auftragsbau::Ergebnis() const {
    const Option raten[] = {Option::Rueckzahlung, Option::Tilgung, Option::Laufzeit};
    std::vector<Option> rate;
    for (const Option option : gegeben_) {
        if (std::find(std::begin(raten), std::end(raten), option) != std::end(raten)) {
            rate.push_back(option);
        }
    }
    if (rate.size() > 1) {
        Lehne(Name(rate[0]) + " und " + Name(rate[1]) + " schließen einander aus");
    }
    if (const auto unvereinbar = PruefeKombination(auftrag_.eingaben)) {
        const std::string feld(Angaben(unvereinbar->feld).option);
        const std::string anderes(Angaben(unvereinbar->anderes).option);
        Lehne(unvereinbar->braucht ? feld + " braucht " + anderes
                                   : feld + " und " + anderes + " schließen einander aus");
    }
    if (KostenUebersteigenAuszahlung(auftrag_.eingaben)) {
        Lehne(kMeldungKosten);
    }
    return auftrag_;
}

void Auftragsbau::LeseSzenarioDatei(const std::string& pfad) {
    const std::string genannt = Name(Option::Szenario) + " " + Zitat(pfad);
    const Dateiinhalt inhalt = umgebung_.leseDatei(pfad);
    if (!inhalt.text) {
        Lehne(genannt + ": " + inhalt.fehler);
    }
    const auto vorher = auftrag_.eingaben.sondertilgungen;
    const Szenarioergebnis szenario = LeseSzenario(*inhalt.text, auftrag_.eingaben);
    if (!szenario.eingaben) {
        Lehne(genannt + ": " + szenario.meldung);
    }
    auftrag_.eingaben = *szenario.eingaben;
    // A list the scenario set is replaced by the options after it; one it
    // left alone is added to.
    if (auftrag_.eingaben.sondertilgungen != vorher) {
        sondertilgungenAusOptionen_ = false;
    }
}

}  // namespace vantor::cli
