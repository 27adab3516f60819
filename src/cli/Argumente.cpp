/*
 * Turns the command line into an Auftrag, or into an exit code and the text to print. The words
 * pass a check of their equals signs first, then CLI11, which only sorts them into options and
 * values. The options then go in the order typed to Auftragsbau, which reads the values and builds
 * the job. A refusal on the way is thrown as an Abbruch and caught in LeseArgumente, so a result
 * carries either an auftrag or an ausgabe.
 */
#include "cli/Argumente.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iterator>
#include <utility>

#include "cli/Abbruch.h"
#include "cli/Auftragsbau.h"
#include "cli/Gleichheitszeichen.h"
#include "cli/Hilfe.h"
#include "cli/Optionen.h"
#include "cli/Optionswert.h"
#include "rechnung/Zitat.h"

namespace vantor::cli {

namespace {

// Lists in messages stay short however many words were typed.
constexpr std::size_t kHoechstensGenannt = 5;

std::string Name(Option option) {
    return std::string(AngabenDerOption(option).name);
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

// A lone "-" and words such as "-5", "-.5" or "-,5" count as values, so a negative number is not
// reported as an unknown option.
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
            // Only the name is echoed: "--foo=3" is listed as "--foo". With the "=" at index 2 or
            // before, as in "-x=3", the word stays whole.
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
    // The value typed after an unknown option is left over too, so "--foo 3" fills both lists and
    // only the option is reported.
    if (!unbekannt.empty()) {
        Lehne((unbekannt.size() == 1 ? "Unbekannte Option " : "Unbekannte Optionen ") +
              Aufzaehlung(unbekannt) + "; die Optionen zeigt vantor-cli --help");
    }
    if (!woerter.empty()) {
        Lehne((woerter.size() == 1 ? "Unerwartetes Argument " : "Unerwartete Argumente ") +
              Aufzaehlung(woerter) + "; ein Wert steht direkt hinter seiner Option");
    }
}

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
    // Skips the "--" itself; when there is none the range must start at its end and stay empty.
    const std::vector<std::string> nachEnde(ende == argumente.end() ? ende : ende + 1,
                                            argumente.end());

    Argumentergebnis ergebnis;
    try {
        // The first callback tells whether an option takes a value, with nullopt for an unknown
        // name. The second dereferences the lookup, so it needs a name the table knows.
        PruefeGleichheitszeichen(
            argumente, {[](std::string_view name) -> std::optional<bool> {
                            const Optionsangaben* option = OptionNamens(name);
                            return option ? std::optional(!option->platzhalter.empty())
                                          : std::nullopt;
                        },
                        [](std::string_view name) { LehneWert(*OptionNamens(name), ""); }});
    } catch (const Abbruch& abbruch) {
        ergebnis.exitcode = 2;
        ergebnis.ausgabe = abbruch.meldung;
        return ergebnis;
    }
    try {
        // CLI11 takes this vector from its back, so the words go in reversed, starting with the
        // one before "--".
        app.parse(std::vector<std::string>(std::make_reverse_iterator(ende), argumente.rend()));
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so its handler has to come first; the exit code
        // stays 0.
        ergebnis.ausgabe = Hilfetext();
        return ergebnis;
    } catch (const CLI::ParseError& fehler) {
        ergebnis.exitcode = 2;
        ergebnis.ausgabe = "vantor-cli: Die Argumente lassen sich nicht lesen (" +
                           Lesbar(fehler.what(), 200) + ").";
        return ergebnis;
    }

    try {
        // Comes before the check of stray words, so "--version --foo" still prints the version.
        if (app.count(Name(Option::Version)) > 0) {
            ergebnis.ausgabe = "vantor-cli " + std::string(umgebung.version);
            return ergebnis;
        }
        PruefeUebrige(app.remaining(), nachEnde);
        std::vector<Angabe> angaben;
        // parse_order names an option once for each value, while results() holds all its values
        // together; gelesen counts those used. In "--zins 4 --summe 5 --zins 6" the second --zins
        // takes results().at(1), so the typed order is restored.
        std::vector<std::size_t> gelesen(optionen.size(), 0);
        for (const CLI::Option* eintrag : app.parse_order()) {
            for (std::size_t i = 0; i < optionen.size(); ++i) {
                if (optionen[i].first == eintrag) {
                    angaben.push_back({optionen[i].second, eintrag->results().at(gelesen[i]++)});
                }
            }
        }
        Auftragsbau bau(umgebung);
        bau.Wende(angaben);
        ergebnis.auftrag = bau.Ergebnis();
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
