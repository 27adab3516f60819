#include "cli/Argumente.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <utility>

#include "cli/Hilfe.h"
#include "cli/Optionen.h"
#include "rechnung/Auswahl.h"
#include "rechnung/Felder.h"
#include "rechnung/Kombination.h"
#include "rechnung/Monatsangabe.h"
#include "rechnung/Szenario.h"
#include "rechnung/Zitat.h"

namespace vantor::cli {

namespace {

// What the parser records for an option given without a value. No argument
// can contain a NUL, so it cannot be confused with one that was typed.
const std::string kOhneWert(1, '\0');

// Lists in messages stay short however many words were typed.
constexpr std::size_t kHoechstensGenannt = 5;

// Thrown while reading; LeseArgumente turns it into exit status 2.
struct Abbruch {
    std::string meldung;
};

[[noreturn]] void Lehne(const std::string& meldung) {
    throw Abbruch{"vantor-cli: " + meldung + "."};
}

std::string Name(Option option) {
    return std::string(AngabenDerOption(option).name);
}

[[noreturn]] void LehneWert(const Optionsangaben& option, const std::string& wert) {
    const std::string name(option.name);
    if (wert == kOhneWert) {
        Lehne("Nach " + name + " fehlt der Wert; " + name + " erwartet " + Erwartet(option));
    }
    if (wert.empty()) {
        Lehne("Der Wert von " + name + " ist leer; " + name + " erwartet " + Erwartet(option));
    }
    Lehne(name + " erwartet " + Erwartet(option) + ", nicht " + Zitat(wert));
}

std::string Aufzaehlung(const std::vector<std::string>& teile) {
    std::string text;
    for (std::size_t i = 0; i < teile.size() && i < kHoechstensGenannt; ++i) {
        text += (i > 0 ? ", " : "") + teile[i];
    }
    if (teile.size() > kHoechstensGenannt) {
        text += ", …";
    }
    return text;
}

// `--zins=` and `--jahresuebersicht=ja`: the parser would take the word after
// an empty value as the value, and the word after "=" as a switch's setting.
void PruefeGleichheitszeichen(const std::vector<std::string>& argumente) {
    for (const std::string& wort : argumente) {
        if (wort == "--") {
            return;
        }
        const auto gleich = wort.find('=');
        if (!wort.starts_with("--") || gleich == std::string::npos) {
            continue;
        }
        const Optionsangaben* option = OptionNamens(std::string_view(wort).substr(0, gleich));
        if (option == nullptr) {
            continue;
        }
        const std::string wert = wort.substr(gleich + 1);
        if (option->platzhalter.empty()) {
            Lehne(std::string(option->name) + " erwartet keinen Wert, nicht " + Zitat(wert));
        }
        if (wert.empty()) {
            LehneWert(*option, wert);
        }
    }
}

bool SiehtAusWieOption(const std::string& wort) {
    return wort.size() > 1 && wort[0] == '-' && !(wort[1] >= '0' && wort[1] <= '9') &&
           wort[1] != '.' && wort[1] != ',';
}

// Words the parser could not place: unknown options first, then stray
// values, those after "--" last.
void PruefeUebrige(const std::vector<std::string>& uebrige,
                   const std::vector<std::string>& nachEnde) {
    std::vector<std::string> unbekannt;
    std::vector<std::string> woerter;
    for (const std::string& wort : uebrige) {
        if (SiehtAusWieOption(wort)) {
            const auto gleich = wort.find('=');
            unbekannt.push_back(Lesbar(gleich > 2 && gleich != std::string::npos
                                           ? std::string_view(wort).substr(0, gleich)
                                           : std::string_view(wort)));
        } else {
            woerter.push_back(Zitat(wort));
        }
    }
    for (const std::string& wort : nachEnde) {
        woerter.push_back(Zitat(wort));
    }
    if (!unbekannt.empty()) {
        Lehne((unbekannt.size() == 1 ? "Unbekannte Option " : "Unbekannte Optionen ") +
              Aufzaehlung(unbekannt) + "; die Optionen zeigt vantor-cli --help");
    }
    if (!woerter.empty()) {
        Lehne((woerter.size() == 1 ? "Unerwartetes Argument " : "Unerwartete Argumente ") +
              Aufzaehlung(woerter) + "; ein Wert steht direkt hinter seiner Option");
    }
}

// One entry per option and value, in the order given.
struct Angabe {
    const Optionsangaben* option;
    std::string wert;
};

void PruefeWiederholung(const std::vector<Angabe>& angaben) {
    for (std::size_t i = 0; i < angaben.size(); ++i) {
        const Optionsangaben& option = *angaben[i].option;
        if (option.wiederholbar) {
            continue;
        }
        const auto anzahl = std::count_if(angaben.begin(), angaben.end(),
                                          [&](const Angabe& a) { return a.option == &option; });
        if (anzahl > 1) {
            Lehne(std::string(option.name) + " steht " + std::to_string(anzahl) +
                  "-mal da; mehrfach angeben lässt sich nur " + Name(Option::Sondertilgung));
        }
    }
}

double Feldwert(const Optionsangaben& option, const std::string& wert) {
    const auto zahl = LeseFeldwert(Angaben(*option.feld), wert);
    if (!zahl) {
        LehneWert(option, wert);
    }
    return *zahl;
}

template <typename Wert, std::size_t N>
Wert Gewaehlt(const std::array<Wahl<Wert>, N>& wahlen, const Optionsangaben& option,
              const std::string& wert) {
    const auto gewaehlt = WahlZumWort(wahlen, wert);
    if (!gewaehlt) {
        LehneWert(option, wert);
    }
    return *gewaehlt;
}

Sondertilgung LeseSondertilgung(const Optionsangaben& option, const std::string& wert) {
    const auto gleich = wert.find('=');
    if (gleich == std::string::npos) {
        LehneWert(option, wert);
    }
    const auto monat = LeseMonatsangabe(std::string_view(wert).substr(0, gleich));
    const auto betrag =
        LeseFeldwert(Angaben(Feld::Sondertilgung), std::string_view(wert).substr(gleich + 1));
    if (!monat || !betrag) {
        LehneWert(option, wert);
    }
    return {monat->monat, monat->jahr, *betrag};
}

JaehrlicheSondertilgung LeseJaehrlich(const Optionsangaben& option, const std::string& wert) {
    const auto at = wert.find('@');
    const auto betrag =
        LeseFeldwert(Angaben(Feld::SondertilgungJaehrlich), std::string_view(wert).substr(0, at));
    int monat = 12;
    if (at != std::string::npos) {
        const std::string_view text = std::string_view(wert).substr(at + 1);
        const bool ziffern =
            !text.empty() && text.size() <= 2 &&
            std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        monat = ziffern ? std::stoi(std::string(text)) : 0;
    }
    if (!betrag || monat < 1 || monat > 12) {
        LehneWert(option, wert);
    }
    return {*betrag, monat};
}

class Anwendung {
  public:
    explicit Anwendung(const Umgebung& umgebung) : umgebung_(umgebung) {
        auftrag_.eingaben.anfangsMonat = umgebung.heuteMonat;
        auftrag_.eingaben.anfangsJahr = umgebung.heuteJahr;
    }

    void Wende(const Angabe& angabe) {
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
                const auto beginn = LeseMonatsangabe(wert);
                if (!beginn) {
                    LehneWert(option, wert);
                }
                e.anfangsMonat = beginn->monat;
                e.anfangsJahr = beginn->jahr;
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

    // Combinations are judged on the whole command line, not option by option.
    Auftrag Ergebnis() const {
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
        return auftrag_;
    }

  private:
    void LeseSzenarioDatei(const std::string& pfad) {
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
        if (auftrag_.eingaben.sondertilgungen != vorher) {
            sondertilgungenAusOptionen_ = false;
        }
    }

    const Umgebung& umgebung_;
    Auftrag auftrag_;
    std::vector<Option> gegeben_;  // in the order first given
    bool sondertilgungenAusOptionen_ = false;
};

}  // namespace

Argumentergebnis LeseArgumente(const std::vector<std::string>& argumente,
                               const Umgebung& umgebung) {
    CLI::App app;
    app.set_help_flag("-h,--help");
    app.allow_extras();
    std::vector<std::pair<const CLI::Option*, const Optionsangaben*>> optionen;
    for (const Optionsangaben& option : AlleOptionen()) {
        if (option.option == Option::Hilfe) {
            continue;
        }
        const std::string name(option.name);
        // A value is optional for the parser, so that it never takes the next
        // option as one (`--summe --zins 5`); a missing value is refused below.
        CLI::Option* eintrag =
            option.platzhalter.empty()
                ? app.add_flag(name)
                : app.add_option(name)->expected(0, 1)->default_str(kOhneWert)->multi_option_policy(
                      CLI::MultiOptionPolicy::TakeAll);
        optionen.emplace_back(eintrag, &option);
    }

    // The program takes no plain words, so everything after "--" is stray.
    // The parser does not see it: after an option's value it would drop the
    // "--" and read on as if it were not there.
    const auto ende = std::find(argumente.begin(), argumente.end(), "--");
    const std::vector<std::string> nachEnde(ende == argumente.end() ? ende : ende + 1,
                                            argumente.end());

    Argumentergebnis ergebnis;
    try {
        app.parse(std::vector<std::string>(std::make_reverse_iterator(ende), argumente.rend()));
    } catch (const CLI::CallForHelp&) {
        ergebnis.ausgabe = Hilfetext();
        return ergebnis;
    } catch (const CLI::ParseError& fehler) {
        ergebnis.exitcode = 2;
        ergebnis.ausgabe = "vantor-cli: Die Argumente lassen sich nicht lesen (" +
                           Lesbar(fehler.what(), 200) + ").";
        return ergebnis;
    }

    try {
        PruefeGleichheitszeichen(argumente);
        if (app.count(Name(Option::Version)) > 0) {
            ergebnis.ausgabe = "vantor-cli " + std::string(umgebung.version);
            return ergebnis;
        }
        PruefeUebrige(app.remaining(), nachEnde);
        std::vector<Angabe> angaben;
        std::vector<std::size_t> gelesen(optionen.size(), 0);
        for (const CLI::Option* eintrag : app.parse_order()) {
            for (std::size_t i = 0; i < optionen.size(); ++i) {
                if (optionen[i].first == eintrag) {
                    angaben.push_back({optionen[i].second, eintrag->results().at(gelesen[i]++)});
                }
            }
        }
        PruefeWiederholung(angaben);
        Anwendung anwendung(umgebung);
        for (const Angabe& angabe : angaben) {
            anwendung.Wende(angabe);
        }
        ergebnis.auftrag = anwendung.Ergebnis();
    } catch (const Abbruch& abbruch) {
        ergebnis.exitcode = 2;
        ergebnis.ausgabe = abbruch.meldung;
    }
    return ergebnis;
}

Argumentergebnis LeseArgumente(int argc, const char* const* argv, const Umgebung& umgebung) {
    std::vector<std::string> argumente;
    for (int i = 1; i < argc; ++i) {
        argumente.emplace_back(argv[i]);
    }
    return LeseArgumente(argumente, umgebung);
}

}  // namespace vantor::cli
