// The main window's menu bar and what it does with scenario files: the
// content below the menu, the commands of the menus, and the question
// before unsaved inputs are given up.
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "rechnung/MitFinanzierung.h"
#include "ui/datei/Dateiwahl.h"
#include "ui/export/Tabellenaktionen.h"
#include "ui/felder/NumerischesFeld.h"
#include "ui/hauptfenster/DVantor.h"
#include "ui/hauptfenster/Finanzierungspanel.h"
#include "ui/hauptfenster/Hauptmenue.h"
#include "ui/hauptfenster/Szenarioverwaltung.h"
#include "ui/hauptfenster/UeberVantor.h"
#include "ui/vergleich/DVergleich.h"
#include "ui/verlauf/Verlaufsdiagramme.h"

void DVantor::ErzeugeMenue() {
    // The controls were laid out on the window. A content area below the
    // menu bar takes them with their places, so that none moves against
    // another and the layout stays as it was measured.
    Inhalt_ = new QWidget(this);
    Inhalt_->setObjectName(QStringLiteral("Wgt_Inhalt"));
    for (QWidget* kind : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (kind != Inhalt_) {
            kind->setParent(Inhalt_);
        }
    }

    Szenario_ = new Szenarioverwaltung(*this, *Dokument_,
                                       [this]() -> std::optional<std::vector<vantor::Eingaben>> {
                                           EingegebeneDarlehen eingegeben = Finanzierung();
                                           if (!eingegeben) {
                                               MeldeFehler(eingegeben.Grund());
                                               return std::nullopt;
                                           }
                                           return std::move(*eingegeben);
                                       });

    // Exports are named after the scenario they were made from.
    // The report ends with the "Verlauf" charts.
    Aktionen_->SetzeBildquelle([this](const vantor::Tilgungsplan&) {
        return Verlaufsbilder(GezeigterVerlauf(), Region_, QSize(1600, 900));
    });
    Aktionen_->SetzeNamensquelle(
        [this] { return QFileInfo(Szenario_->Pfad()).completeBaseName(); });

    Menue_ = new Hauptmenue(*Aktionen_, this);
    connect(Menue_, &Hauptmenue::NeuGewaehlt, this, &DVantor::Neu);
    connect(Menue_, &Hauptmenue::OeffnenGewaehlt, this, &DVantor::Oeffne);
    connect(Menue_, &Hauptmenue::ZuletztGeoeffnetGewaehlt, this,
            &DVantor::OeffneZuletztGeoeffnetes);
    connect(Menue_, &Hauptmenue::SpeichernGewaehlt, Szenario_, &Szenarioverwaltung::Speichere);
    connect(Menue_, &Hauptmenue::SpeichernUnterGewaehlt, Szenario_,
            &Szenarioverwaltung::SpeichereUnter);
    connect(Menue_, &Hauptmenue::BeendenGewaehlt, this, &QWidget::close);
    connect(Menue_, &Hauptmenue::FinanzierungGewaehlt, Btn_Finanzierung, &QToolButton::setChecked);
    connect(Menue_, &Hauptmenue::GrafikGewaehlt, this, &DVantor::ZeigeGrafik);
    connect(Menue_, &Hauptmenue::VerlaufGewaehlt, this, &DVantor::ZeigeVerlauf);
    connect(Menue_, &Hauptmenue::VergleichGewaehlt, this, &DVantor::ZeigeVergleich);
    connect(Menue_, &Hauptmenue::OnlineInformationenGewaehlt, this, &DVantor::OeffneDownloadseite);
    connect(Menue_, &Hauptmenue::UeberGewaehlt, this, &DVantor::ZeigeUeberVantor);
    connect(Szenario_, &Szenarioverwaltung::ZuletztGeoeffnetGeaendert, Menue_,
            &Hauptmenue::ZeigeZuletztGeoeffnet);

    // What the user does to an input, not what the program puts there: the
    // document takes the form's values and is marked modified.
    for (NumerischesFeld* feld :
         {Edt_Vantorsumme, Edt_Nominalzins, Edt_Rueckzahlung, Edt_AnfangsJahr}) {
        connect(feld, &QLineEdit::textEdited, this, &DVantor::UebertrageFormular);
        connect(feld, &QLineEdit::textEdited, Szenario_, &Szenarioverwaltung::MarkiereGeaendert);
    }
    for (QButtonGroup* gruppe : {Wertstellung_, Rueckzahlungstag_}) {
        connect(gruppe, &QButtonGroup::idClicked, this, &DVantor::UebertrageFormular);
        connect(gruppe, &QButtonGroup::idClicked, Szenario_,
                &Szenarioverwaltung::MarkiereGeaendert);
    }
    connect(CB_AnfangsMonat, &QComboBox::activated, this, &DVantor::UebertrageFormular);
    connect(CB_AnfangsMonat, &QComboBox::activated, Szenario_,
            &Szenarioverwaltung::MarkiereGeaendert);
    connect(Panel_, &Finanzierungspanel::Geaendert, this, &DVantor::UebertrageFormular);
    connect(Panel_, &Finanzierungspanel::Geaendert, Szenario_,
            &Szenarioverwaltung::MarkiereGeaendert);

    SetzeBreite(kFensterBreite);
}

void DVantor::SetzeBreite(int breite) {
    // A table widened for its columns pushes the panel to the right.
    breite += Tabellenzugabe_;
    Panel_->move(kFensterBreite + Tabellenzugabe_, Panel_->y());
    const int menuehoehe = Menue_->sizeHint().height();
    Menue_->setGeometry(0, 0, breite, menuehoehe);
    Inhalt_->setGeometry(0, menuehoehe, breite, kFensterHoehe);
    setFixedSize(breite, menuehoehe + kFensterHoehe);
}

void DVantor::ZeigeVergleich() {
    if (!Vergleich_) {
        // The inputs as they are when the offer is added, named by their file.
        auto aktuelles = [this]() -> DVergleich::Aktuelles {
            // Every loan of the financing makes the offer.
            EingegebeneDarlehen eingegeben = Finanzierung();
            if (!eingegeben) {
                return DVergleich::Aktuelles::Abgelehnt(eingegeben.Grund());
            }
            const QString name = Szenario_->Pfad().isEmpty() ? QStringLiteral("Aktuelle Eingaben")
                                                             : Angebotsname(Szenario_->Pfad());
            return vantor::Angebot{name.toStdString(), std::move(*eingegeben)};
        };
        Vergleich_ = new DVergleich(aktuelles, Region_, this);
        Vergleich_->setAttribute(Qt::WA_DeleteOnClose);
    }
    Vergleich_->show();
    Vergleich_->raise();
    Vergleich_->activateWindow();
}

void DVantor::SetzeGrafikMoeglich(bool moeglich) {
    Btn_Grafik->setEnabled(moeglich);
    Btn_Verlauf->setEnabled(moeglich);
    Menue_->SetzeGrafikMoeglich(moeglich);
}

bool DVantor::FinanzierungOffen() const {
    return Btn_Finanzierung->isChecked();
}

void DVantor::SetzeFinanzierungOffen(bool offen) {
    Btn_Finanzierung->setChecked(offen);
}

void DVantor::SetzeFensterposition(QPoint ort) {
    zentriert_ = true;
    move(ort);
}

void DVantor::Neu() {
    if (!Szenario_->DarfVerwerfen()) {
        return;
    }
    SetzeEingaben(Startwerte());
    Szenario_->Uebernimm(QString());
}

void DVantor::Oeffne() {
    if (!Szenario_->DarfVerwerfen()) {
        return;
    }
    const QString pfad = WaehleQuelle(this, QStringLiteral("Öffnen"), Szenario_->Ordner(),
                                      QStringLiteral("Vantor-Szenarien (*.vantor)"));
    if (!pfad.isEmpty()) {
        OeffneSzenario(pfad);
    }
}

void DVantor::OeffneZuletztGeoeffnetes(const QString& pfad) {
    if (Szenario_->DarfVerwerfen()) {
        OeffneSzenario(pfad);
    }
}

void DVantor::OeffneSzenario(const QString& pfad) {
    auto darlehen = Szenario_->Lies(pfad, Startwerte());
    if (!darlehen) {
        return;
    }
    // The window then calculates what the command line calculates.
    const bool mitFinanzierung =
        darlehen->size() > 1 ||
        std::any_of(darlehen->begin(), darlehen->end(),
                    [](const vantor::Eingaben& e) { return vantor::MitFinanzierung(e); });
    SetzeFinanzierung(std::move(*darlehen));
    if (mitFinanzierung) {
        SetzeFinanzierungOffen(true);
    }
    Szenario_->Uebernimm(pfad);
    Berechne();
}

void DVantor::closeEvent(QCloseEvent* event) {
    if (Szenario_->DarfVerwerfen()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void DVantor::ZeigeUeberVantor() {
    UeberVantor ueber(this);
    ueber.exec();
}
