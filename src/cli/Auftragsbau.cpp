/*
 * Builds an Auftrag from the options of the command line: Wende applies them, and Ergebnis, called
 * after it, checks the whole and returns it. Wende goes through the options twice, first for the
 * scenario file, whose loans replace the list, then for the rest, which change the loan last
 * chosen with --darlehen. Lists kept in step with the loans record which fields and Forward
 * options were typed, because the finished values no longer tell. The first fault found ends the
 * work with an Abbruch.
 */
#include "cli/Auftragsbau.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "cli/Abbruch.h"
#include "cli/Bauphasenoptionen.h"
#include "cli/Optionswert.h"
#include "rechnung/Darlehenspruefung.h"
#include "rechnung/Forward.h"
#include "rechnung/Kombination.h"
#include "rechnung/Kosten.h"
#include "rechnung/PAngV.h"
#include "rechnung/Szenario.h"
#include "rechnung/Vorhabensrechnung.h"
#include "rechnung/Zinsrisiko.h"
#include "rechnung/Zitat.h"

namespace vantor::cli {

namespace {

std::string Name(Option option) {
    return std::string(AngabenDerOption(option).name);
}

// Options given twice (for the same loan), then values missing, in the order given.
void PruefeAngaben(const std::vector<Angabe>& angaben) {
    using Schluessel = std::pair<int, const Optionsangaben*>;
    std::vector<std::pair<Schluessel, int>> anzahl;  // in the order first given
    int nummer = 1;
    bool mitDarlehen = false;
    for (const Angabe& angabe : angaben) {
        const Optionsangaben& option = *angabe.option;
        // --darlehen only moves the number on and is not counted, so it may be repeated to return
        // to an earlier loan.
        if (option.option == Option::Darlehen) {
            nummer = LeseDarlehensnummer(option, angabe.wert);
            mitDarlehen = true;
            continue;
        }
        // An option of a loan is counted for that loan, others under 0. With "--zins 4 --darlehen
        // 2 --zins 5" --zins counts once for loan 1 and once for loan 2; a further "--darlehen 1
        // --zins 6" brings loan 1 to two and is refused.
        const Schluessel schluessel{JeDarlehen(option.option) ? nummer : 0, &option};
        const auto gezaehlt = std::find_if(anzahl.begin(), anzahl.end(),
                                           [&](const auto& a) { return a.first == schluessel; });
        if (gezaehlt == anzahl.end()) {
            anzahl.emplace_back(schluessel, 1);
        } else {
            ++gezaehlt->second;
        }
    }
    for (const auto& [schluessel, wie_oft] : anzahl) {
        const auto [fuer, option] = schluessel;
        if (wie_oft > 1 && !option->wiederholbar) {
            // The loan is named only when the line has a --darlehen and the option belongs to a
            // loan; with a single loan its number would tell the user nothing.
            Lehne(std::string(option->name) + " steht " +
                  (mitDarlehen && fuer > 0 ? "für Darlehen " + std::to_string(fuer) + " " : "") +
                  std::to_string(wie_oft) + "-mal da; mehrfach angeben lassen sich nur " +
                  std::string(OptionDesFelds(Feld::Sondertilgung).name) + " und " +
                  Name(Option::Auszahlung));
        }
    }
    for (const Angabe& angabe : angaben) {
        const Optionsangaben& option = *angabe.option;
        // --zinsrisiko alone asks for the default scenarios.
        const bool ohneWertErlaubt =
            option.option == Option::Zinsrisiko && angabe.wert == kOhneWert;
        // An empty value counts as missing just like kOhneWert. An option without a placeholder is
        // a flag and has no value to check.
        if (!option.platzhalter.empty() && !ohneWertErlaubt &&
            (angabe.wert.empty() || angabe.wert == kOhneWert)) {
            LehneWert(option, angabe.wert);
        }
    }
}

// ZuViele leaves the switch for the return below, so too many loans are reported under the option
// that adds them.
const Optionsangaben& OptionZumFehler(Darlehensfehler fehler) {
    switch (fehler) {
        case Darlehensfehler::ZuViele:
            break;
        case Darlehensfehler::BezeichnungZuLang:
        case Darlehensfehler::BezeichnungDoppelt:
        case Darlehensfehler::BezeichnungUnlesbar:
            return AngabenDerOption(Option::Bezeichnung);
        case Darlehensfehler::LaufzeitZuKurz:
            return OptionDesFelds(Feld::Laufzeit);
        case Darlehensfehler::ZuWeitAuseinander:
            return AngabenDerOption(Option::Beginn);
    }
    return AngabenDerOption(Option::Darlehen);
}

}  // namespace

// Loan 1 exists from the start, so its options need no --darlehen before them; both lists get an
// entry to match it.
Auftragsbau::Auftragsbau(const Umgebung& umgebung) : umgebung_(umgebung) {
    auftrag_.darlehen = {Startwerte()};
    gegeben_.resize(1);
    forwardGegeben_.resize(1);
}

Eingaben Auftragsbau::Startwerte() const {
    Eingaben e;
    e.anfangsMonat = umgebung_.heuteMonat;
    e.anfangsJahr = umgebung_.heuteJahr;
    return e;
}

void Auftragsbau::Wende(const std::vector<Angabe>& angaben) {
    // Comes first, so that no file is opened and nothing is applied when an option is repeated or
    // lacks its value.
    PruefeAngaben(angaben);
    // The scenario has to be read before the other options: it replaces the list of loans and
    // would wipe out what options to its left had set.
    for (const Angabe& angabe : angaben) {
        if (angabe.option->option == Option::Szenario) {
            LeseSzenarioDatei(angabe.wert);
        }
    }
    // A Kaufpreis or an Einkommen alone asks for the Vorhaben's figures only.
    auftrag_.mitDarlehen = std::any_of(angaben.begin(), angaben.end(), [](const Angabe& a) {
        return JeDarlehen(a.option->option) || a.option->option == Option::Darlehen ||
               a.option->option == Option::Szenario;
    });
    // Sized for the highest number of loans because --darlehen can add some while the loop runs;
    // gewaehlt_ must stay below that number.
    std::vector<bool> sondertilgungGegeben(kHoechstensDarlehen, false);
    std::vector<bool> auszahlungGegeben(kHoechstensDarlehen, false);
    for (const Angabe& angabe : angaben) {
        const Optionsangaben& option = *angabe.option;
        switch (option.option) {
            // Already dealt with: the scenario in the pass above, the other two by LeseArgumente.
            case Option::Szenario:
            case Option::Version:
            case Option::Hilfe:
                break;
            case Option::Darlehen:
                Waehle(LeseDarlehensnummer(option, angabe.wert));
                break;
            case Option::Jahresuebersicht:
                auftrag_.jahresuebersicht = true;
                break;
            case Option::Format:
                auftrag_.format = Gewaehlt(kFormate, option, angabe.wert);
                break;
            case Option::Zinsrisiko: {
                const auto zinsen =
                    LeseZinsrisikozinsen(angabe.wert == kOhneWert ? "" : angabe.wert);
                if (!zinsen) {
                    LehneWert(option, angabe.wert);
                }
                auftrag_.zinsrisiko = Zinsrisikoauftrag{*zinsen, {}};
                break;
            }
            case Option::Anschlussregel:
                // Held in a field until Ergebnis, because --zinsrisiko may stand further right and
                // the rule is checked against the finished loans.
                anschlussregel_ = LeseAnschlussregel(angabe.wert);
                if (!anschlussregel_) {
                    LehneWert(option, angabe.wert);
                }
                break;
            case Option::Vorhaben:
                if (!SetzeVorhabenswert(auftrag_.vorhaben, VorhabensfeldDerOption(option),
                                        angabe.wert)) {
                    LehneWert(option, angabe.wert);
                }
                break;
            case Option::Eingabe:
                // The first one of a loan replaces the scenario's list.
                if (option.feld == Feld::Sondertilgung && !sondertilgungGegeben[gewaehlt_]) {
                    // Clears once for each loan, so later ones add to the list: three entries from
                    // a scenario and two typed ones leave the two typed. Without any typed, the
                    // scenario's three stay.
                    auftrag_.darlehen[gewaehlt_].sondertilgungen.clear();
                    sondertilgungGegeben[gewaehlt_] = true;
                }
                WendeAn(angabe, gewaehlt_);
                break;
            case Option::Auszahlung:
                // Like special repayments: the line's payouts replace the scenario's.
                if (!auszahlungGegeben[gewaehlt_]) {
                    auftrag_.darlehen[gewaehlt_].auszahlungen.clear();
                    auszahlungGegeben[gewaehlt_] = true;
                }
                WendeAn(angabe, gewaehlt_);
                break;
            default:
                WendeAn(angabe, gewaehlt_);
                break;
        }
    }
}

// Makes the loan with this number, counted from 1, the one that later options change. The number
// one past the end adds a loan with start values, so the numbering has no gaps: with two loans, 1
// and 2 go back to an existing one, 3 adds one, and 4 is refused with a hint at 3.
void Auftragsbau::Waehle(int nummer) {
    const auto stelle = static_cast<std::size_t>(nummer - 1);
    if (stelle == auftrag_.darlehen.size()) {
        auftrag_.darlehen.push_back(Startwerte());
        // These lists are read with the loan's index in WendeAn and Ergebnis, so they must grow
        // together with the loans.
        gegeben_.emplace_back();
        forwardGegeben_.emplace_back();
    } else if (stelle > auftrag_.darlehen.size()) {
        const std::size_t naechste = auftrag_.darlehen.size() + 1;
        Lehne(Name(Option::Darlehen) + " " + std::to_string(nummer) + ": es gibt erst " +
              std::to_string(auftrag_.darlehen.size()) + " Darlehen; hinzufügen lässt sich als " +
              "nächstes Darlehen " + std::to_string(naechste));
    }
    gewaehlt_ = stelle;
}

// Writes one option into the given loan. Cases with a reader of their own return from the first
// switch; only Option::Eingabe goes on to the second, which chooses by field.
void Auftragsbau::WendeAn(const Angabe& angabe, std::size_t darlehen) {
    const Optionsangaben& option = *angabe.option;
    const std::string& wert = angabe.wert;
    Eingaben& e = auftrag_.darlehen[darlehen];
    switch (option.option) {
        case Option::Wertstellung:
            e.wertstellung = Gewaehlt(kWertstellungen, option, wert);
            return;
        case Option::Tag:
            e.tag = Gewaehlt(kRueckzahlungstage, option, wert);
            return;
        case Option::Beginn: {
            const Monatsangabe beginn = LeseMonat(option, wert);
            e.anfangsMonat = beginn.monat;
            e.anfangsJahr = beginn.jahr;
            return;
        }
        case Option::Bezeichnung:
            e.bezeichnung = LeseBezeichnung(option, wert);
            return;
        case Option::ForwardZins:
        case Option::ForwardAufschlag:
        case Option::ForwardAbschluss:
        case Option::ForwardFrei:
            WendeForwardAn(option, wert, e);
            // The typed order is kept, since PruefeForwardAngaben names the first of them in its
            // message.
            forwardGegeben_[darlehen].push_back(option.option);
            return;
        case Option::Zusage:
        case Option::Auszahlung:
        case Option::Bereitstellungszinsfrei:
        case Option::Bereitstellungszins:
            WendeBauphaseAn(option, wert, e);
            return;
        case Option::Eingabe:
            break;
        default:
            return;
    }
    // Only Option::Eingabe gets here, and its table entry must have a field, as feld is
    // dereferenced.
    const Feld feld = *option.feld;
    std::vector<Feld>& gegeben = gegeben_[darlehen];
    // Each field is noted once however often it was typed, so Ergebnis can take two noted ways to
    // the repayment as a clash.
    if (std::find(gegeben.begin(), gegeben.end(), feld) == gegeben.end()) {
        gegeben.push_back(feld);
    }
    switch (feld) {
        case Feld::Sondertilgung:
            e.sondertilgungen.push_back(LeseSondertilgung(option, wert));
            break;
        case Feld::SondertilgungJaehrlich:
            e.sondertilgungJaehrlich = LeseJaehrlich(option, wert);
            break;
        case Feld::Tilgungszuschuss:
            e.zuschuss = LeseZuschuss(option, wert);
            break;
        case Feld::Rueckzahlung:
        case Feld::Tilgungssatz:
        case Feld::Laufzeit:
            // Overrides a scenario's way to the repayment, whichever it was.
            e.tilgungssatz.reset();
            e.laufzeitJahre.reset();
            // Must follow both resets, or it would lose the value just set. A scenario's Laufzeit
            // of 20 years is gone once a Tilgungssatz is typed.
            Angaben(feld).zugriff.setze(e, Feldwert(option, wert));
            break;
        default:
            Angaben(feld).zugriff.setze(e, Feldwert(option, wert));
            break;
    }
}

// The first Forward option of a loan creates its Forward-Darlehen; later ones, and those typed on
// top of a scenario, change single values of the existing one. It may be incomplete in between,
// which is why completeness is checked only in Ergebnis.
void Auftragsbau::WendeForwardAn(const Optionsangaben& option, const std::string& wert,
                                 Eingaben& e) {
    ForwardDarlehen& f = e.forward ? *e.forward : e.forward.emplace();
    if (option.option == Option::ForwardAbschluss) {
        const Monatsangabe abschluss = LeseMonat(option, wert);
        f.abschlussMonat = abschluss.monat;
        f.abschlussJahr = abschluss.jahr;
        return;
    }
    if (option.option == Option::ForwardFrei) {
        const auto monate = LeseDezimalzahl(wert, 0);
        // The limit is tested before the cast, so a huge number is refused and never reaches the
        // int.
        if (!monate || *monate > kLaengsterVorlauf) {
            LehneWert(option, wert);
        }
        f.frei = static_cast<int>(*monate);
        return;
    }
    // Zins and Aufschlag are both read by the rules of the Anschlusszins field; a change to that
    // field's reading changes them too.
    const auto zins = LeseFeldwert(Angaben(Feld::Anschlusszins), wert);
    if (!zins) {
        LehneWert(option, wert);
    }
    (option.option == Option::ForwardZins ? f.zins : f.aufschlag) = *zins;
}

void Auftragsbau::PruefeForwardAngaben(std::size_t i) const {
    const Eingaben& e = auftrag_.darlehen[i];
    const std::vector<Option>& gegeben = forwardGegeben_[i];
    // A scenario's Forward-Darlehen is whole already; options only change it.
    const bool ausSzenario = i < szenarioForward_.size() && szenarioForward_[i];
    // Without a Forward-Darlehen from the scenario, the three options listed must all be typed. If
    // only ForwardZins was, the loop passes it and refuses at ForwardAufschlag, naming both.
    // ForwardFrei alone is refused for lack of ForwardZins, but is itself never demanded.
    if (!gegeben.empty() && !ausSzenario) {
        for (const Option noetig :
             {Option::ForwardZins, Option::ForwardAufschlag, Option::ForwardAbschluss}) {
            if (std::find(gegeben.begin(), gegeben.end(), noetig) == gegeben.end()) {
                Lehne(Vorne(i) + Name(gegeben.front()) + " braucht " + Name(noetig));
            }
        }
    }
    if (const auto problem = PruefeForward(e)) {
        const Option genannt =
            problem->fehler == Forwardfehler::OhneZinsbindung ? Option::ForwardZins
            : problem->fehler == Forwardfehler::Vorlauf       ? Option::ForwardAbschluss
            : problem->fehler == Forwardfehler::ZinsZuHoch    ? Option::ForwardAufschlag
                                                              : Option::Eingabe;
        // Option::Eingabe stands here for the Anschlusszins, a plain field whose option name has
        // to be looked up by field.
        const std::string name = genannt == Option::Eingabe
                                     ? std::string(OptionDesFelds(Feld::Anschlusszins).name)
                                     : Name(genannt);
        Lehne(Vorne(i) + name + ": " + problem->meldung);
    }
}

// Gives the start of a refusal, empty while there is only one loan. The index counts from 0 and
// the text from 1, so index 1 gives "Darlehen 2 (" and the loan's name.
std::string Auftragsbau::Vorne(std::size_t darlehen) const {
    if (auftrag_.darlehen.size() < 2) {
        return {};
    }
    return "Darlehen " + std::to_string(darlehen + 1) + " (" +
           Zitat(Bezeichnung(auftrag_.darlehen[darlehen], darlehen)) + "): ";
}

// Checks each loan by itself first, then the loans together, their costs, the total duration, the
// Vorhaben and last the Anschlussregel. The first fault throws, so this order decides which
// message the user sees when there are several.
Auftrag Auftragsbau::Ergebnis() const {
    // `Eingaben` always holds a repayment, so only the line tells which of
    // the three ways to it were given.
    const Feld raten[] = {Feld::Rueckzahlung, Feld::Tilgungssatz, Feld::Laufzeit};
    for (std::size_t i = 0; i < auftrag_.darlehen.size(); ++i) {
        std::vector<Feld> rate;
        for (const Feld feld : gegeben_[i]) {
            if (std::find(std::begin(raten), std::end(raten), feld) != std::end(raten)) {
                rate.push_back(feld);
            }
        }
        // WendeAn lets the later way reset the earlier, so the Eingaben no longer show the clash
        // and gegeben_ has to. If Tilgungssatz and Laufzeit were both typed, the message names the
        // two in the order typed.
        if (rate.size() > 1) {
            Lehne(Vorne(i) + Kombinationsmeldung({rate[0], rate[1], false}, Benennung::Option));
        }
        if (const auto unvereinbar = PruefeKombination(auftrag_.darlehen[i])) {
            Lehne(Vorne(i) + Kombinationsmeldung(*unvereinbar, Benennung::Option));
        }
        PruefeForwardAngaben(i);
        if (const auto problem = PruefeBauphase(auftrag_.darlehen[i])) {
            Lehne(Vorne(i) + std::string(OptionZumBauphasenfehler(problem->fehler).name) + ": " +
                  problem->meldung);
        }
    }
    if (const auto problem = PruefeDarlehen(auftrag_.darlehen)) {
        Lehne(Vorne(problem->darlehen) + std::string(OptionZumFehler(problem->fehler).name) + ": " +
              problem->meldung);
    }
    // A loop of its own after PruefeDarlehen, so that faults among the loans are reported before
    // costs that are too high.
    for (std::size_t i = 0; i < auftrag_.darlehen.size(); ++i) {
        if (KostenUebersteigenAuszahlung(auftrag_.darlehen[i])) {
            Lehne(Vorne(i) + kMeldungKosten);
        }
    }
    // The rule is written into a copy, as this method is const and leaves the collected state as
    // it was.
    Auftrag auftrag = auftrag_;
    if (const auto problem = PruefeGesamtdauer(auftrag.darlehen)) {
        Lehne(Vorne(problem->darlehen) + problem->meldung);
    }
    // front() needs at least one loan: the constructor puts one there, and a scenario that
    // replaces the list must bring one. The key in a fault must belong to a Vorhaben field,
    // because the lookup is dereferenced.
    if (const auto fehler = PruefeVorhaben(auftrag.vorhaben, auftrag.darlehen.front())) {
        Lehne(Optionsname(*VorhabensfeldNamens(fehler->schluessel)) + ": " + fehler->meldung);
    }
    if (anschlussregel_) {
        // A rule without --zinsrisiko would have no effect, so it is refused and not silently
        // dropped.
        if (!auftrag.zinsrisiko) {
            Lehne(Name(Option::Anschlussregel) + " gilt nur zusammen mit " +
                  Name(Option::Zinsrisiko));
        }
        if (const auto problem = PruefeAnschlussregel(auftrag.darlehen, *anschlussregel_)) {
            Lehne(Name(Option::Anschlussregel) + ": " + *problem);
        }
        auftrag.zinsrisiko->regel = *anschlussregel_;
    }
    return auftrag;
}

// Replaces all loans and the Vorhaben with those of the file, so it must run before other options
// are applied. A file that cannot be read and one whose content is refused both end in a message
// with the path and the reason.
void Auftragsbau::LeseSzenarioDatei(const std::string& pfad) {
    const std::string genannt = Name(Option::Szenario) + " " + Zitat(pfad);
    const Dateiinhalt inhalt = umgebung_.leseDatei(pfad);
    if (!inhalt) {
        Lehne(genannt + ": " + inhalt.Grund());
    }
    const Szenarioergebnisse szenario = LeseSzenarioinhalt(*inhalt, Startwerte());
    if (!szenario) {
        Lehne(genannt + ": " + szenario.Grund());
    }
    auftrag_.darlehen = szenario->darlehen;
    auftrag_.vorhaben = szenario->vorhaben;
    // Emptied, because values from the file do not count as typed: a Laufzeit from the scenario
    // and a Tilgungssatz on the line are no clash.
    gegeben_.assign(auftrag_.darlehen.size(), {});
    forwardGegeben_.assign(auftrag_.darlehen.size(), {});
    // Gets one entry for each loan of the scenario and does not grow in Waehle. A loan added by
    // --darlehen lies beyond its end, so PruefeForwardAngaben has to test the index before reading
    // it.
    szenarioForward_.clear();
    for (const Eingaben& e : auftrag_.darlehen) {
        szenarioForward_.push_back(e.forward.has_value());
    }
}

}  // namespace vantor::cli
