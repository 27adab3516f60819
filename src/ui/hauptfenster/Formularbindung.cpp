#include "ui/hauptfenster/Formularbindung.h"

#include <QWidget>
#include <utility>

#include "ui/dokument/Finanzierungsdokument.h"
#include "ui/hauptfenster/Eingabeformular.h"
#include "ui/hauptfenster/Finanzierungspanel.h"
#include "ui/hauptfenster/Rueckfragen.h"

Formularbindung::Formularbindung(Eingabeformular& formular, Finanzierungspanel& panel,
                                 Finanzierungsdokument& dokument, QWidget* fenster)
    : QObject(fenster), formular_(formular), panel_(panel), dokument_(dokument), fenster_(fenster) {
    // What the user does to an input, not what the program puts there.
    connect(&formular_, &Eingabeformular::Geaendert, this, [this] { Uebertrage(); });
    connect(&panel_, &Finanzierungspanel::Geaendert, this, [this] { Uebertrage(); });
    // A repayment typed by hand no longer follows from the Tilgungssatz.
    connect(&formular_, &Eingabeformular::RueckzahlungGetippt, &panel_,
            &Finanzierungspanel::LeereTilgungssatz);
}

Formularbindung::Eingegebenes Formularbindung::Eingegeben() const {
    // The name and the Bauphase, edited elsewhere, are kept from the loan the
    // form edits; the panel adds the rest.
    const vantor::Eingaben& gewaehlt = dokument_.GewaehltesDarlehen();
    vantor::Eingaben eingaben;
    eingaben.bezeichnung = gewaehlt.bezeichnung;
    eingaben.zusage = gewaehlt.zusage;
    eingaben.auszahlungen = gewaehlt.auszahlungen;
    eingaben.bereitstellungszinsfrei = gewaehlt.bereitstellungszinsfrei;
    eingaben.bereitstellungszins = gewaehlt.bereitstellungszins;
    Eingegebenes gelesen = formular_.Lies(std::move(eingaben));
    return gelesen ? panel_.Ergaenze(std::move(*gelesen)) : gelesen;
}

Formularbindung::EingegebeneDarlehen Formularbindung::Finanzierung() const {
    Eingegebenes eingegeben = Eingegeben();
    if (!eingegeben) {
        return EingegebeneDarlehen::Abgelehnt(eingegeben.Grund());
    }
    std::vector<vantor::Eingaben> darlehen = dokument_.Darlehen();
    darlehen[dokument_.Gewaehlt()] = std::move(*eingegeben);
    return darlehen;
}

bool Formularbindung::Uebertrage(bool melden) {
    // Entries that cannot be read yet (a field out of its range while it is
    // typed in) stay in the fields: the document keeps the last readable
    // ones until the entries are asked for and a box says what is wrong.
    Eingegebenes eingegeben = Eingegeben();
    if (!eingegeben) {
        if (melden) {
            MeldeFehler(fenster_, eingegeben.Grund());
        }
        return false;
    }
    dokument_.AendereGewaehltes(std::move(*eingegeben));
    return true;
}

void Formularbindung::ZeigeGewaehltes() {
    const vantor::Eingaben& e = dokument_.GewaehltesDarlehen();
    formular_.Zeige(e);
    panel_.SetzeEingaben(e);
}
