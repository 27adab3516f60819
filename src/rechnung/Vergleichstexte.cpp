/*
 * Puts a finished comparison into German words: cell values, sentences, warnings and a table of
 * the loans' inputs. The functions only read the Vergleich and hand back new text, so they can be
 * called in any order. Offers are referred to by index into vergleich.angebote, and those indices
 * must be valid because they are used unchecked. Where there is nothing to say, an empty string or
 * list comes back, which Vergleichshinweise relies on to leave out the payout warning. Amounts and
 * rates take their separators from the Regionaleinstellungen, while the wording itself is fixed.
 */
#include "rechnung/Vergleichstexte.h"

#include <algorithm>
#include <cstdlib>

#include "rechnung/Bauphase.h"
#include "rechnung/Bauphasentexte.h"
#include "rechnung/Betrag.h"
#include "rechnung/Monatsangabe.h"

#include "rechnung/Zahlformat.h"

namespace vantor {

namespace {

// Formats the magnitude and puts the minus sign in front by hand, so differences and costs below 0
// stay readable: -150000 cents gives "-1.500,00" in the German settings.
std::string Betragstext(std::int64_t cent, const Regionaleinstellungen& region) {
    const std::string betrag = BetragAlsText(static_cast<Betrag>(std::llabs(cent)), region);
    return cent < 0 ? "-" + betrag : betrag;
}

// Joins the names as a German list. The separator goes before each name but the first, and " und "
// only before the last: "A und B" for two, "A, B und C" for three.
std::string Namen(const Vergleich& vergleich, const std::vector<std::size_t>& welche) {
    std::string text;
    for (std::size_t i = 0; i < welche.size(); ++i) {
        if (i > 0) {
            text += i + 1 == welche.size() ? " und " : ", ";
        }
        text += vergleich.angebote[welche[i]].name;
    }
    return text;
}

}  // namespace

// The views point at string literals and so never dangle. A value outside the enumeration falls
// through the switch to an empty view.
std::string_view KennzahlName(Kennzahl kennzahl) {
    switch (kennzahl) {
        case Kennzahl::RateErsterMonat:
            return "Rate im ersten Monat";
        case Kennzahl::EffektivzinsPangv:
            return "Effektivzins (PAngV) [%]";
        case Kennzahl::Restschuld:
            return "Restschuld";
        case Kennzahl::Gezahlt:
            return "Gezahlt bis H";
        case Kennzahl::Kosten:
            return "Kosten bis H";
        case Kennzahl::Schuldenfrei:
            return "Schuldenfrei";
        case Kennzahl::ZinsenGesamt:
            return "Zinsen gesamt";
        case Kennzahl::Gesamtbetrag:
            return "Gesamtbetrag";
    }
    return {};
}

std::string KennzahlText(const Angebotszahlen& angebot, Kennzahl kennzahl,
                         const Regionaleinstellungen& region) {
    // Must come before the switch: a refused offer shows the same word in every row, whatever its
    // figures hold.
    if (angebot.abgelehnt) {
        return kAbgelehntText;
    }
    switch (kennzahl) {
        case Kennzahl::RateErsterMonat:
            return BetragAlsText(angebot.rateErsterMonat, region);
        case Kennzahl::EffektivzinsPangv:
            return angebot.effektivzinsPangv ? DezimalAlsText(*angebot.effektivzinsPangv, 2, region)
                                             : std::string();
        case Kennzahl::Restschuld:
            return BetragAlsText(angebot.restschuld, region);
        case Kennzahl::Gezahlt:
            return BetragAlsText(angebot.gezahlt, region);
        // The costs go through Betragstext, which keeps a minus sign; the other amounts are
        // formatted directly.
        case Kennzahl::Kosten:
            return Betragstext(angebot.kosten, region);
        case Kennzahl::Schuldenfrei:
            return angebot.schuldenfrei ? MonatsangabeAlsText(angebot.schuldenfrei->monat,
                                                              angebot.schuldenfrei->jahr)
                                        : "> 100 Jahre";
        case Kennzahl::ZinsenGesamt:
            return BetragAlsText(angebot.zinsenGesamt, region);
        case Kennzahl::Gesamtbetrag:
            return BetragAlsText(angebot.gesamtbetrag, region);
    }
    return {};
}

// Dividing by 10000.0 and not by an integer keeps the decimals: 47468 becomes 4.7468, where
// integer division would leave 4.
std::string AnschlusszinsText(int zehntausendstel, const Regionaleinstellungen& region) {
    return DezimalAlsText(zehntausendstel / 10000.0, 4, region);
}

// Tells three results apart by kritisch.anschlusszins: empty means a is cheaper at any rate up to
// kHoechsterAnschlusszins, 0 means at none, and any other value is the limit below which a is
// cheaper. Example: 47468 with a differenz of 120000 gives "unter 4,7468 % liegt", followed by the
// note that a is dearer by 1.200,00 €.
std::string Urteil(const Vergleich& vergleich, const KritischerAnschlusszins& kritisch,
                   const Regionaleinstellungen& region) {
    const std::string& a = vergleich.angebote[kritisch.a].name;
    const std::string& b = vergleich.angebote[kritisch.b].name;
    const std::string bis =
        " ist bis " + MonatsangabeAlsText(kritisch.bis.monat, kritisch.bis.jahr);
    // The empty case has to be handled first, since the checks after it dereference the optional.
    if (!kritisch.anschlusszins) {
        return a + bis + " bei jedem Anschlusszins bis " +
               AnschlusszinsText(kHoechsterAnschlusszins, region) + " % günstiger als " + b + ".";
    }
    if (*kritisch.anschlusszins == 0) {
        return a + bis + " bei keinem Anschlusszins günstiger als " + b + ".";
    }
    std::string urteil = a + bis + " günstiger als " + b + ", solange der Anschlusszins unter " +
                         AnschlusszinsText(*kritisch.anschlusszins, region) + " % liegt";
    // The condition alone would read as if a were cheaper as compared; where
    // the Anschlusszins the offers assume already lies at or above it, say so.
    if (kritisch.differenz > 0) {
        urteil += "; mit dem oben genannten Anschlusszins ist " + a + " bis dahin um " +
                  Betragstext(kritisch.differenz, region) + " € teurer";
    } else if (kritisch.differenz == 0) {
        urteil +=
            "; mit dem oben genannten Anschlusszins ist " + a + " bis dahin so teuer wie " + b;
    }
    return urteil + ".";
}

std::string StandText(const Vergleich& vergleich) {
    if (!vergleich.stand) {
        return {};
    }
    // Pads day and month to two digits, so the fifth of March reads "05.03.".
    const auto zweistellig = [](int zahl) {
        return std::string(zahl < 10 ? "0" : "") + std::to_string(zahl);
    };
    const Kalendertag& tag = *vergleich.stand;
    return "Stand: " + zweistellig(tag.tag) + "." + zweistellig(tag.monat) + "." +
           std::to_string(tag.jahr);
}

// The shared rate is formatted as it stands, already in percent; AnschlusszinsText, by contrast,
// expects ten-thousandths and divides.
std::string GemeinsamerAnschlusszinsText(const Vergleich& vergleich,
                                         const Regionaleinstellungen& region) {
    if (!vergleich.anschlusszins) {
        return {};
    }
    return "Anschlusszins für alle Angebote: " +
           DezimalAlsText(*vergleich.anschlusszins, 4, region) + " %";
}

std::vector<std::string> AnschlusszinsZeilen(const Vergleich& vergleich,
                                             const Regionaleinstellungen& region) {
    std::vector<std::string> zeilen;
    if (!vergleich.hatAnschlusszins()) {
        return zeilen;
    }
    if (vergleich.anschlusszins) {
        zeilen.push_back(GemeinsamerAnschlusszinsText(vergleich, region));
    }
    // Once one loan has a Zinsbindung, each offer gets its line, including those without one, so
    // the list covers all the offers compared.
    for (const Angebotszahlen& angebot : vergleich.angebote) {
        zeilen.push_back(
            "Anschlusszins " + angebot.name + ": " +
            (angebot.anschlusszins.empty() ? "keine Zinsbindung" : angebot.anschlusszins));
    }
    return zeilen;
}

std::string AuszahlungsWarnung(const Vergleich& vergleich, const Regionaleinstellungen& region) {
    const auto& angebote = vergleich.angebote;
    // Comparing with the first offer is enough to find any difference. For an empty list all_of is
    // true without calling the lambda, so front() is not reached; a single offer is equal to
    // itself and gives no warning either.
    const bool gleich = std::all_of(angebote.begin(), angebote.end(), [&](const Angebotszahlen& a) {
        return a.auszahlungen == angebote.front().auszahlungen;
    });
    if (gleich) {
        return {};
    }
    std::string text = "Die Angebote zahlen unterschiedlich viel aus: ";
    for (std::size_t i = 0; i < angebote.size(); ++i) {
        text += (i > 0 ? ", " : "") + angebote[i].name + " " +
                BetragAlsText(angebote[i].auszahlungen, region) + " €";
    }
    return text + ".";
}

std::vector<std::string> Vergleichshinweise(const Vergleich& vergleich,
                                            const Regionaleinstellungen& region) {
    std::vector<std::string> hinweise;
    // The warning lives only inside this if, so it can be moved into the list.
    if (std::string warnung = AuszahlungsWarnung(vergleich, region); !warnung.empty()) {
        hinweise.push_back(std::move(warnung));
    }
    // One loan with a Bauphase in any offer is enough, and the note is added once however many
    // there are.
    const bool bauphase =
        std::any_of(vergleich.angebote.begin(), vergleich.angebote.end(), [](const auto& a) {
            return std::any_of(a.eingaben.begin(), a.eingaben.end(), HatBauphase);
        });
    if (bauphase) {
        hinweise.emplace_back(kBauphaseOhnePAngV);
    }
    return hinweise;
}

// Builds one column per loan. spalten and werte grow together, so werte[k] belongs to spalten[k],
// and each inner list must follow the order of zeilen.
Eingabentabelle Eingabenliste(const Vergleich& vergleich, const Regionaleinstellungen& region) {
    const auto euro = [&](double wert) { return BetragAlsText(EuroAlsBetrag(wert), region); };
    Eingabentabelle tabelle;
    // A row added or moved here needs the same change in the list pushed to werte below, as only
    // the position ties a text to its label.
    tabelle.zeilen = {"Betrag [€]",
                      "Sollzins [%]",
                      "Zinsbindung [Jahre]",
                      "Rate oder Tilgung",
                      "Disagio [%]",
                      "Bearbeitungsentgelt [€]",
                      "Kontoführung [€/Monat]",
                      "Tilgungsfreie Jahre",
                      "Zuschuss",
                      "Anschlusszins"};
    for (const Angebotszahlen& angebot : vergleich.angebote) {
        for (std::size_t i = 0; i < angebot.eingaben.size(); ++i) {
            const Eingaben& e = angebot.eingaben[i];
            // An offer of one unnamed loan is its column; otherwise each loan says whose it is.
            const bool allein = angebot.eingaben.size() == 1 && e.bezeichnung.empty();
            // Example: the second loan of offer A, without a name of its own, has i = 1 and
            // becomes "A: Darlehen 2". A single loan that has a name still gets the prefix.
            tabelle.spalten.push_back(allein ? angebot.name
                                             : angebot.name + ": " +
                                                   (e.bezeichnung.empty()
                                                        ? "Darlehen " + std::to_string(i + 1)
                                                        : e.bezeichnung));
            std::string rate;
            // The first one set decides: a Tilgungssatz goes before a Laufzeit, and the fixed Rate
            // is shown only when neither is given.
            if (e.tilgungssatz) {
                rate = "Tilgung " + DezimalAlsText(*e.tilgungssatz, 4, region) + " %";
            } else if (e.laufzeitJahre) {
                rate = "Laufzeit " + std::to_string(*e.laufzeitJahre) + " Jahre";
            } else {
                rate = "Rate " + euro(e.rueckzahlung) + " €";
            }
            // Disagio and fees not given appear as 0, while a missing Zinsbindung or Zuschuss is
            // spelled out. anschlusszinsJeDarlehen is read with the same i as eingaben, so it
            // needs an entry for each loan.
            tabelle.werte.push_back({
                euro(e.vantorsumme),
                DezimalAlsText(e.nominalzins, 4, region),
                e.zinsbindungJahre ? std::to_string(*e.zinsbindungJahre) : "keine",
                rate,
                DezimalAlsText(e.disagio.value_or(0.0), 2, region),
                euro(e.bearbeitungsentgelt.value_or(0.0)),
                euro(e.kontofuehrung.value_or(0.0)),
                std::to_string(e.tilgungsfreieJahre),
                e.zuschuss ? euro(e.zuschuss->betrag) + " € im " +
                                 MonatsangabeAlsText(e.zuschuss->monat, e.zuschuss->jahr)
                           : "keiner",
                angebot.anschlusszinsJeDarlehen[i].empty() ? "keine Zinsbindung"
                                                           : angebot.anschlusszinsJeDarlehen[i],
            });
        }
    }
    return tabelle;
}

// Goes from the least to the most that can be said: no cheapest offer, several equally cheap, only
// one that can be computed, and last the lead over the next. Example: costs of 5000000 and 5957147
// cents give a lead of 9.571,47 €.
std::string Schlusssatz(const Vergleich& vergleich, const Regionaleinstellungen& region) {
    if (vergleich.guenstigste.empty()) {
        return "Kein Angebot lässt sich rechnen.";
    }
    const std::string bis =
        "Bis " + MonatsangabeAlsText(vergleich.horizont.monat, vergleich.horizont.jahr);
    if (vergleich.guenstigste.size() > 1) {
        return bis + " sind " + Namen(vergleich, vergleich.guenstigste) + " gleich günstig.";
    }
    const Angebotszahlen& erstes = vergleich.angebote[vergleich.guenstigste.front()];
    // Without a second offer there is no difference to state, and naechstes must not be
    // dereferenced.
    if (!vergleich.naechstes) {
        return bis + " lässt sich nur " + erstes.name + " rechnen.";
    }
    const Angebotszahlen& zweites = vergleich.angebote[*vergleich.naechstes];
    return bis + " ist " + erstes.name + " um " +
           Betragstext(zweites.kosten - erstes.kosten, region) + " € günstiger als " +
           zweites.name + ".";
}

}  // namespace vantor
