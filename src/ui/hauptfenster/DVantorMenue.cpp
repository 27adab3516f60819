// The main window's menu bar and what it does with scenario files: the
// content below the menu, the commands of the menus, and the question
// before unsaved inputs are given up.
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <algorithm>

#include "rechnung/MitFinanzierung.h"
#include "ui/datei/Dateiwahl.h"
#include "ui/export/Tabellenaktionen.h"
#include "ui/felder/NumerischesFeld.h"
#include "ui/hauptfenster/DVantor.h"

#include <QScreen>
#include <algorithm>
#include "ui/datei/Szenariodatei.h"
#include "ui/diagrammlader/Diagrammlader.h"
#include "ui/hauptfenster/Finanzierungspanel.h"
#include "ui/hauptfenster/Hauptmenue.h"
#include "ui/hauptfenster/Szenarioverwaltung.h"
#include "ui/hauptfenster/UeberVantor.h"

void DVantor::ErzeugeMenue() {
    // The controls were laid out on the window. A content area below the
    // menu bar takes them with their places, so that none moves against
    // another and the layout stays as it was measured.
    inhalt_ = new QWidget(this);
    inhalt_->setObjectName(QStringLiteral("Wgt_Inhalt"));
    for (QWidget* kind : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (kind != inhalt_) {
            kind->setParent(inhalt_);
        }
    }

    szenario_ = new Szenarioverwaltung(*this, *dokument_,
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
    aktionen_->SetzeBildquelle([this](const vantor::Tilgungsplan&) {
        return Nachgeladen::Verlaufsbilder(GezeigterVerlauf(), region_, QSize(1600, 900), this);
    });
    aktionen_->SetzeNamensquelle(
        [this] { return QFileInfo(szenario_->Pfad()).completeBaseName(); });

    menue_ = new Hauptmenue(*aktionen_, this);
    connect(menue_, &Hauptmenue::NeuGewaehlt, this, &DVantor::Neu);
    connect(menue_, &Hauptmenue::OeffnenGewaehlt, this, &DVantor::Oeffne);
    connect(menue_, &Hauptmenue::ZuletztGeoeffnetGewaehlt, this,
            &DVantor::OeffneZuletztGeoeffnetes);
    connect(menue_, &Hauptmenue::SpeichernGewaehlt, szenario_, &Szenarioverwaltung::Speichere);
    connect(menue_, &Hauptmenue::SpeichernUnterGewaehlt, szenario_,
            &Szenarioverwaltung::SpeichereUnter);
    connect(menue_, &Hauptmenue::BeendenGewaehlt, this, &QWidget::close);
    connect(menue_, &Hauptmenue::FinanzierungGewaehlt, Btn_Finanzierung, &QToolButton::setChecked);
    connect(menue_, &Hauptmenue::GrafikGewaehlt, this, &DVantor::ZeigeGrafik);
    connect(menue_, &Hauptmenue::VerlaufGewaehlt, this, &DVantor::ZeigeVerlauf);
    connect(menue_, &Hauptmenue::VergleichGewaehlt, this, &DVantor::ZeigeVergleich);
    connect(menue_, &Hauptmenue::OnlineInformationenGewaehlt, this, &DVantor::OeffneDownloadseite);
    connect(menue_, &Hauptmenue::UeberGewaehlt, this, &DVantor::ZeigeUeberVantor);
    connect(szenario_, &Szenarioverwaltung::ZuletztGeoeffnetGeaendert, menue_,
            &Hauptmenue::ZeigeZuletztGeoeffnet);

    // What the user does to an input, not what the program puts there: the
    // document takes the form's values and is marked modified.
    for (NumerischesFeld* feld :
         {Edt_Vantorsumme, Edt_Nominalzins, Edt_Rueckzahlung, Edt_AnfangsJahr}) {
        connect(feld, &QLineEdit::textEdited, this, &DVantor::UebertrageFormular);
        connect(feld, &QLineEdit::textEdited, szenario_, &Szenarioverwaltung::MarkiereGeaendert);
    }
    for (QButtonGroup* gruppe : {wertstellung_, rueckzahlungstag_}) {
        connect(gruppe, &QButtonGroup::idClicked, this, &DVantor::UebertrageFormular);
        connect(gruppe, &QButtonGroup::idClicked, szenario_,
                &Szenarioverwaltung::MarkiereGeaendert);
    }
    connect(CB_AnfangsMonat, &QComboBox::activated, this, &DVantor::UebertrageFormular);
    connect(CB_AnfangsMonat, &QComboBox::activated, szenario_,
            &Szenarioverwaltung::MarkiereGeaendert);
    connect(panel_, &Finanzierungspanel::Geaendert, this, &DVantor::UebertrageFormular);
    connect(panel_, &Finanzierungspanel::Geaendert, szenario_,
            &Szenarioverwaltung::MarkiereGeaendert);

    SetzeBreite(kFensterBreite);
}

void DVantor::SetzeBreite(int breite) {
    // A table widened for its columns pushes the panel to the right.
    breite += tabellenzugabe_;
    panel_->move(kFensterBreite + tabellenzugabe_, panel_->y());
    const int menuehoehe = menue_->sizeHint().height();
    menue_->setGeometry(0, 0, breite, menuehoehe);
    inhalt_->setGeometry(0, menuehoehe, breite, kFensterHoehe);
    const int rahmen = frameGeometry().width() - width();
    setFixedSize(breite, menuehoehe + kFensterHoehe);
    // A window that grew past the screen's right edge moves left, so that
    // the panel and the last columns are not out of reach.
    const QScreen* bildschirm = screen();
    if (isVisible() && bildschirm != nullptr) {
        const QRect frei = bildschirm->availableGeometry();
        const int ueberstand = frameGeometry().x() + breite + rahmen - 1 - frei.right();
        if (ueberstand > 0) {
            move(std::max(frei.left(), pos().x() - ueberstand), pos().y());
        }
    }
}

void DVantor::ZeigeVergleich() {
    if (!vergleich_) {
        // The inputs as they are when the offer is added, named by their file.
        auto aktuelles = [this]() -> Vergleichsangebot {
            // Every loan of the financing makes the offer.
            EingegebeneDarlehen eingegeben = Finanzierung();
            if (!eingegeben) {
                return Vergleichsangebot::Abgelehnt(eingegeben.Grund());
            }
            const QString name = szenario_->Pfad().isEmpty() ? QStringLiteral("Aktuelle Eingaben")
                                                             : Angebotsname(szenario_->Pfad());
            return vantor::Angebot{name.toStdString(), std::move(*eingegeben)};
        };
        vergleich_ = Nachgeladen::Vergleichsfenster(aktuelles, region_, this);
        if (!vergleich_) {
            return;
        }
        vergleich_->setAttribute(Qt::WA_DeleteOnClose);
    }
    vergleich_->show();
    vergleich_->raise();
    vergleich_->activateWindow();
}

void DVantor::SetzeGrafikMoeglich(bool moeglich) {
    Btn_Grafik->setEnabled(moeglich);
    Btn_Verlauf->setEnabled(moeglich);
    menue_->SetzeGrafikMoeglich(moeglich);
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
    if (!szenario_->DarfVerwerfen()) {
        return;
    }
    SetzeEingaben(Startwerte());
    szenario_->Uebernimm(QString());
}

void DVantor::Oeffne() {
    if (!szenario_->DarfVerwerfen()) {
        return;
    }
    const QString pfad = WaehleQuelle(this, QStringLiteral("Öffnen"), szenario_->Ordner(),
                                      QStringLiteral("Vantor-Szenarien (*.vantor)"));
    if (!pfad.isEmpty()) {
        OeffneSzenario(pfad);
    }
}

void DVantor::OeffneZuletztGeoeffnetes(const QString& pfad) {
    if (szenario_->DarfVerwerfen()) {
        OeffneSzenario(pfad);
    }
}

void DVantor::OeffneSzenario(const QString& pfad) {
    auto darlehen = szenario_->Lies(pfad, Startwerte());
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
    szenario_->Uebernimm(pfad);
    Berechne();
}

void DVantor::closeEvent(QCloseEvent* event) {
    if (szenario_->DarfVerwerfen()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void DVantor::ZeigeUeberVantor() {
    UeberVantor ueber(this);
    ueber.exec();
}
