#include "rechnung/Vergleichstexte.h"

#include <cstdlib>

#include "rechnung/Zahlformat.h"

namespace vantor {

namespace {

std::string Betragstext(std::int64_t cent, const Regionaleinstellungen& region) {
    const std::string betrag = BetragAlsText(static_cast<Betrag>(std::llabs(cent)), region);
    return cent < 0 ? "-" + betrag : betrag;
}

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

std::string AnschlusszinsText(int zehntausendstel, const Regionaleinstellungen& region) {
    return DezimalAlsText(zehntausendstel / 10000.0, 4, region);
}

std::string Urteil(const Vergleich& vergleich, const KritischerAnschlusszins& kritisch,
                   const Regionaleinstellungen& region) {
    const std::string& a = vergleich.angebote[kritisch.a].name;
    const std::string& b = vergleich.angebote[kritisch.b].name;
    if (!kritisch.anschlusszins) {
        return a + " bleibt bei jedem Anschlusszins bis " +
               AnschlusszinsText(kHoechsterAnschlusszins, region) + " % günstiger als " + b + ".";
    }
    if (*kritisch.anschlusszins == 0) {
        return a + " ist bei keinem Anschlusszins günstiger als " + b + ".";
    }
    return a + " bleibt günstiger als " + b + ", solange der Anschlusszins unter " +
           AnschlusszinsText(*kritisch.anschlusszins, region) + " % liegt.";
}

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
    if (!vergleich.naechstes) {
        return bis + " lässt sich nur " + erstes.name + " rechnen.";
    }
    const Angebotszahlen& zweites = vergleich.angebote[*vergleich.naechstes];
    return bis + " ist " + erstes.name + " um " +
           Betragstext(zweites.kosten - erstes.kosten, region) + " € günstiger als " +
           zweites.name + ".";
}

}  // namespace vantor
