/*
 * Turns the figures of a Vorhabensstand into labelled lines of text in the region's number format.
 * Kostenzeilen and Haushaltszeilen each return an empty list when their part was not calculated,
 * and skip single lines whose figure is absent. Nothing is recalculated here apart from the sign
 * of the gap in Finanzierungsluecke, so the lines add up only as far as the given figures do.
 */
#include "rechnung/Vorhabenstexte.h"

#include "rechnung/Monatsangabe.h"
#include "rechnung/Zahlformat.h"

namespace vantor {

namespace {

// Tenths with one decimal kept: 5 becomes "0,5" and 20 becomes "2,0".
std::string Faktor(int zehntel, const Regionaleinstellungen& region) {
    return std::to_string(zehntel / 10) + region.dezimaltrenner + std::to_string(zehntel % 10);
}

}  // namespace

std::string SatzAlsText(Satz satz, const Regionaleinstellungen& region) {
    std::string text = DezimalAlsText(static_cast<double>(satz) / kEinProzent, 4, region);
    // The separator stops the loop, so zeros of the integer part survive: "3,5700" becomes "3,57",
    // while "10,0000" becomes "10," and then loses its separator below.
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (text.ends_with(region.dezimaltrenner)) {
        text.resize(text.size() - region.dezimaltrenner.size());  // a whole number
    }
    return text;
}

std::vector<Vorhabenszeile> Kostenzeilen(const Vorhaben& v, const Vorhabensstand& stand,
                                         const Regionaleinstellungen& region) {
    std::vector<Vorhabenszeile> zeilen;
    // Both are tested because the price is read from the Vorhaben and everything derived from it
    // from the Vorhabensstand.
    if (!stand.kosten || !v.kaufpreis) {
        return zeilen;
    }
    const Kaufkosten& k = *stand.kosten;
    const auto betrag = [&](Betrag b) { return BetragAlsText(b, region); };
    const auto zeile = [&](std::string bezeichnung, std::string wert, bool posten = false) {
        zeilen.push_back({std::move(bezeichnung), std::move(wert), posten});
    };
    zeile("Kaufpreis [€]", betrag(*v.kaufpreis));
    std::string steuer = "Grunderwerbsteuer (";
    // The Land is named only if its rate was used; an entered rate overrides it, and the label
    // then shows the percentage alone.
    if (v.bundesland && !v.grunderwerbsteuer) {
        steuer += std::string(Kuerzel(*v.bundesland)) + ", ";
    }
    zeile(steuer + SatzAlsText(k.grunderwerbsteuerSatz, region) + " %) [€]",
          betrag(k.grunderwerbsteuer));
    // A percentage has no separate Grundbuch share or fee items, so one line stands for both.
    if (v.notarProzent) {
        zeile("Notar und Grundbuch (" + SatzAlsText(*v.notarProzent, region) + " %) [€]",
              betrag(k.notar));
    } else {
        // Two passes group the fees: the notary's total with its items, then the Grundbuch's. Each
        // total must come directly before its items, since posten marks a line as belonging to the
        // one above.
        for (const bool notar : {true, false}) {
            zeile(notar ? "Notar (GNotKG) [€]" : "Grundbuch (GNotKG) [€]",
                  betrag(notar ? k.notar : k.grundbuch));
            for (const Gebuehrenposten& p : k.posten) {
                if (p.notar == notar) {
                    zeile(std::string(p.name) + ", KV " + std::string(p.kv) + ", " +
                              Faktor(p.faktorZehntel, region) + " aus " + betrag(p.wert),
                          betrag(p.gebuehr), true);
                }
            }
            // k.notar already contains Auslagen and Umsatzsteuer, so listing them here makes the
            // items add up to the notary's total.
            if (notar) {
                if (k.auslagen > 0) {
                    zeile("Auslagen", betrag(k.auslagen), true);
                }
                zeile("Umsatzsteuer 19 %", betrag(k.umsatzsteuer), true);
            }
        }
    }
    zeile("Makler (" + SatzAlsText(v.makler, region) + " %) [€]", betrag(k.makler));
    zeile("Nebenkosten [€]", betrag(k.nebenkosten));
    if (v.weitereKosten > 0) {
        zeile("Weitere Kosten [€]", betrag(v.weitereKosten));
    }
    zeile("Gesamtkosten [€]", betrag(k.gesamtkosten));
    zeile("Eigenkapital [€]", betrag(k.eigenkapital));
    // The need may be negative, hence the signed format; the same holds for the cover below.
    zeile("Finanzierungsbedarf [€]", VorzeichenbetragAlsText(k.bedarf, region));
    // Present only when loans were part of the calculation.
    if (stand.deckung) {
        const Deckung& d = *stand.deckung;
        zeile("Auszahlungen [€]", betrag(d.auszahlungen));
        zeile("Deckung [€]", VorzeichenbetragAlsText(d.deckung, region));
        zeile("Beleihungsauslauf [%]", DezimalAlsText(d.Beleihungsauslauf(), 2, region));
    }
    return zeilen;
}

std::vector<Vorhabenszeile> Haushaltszeilen(const Vorhabensstand& stand,
                                            const Regionaleinstellungen& region) {
    std::vector<Vorhabenszeile> zeilen;
    if (!stand.haushalt) {
        return zeilen;
    }
    const Haushalt& h = *stand.haushalt;
    const auto zeile = [&](std::string bezeichnung, std::string wert) {
        zeilen.push_back({std::move(bezeichnung), std::move(wert), false});
    };
    zeile("Einnahmen [€]", BetragAlsText(h.einnahmen, region));
    zeile("Lebenshaltung [€]", BetragAlsText(h.lebenshaltung, region));
    zeile("Überschuss [€]", VorzeichenbetragAlsText(h.ueberschuss, region));
    zeile("Tragbare Rate [€]", VorzeichenbetragAlsText(h.tragbareRate, region));
    if (h.hoechsteBelastung) {
        // The month number is year × 12 plus a month counted from 0: 24324 gives month 1 of 2027.
        const int monat = h.hoechsteBelastung->monat;
        zeile("Höchste Belastung [€]", BetragAlsText(h.hoechsteBelastung->betrag, region) + " im " +
                                           MonatsangabeAlsText(monat % 12 + 1, monat / 12));
        // The dereference relies on BerechneVorhaben setting tragbar whenever it sets
        // hoechsteBelastung.
        zeile("Tragbar", *h.tragbar ? "ja" : "nein");
    }
    // The two maxima are tested separately, as a maximal loan can exist without a tax rate and
    // thus without a maximal price.
    if (h.maxDarlehen) {
        zeile("Maximales Darlehen [€]", BetragAlsText(*h.maxDarlehen, region));
    }
    if (h.maxKaufpreis) {
        zeile("Maximaler Kaufpreis [€]", BetragAlsText(*h.maxKaufpreis, region));
    }
    return zeilen;
}

std::string Finanzierungsluecke(const Vorhabensstand& stand, const Regionaleinstellungen& region) {
    // A cover of exactly 0 is no gap. Below that the sign is turned before the cast to the
    // unsigned type: -2500000 cents reads as 25.000,00 €.
    if (!stand.deckung || stand.deckung->deckung >= 0) {
        return {};
    }
    return "Finanzierungslücke: " +
           BetragAlsText(static_cast<Betrag>(-stand.deckung->deckung), region) + " €";
}

}  // namespace vantor
