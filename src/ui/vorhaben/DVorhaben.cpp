/*
 * Builds a dialog whose inputs come from the core's field table and whose figures are worked out
 * anew after an edit. Data goes from the document through Zeige into the widgets, from the widgets
 * through Lies into a Vorhaben, and from there through Rechne into the labels and the fee table.
 * accept runs Lies once more and is the one place that writes to the document. The two maps,
 * felder_ for the text inputs and werte_ for the figures, must be filled before Zeige or Rechne
 * runs, because their lookups expect the keys to exist.
 */
#include "ui/vorhaben/DVorhaben.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>

#include "rechnung/Kosten.h"
#include "rechnung/Monatsangabe.h"
#include "rechnung/Monatsnummer.h"
#include "rechnung/Vorhabensfelder.h"
#include "rechnung/Vorhabensrechnung.h"
#include "rechnung/Vorhabenstexte.h"
#include "rechnung/Zahlformat.h"
#include "ui/dokument/Finanzierungsdokument.h"
#include "ui/dokument/Kerntext.h"

namespace {

// Rows as high as the main window's tables, not the 30 pixels of Qt's header.
constexpr int kZeilenhoehe = 18;

// In the order of kBundeslaender.
constexpr std::array<const char*, 16> kLandnamen{"Baden-Württemberg",
                                                 "Bayern",
                                                 "Berlin",
                                                 "Brandenburg",
                                                 "Bremen",
                                                 "Hamburg",
                                                 "Hessen",
                                                 "Mecklenburg-Vorpommern",
                                                 "Niedersachsen",
                                                 "Nordrhein-Westfalen",
                                                 "Rheinland-Pfalz",
                                                 "Saarland",
                                                 "Sachsen",
                                                 "Sachsen-Anhalt",
                                                 "Schleswig-Holstein",
                                                 "Thüringen"};

// "Edt_Notar_auslagen" from "notar_auslagen", as the field table names its fields.
QString Objektname(const char* vorsilbe, std::string_view schluessel) {
    QString name = Kerntext(schluessel);
    name[0] = name[0].toUpper();
    return QLatin1String(vorsilbe) + name;
}

// The label of a field: a flat rate of the notary is what its field takes;
// left empty, the fees follow the GNotKG.
QString Bezeichnung(const vantor::Vorhabensfeld& feld) {
    if (feld.schluessel == "notar") {
        return QStringLiteral("Notar und Grundbuch [%]");
    }
    return Kerntext(feld.bezeichnung);
}

}  // namespace

// Creates the widgets first, then fills them and calculates. The document and the regional
// settings are kept as references, so both have to outlive the dialog.
DVorhaben::DVorhaben(Finanzierungsdokument& dokument, const vantor::Regionaleinstellungen& region,
                     QWidget* parent)
    : QDialog(parent), dokument_(dokument), region_(region) {
    setWindowTitle(QStringLiteral("Vorhaben"));
    setObjectName(QStringLiteral("DVorhaben"));

    auto* kauf = new QGroupBox(QStringLiteral("Kauf"), this);
    auto* kaufForm = new QFormLayout(kauf);
    auto* haushalt = new QGroupBox(QStringLiteral("Haushalt"), this);
    auto* haushaltForm = new QFormLayout(haushalt);
    // One pass over the field table decides which widget a field gets: a combo box for Land, a
    // spin box for Anzahl, a line edit for the rest. Zeige and Lies walk the same table and have
    // to treat the kinds alike.
    for (const vantor::Vorhabensfeld& feld : vantor::AlleVorhabensfelder()) {
        QFormLayout& form = feld.haushalt ? *haushaltForm : *kaufForm;
        if (feld.art == vantor::Vorhabensart::Land) {
            bundesland_ = new QComboBox(kauf);
            bundesland_->setObjectName(QStringLiteral("Cmb_Bundesland"));
            bundesland_->addItem(QStringLiteral("(keines: Steuersatz angeben)"), QString());
            // The name shown and the key stored come from two lists read at the same index, so
            // both need the same length and order. Entry i lands at combo index i + 1, for example
            // Bayern, number 1 in the list, at index 2.
            for (std::size_t i = 0; i < kLandnamen.size(); ++i) {
                bundesland_->addItem(QString::fromUtf8(kLandnamen[i]),
                                     Kerntext(vantor::kBundeslaender[i]));
            }
            form.addRow(Bezeichnung(feld), bundesland_);
            // Connected after the entries are added: the first addItem moves the current index
            // from -1 to 0 and would otherwise call Rechne while most widgets are still missing.
            connect(bundesland_, &QComboBox::currentIndexChanged, this, &DVorhaben::Rechne);
            continue;
        }
        if (feld.art == vantor::Vorhabensart::Anzahl) {
            auto* zahl = new QSpinBox(haushalt);
            zahl->setObjectName(Objektname("Spn_", feld.schluessel));
            // setRange may itself change the value, for instance from 0 up to a minimum of 1, so
            // the signal is connected further down.
            zahl->setRange(static_cast<int>(feld.minimum), static_cast<int>(feld.maximum));
            (feld.schluessel == "kinder" ? kinder_ : erwachsene_) = zahl;
            form.addRow(Bezeichnung(feld), zahl);
            connect(zahl, &QSpinBox::valueChanged, this, &DVorhaben::Rechne);
            continue;
        }
        auto* edit = new QLineEdit(&form == kaufForm ? static_cast<QWidget*>(kauf) : haushalt);
        edit->setObjectName(Objektname("Edt_", feld.schluessel));
        edit->setToolTip(
            QStringLiteral("erwartet %1").arg(Kerntext(vantor::ErlaubtImVorhaben(feld))));
        felder_.emplace(std::string(feld.schluessel), edit);
        form.addRow(Bezeichnung(feld), edit);
        connect(edit, &QLineEdit::editingFinished, this, &DVorhaben::Rechne);
    }
    // A placeholder is a hint and not the field's text, so Lies still skips the empty field. at
    // throws std::out_of_range if the field table has no text field of that name.
    felder_.at("notar")->setPlaceholderText(QStringLiteral("genau nach GNotKG"));
    felder_.at("grunderwerbsteuer")->setPlaceholderText(QStringLiteral("nach Bundesland"));
    felder_.at("belastungsquote")->setPlaceholderText(QStringLiteral("35"));

    posten_ = new QTableWidget(0, 5, this);
    posten_->setObjectName(QStringLiteral("Tab_Gebuehren"));
    posten_->setAccessibleName(QStringLiteral("Gebühren nach GNotKG"));
    posten_->setHorizontalHeaderLabels({QStringLiteral("Posten"), QStringLiteral("KV"),
                                        QStringLiteral("Faktor"), QStringLiteral("Wert [€]"),
                                        QStringLiteral("Gebühr [€]")});
    posten_->verticalHeader()->hide();
    posten_->verticalHeader()->setDefaultSectionSize(kZeilenhoehe);
    posten_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    posten_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int s = 1; s < 5; ++s) {
        posten_->horizontalHeader()->setSectionResizeMode(s, QHeaderView::ResizeToContents);
    }
    auto* gebuehren = new QGroupBox(QStringLiteral("Notar und Grundbuch nach GNotKG"), this);
    auto* gebuehrenLayout = new QVBoxLayout(gebuehren);
    gebuehrenLayout->addWidget(posten_);

    auto* bedarf = new QGroupBox(QStringLiteral("Bedarf und Deckung"), this);
    auto* bedarfForm = new QFormLayout(bedarf);
    // The keys given here are the ones Rechne passes to SetzeWert. Some, such as "notar", also
    // name inputs, which doesn't clash because inputs and figures live in separate maps.
    Wert(*bedarfForm, QStringLiteral("Grunderwerbsteuer [€]"), "grunderwerbsteuer");
    Wert(*bedarfForm, QStringLiteral("Notar [€]"), "notar");
    Wert(*bedarfForm, QStringLiteral("Grundbuch [€]"), "grundbuch");
    Wert(*bedarfForm, QStringLiteral("Makler [€]"), "makler");
    Wert(*bedarfForm, QStringLiteral("Nebenkosten [€]"), "nebenkosten");
    Wert(*bedarfForm, QStringLiteral("Gesamtkosten [€]"), "gesamtkosten");
    Wert(*bedarfForm, QStringLiteral("Finanzierungsbedarf [€]"), "bedarf");
    Wert(*bedarfForm, QStringLiteral("Auszahlungen [€]"), "auszahlungen");
    Wert(*bedarfForm, QStringLiteral("Deckung [€]"), "deckung");
    Wert(*bedarfForm, QStringLiteral("Beleihungsauslauf [%]"), "beleihungsauslauf");
    luecke_ = new QLabel(bedarf);
    luecke_->setObjectName(QStringLiteral("Lbl_Finanzierungsluecke"));
    luecke_->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    bedarfForm->addRow(luecke_);

    auto* tragbarkeit = new QGroupBox(QStringLiteral("Tragbarkeit"), this);
    auto* tragbarForm = new QFormLayout(tragbarkeit);
    Wert(*tragbarForm, QStringLiteral("Einnahmen [€]"), "einnahmen");
    Wert(*tragbarForm, QStringLiteral("Lebenshaltung [€]"), "lebenshaltung");
    Wert(*tragbarForm, QStringLiteral("Überschuss [€]"), "ueberschuss");
    Wert(*tragbarForm, QStringLiteral("Tragbare Rate [€]"), "tragbare_rate");
    Wert(*tragbarForm, QStringLiteral("Höchste Belastung [€]"), "hoechste_belastung");
    Wert(*tragbarForm, QStringLiteral("im Monat"), "hoechste_belastung_monat");
    Wert(*tragbarForm, QStringLiteral("Maximales Darlehen [€]"), "max_darlehen");
    Wert(*tragbarForm, QStringLiteral("Maximaler Kaufpreis [€]"), "max_kaufpreis");
    urteil_ = new QLabel(tragbarkeit);
    urteil_->setObjectName(QStringLiteral("Lbl_Urteil"));
    urteil_->setWordWrap(true);
    tragbarForm->addRow(urteil_);

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("Lbl_Problem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #b00000"));

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &DVorhaben::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &DVorhaben::reject);

    auto* links = new QVBoxLayout;
    links->addWidget(kauf);
    links->addWidget(haushalt);
    links->addStretch();
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(gebuehren, 1);
    auto* zahlen = new QHBoxLayout;
    zahlen->addWidget(bedarf);
    zahlen->addWidget(tragbarkeit);
    rechts->addLayout(zahlen);
    auto* spalten = new QHBoxLayout;
    spalten->addLayout(links);
    spalten->addLayout(rechts, 1);
    auto* ganz = new QVBoxLayout(this);
    ganz->addLayout(spalten, 1);
    ganz->addWidget(problem_);
    ganz->addWidget(knoepfe);

    // Has to come after the last widget is created: setting the combo box and the spin boxes can
    // emit their signals, and the Rechne they start uses the labels, the fee table and problem_.
    Zeige(dokument_.Vorhaben());
    // Still needed after Zeige: setText on a line edit emits no editingFinished, and a combo box
    // or spin box that already holds its value emits nothing either, so the dialog could otherwise
    // open without figures.
    Rechne();
    // Room for every fee item without scrolling.
    resize(sizeHint().expandedTo(QSize(1080, 660)));
}

// Adds a row with an empty label and registers it under the key, from where SetzeWert fills it and
// Rechne clears it. emplace keeps the first entry, so with a key used twice the second label would
// stay empty.
QLabel* DVorhaben::Wert(QFormLayout& form, const QString& bezeichnung, const char* schluessel) {
    auto* wert = new QLabel(form.parentWidget());
    wert->setObjectName(QStringLiteral("Wert_%1").arg(QLatin1String(schluessel)));
    wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    wert->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form.addRow(bezeichnung, wert);
    werte_.emplace(schluessel, wert);
    return wert;
}

void DVorhaben::SetzeWert(const char* schluessel, const QString& text) {
    werte_.at(schluessel)->setText(text);
}

// Loads a Vorhaben into the widgets, the counterpart of Lies. Where the core gives no text for a
// value, the field is left empty and its placeholder shows.
void DVorhaben::Zeige(const vantor::Vorhaben& vorhaben) {
    for (const vantor::Vorhabensfeld& feld : vantor::AlleVorhabensfelder()) {
        const auto text = vantor::VorhabenswertAlsText(vorhaben, feld);
        if (const auto f = felder_.find(feld.schluessel); f != felder_.end()) {
            QString wert = text ? Kerntext(*text) : QString();
            // The command line's point, the regional settings' separator here.
            if (feld.art == vantor::Vorhabensart::Betrag ||
                feld.art == vantor::Vorhabensart::Satz || feld.art == vantor::Vorhabensart::Notar) {
                // Done just for amounts, rates and the notary's value, so that a point in other
                // kinds of text stays as it is. With a comma as the separator, 3.57 becomes 3,57.
                wert.replace(QLatin1Char('.'), Kerntext(region_.dezimaltrenner));
            }
            // The core's word for fees after the GNotKG is shown as an empty field, where the
            // placeholder says the same in German.
            f->second->setText(wert == QLatin1String("gnotkg") ? QString() : wert);
        }
    }
    // Shifted by one because index 0 is the entry for no state: the enum's value 0 gives index 1,
    // and a missing state gives 0. This needs the enum to number the states in the order of
    // kBundeslaender.
    const int land = vorhaben.bundesland ? static_cast<int>(*vorhaben.bundesland) + 1 : 0;
    bundesland_->setCurrentIndex(land);
    erwachsene_->setValue(vorhaben.erwachsene);
    kinder_->setValue(vorhaben.kinder);
}

// Starts from a default Vorhaben and hands the core one field after another as text. The first
// field that fails ends the reading, so the message names one field at a time; on success it is
// empty.
DVorhaben::Gelesen DVorhaben::Lies() const {
    vantor::Vorhaben vorhaben;
    for (const vantor::Vorhabensfeld& feld : vantor::AlleVorhabensfelder()) {
        std::string text;
        if (feld.art == vantor::Vorhabensart::Land) {
            text = bundesland_->currentData().toString().toStdString();
        } else if (feld.art == vantor::Vorhabensart::Anzahl) {
            text = std::to_string((feld.schluessel == "kinder" ? kinder_ : erwachsene_)->value());
        } else {
            text = felder_.find(feld.schluessel)->second->text().trimmed().toStdString();
        }
        // Applies to the combo box's first entry as well, whose key is empty. A spin box gives at
        // least one digit, so a count of 0 is set and not skipped.
        if (text.empty()) {
            continue;  // the input's default
        }
        if (!vantor::SetzeVorhabenswert(vorhaben, feld, text)) {
            return {std::nullopt,
                    QStringLiteral("%1: erwartet %2, nicht „%3“.")
                        .arg(Bezeichnung(feld), Kerntext(vantor::ErlaubtImVorhaben(feld)),
                             Kerntext(text))};
        }
    }
    // Runs after the loop because the check takes the whole Vorhaben together with the first loan.
    // front needs a document with at least one loan.
    if (const auto problem = vantor::PruefeVorhaben(vorhaben, dokument_.Darlehen().front())) {
        const vantor::Vorhabensfeld* feld = vantor::VorhabensfeldNamens(problem->schluessel);
        return {std::nullopt,
                QStringLiteral("%1: %2.").arg(Bezeichnung(*feld), Kerntext(problem->meldung))};
    }
    return {vorhaben, QString()};
}

// Reads the inputs, empties the whole output and fills in what the core could work out. Figures of
// an earlier input therefore don't stay beside an error message, and a part the core leaves out
// shows as blank labels.
void DVorhaben::Rechne() {
    const Gelesen gelesen = Lies();
    problem_->setText(gelesen.problem);
    for (auto& [schluessel, wert] : werte_) {
        wert->clear();
    }
    posten_->setRowCount(0);
    urteil_->clear();
    luecke_->clear();
    // What the Kaufvertrag's month and the Grundschuld are when left empty.
    const vantor::Eingaben& erstes = dokument_.Darlehen().front();
    // The hints that depend on the loans alone are set before the early return, so they are up to
    // date even while an input is wrong.
    felder_.at("kaufdatum")
        ->setPlaceholderText(
            Kerntext(vantor::MonatsangabeAlsText(erstes.anfangsMonat, erstes.anfangsJahr)));
    vantor::Betrag summe = 0;
    for (const vantor::Eingaben& e : dokument_.Darlehen()) {
        summe += vantor::EuroAlsBetrag(e.vantorsumme);
    }
    felder_.at("grundschuld")->setPlaceholderText(Kerntext(vantor::BetragAlsText(summe, region_)));
    if (!gelesen.vorhaben) {
        return;
    }
    felder_.at("lebenshaltung")
        ->setPlaceholderText(
            Kerntext(vantor::BetragAlsText(vantor::Lebenshaltung(*gelesen.vorhaben), region_)));
    // Qualified because the plain name would find this class's own Rechne. The result goes into
    // stand_, a member of the dialog, so the document's own calculation isn't touched while inputs
    // are tried out.
    vantor::Rechne(dokument_.Darlehen(), *gelesen.vorhaben, stand_);
    const vantor::Vorhabensstand& s = stand_.vorhaben;
    const auto betrag = [this](vantor::Betrag b) {
        return Kerntext(vantor::BetragAlsText(b, region_));
    };
    const auto vorzeichen = [this](vantor::Vorzeichenbetrag b) {
        return Kerntext(vantor::VorzeichenbetragAlsText(b, region_));
    };
    if (s.kosten) {
        const vantor::Kaufkosten& k = *s.kosten;
        posten_->setRowCount(static_cast<int>(k.posten.size()));
        for (std::size_t i = 0; i < k.posten.size(); ++i) {
            const vantor::Gebuehrenposten& p = k.posten[i];
            const QString zellen[] = {
                Kerntext(p.name) + (p.notar ? QString() : QStringLiteral(" (Grundbuch)")),
                Kerntext(p.kv), Kerntext(vantor::DezimalAlsText(p.Faktor(), 1, region_)),
                betrag(p.wert), betrag(p.gebuehr)};
            for (int spalte = 0; spalte < 5; ++spalte) {
                auto* zelle = new QTableWidgetItem(zellen[spalte]);
                if (spalte > 0) {
                    zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                }
                posten_->setItem(static_cast<int>(i), spalte, zelle);
            }
        }
        SetzeWert("grunderwerbsteuer", betrag(k.grunderwerbsteuer));
        SetzeWert("notar", betrag(k.notar));
        SetzeWert("grundbuch", betrag(k.grundbuch));
        SetzeWert("makler", betrag(k.makler));
        SetzeWert("nebenkosten", betrag(k.nebenkosten));
        SetzeWert("gesamtkosten", betrag(k.gesamtkosten));
        SetzeWert("bedarf", vorzeichen(k.bedarf));
    }
    if (s.deckung) {
        SetzeWert("auszahlungen", betrag(s.deckung->auszahlungen));
        SetzeWert("deckung", vorzeichen(s.deckung->deckung));
        SetzeWert("beleihungsauslauf",
                  Kerntext(vantor::DezimalAlsText(s.deckung->Beleihungsauslauf(), 2, region_)));
        luecke_->setText(Kerntext(vantor::Finanzierungsluecke(s, region_)));
    }
    if (s.haushalt) {
        const vantor::Haushalt& h = *s.haushalt;
        SetzeWert("einnahmen", betrag(h.einnahmen));
        SetzeWert("lebenshaltung", betrag(h.lebenshaltung));
        SetzeWert("ueberschuss", vorzeichen(h.ueberschuss));
        SetzeWert("tragbare_rate", vorzeichen(h.tragbareRate));
        if (h.hoechsteBelastung) {
            // The month number counts months from year 0 with January as 0: 24317 gives 24317 / 12
            // = 2026 and 24317 % 12 + 1 = 6, so June 2026.
            const int monat = h.hoechsteBelastung->monat;
            SetzeWert("hoechste_belastung", betrag(h.hoechsteBelastung->betrag));
            SetzeWert("hoechste_belastung_monat",
                      Kerntext(vantor::MonatsangabeAlsText(monat % 12 + 1, monat / 12)));
            // tragbar is read without a check, so the core has to set it whenever there is a
            // hoechsteBelastung.
            urteil_->setText(*h.tragbar
                                 ? QStringLiteral("Tragbar: die höchste Belastung bleibt innerhalb "
                                                  "der tragbaren Rate.")
                                 : QStringLiteral("Nicht tragbar: die höchste Belastung übersteigt "
                                                  "die tragbare Rate."));
        }
        if (h.maxDarlehen) {
            SetzeWert("max_darlehen", betrag(*h.maxDarlehen));
        }
        if (h.maxKaufpreis) {
            SetzeWert("max_kaufpreis", betrag(*h.maxKaufpreis));
        }
    }
}

// Reads the fields anew and does not rely on the last Rechne. On an error the base class isn't
// called, which is what keeps the dialog open.
void DVorhaben::accept() {
    const Gelesen gelesen = Lies();
    if (!gelesen.vorhaben) {
        // The dialog stays open with everything typed.
        QMessageBox fehler(QMessageBox::Critical, QStringLiteral("Fehler"), gelesen.problem,
                           QMessageBox::Ok, this);
        fehler.exec();
        return;
    }
    dokument_.SetzeVorhaben(*gelesen.vorhaben);
    QDialog::accept();
}
