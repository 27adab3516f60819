/*
 * Places six result fields at fixed positions and fills them from a plan. Zeige sets five of them
 * together, while the effective rate comes through ZeigeEffektivzins with its own value and its
 * own stale flag. ZeigeWessen changes the title and ZeigeAnschluss the tool tips; neither touches
 * the figures.
 */
#include "ui/hauptfenster/Infobox.h"

#include <QLabel>
#include <QLineEdit>
#include <initializer_list>

#include "rechnung/Ergebnisse.h"
#include "ui/felder/Feldmaske.h"
#include "ui/felder/NumerischesFeld.h"
#include "ui/hauptfenster/Ausgegraut.h"
#include "ui/hauptfenster/Platzierung.h"

namespace {

using namespace vantor::ui::platz;
using vantor::Ergebnis;

QString Ergebnisname(Ergebnis ergebnis) {
    const std::string_view name = vantor::Angaben(ergebnis).bezeichnung;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// A figure at its measured place, named as every other list of results names it.
NumerischesFeld* Figur(QWidget* box, Ergebnis ergebnis, const char* feldname, const char* labelname,
                       int y, int labelbreite) {
    // The label starts 3 pixels below the field's top, so that its 13 pixels stand near the middle
    // of the field's 21: a y of 40 puts the label at 43.
    return Anzeigefeld(
        box, feldname, vantor::ui::Ergebnismaske(ergebnis), {128, y, 105, 21},
        Beschriftung(box, labelname, Ergebnisname(ergebnis), {8, y + 3, labelbreite, 13}));
}

}  // namespace

Infobox::Infobox(QWidget* flaeche) : QGroupBox(QStringLiteral("Info-Box"), flaeche) {
    Platziere(static_cast<QGroupBox*>(this), "GB_Info", {8, 392, 241, 169});
    Edt_Effektivzins =
        Figur(this, Ergebnis::Effektivzins, "Edt_Effektivzins", "Lbl_Effektivzins", 16, 71);
    Edt_AnfangstilgungPromille =
        Figur(this, Ergebnis::AnfangstilgungPromille, "Edt_AnfangstilgungPromille",
              "Lbl_AnfangstilgungPromille", 40, 108);
    Edt_AnfangstilgungBetrag = Figur(this, Ergebnis::Anfangstilgung, "Edt_AnfangstilgungBetrag",
                                     "Lbl_AnfangstilgungBetrag", 64, 116);
    auto* lblDauer =
        Beschriftung(this, "Lbl_Dauer", Ergebnisname(Ergebnis::Dauer), {8, 91, 95, 13});
    // The duration is shown as text, so it gets a plain line edit, made read-only here. ClickFocus
    // leaves it out of the Tab order, yet its text can still be selected with the mouse.
    Edt_Dauer = Platziere(new QLineEdit(this), "Edt_Dauer", {128, 88, 105, 21});
    Edt_Dauer->setReadOnly(true);
    Edt_Dauer->setFocusPolicy(Qt::ClickFocus);
    lblDauer->setBuddy(Edt_Dauer);
    Edt_Rueckzahlungssumme = Figur(this, Ergebnis::Rueckzahlungssumme, "Edt_Rueckzahlungssumme",
                                   "Lbl_Rueckzahlungssumme", 112, 116);
    Edt_Zinssumme = Figur(this, Ergebnis::Zinssumme, "Edt_Zinssumme", "Lbl_Zinssumme", 136, 68);
}

void Infobox::Zeige(const vantor::Tilgungsplan* plan, bool veraltet) {
    // One table pairs each numeric field with its result, so that filling, emptying and greying
    // cover the same fields. The duration is text and is handled beside it each time.
    const std::pair<NumerischesFeld*, Ergebnis> zahlen[] = {
        {Edt_AnfangstilgungPromille, Ergebnis::AnfangstilgungPromille},
        {Edt_AnfangstilgungBetrag, Ergebnis::Anfangstilgung},
        {Edt_Rueckzahlungssumme, Ergebnis::Rueckzahlungssumme},
        {Edt_Zinssumme, Ergebnis::Zinssumme},
    };
    if (plan == nullptr) {
        for (const auto& [anzeige, ergebnis] : zahlen) {
            anzeige->SetzeWert(0.0);  // shown empty
        }
        Edt_Dauer->clear();
    } else {
        const vantor::Planwerte werte{*plan};
        for (const auto& [anzeige, ergebnis] : zahlen) {
            // A result the plan has no number for becomes 0.0 and so looks the same as having no
            // plan.
            anzeige->SetzeWert(vantor::Ergebniszahl(ergebnis, werte).value_or(0.0));
        }
        Edt_Dauer->setText(QString::fromStdString(vantor::Ergebnistext(Ergebnis::Dauer, werte)));
    }
    for (const auto& [anzeige, ergebnis] : zahlen) {
        SetzeAusgegraut(anzeige, veraltet);
    }
    SetzeAusgegraut(Edt_Dauer, veraltet);
}

void Infobox::ZeigeWessen(const QString& name) {
    const QString titel =
        name.isEmpty() ? QStringLiteral("Info-Box") : QStringLiteral("Info-Box: %1").arg(name);
    // The title stands on the frame line, which leaves the box's width less
    // its margins for it.
    setTitle(fontMetrics().elidedText(titel, Qt::ElideRight, width() - 24));
    // At the placed width of 241 the title may take 217 pixels. The tool tip holds it uncut, and
    // goes away when there is no name.
    setToolTip(name.isEmpty() ? QString() : titel);
}

void Infobox::ZeigeAnschluss(const QString& text) {
    // The element type is spelled out because the fields are of different classes, and a bare
    // braced list could not deduce one.
    for (QWidget* summe :
         std::initializer_list<QWidget*>{Edt_Dauer, Edt_Rueckzahlungssumme, Edt_Zinssumme}) {
        summe->setToolTip(text);
    }
}

void Infobox::ZeigeEffektivzins(std::optional<double> effektivzins, bool veraltet) {
    // A missing rate is passed on as 0.0, as Zeige does for an empty field.
    Edt_Effektivzins->SetzeWert(effektivzins.value_or(0.0));
    SetzeAusgegraut(Edt_Effektivzins, veraltet);
}
