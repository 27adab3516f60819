#pragma once

// What the targets on the calculation's inputs check.
#include <string>
#include <string_view>

#include "Verlange.h"
#include "rechnung/Bauphase.h"
#include "rechnung/Darlehenspruefung.h"
#include "rechnung/Eingaben.h"
#include "rechnung/Felder.h"
#include "rechnung/Kombination.h"
#include "rechnung/Kosten.h"
#include "rechnung/PAngV.h"
#include "rechnung/Tagesangabe.h"

namespace vantor::fuzz {

// A message reaches a terminal as it is: well-formed UTF-8, one line, no
// control character, of bounded length whatever the input was.
inline void PruefeMeldung(std::string_view meldung) {
    Verlange(!meldung.empty(), "eine Ablehnung hat eine Meldung");
    Verlange(meldung.size() < 2000, "eine Meldung bleibt kurz", meldung);
    std::size_t i = 0;
    while (i < meldung.size()) {
        const auto c = static_cast<unsigned char>(meldung[i]);
        Verlange(c >= 0x20 && c != 0x7F, "eine Meldung enthält kein Steuerzeichen", meldung);
        std::size_t laenge = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        Verlange(c < 0x80 || c >= 0xC2, "eine Meldung ist UTF-8", meldung);
        Verlange(i + laenge <= meldung.size(), "eine Meldung ist UTF-8", meldung);
        for (std::size_t k = 1; k < laenge; ++k) {
            Verlange((static_cast<unsigned char>(meldung[i + k]) & 0xC0) == 0x80,
                     "eine Meldung ist UTF-8", meldung);
        }
        i += laenge;
    }
}

inline bool FeldGueltig(Feld feld, double wert) {
    const Feldangaben& angaben = Angaben(feld);
    // The value must also be one the field's text gives: as many decimals as allowed.
    return ImBereich(angaben, wert) &&
           LeseFeldwert(angaben, FeldwertAlsText(angaben, wert)) == wert;
}

// Inputs that a reader accepted are inputs the window could hold.
inline void PruefeEingaben(const Eingaben& e) {
    // Every single number of the field table, through its accessor.
    for (const Feldangaben& angaben : AlleFelder()) {
        if (angaben.zugriff.lies == nullptr) {
            continue;
        }
        const std::optional<double> wert = angaben.zugriff.lies(e);
        Verlange(wert.has_value() || angaben.leer == Leer::Ungenutzt,
                 "nur eine optionale Eingabe fehlt", angaben.option);
        Verlange(!wert || FeldGueltig(angaben.feld, *wert), "Eingabe im Bereich", angaben.option);
    }
    Verlange(e.anfangsMonat >= 1 && e.anfangsMonat <= 12, "Anfangsmonat 1 bis 12");
    Verlange(FeldGueltig(Feld::AnfangsJahr, e.anfangsJahr), "Anfangsjahr im Bereich");
    for (const Sondertilgung& s : e.sondertilgungen) {
        Verlange(s.monat >= 1 && s.monat <= 12, "Sondertilgung: Monat 1 bis 12");
        Verlange(FeldGueltig(Feld::AnfangsJahr, s.jahr), "Sondertilgung: Jahr im Bereich");
        Verlange(FeldGueltig(Feld::Sondertilgung, s.betrag), "Sondertilgung: Betrag im Bereich");
    }
    if (e.sondertilgungJaehrlich) {
        Verlange(e.sondertilgungJaehrlich->monat >= 1 && e.sondertilgungJaehrlich->monat <= 12,
                 "jährliche Sondertilgung: Monat 1 bis 12");
        Verlange(FeldGueltig(Feld::SondertilgungJaehrlich, e.sondertilgungJaehrlich->betrag),
                 "jährliche Sondertilgung: Betrag im Bereich");
    }
    Verlange(!KostenUebersteigenAuszahlung(e), "die Kosten lassen eine Auszahlung");
    Verlange(!PruefeKombination(e), "keine abgelehnte Kombination");
    if (e.zuschuss) {
        Verlange(e.zuschuss->monat >= 1 && e.zuschuss->monat <= 12, "Zuschuss: Monat 1 bis 12");
        Verlange(FeldGueltig(Feld::AnfangsJahr, e.zuschuss->jahr), "Zuschuss: Jahr im Bereich");
        Verlange(FeldGueltig(Feld::Tilgungszuschuss, e.zuschuss->betrag),
                 "Zuschuss: Betrag im Bereich");
    }
    Verlange(!PruefeBauphase(e), "die Bauphase lässt sich rechnen");
    for (const Teilauszahlung& a : e.auszahlungen) {
        Verlange(a.datum.tag >= 1 && a.datum.tag <= TageImMonat(a.datum.jahr, a.datum.monat),
                 "Auszahlung: ein Tag des Kalenders");
    }
}

// A financing the readers let through: 1 … 8 loans that pass their joint check.
inline void PruefeDarlehensliste(const std::vector<Eingaben>& darlehen) {
    Verlange(!darlehen.empty() && darlehen.size() <= kHoechstensDarlehen, "1 bis 8 Darlehen");
    for (const Eingaben& e : darlehen) {
        PruefeEingaben(e);
    }
    Verlange(!PruefeDarlehen(darlehen), "die Darlehen bestehen ihre Prüfung");
}

}  // namespace vantor::fuzz
