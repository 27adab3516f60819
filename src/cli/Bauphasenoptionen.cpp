/*
 * Covers the four Bauphase options from both ends: the text of what each admits, the reading of a
 * value into the inputs, and the way back from a Bauphasenfehler to the option to blame. A refused
 * value goes through LehneWert, whose message asks Erwartet, which in turn comes back here for the
 * text.
 */
#include "cli/Bauphasenoptionen.h"

#include "cli/Optionswert.h"
#include "rechnung/Tagesangabe.h"

namespace vantor::cli {

std::string ErwartetInDerBauphase(Option option) {
    switch (option) {
        case Option::Zusage:
            return ErlaubteTagesangabe();
        case Option::Auszahlung:
            return "TT.MM.JJJJ=BETRAG (" + ErlaubteTagesangabe() + "; als BETRAG " +
                   ErlaubterAuszahlungsbetrag() + ")";
        case Option::Bereitstellungszinsfrei:
            return ErlaubteBereitstellungszinsfrei();
        case Option::Bereitstellungszins:
            return ErlaubterBereitstellungszins();
        // Options outside the Bauphase get an empty text; Erwartet calls this for the four cases
        // above only.
        default:
            return {};
    }
}

// Each case parses the whole value before it touches e, so a refused value leaves the inputs as
// they were. The dereference after each check relies on LehneWert not returning.
void WendeBauphaseAn(const Optionsangaben& option, const std::string& wert, Eingaben& e) {
    switch (option.option) {
        case Option::Zusage: {
            const auto datum = LeseTagesangabe(wert);
            if (!datum) {
                LehneWert(option, wert);
            }
            e.zusage = *datum;
            return;
        }
        case Option::Auszahlung: {
            const auto auszahlung = LeseAuszahlung(wert);
            if (!auszahlung) {
                LehneWert(option, wert);
            }
            // Payouts collect in the order given, while the other three options overwrite, so the
            // last one wins. Their number, order and sum are not checked here.
            e.auszahlungen.push_back(*auszahlung);
            return;
        }
        case Option::Bereitstellungszinsfrei: {
            const auto monate = LeseBereitstellungszinsfrei(wert);
            if (!monate) {
                LehneWert(option, wert);
            }
            e.bereitstellungszinsfrei = *monate;
            return;
        }
        case Option::Bereitstellungszins: {
            const auto prozent = LeseBereitstellungszins(wert);
            if (!prozent) {
                LehneWert(option, wert);
            }
            e.bereitstellungszins = *prozent;
            return;
        }
        default:
            return;
    }
}

const Optionsangaben& OptionZumBauphasenfehler(Bauphasenfehler fehler) {
    switch (fehler) {
        case Bauphasenfehler::OhneZusage:
        case Bauphasenfehler::ZuLang:
            return AngabenDerOption(Option::Zusage);
        case Bauphasenfehler::Beginn:
            return AngabenDerOption(Option::Beginn);
        case Bauphasenfehler::Frei:
            return AngabenDerOption(Option::Bereitstellungszinsfrei);
        case Bauphasenfehler::Bereitstellung:
            return AngabenDerOption(Option::Bereitstellungszins);
        // Errors not listed above are put down to the payouts, and so is a new enumerator until it
        // gets its own case.
        default:
            return AngabenDerOption(Option::Auszahlung);
    }
}

}  // namespace vantor::cli
