#include "ui/hauptfenster/FinanzierungspanelKosten.h"

#include <QFormLayout>
#include <QLabel>
#include <limits>

#include "rechnung/Felder.h"
#include "rechnung/Zahlformat.h"
#include "ui/felder/Feldmaske.h"
#include "ui/felder/NumerischesFeld.h"
#include "ui/hauptfenster/Formularzeile.h"

namespace {

using vantor::ui::formular::Eingabe;
using vantor::ui::formular::kFeldBreite;
using vantor::ui::formular::Text;

// A display field wide enough for every figure: a rate by PAngV can pass
// 1000 % when the costs eat up nearly the whole payout.
NumerischesFeld* Anzeige(QFormLayout* form, QWidget* eltern, const char* name, const QString& text,
                         QStringView maske) {
    auto* feld = new NumerischesFeld(maske, -std::numeric_limits<double>::max(),
                                     std::numeric_limits<double>::max(), eltern);
    feld->setObjectName(QLatin1String(name));
    feld->setFixedWidth(kFeldBreite);
    feld->SetzeNurLesen(true);
    feld->setFocusPolicy(Qt::ClickFocus);
    feld->setText(QString());
    form->addRow(text, feld);
    return feld;
}

std::optional<double> Optional(const NumerischesFeld* feld) {
    if (feld->IstLeer()) {
        return std::nullopt;
    }
    return feld->Wert();
}

}  // namespace

FinanzierungspanelKosten::FinanzierungspanelKosten(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Kosten"));
    QFormLayout* form = vantor::ui::formular::Formular(this);
    using vantor::Feld;
    Edt_Bearbeitungsentgelt =
        Eingabe(form, this, "Edt_Bearbeitungsentgelt", Feld::Bearbeitungsentgelt);
    Edt_Disagio = Eingabe(form, this, "Edt_Disagio", Feld::Disagio);
    Edt_Kontofuehrung = Eingabe(form, this, "Edt_Kontofuehrung", Feld::Kontofuehrung);
    Edt_EffektivzinsPAngV =
        Anzeige(form, this, "Edt_EffektivzinsPAngV", QStringLiteral("Effektivzins (PAngV) [%]"),
                u"#,###,###,###.##");
    Edt_GesamtbetragPAngV =
        Anzeige(form, this, "Edt_GesamtbetragPAngV", QStringLiteral("Gesamtbetrag (PAngV) [€]"),
                u"##,###,###,###,###.##");
    for (NumerischesFeld* feld : {Edt_Bearbeitungsentgelt, Edt_Disagio, Edt_Kontofuehrung}) {
        connect(feld, &QLineEdit::textEdited, this, &FinanzierungspanelKosten::Geaendert);
    }
}

QString FinanzierungspanelKosten::Ergaenze(vantor::Eingaben& e) const {
    const std::pair<const NumerischesFeld*, vantor::Feld> felder[] = {
        {Edt_Bearbeitungsentgelt, vantor::Feld::Bearbeitungsentgelt},
        {Edt_Disagio, vantor::Feld::Disagio},
        {Edt_Kontofuehrung, vantor::Feld::Kontofuehrung},
    };
    for (const auto& [feld, art] : felder) {
        if (!feld->WertImBereich()) {
            return QStringLiteral("„%1“ liegt außerhalb des erlaubten Bereichs.")
                .arg(Text(vantor::Angaben(art).bezeichnung));
        }
    }
    e.bearbeitungsentgelt = Optional(Edt_Bearbeitungsentgelt);
    e.disagio = Optional(Edt_Disagio);
    e.kontofuehrung = Optional(Edt_Kontofuehrung);
    if (vantor::KostenUebersteigenAuszahlung(e)) {
        return QString::fromUtf8(vantor::kMeldungKosten) + QLatin1Char('.');
    }
    return {};
}

void FinanzierungspanelKosten::SetzeEingaben(const vantor::Eingaben& e) {
    const auto setze = [](NumerischesFeld* feld, const std::optional<double>& wert) {
        if (wert) {
            feld->SetzeWert(*wert);
        } else {
            feld->Leere();
        }
    };
    setze(Edt_Bearbeitungsentgelt, e.bearbeitungsentgelt);
    setze(Edt_Disagio, e.disagio);
    setze(Edt_Kontofuehrung, e.kontofuehrung);
}

void FinanzierungspanelKosten::ZeigePAngV(const vantor::PAngVErgebnis& ergebnis) {
    if (ergebnis.effektivzins) {
        Edt_EffektivzinsPAngV->SetzeWert(*ergebnis.effektivzins);
    } else {
        Edt_EffektivzinsPAngV->setText(QString());
    }
    if (ergebnis.gesamtbetrag) {
        Edt_GesamtbetragPAngV->SetzeWert(vantor::BetragAlsEuro(*ergebnis.gesamtbetrag));
    } else {
        Edt_GesamtbetragPAngV->setText(QString());
    }
}

QList<QWidget*> FinanzierungspanelKosten::Tabulatorfolge() const {
    return {Edt_Bearbeitungsentgelt, Edt_Disagio, Edt_Kontofuehrung};
}
