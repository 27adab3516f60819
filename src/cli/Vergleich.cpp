/*
 * Carries the comparison command from its raw words to the exit status. Vergleiche lets
 * LeseVergleich build one order from the options and the scenario files, gives its offers and
 * settings to the calculation, and passes the result to the writer of the chosen format with
 * SchreibeAusgabe as the consumer. A refusal while reading travels as an Abbruch to a single
 * catch, so the comparison is calculated and written only once the whole order has been accepted.
 */
#include "cli/Vergleich.h"

#include <CLI/CLI.hpp>
#include <algorithm>

#include "cli/Abbruch.h"
#include "cli/Gleichheitszeichen.h"
#include "cli/Optionswert.h"
#include "cli/Standardkanaele.h"
#include "cli/VergleichAusgabe.h"
#include "rechnung/Szenario.h"
#include "rechnung/Vergleich.h"
#include "rechnung/Zitat.h"

namespace vantor::cli {

namespace {

constexpr int kNichtGeschrieben = 3;

constexpr const char* kHilfe =
    "Aufruf: vantor-cli vergleich DATEI DATEI… [--horizont kuerzeste|laengste|MM.JJJJ]\n"
    "                  [--anschlusszins PROZENT] [--format text|csv|json]\n"
    "\n"
    "Vergleicht 2 bis 6 Angebote (Szenario-Dateien) Spalte für Spalte: die Rate im ersten\n"
    "Monat, Restschuld, Gezahltes und Kosten bis zum Horizont H, Schuldenfreiheit, Zinsen und\n"
    "Gesamtbetrag; dazu für je zwei Angebote mit verschieden langer Zinsbindung den\n"
    "kritischen Anschlusszins und zuletzt das günstigste Angebot bis H.\n"
    "\n"
    "  --horizont kuerzeste|laengste|MM.JJJJ\n"
    "      das Ende der kürzesten (Vorgabe) oder längsten Zinsbindung oder eines Monats\n"
    "  --anschlusszins PROZENT\n"
    "      ersetzt den Anschlusszins jedes Darlehens nach seiner Zinsbindung\n"
    "  --format text|csv|json\n"
    "      Vorgabe text\n"
    "\n"
    "Exitstatus: 0 verglichen; 1 ein Angebot abgelehnt (als abgelehnt gezeigt, der Grund auf\n"
    "der Standardfehlerausgabe); 2 falsche Argumente oder Szenario-Datei; 3 die Ausgabe\n"
    "ließ sich nicht schreiben.";

// The file name without its folder and without ".vantor", as a column's name.
std::string Angebotsname(const std::string& pfad) {
    // Without a slash find_last_of returns npos, and npos + 1 wraps to 0, so the whole path is the
    // name.
    std::string name = pfad.substr(pfad.find_last_of('/') + 1);
    constexpr std::string_view kEndung = ".vantor";
    // Strictly longer, so that a file called just ".vantor" keeps its name and the column is not
    // left without one.
    if (name.size() > kEndung.size() && name.ends_with(kEndung)) {
        name.resize(name.size() - kEndung.size());
    }
    // The name is shown on a terminal: nothing in it may steer it.
    return Lesbar(name, 60);
}

// Reads one scenario file into a named offer. Both refusals carry the quoted path, since several
// files are read in turn. The dereferences after the checks rely on Lehne not returning.
Angebot LeseAngebot(const std::string& pfad, const Umgebung& umgebung) {
    const std::string genannt = "Angebot " + Zitat(pfad);
    const Dateiinhalt inhalt = umgebung.leseDatei(pfad);
    if (!inhalt) {
        Lehne(genannt + ": " + inhalt.Grund());
    }
    // Keys a scenario leaves out keep the start values, as with --szenario.
    Eingaben basis;
    // The start month comes from the environment that was handed in, not from the clock, so a file
    // that names no start month is planned from the same "today" as the rest of the order.
    basis.anfangsMonat = umgebung.heuteMonat;
    basis.anfangsJahr = umgebung.heuteJahr;
    const Finanzierungsergebnis szenario = LeseFinanzierung(*inhalt, basis);
    if (!szenario) {
        Lehne(genannt + ": " + szenario.Grund());
    }
    return {Angebotsname(pfad), *szenario};
}

// Tries the two fixed words first and a month last. `monat` is set only together with
// Horizontart::Monat; for the other two kinds it keeps its default.
void LeseHorizont(const std::string& wert, Vergleichsvorgaben& vorgaben) {
    if (wert == "kuerzeste") {
        vorgaben.horizont = Horizontart::Kuerzeste;
    } else if (wert == "laengste") {
        vorgaben.horizont = Horizontart::Laengste;
    } else if (const auto monat = LeseMonatsangabe(wert)) {
        vorgaben.horizont = Horizontart::Monat;
        vorgaben.monat = *monat;
    } else {
        const std::string erwartet =
            "--horizont erwartet kuerzeste, laengste oder einen Monat " + ErlaubteMonatsangabe();
        // Tells three cases apart: no value at all (kOhneWert), an empty one as in `--horizont=`,
        // and a wrong one, which is echoed. kOhneWert has to be tested first, or the placeholder
        // itself would be quoted to the user as if it had been typed.
        Lehne(wert == kOhneWert ? "Nach --horizont fehlt der Wert; " + erwartet
              : wert.empty()    ? "Der Wert von --horizont ist leer; " + erwartet
                                : erwartet + ", nicht " + Zitat(wert));
    }
}

// These names register the options, drive the word rules and select the reader. A new option has
// to be added to both loops in LeseVergleich, to Regeln and to LeseWert.
constexpr std::string_view kHorizont = "--horizont";
constexpr std::string_view kAnschlusszins = "--anschlusszins";
constexpr std::string_view kFormat = "--format";

// Reads the value of one of the command's options into the order.
void LeseWert(std::string_view name, const std::string& wert, Vergleichsauftrag& auftrag) {
    if (name == kHorizont) {
        LeseHorizont(wert, auftrag.vorgaben);
    } else if (name == kAnschlusszins) {
        // Goes through the rules of the entry field of that name, so the same percentages are
        // accepted here as there.
        auftrag.vorgaben.anschlusszins = Feldwert(OptionDesFelds(Feld::Anschlusszins), wert);
    } else {
        // The last branch takes every name not tested above as --format, so a further option needs
        // its own branch before it.
        auftrag.format = Gewaehlt(kFormate, AngabenDerOption(Option::Format), wert);
    }
}

// The main command's word rules, with this command's options.
Optionsregeln Regeln() {
    // The first function answers true for the three options that take a value, false for --help
    // and nothing for a name this command does not know.
    return {[](std::string_view name) -> std::optional<bool> {
                if (name == kHorizont || name == kAnschlusszins || name == kFormat) {
                    return true;
                }
                if (name == "--help") {
                    return false;
                }
                return std::nullopt;
            },
            [](std::string_view name) {
                // Called for its refusal alone: the empty value goes to the option's own reader,
                // which words the message, and the order it would fill is thrown away.
                Vergleichsauftrag verworfen;
                LeseWert(name, "", verworfen);
            }};
}

// The value of an option given at most once, as typed (kOhneWert when it
// has none); its reader refuses what it cannot read.
const std::string* Wert(const CLI::App& app, const std::string& name) {
    // The pointer leads into the results that `app` owns, so it must not outlive `app`. Null means
    // that the option was not given, and the default stays.
    const auto& werte = app.get_option(name)->results();
    if (werte.size() > 1) {
        // `--format csv --format json` leaves two results and is refused with "--format steht
        // 2-mal da" instead of letting one of them win silently.
        Lehne(name + " steht " + std::to_string(werte.size()) + "-mal da");
    }
    return werte.empty() ? nullptr : &werte.front();
}

}  // namespace

std::optional<Vergleichsauftrag> LeseVergleich(const std::vector<std::string>& argumente,
                                               const Umgebung& umgebung) {
    // Has to see the words as typed, before CLI11 takes them apart.
    PruefeGleichheitszeichen(argumente, Regeln());
    CLI::App app;
    app.set_help_flag("-h,--help");
    // Unknown words are collected in remaining() instead of raising a CLI11 error, so that the
    // check after parsing can refuse them with a German message.
    app.allow_extras();
    std::vector<std::string> dateien;
    app.add_option("dateien", dateien);
    // Zero values are allowed so that an option without one arrives as kOhneWert and its reader
    // can explain what is expected. TakeAll keeps repetitions, which Wert counts.
    for (const std::string_view name : {kHorizont, kAnschlusszins, kFormat}) {
        app.add_option(std::string(name))
            ->expected(0, 1)
            ->default_str(kOhneWert)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    }
    try {
        // CLI11 takes the words of a vector from its back, so they are handed over in reverse
        // order.
        app.parse(std::vector<std::string>(argumente.rbegin(), argumente.rend()));
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError and has to be caught before it, or asking for help
        // would be refused as a bad argument.
        return std::nullopt;
    } catch (const CLI::ParseError& fehler) {
        Lehne("Die Argumente lassen sich nicht lesen (" + Lesbar(fehler.what(), 200) + ")");
    }
    if (!app.remaining().empty()) {
        Lehne("vergleich kennt " + Zitat(app.remaining().front()) +
              " nicht; die Optionen zeigt vantor-cli vergleich --help");
    }
    Vergleichsauftrag auftrag;
    auftrag.vorgaben.stand =
        Kalendertag{umgebung.heuteTag, umgebung.heuteMonat, umgebung.heuteJahr};
    // Values are read in this order, not in the typed one: with a bad --format before a bad
    // --horizont, the message is about --horizont.
    for (const std::string_view name : {kHorizont, kAnschlusszins, kFormat}) {
        if (const std::string* wert = Wert(app, std::string(name))) {
            LeseWert(name, *wert, auftrag);
        }
    }
    // The number of files is checked before the first is opened, so a wrong count is reported even
    // when one of the files cannot be read.
    if (dateien.size() < kWenigstensAngebote || dateien.size() > kHoechstensAngebote) {
        Lehne("vergleich braucht " + std::to_string(kWenigstensAngebote) + " bis " +
              std::to_string(kHoechstensAngebote) + " Szenario-Dateien, nicht " +
              std::to_string(dateien.size()));
    }
    for (const std::string& pfad : dateien) {
        auftrag.angebote.push_back(LeseAngebot(pfad, umgebung));
    }
    // Comes last because whether a horizon fits depends on the offers, which are known only now.
    if (const auto problem = PruefeHorizont(auftrag.angebote, auftrag.vorgaben)) {
        Lehne(std::string(kHorizont) + ": " + *problem);
    }
    return auftrag;
}

// Only the reading stands in the try block: an Abbruch becomes its message and status 2. An empty
// order means that help was asked for, which is a success unless the help itself cannot be
// written.
int Vergleiche(const std::vector<std::string>& argumente, const Umgebung& umgebung) {
    std::optional<Vergleichsauftrag> auftrag;
    try {
        auftrag = LeseVergleich(argumente, umgebung);
    } catch (const Abbruch& abbruch) {
        SchreibeMeldung(abbruch.meldung);
        return 2;
    }
    if (!auftrag) {
        return SchreibeAusgabe(std::string(kHilfe) + '\n') ? 0 : kNichtGeschrieben;
    }
    const Vergleich vergleich = vantor::Vergleiche(auftrag->angebote, auftrag->vorgaben);
    bool geschrieben = true;
    switch (auftrag->format) {
        case Format::Text:
            geschrieben = SchreibeVergleichText(vergleich, SchreibeAusgabe);
            break;
        case Format::Csv:
            geschrieben = SchreibeVergleichCsv(vergleich, SchreibeAusgabe);
            break;
        case Format::Json:
            geschrieben = SchreibeVergleichJson(vergleich, SchreibeAusgabe);
            break;
    }
    // SchreibeAusgabe has already said why, so nothing is added. Status 3 takes precedence over 1:
    // when the output fails, refused offers are not reported either.
    if (!geschrieben) {
        return kNichtGeschrieben;
    }
    // The reasons follow on standard error after the comparison is out, so that CSV and JSON on
    // standard output stay free of messages.
    for (const Angebotszahlen& angebot : vergleich.angebote) {
        if (angebot.abgelehnt) {
            SchreibeMeldung(angebot.name + ": " + angebot.meldung);
        }
    }
    return vergleich.abgelehnt() ? 1 : 0;
}

}  // namespace vantor::cli
