/*
 * Builds the rows of a form: a layout with fixed spacing, numeric fields whose mask, limits and
 * label come from the field table, and a bold heading cut to a given width. The caller makes the
 * layout first and hands it to Eingabe, which appends one row per call.
 */
#include "ui/hauptfenster/Formularzeile.h"

#include <QFormLayout>
#include <QLabel>

#include "ui/felder/Feldmaske.h"
#include "ui/felder/NumerischesFeld.h"

namespace vantor::ui::formular {

QString Text(std::string_view text) {
    // The view need not end in a zero byte, so its length is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFormLayout* Formular(QWidget* eltern) {
    auto* form = new QFormLayout(eltern);
    form->setContentsMargins(0, 0, 0, 0);
    form->setVerticalSpacing(5);
    form->setHorizontalSpacing(8);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return form;
}

NumerischesFeld* Eingabe(QFormLayout* form, QWidget* eltern, const char* name, vantor::Feld feld) {
    const vantor::Feldangaben& angaben = vantor::Angaben(feld);
    auto* eingabe = new NumerischesFeld(vantor::ui::Feldmaske(angaben), angaben.minimum,
                                        angaben.maximum, eltern);
    eingabe->setObjectName(QLatin1String(name));
    eingabe->SetzeFeld(feld);
    eingabe->setFixedWidth(kFeldBreite);
    eingabe->SetzeLeerErlaubt(true);
    eingabe->setText(QString());
    eingabe->setAccessibleName(Text(angaben.bezeichnung));
    form->addRow(Text(angaben.bezeichnung), eingabe);
    return eingabe;
}

QLabel* Ergebniskopf(QWidget* eltern, const char* name) {
    auto* kopf = new QLabel(eltern);
    kopf->setObjectName(QLatin1String(name));
    // A name containing angle brackets is shown as typed instead of being read as rich text.
    kopf->setTextFormat(Qt::PlainText);
    QFont fett = kopf->font();
    fett.setBold(true);
    kopf->setFont(fett);
    return kopf;
}

void ZeigeErgebniskopf(QLabel& kopf, const QString& text, int breite) {
    // Measured with the label's own font, since bold letters run wider than the normal ones.
    kopf.setText(QFontMetrics(kopf.font()).elidedText(text, Qt::ElideRight, breite));
    kopf.setToolTip(text);
}

}  // namespace vantor::ui::formular
