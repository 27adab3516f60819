#include "ui/hauptfenster/Finanzierungspanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <limits>

#include "rechnung/Darlehenspruefung.h"
#include "rechnung/Ergebnisse.h"
#include "rechnung/Felder.h"
#include "rechnung/Getippt.h"
#include "rechnung/Hinweis.h"
#include "rechnung/Kombination.h"
#include "rechnung/Monatsangabe.h"
#include "rechnung/Zahlformat.h"
#include "ui/felder/Feldmaske.h"
#include "ui/felder/NumerischesFeld.h"
#include "ui/hauptfenster/Ausgegraut.h"
#include "ui/hauptfenster/FinanzierungspanelDarlehen.h"
#include "ui/hauptfenster/FinanzierungspanelKosten.h"
#include "ui/hauptfenster/Formularzeile.h"

namespace {

constexpr int kLinks = 8;
constexpr int kFeldX = 168;
constexpr int kFeldBreite = 110;
constexpr int kZeile = 26;

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The label a figure has wherever results are shown.
QString Beschriftung(vantor::Ergebnis ergebnis) {
    return Text(vantor::Angaben(ergebnis).bezeichnung);
}

QString Bezeichnung(vantor::Feld feld) {
    return Text(vantor::Angaben(feld).bezeichnung);
}

QLabel* Beschriftung(QWidget* eltern, const QString& text, int y) {
    auto* label = new QLabel(text, eltern);
    label->setGeometry(kLinks, y + 3, kFeldX - kLinks - 4, 15);
    return label;
}

NumerischesFeld* Eingabe(QWidget* eltern, const char* name, vantor::Feld feld, int y) {
    const vantor::Feldangaben& angaben = vantor::Angaben(feld);
    auto* eingabe = new NumerischesFeld(vantor::ui::Feldmaske(angaben), angaben.minimum,
                                        angaben.maximum, eltern);
    eingabe->setObjectName(QLatin1String(name));
    eingabe->SetzeFeld(feld);
    eingabe->setGeometry(kFeldX, y, kFeldBreite, 21);
    eingabe->SetzeLeerErlaubt(true);
    eingabe->setText(QString());
    Beschriftung(eltern, Bezeichnung(feld), y)->setBuddy(eingabe);
    return eingabe;
}

NumerischesFeld* Anzeige(QWidget* eltern, const char* name, const QString& text, int y,
                         QStringView maske) {
    auto* feld = new NumerischesFeld(maske, -std::numeric_limits<double>::max(),
                                     std::numeric_limits<double>::max(), eltern);
    feld->setObjectName(QLatin1String(name));
    feld->setGeometry(kFeldX, y, kFeldBreite, 21);
    feld->SetzeNurLesen(true);
    feld->setFocusPolicy(Qt::ClickFocus);
    feld->setText(QString());
    Beschriftung(eltern, text, y)->setBuddy(feld);
    return feld;
}

// A figure the number fields cannot show (a month) or that the core formats.
QLineEdit* Textanzeige(QWidget* eltern, const char* name, const QString& text, int y) {
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(QLatin1String(name));
    feld->setGeometry(kFeldX, y, kFeldBreite, 21);
    feld->setReadOnly(true);
    feld->setFocusPolicy(Qt::ClickFocus);
    feld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Beschriftung(eltern, text, y)->setBuddy(feld);
    return feld;
}

QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text, const QRect& ort) {
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(QLatin1String(name));
    knopf->setGeometry(ort);
    return knopf;
}

std::optional<double> Optional(const NumerischesFeld* feld) {
    if (feld->IstLeer()) {
        return std::nullopt;
    }
    return feld->Wert();
}

// "MM.JJJJ" as the command line and scenario files take it: the same text is
// never a month here and refused there.
bool LeseMonat(const QString& text, int& monat, int& jahr) {
    const auto gelesen = vantor::LeseMonatsangabe(text.toStdString());
    if (!gelesen) {
        return false;
    }
    monat = gelesen->monat;
    jahr = gelesen->jahr;
    return true;
}

// An amount as typed into the table: the locale's thousands separators only
// where they can be ones, anything else as the command line reads it.
std::optional<double> LeseBetrag(const QString& text, const QLocale& locale) {
    return vantor::LeseGetipptenFeldwert(vantor::Angaben(vantor::Feld::Sondertilgung),
                                         text.toStdString(), locale.groupSeparator().toStdString(),
                                         locale.decimalPoint().toStdString());
}

}  // namespace

Finanzierungspanel::Finanzierungspanel(const std::array<std::string, 12>& monatsnamen,
                                       QWidget* parent)
    : QGroupBox(QStringLiteral("Finanzierung"), parent) {
    setObjectName(QStringLiteral("GB_Finanzierung"));
    using vantor::Feld;
    int y = 20;
    Edt_Tilgungssatz = Eingabe(this, "Edt_Tilgungssatz", Feld::Tilgungssatz, y);
    y += kZeile;
    Btn_RateAusTilgungssatz =
        Knopf(this, "Btn_RateAusTilgungssatz", QStringLiteral("Rate aus Tilgungssatz"),
              {kFeldX - 30, y, kFeldBreite + 30, 23});
    y += kZeile + 4;
    Edt_Laufzeit = Eingabe(this, "Edt_Laufzeit", Feld::Laufzeit, y);
    y += kZeile;
    Btn_RateFuerLaufzeit = Knopf(this, "Btn_RateFuerLaufzeit", QStringLiteral("Rate für Laufzeit"),
                                 {kFeldX - 30, y, kFeldBreite + 30, 23});
    y += kZeile + 4;
    Edt_Zinsbindung = Eingabe(this, "Edt_Zinsbindung", Feld::Zinsbindung, y);
    y += kZeile;
    Edt_Anschlusszins = Eingabe(this, "Edt_Anschlusszins", Feld::Anschlusszins, y);
    y += kZeile;
    Edt_Anschlussrate = Eingabe(this, "Edt_Anschlussrate", Feld::Anschlussrate, y);
    y += kZeile;
    Edt_Anschlusstilgung = Eingabe(this, "Edt_Anschlusstilgung", Feld::Anschlusstilgung, y);
    y += kZeile + 4;
    Edt_SondertilgungJaehrlich =
        Eingabe(this, "Edt_SondertilgungJaehrlich", Feld::SondertilgungJaehrlich, y);
    y += kZeile;
    CB_SondertilgungMonat = new QComboBox(this);
    CB_SondertilgungMonat->setObjectName(QStringLiteral("CB_SondertilgungMonat"));
    CB_SondertilgungMonat->setGeometry(kFeldX, y, kFeldBreite, 21);
    for (const std::string& name : monatsnamen) {
        CB_SondertilgungMonat->addItem(QString::fromStdString(name));
    }
    CB_SondertilgungMonat->setCurrentIndex(11);
    Beschriftung(this, QStringLiteral("im Monat"), y)->setBuddy(CB_SondertilgungMonat);
    y += kZeile + 4;

    auto* titel = Beschriftung(this, QStringLiteral("Sondertilgungen"), y);
    y += 20;
    Grd_Sondertilgungen = new QTableWidget(0, 2, this);
    Grd_Sondertilgungen->setObjectName(QStringLiteral("Grd_Sondertilgungen"));
    Grd_Sondertilgungen->setAccessibleName(QStringLiteral("Sondertilgungen"));
    titel->setBuddy(Grd_Sondertilgungen);
    Grd_Sondertilgungen->setHorizontalHeaderLabels(
        {QStringLiteral("Monat"), QStringLiteral("Betrag")});
    Grd_Sondertilgungen->horizontalHeader()->setStretchLastSection(true);
    Grd_Sondertilgungen->verticalHeader()->hide();
    Grd_Sondertilgungen->verticalHeader()->setDefaultSectionSize(18);
    Grd_Sondertilgungen->setColumnWidth(0, 90);
    // Three rows show, and leave room for the figures below.
    Grd_Sondertilgungen->setGeometry(kLinks, y, kSpalte - 2 * kLinks, 74);
    y += 78;
    Btn_Hinzufuegen = Knopf(this, "Btn_Hinzufuegen", QStringLiteral("Hinzufügen"),
                            {kLinks, y, (kSpalte - 2 * kLinks - 6) / 2, 23});
    Btn_Entfernen =
        Knopf(this, "Btn_Entfernen", QStringLiteral("Entfernen"),
              {kLinks + (kSpalte - 2 * kLinks - 6) / 2 + 6, y, (kSpalte - 2 * kLinks - 6) / 2, 23});
    y += kZeile + 4;
    // With several loans the figures below may be another loan's than the
    // one the fields above edit: this says whose they are.
    Lbl_Ergebnisse = vantor::ui::formular::Ergebniskopf(this, "Lbl_Ergebnisse");
    Lbl_Ergebnisse->setGeometry(kLinks, y, kSpalte - 2 * kLinks, 16);
    y += 18;

    Edt_Restschuld =
        Anzeige(this, "Edt_Restschuld", Beschriftung(vantor::Ergebnis::RestschuldNachZinsbindung),
                y, vantor::ui::Ergebnismaske(vantor::Ergebnis::RestschuldNachZinsbindung));
    y += kZeile;
    Edt_ZinsenZinsbindung =
        Anzeige(this, "Edt_ZinsenZinsbindung", Beschriftung(vantor::Ergebnis::ZinsenInZinsbindung),
                y, vantor::ui::Ergebnismaske(vantor::Ergebnis::ZinsenInZinsbindung));
    y += kZeile;
    Edt_TilgungZinsbindung = Anzeige(
        this, "Edt_TilgungZinsbindung", Beschriftung(vantor::Ergebnis::TilgungInZinsbindung), y,
        vantor::ui::Ergebnismaske(vantor::Ergebnis::TilgungInZinsbindung));
    y += kZeile;
    Edt_RatenZinsbindung =
        Anzeige(this, "Edt_RatenZinsbindung", Beschriftung(vantor::Ergebnis::RatenInZinsbindung), y,
                vantor::ui::Ergebnismaske(vantor::Ergebnis::RatenInZinsbindung));
    y += kZeile;
    Edt_Schuldenfrei =
        Textanzeige(this, "Edt_Schuldenfrei", Beschriftung(vantor::Ergebnis::Schuldenfrei), y);
    y += kZeile;
    Edt_AnfangstilgungProzent =
        Textanzeige(this, "Edt_AnfangstilgungProzent",
                    Beschriftung(vantor::Ergebnis::AnfangstilgungProzent), y);
    y += kZeile + 6;
    Chk_Jahresuebersicht = new QCheckBox(QStringLiteral("Jahresübersicht"), this);
    Chk_Jahresuebersicht->setObjectName(QStringLiteral("Chk_Jahresuebersicht"));
    Chk_Jahresuebersicht->setGeometry(kLinks, y, kSpalte - 2 * kLinks, 20);
    y += 24;
    Lbl_Hinweis = new QLabel(this);
    Lbl_Hinweis->setObjectName(QStringLiteral("Lbl_Hinweis"));
    // Room for three lines: a long plan's hint and what follows the Zinsbindung.
    Lbl_Hinweis->setGeometry(kLinks, y, kSpalte - 2 * kLinks, 36);
    Lbl_Hinweis->setWordWrap(true);
    Lbl_Hinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Lbl_Hinweis->setForegroundRole(QPalette::PlaceholderText);

    kosten_ = new FinanzierungspanelKosten(this);
    kosten_->setGeometry(kSpalte, 20, kKostenBreite - kLinks, kosten_->sizeHint().height());
    // Placed now rather than when first shown, so that the fields have their
    // places even while the panel is closed.
    kosten_->layout()->activate();
    // The loans below the costs, where the column has room.
    darlehen_ = new FinanzierungspanelDarlehen(this);
    darlehen_->setGeometry(kSpalte, kosten_->geometry().bottom() + 16, kKostenBreite - kLinks,
                           darlehen_->sizeHint().height());
    darlehen_->layout()->activate();

    // The rate comes from one of the two: the button of the other leaves it.
    connect(Btn_RateAusTilgungssatz, &QPushButton::clicked, this, [this] {
        if (!Edt_Tilgungssatz->IstLeer()) {
            const QSignalBlocker still(Edt_Laufzeit);
            Edt_Laufzeit->Leere();
        }
        emit RateAusTilgungssatz();
    });
    connect(Btn_RateFuerLaufzeit, &QPushButton::clicked, this, [this] {
        if (!Edt_Laufzeit->IstLeer()) {
            const QSignalBlocker still(Edt_Tilgungssatz);
            Edt_Tilgungssatz->Leere();
        }
        emit RateFuerLaufzeit();
    });
    connect(Btn_Hinzufuegen, &QPushButton::clicked, this, [this] { FuegeSondertilgungHinzu(); });
    connect(Btn_Entfernen, &QPushButton::clicked, this, &Finanzierungspanel::EntferneSondertilgung);
    connect(Chk_Jahresuebersicht, &QCheckBox::toggled, this,
            &Finanzierungspanel::JahresuebersichtGeaendert);
    MeldeAenderungen();
}

void Finanzierungspanel::MeldeAenderungen() {
    // Only what the user does: the rate buttons' results and SetzeEingaben
    // do not edit text, activate the month list or click a button.
    for (NumerischesFeld* feld :
         {Edt_Tilgungssatz, Edt_Laufzeit, Edt_Zinsbindung, Edt_Anschlusszins, Edt_Anschlussrate,
          Edt_Anschlusstilgung, Edt_SondertilgungJaehrlich}) {
        connect(feld, &QLineEdit::textEdited, this, &Finanzierungspanel::Geaendert);
        connect(feld, &QLineEdit::returnPressed, this, &Finanzierungspanel::BerechnenGewuenscht);
    }
    connect(CB_SondertilgungMonat, &QComboBox::activated, this, &Finanzierungspanel::Geaendert);
    connect(Grd_Sondertilgungen, &QTableWidget::itemChanged, this, &Finanzierungspanel::Geaendert);
    connect(Btn_Hinzufuegen, &QPushButton::clicked, this, &Finanzierungspanel::Geaendert);
    connect(Btn_Entfernen, &QPushButton::clicked, this, &Finanzierungspanel::Geaendert);
    connect(kosten_, &FinanzierungspanelKosten::Geaendert, this, &Finanzierungspanel::Geaendert);
    connect(darlehen_, &FinanzierungspanelDarlehen::Geaendert, this,
            &Finanzierungspanel::Geaendert);
}

void Finanzierungspanel::FuegeSondertilgungHinzu(const QString& monat, const QString& betrag) {
    const int zeile = Grd_Sondertilgungen->rowCount();
    Grd_Sondertilgungen->insertRow(zeile);
    Grd_Sondertilgungen->setItem(zeile, 0, new QTableWidgetItem(monat));
    auto* betragZelle = new QTableWidgetItem(betrag);
    betragZelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Grd_Sondertilgungen->setItem(zeile, 1, betragZelle);
    if (monat.isEmpty()) {
        Grd_Sondertilgungen->setCurrentCell(zeile, 0);
        Grd_Sondertilgungen->editItem(Grd_Sondertilgungen->item(zeile, 0));
    }
}

void Finanzierungspanel::SetzeEingaben(const vantor::Eingaben& e) {
    const auto setze = [](NumerischesFeld* feld, const auto& wert) {
        if (wert) {
            feld->SetzeWert(static_cast<double>(*wert));
        } else {
            feld->Leere();
        }
    };
    setze(Edt_Tilgungssatz, e.tilgungssatz);
    setze(Edt_Laufzeit, e.laufzeitJahre);
    setze(Edt_Zinsbindung, e.zinsbindungJahre);
    setze(Edt_Anschlusszins, e.anschlusszins);
    setze(Edt_Anschlussrate, e.anschlussrate);
    setze(Edt_Anschlusstilgung, e.anschlusstilgung);
    setze(Edt_SondertilgungJaehrlich, e.sondertilgungJaehrlich
                                          ? std::optional(e.sondertilgungJaehrlich->betrag)
                                          : std::nullopt);
    CB_SondertilgungMonat->setCurrentIndex(
        e.sondertilgungJaehrlich ? e.sondertilgungJaehrlich->monat - 1 : 11);
    kosten_->SetzeEingaben(e);
    darlehen_->SetzeEingaben(e);

    // Written as a user types them, so that Ergaenze reads them back.
    vantor::Regionaleinstellungen zeichen = vantor::Regionaleinstellungen::Deutsch();
    zeichen.dezimaltrenner = locale().decimalPoint().toStdString();
    const QSignalBlocker still(Grd_Sondertilgungen);
    Grd_Sondertilgungen->setRowCount(0);
    for (const vantor::Sondertilgung& s : e.sondertilgungen) {
        FuegeSondertilgungHinzu(Text(vantor::MonatsangabeAlsText(s.monat, s.jahr)),
                                Text(vantor::DezimalAlsText(s.betrag, 2, zeichen)));
    }
}

void Finanzierungspanel::EntferneSondertilgung() {
    const int zeile = Grd_Sondertilgungen->currentRow();
    if (zeile >= 0) {
        Grd_Sondertilgungen->removeRow(zeile);
    }
}

std::optional<double> Finanzierungspanel::Tilgungssatz() const {
    return Optional(Edt_Tilgungssatz);
}

std::optional<int> Finanzierungspanel::Laufzeit() const {
    if (Edt_Laufzeit->IstLeer()) {
        return std::nullopt;
    }
    return Edt_Laufzeit->GanzzahlWert();
}

bool Finanzierungspanel::Jahresuebersicht() const {
    return Chk_Jahresuebersicht->isChecked();
}

Finanzierungspanel::Ergaenzt Finanzierungspanel::Ergaenze(vantor::Eingaben e) const {
    using vantor::Feld;
    for (const auto& [feld, art] :
         {std::pair{Edt_Tilgungssatz, Feld::Tilgungssatz}, std::pair{Edt_Laufzeit, Feld::Laufzeit},
          std::pair{Edt_Zinsbindung, Feld::Zinsbindung},
          std::pair{Edt_Anschlusszins, Feld::Anschlusszins},
          std::pair{Edt_Anschlussrate, Feld::Anschlussrate},
          std::pair{Edt_Anschlusstilgung, Feld::Anschlusstilgung},
          std::pair{Edt_SondertilgungJaehrlich, Feld::SondertilgungJaehrlich}}) {
        if (!feld->WertImBereich()) {
            return Ergaenzt::Abgelehnt(vantor::ui::AusserhalbDesBereichs(art));
        }
    }
    // Kept as typed, so that the rate follows the amount and a saved
    // scenario keeps them.
    e.tilgungssatz = Tilgungssatz();
    e.laufzeitJahre = Laufzeit();
    if (!Edt_Zinsbindung->IstLeer()) {
        e.zinsbindungJahre = Edt_Zinsbindung->GanzzahlWert();
    }
    e.anschlusszins = Optional(Edt_Anschlusszins);
    e.anschlussrate = Optional(Edt_Anschlussrate);
    e.anschlusstilgung = Optional(Edt_Anschlusstilgung);
    if (!Edt_SondertilgungJaehrlich->IstLeer()) {
        e.sondertilgungJaehrlich = vantor::JaehrlicheSondertilgung{
            Edt_SondertilgungJaehrlich->Wert(), CB_SondertilgungMonat->currentIndex() + 1};
    }
    for (int zeile = 0; zeile < Grd_Sondertilgungen->rowCount(); ++zeile) {
        const QTableWidgetItem* monatZelle = Grd_Sondertilgungen->item(zeile, 0);
        const QTableWidgetItem* betragZelle = Grd_Sondertilgungen->item(zeile, 1);
        const QString monatText = monatZelle != nullptr ? monatZelle->text() : QString();
        const QString betragText = betragZelle != nullptr ? betragZelle->text() : QString();
        vantor::Sondertilgung sondertilgung;
        const auto betrag = LeseBetrag(betragText, locale());
        if (!LeseMonat(monatText, sondertilgung.monat, sondertilgung.jahr) || !betrag) {
            return Ergaenzt::Abgelehnt(
                QStringLiteral("Sondertilgungen, Zeile %1: „%2“ / „%3“ ist ungültig. Erlaubt "
                               "ist ein Monat MM.JJJJ und ein Betrag von 0,00 bis "
                               "9.999.999.999,99.")
                    .arg(zeile + 1)
                    .arg(monatText, betragText));
        }
        sondertilgung.betrag = *betrag;
        e.sondertilgungen.push_back(sondertilgung);
    }
    if (QString fehler = kosten_->Ergaenze(e); !fehler.isEmpty()) {
        return Ergaenzt::Abgelehnt(std::move(fehler));
    }
    if (QString fehler = darlehen_->Ergaenze(e); !fehler.isEmpty()) {
        return Ergaenzt::Abgelehnt(std::move(fehler));
    }
    if (const auto konflikt = vantor::PruefeKombination(e)) {
        return Ergaenzt::Abgelehnt(
            Text(vantor::Kombinationsmeldung(*konflikt, vantor::Benennung::Bezeichnung)));
    }
    if (const auto problem = vantor::PruefeDarlehen({e});
        problem && problem->fehler == vantor::Darlehensfehler::LaufzeitZuKurz) {
        return Ergaenzt::Abgelehnt(Text(problem->meldung) + QLatin1Char('.'));
    }
    // The inputs hold the rate their plan uses, as a scenario read does.
    vantor::SetzeVorgegebeneRate(e);
    return e;
}

void Finanzierungspanel::ZeigeZinsbindung(const vantor::Tilgungsplan* plan) {
    using vantor::Ergebnis;
    for (const auto& [feld, ergebnis] :
         {std::pair{Edt_Restschuld, Ergebnis::RestschuldNachZinsbindung},
          std::pair{Edt_ZinsenZinsbindung, Ergebnis::ZinsenInZinsbindung},
          std::pair{Edt_TilgungZinsbindung, Ergebnis::TilgungInZinsbindung},
          std::pair{Edt_RatenZinsbindung, Ergebnis::RatenInZinsbindung}}) {
        const auto zahl = plan != nullptr ? vantor::Ergebniszahl(ergebnis, vantor::Planwerte{*plan})
                                          : std::nullopt;
        if (zahl) {
            feld->SetzeWert(*zahl);
        } else {
            feld->setText(QString());
        }
    }
}

void Finanzierungspanel::ZeigeKennzahlen(const vantor::Tilgungsplan* plan, bool gesamt) {
    if (plan == nullptr || plan->abgelehnt()) {
        Edt_Schuldenfrei->clear();
        Edt_AnfangstilgungProzent->clear();
        SetzeHinweis({});
        return;
    }
    const vantor::Planwerte werte{*plan};
    Edt_Schuldenfrei->setText(Text(vantor::Ergebnistext(vantor::Ergebnis::Schuldenfrei, werte)));
    if (gesamt) {
        Edt_AnfangstilgungProzent->clear();
        SetzeHinweis({});
        return;
    }
    vantor::Regionaleinstellungen zeichen = vantor::Regionaleinstellungen::Deutsch();
    zeichen.dezimaltrenner = locale().decimalPoint().toStdString();
    Edt_AnfangstilgungProzent->setText(
        Text(vantor::Ergebnistext(vantor::Ergebnis::AnfangstilgungProzent, werte, zeichen)));
    SetzeHinweis(Text(vantor::LangeLaufzeitHinweis(*plan, zeichen)));
}

void Finanzierungspanel::ZeigeAnschluss(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    SetzeHinweis(hinweis_.isEmpty() ? text : hinweis_ + QLatin1Char('\n') + text);
}

void Finanzierungspanel::SetzeHinweis(const QString& text) {
    hinweis_ = text;
    const auto passt = [this] {
        return Lbl_Hinweis->heightForWidth(Lbl_Hinweis->width()) <= Lbl_Hinweis->height();
    };
    Lbl_Hinweis->setText(text);
    const bool ganz = passt();
    // Where more lines come than the label holds (each loan's in "Gesamt"),
    // the last one shown ends in "…", and the whole text is the tooltip and
    // what a screen reader reads.
    Lbl_Hinweis->setToolTip(ganz ? QString() : text);
    Lbl_Hinweis->setAccessibleName(ganz ? QString() : text);
    if (ganz) {
        return;
    }
    const QFontMetrics metrik = Lbl_Hinweis->fontMetrics();
    const auto gekuerzt = [&](const QString& zeile) {
        return metrik.elidedText(zeile + QStringLiteral(" …"), Qt::ElideRight,
                                 Lbl_Hinweis->width());
    };
    QStringList gezeigt;
    for (const QString& zeile : text.split(QLatin1Char('\n'))) {
        gezeigt << zeile;
        Lbl_Hinweis->setText(gezeigt.join(QLatin1Char('\n')));
        if (passt()) {
            continue;
        }
        // As much of this line as one line holds, or else the line before
        // says that more follows.
        gezeigt.last() = gekuerzt(zeile);
        Lbl_Hinweis->setText(gezeigt.join(QLatin1Char('\n')));
        if (!passt() && gezeigt.size() > 1) {
            gezeigt.removeLast();
            gezeigt.last() = gekuerzt(gezeigt.last());
            Lbl_Hinweis->setText(gezeigt.join(QLatin1Char('\n')));
        }
        return;
    }
}

void Finanzierungspanel::ZeigeErgebnisname(const QString& name) {
    const QString text = name.isEmpty() ? QString() : QStringLiteral("Ergebnisse: %1").arg(name);
    vantor::ui::formular::ZeigeErgebniskopf(*Lbl_Ergebnisse, text, Lbl_Ergebnisse->width());
    kosten_->ZeigeErgebnisname(text);
}

void Finanzierungspanel::SetzeVeraltet(bool veraltet) {
    for (QWidget* anzeige : std::initializer_list<QWidget*>{
             Edt_Restschuld, Edt_ZinsenZinsbindung, Edt_TilgungZinsbindung, Edt_RatenZinsbindung,
             Edt_Schuldenfrei, Edt_AnfangstilgungProzent, Lbl_Hinweis}) {
        SetzeAusgegraut(anzeige, veraltet);
    }
    kosten_->SetzeVeraltet(veraltet);
}

void Finanzierungspanel::LeereTilgungssatz() {
    for (NumerischesFeld* feld : {Edt_Tilgungssatz, Edt_Laufzeit}) {
        const QSignalBlocker still(feld);
        feld->Leere();
    }
}

QList<QWidget*> Finanzierungspanel::Tabulatorfolge() const {
    QList<QWidget*> folge{
        Edt_Tilgungssatz,      Btn_RateAusTilgungssatz, Edt_Laufzeit,
        Btn_RateFuerLaufzeit,  Edt_Zinsbindung,         Edt_Anschlusszins,
        Edt_Anschlussrate,     Edt_Anschlusstilgung,    Edt_SondertilgungJaehrlich,
        CB_SondertilgungMonat, Grd_Sondertilgungen,     Btn_Hinzufuegen,
        Btn_Entfernen,         Chk_Jahresuebersicht};
    folge.append(kosten_->Tabulatorfolge());
    folge.append(darlehen_->Tabulatorfolge());
    return folge;
}

void Finanzierungspanel::ZeigePAngV(const vantor::PAngVErgebnis& ergebnis) {
    kosten_->ZeigePAngV(ergebnis);
}
