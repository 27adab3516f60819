// Results that match the inputs: after an input changes, the plan on show is
// marked as out of date until "Berechne", Return in an entry field
// calculates, and a plan out of date is not copied, exported or printed
// without being asked.
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>

#include "ui/export/Tabellenaktionen.h"
#include "ui/felder/NumerischesFeld.h"
#include "ui/hauptfenster/Ausgegraut.h"
#include "ui/hauptfenster/DVantor.h"
#include "ui/hauptfenster/Finanzierungspanel.h"
#include "ui/hauptfenster/Szenarioverwaltung.h"

void DVantor::ErzeugeAktualitaet() {
    // Over the table's lower edge, where it hides no figure of the first rows;
    // a child of the table, not of its viewport, so that it does not scroll.
    Lbl_Veraltet =
        new QLabel(QStringLiteral("Eingaben geändert – bitte „Berechne“"), Grd_Rueckzahlungsplan);
    Lbl_Veraltet->setObjectName(QStringLiteral("Lbl_Veraltet"));
    Lbl_Veraltet->setAlignment(Qt::AlignCenter);
    Lbl_Veraltet->setAutoFillBackground(true);
    Lbl_Veraltet->setStyleSheet(QStringLiteral(
        "QLabel { background: #fff4c2; color: #202020; border: 1px solid #c8a800; }"));
    Lbl_Veraltet->setGeometry(1, Grd_Rueckzahlungsplan->height() - 23,
                              Grd_Rueckzahlungsplan->width() - 2, 22);
    Lbl_Veraltet->hide();

    // What the user does to an input, not what the program puts there.
    for (NumerischesFeld* feld :
         {Edt_Vantorsumme, Edt_Nominalzins, Edt_Rueckzahlung, Edt_AnfangsJahr}) {
        connect(feld, &QLineEdit::textEdited, this, &DVantor::MarkiereVeraltet);
        connect(feld, &QLineEdit::returnPressed, this, &DVantor::BerechneAusFeld);
    }
    // A repayment typed by hand no longer follows from the Tilgungssatz.
    connect(Edt_Rueckzahlung, &QLineEdit::textEdited, panel_,
            &Finanzierungspanel::LeereTilgungssatz);
    for (QButtonGroup* gruppe : {wertstellung_, rueckzahlungstag_}) {
        connect(gruppe, &QButtonGroup::idClicked, this, &DVantor::MarkiereVeraltet);
    }
    connect(CB_AnfangsMonat, &QComboBox::activated, this, &DVantor::MarkiereVeraltet);
    connect(panel_, &Finanzierungspanel::Geaendert, this, &DVantor::MarkiereVeraltet);
    connect(panel_, &Finanzierungspanel::BerechnenGewuenscht, this, &DVantor::BerechneAusFeld);
    aktionen_->SetzeVorpruefung([this] { return FrageVorAusgabe(); });
}

void DVantor::MarkiereVeraltet() {
    if (!EingabenDesPlans() || dokument_->Veraltet()) {
        return;  // no plan on show, or already marked
    }
    ZeigeVeraltet(true);
}

void DVantor::ZeigeVeraltet(bool veraltet) {
    dokument_->SetzeVeraltet(veraltet);
    SetzeAusgegraut(Grd_Rueckzahlungsplan, veraltet);
    for (QWidget* anzeige : GB_Info->findChildren<QLineEdit*>()) {
        if (anzeige != Edt_Effektivzins) {  // follows the rate and crediting at once
            SetzeAusgegraut(anzeige, veraltet);
        }
    }
    panel_->SetzeVeraltet(veraltet);
    if (veraltet) {
        const QRect flaeche = Grd_Rueckzahlungsplan->viewport()->geometry();
        Lbl_Veraltet->setGeometry(flaeche.left(), flaeche.bottom() - 21, flaeche.width(), 22);
        Lbl_Veraltet->raise();
    }
    Lbl_Veraltet->setVisible(veraltet);
    SetzeGrafikMoeglich(!veraltet && Zeilen().Count() > 0);
}

bool DVantor::FrageVorAusgabe() {
    if (!dokument_->Veraltet()) {
        return true;
    }
    QMessageBox frage(QMessageBox::Question, QStringLiteral("Vantor"),
                      QStringLiteral("Die Eingaben wurden nach der letzten Berechnung geändert. "
                                     "Soll der Plan zuerst neu berechnet werden?"),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    frage.button(QMessageBox::Yes)->setText(QStringLiteral("Berechnen"));
    frage.button(QMessageBox::No)->setText(QStringLiteral("Bisherigen Plan verwenden"));
    frage.setDefaultButton(QMessageBox::Yes);
    const int antwort = frage.exec();
    if (antwort == QMessageBox::No) {
        return true;
    }
    if (antwort != QMessageBox::Yes) {
        return false;
    }
    Berechne();
    return !dokument_->Veraltet();
}

void DVantor::BerechneAusFeld() {
    // Return does not move the focus, so the field's range has not been
    // checked as leaving it would.
    const Eingegebenes eingegeben = Eingegeben();
    if (!eingegeben) {
        MeldeFehler(eingegeben.Grund());
        return;
    }
    Btn_Berechne->click();
}
