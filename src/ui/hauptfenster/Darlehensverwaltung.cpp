/*
 * Turns the user's actions in the loan panel into changes of the document. The panel's signals
 * reach the private handlers, which check the request, change dokument_ and only then emit, so
 * that a listener reading the document finds the new state. Choosing and adding first call
 * uebernimm_, because the form's values belong to the loan selected until then; removing and
 * renaming do not call it. Where a choice or a name is refused, the panel is filled again from the
 * document.
 */
#include "ui/hauptfenster/Darlehensverwaltung.h"

#include <QMessageBox>
#include <utility>
#include <vector>

#include "rechnung/Darlehenspruefung.h"
#include "ui/dokument/Finanzierungsdokument.h"
#include "ui/hauptfenster/FinanzierungspanelDarlehen.h"

namespace {

QString AlsQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

Darlehensverwaltung::Darlehensverwaltung(Finanzierungsdokument& dokument,
                                         FinanzierungspanelDarlehen& leiste, QWidget& fenster,
                                         Formularuebernahme uebernimm)
    : QObject(&fenster),
      dokument_(dokument),
      leiste_(leiste),
      fenster_(fenster),
      uebernimm_(std::move(uebernimm)) {
    connect(&leiste, &FinanzierungspanelDarlehen::DarlehenGewaehlt, this,
            &Darlehensverwaltung::WaehleAusListe);
    connect(&leiste, &FinanzierungspanelDarlehen::HinzufuegenGewuenscht, this,
            &Darlehensverwaltung::FuegeHinzu);
    connect(&leiste, &FinanzierungspanelDarlehen::EntfernenGewuenscht, this,
            &Darlehensverwaltung::Entferne);
    connect(&leiste, &FinanzierungspanelDarlehen::BezeichnungGeaendert, this,
            &Darlehensverwaltung::Benenne);
}

QStringList Darlehensverwaltung::Namen() const {
    QStringList namen;
    const std::vector<vantor::Eingaben>& darlehen = dokument_.Darlehen();
    for (std::size_t i = 0; i < darlehen.size(); ++i) {
        namen << AlsQString(vantor::Bezeichnung(darlehen[i], i));
    }
    return namen;
}

bool Darlehensverwaltung::Waehle(std::size_t stelle) {
    if (stelle >= dokument_.Darlehen().size()) {
        return false;
    }
    // Choosing the loan already selected succeeds without taking over the form and without a
    // signal.
    if (stelle == dokument_.Gewaehlt()) {
        return true;
    }
    // Has to run before the document switches loans, or the form's values would be kept in the
    // newly chosen one.
    if (!uebernimm_()) {
        return false;
    }
    dokument_.Waehle(stelle);
    emit GewaehltesGeaendert();
    return true;
}

void Darlehensverwaltung::WaehleAusListe(int stelle) {
    // The sign is tested before the cast: -1 as a size_t would be a huge number.
    if (stelle < 0 || !Waehle(static_cast<std::size_t>(stelle))) {
        // The list goes back to the loan still edited.
        leiste_.ZeigeDarlehen(Namen(), static_cast<int>(dokument_.Gewaehlt()));
    }
}

void Darlehensverwaltung::FuegeHinzu() {
    std::vector<vantor::Eingaben> mehr = dokument_.Darlehen();
    mehr.push_back(dokument_.Startwerte());
    // The limit is tried on a copy with one loan more, before the form is taken over. Other
    // problems in the loans do not stop the adding here.
    if (const auto problem = vantor::PruefeDarlehen(mehr);
        problem && problem->fehler == vantor::Darlehensfehler::ZuViele) {
        MeldeFehler(AlsQString(problem->meldung) + QLatin1Char('.'));
        return;
    }
    if (!uebernimm_()) {
        return;
    }
    dokument_.FuegeHinzu();
    emit GewaehltesGeaendert();
    emit Geaendert();
}

void Darlehensverwaltung::Entferne() {
    // The last loan cannot be removed: with one loan this returns without asking.
    if (dokument_.Darlehen().size() < 2) {
        return;
    }
    const QString name =
        AlsQString(vantor::Bezeichnung(dokument_.GewaehltesDarlehen(), dokument_.Gewaehlt()));
    QMessageBox frage(
        QMessageBox::Question, QStringLiteral("Vantor"),
        QStringLiteral("Soll das Darlehen „%1“ mit seinen Eingaben entfernt werden?").arg(name),
        QMessageBox::Yes | QMessageBox::No, &fenster_);
    // Return on the open question keeps the loan.
    frage.setDefaultButton(QMessageBox::No);
    if (frage.exec() != QMessageBox::Yes) {
        return;
    }
    dokument_.EntferneGewaehltes();
    emit GewaehltesGeaendert();
    emit Geaendert();
}

void Darlehensverwaltung::Benenne(const QString& bezeichnung) {
    // Only the names, so that no other loan's problem hides theirs.
    const std::vector<vantor::Eingaben>& darlehen = dokument_.Darlehen();
    const std::size_t gewaehlt = dokument_.Gewaehlt();
    std::vector<vantor::Eingaben> umbenannt(darlehen.size());
    for (std::size_t i = 0; i < darlehen.size(); ++i) {
        umbenannt[i].bezeichnung = darlehen[i].bezeichnung;
    }
    umbenannt[gewaehlt].bezeichnung = bezeichnung.trimmed().toStdString();
    // Compared after trimming, so blanks typed around an unchanged name neither count as a change
    // nor raise a message.
    if (umbenannt[gewaehlt].bezeichnung == darlehen[gewaehlt].bezeichnung) {
        return;
    }
    if (const auto problem = vantor::PruefeDarlehen(umbenannt)) {
        MeldeFehler(QStringLiteral("„Bezeichnung“: %1.").arg(AlsQString(problem->meldung)));
        // The document still holds the old name here, so list and entries both go back to it.
        leiste_.ZeigeDarlehen(Namen(), static_cast<int>(gewaehlt));
        leiste_.SetzeEingaben(darlehen[gewaehlt]);
        return;
    }
    // darlehen refers to the document's own list, so the change is made on a copy of the loan and
    // handed over whole.
    vantor::Eingaben benannt = darlehen[gewaehlt];
    benannt.bezeichnung = std::move(umbenannt[gewaehlt].bezeichnung);
    dokument_.AendereGewaehltes(std::move(benannt));
    // Read before the list is refilled and set again after, so that the panel stays on the view
    // the user had open.
    const int ansicht = leiste_.Ansicht();
    leiste_.ZeigeDarlehen(Namen(), static_cast<int>(gewaehlt));
    leiste_.SetzeAnsicht(ansicht);
    emit Geaendert();
}

void Darlehensverwaltung::MeldeFehler(const QString& text) {
    QMessageBox fehler(QMessageBox::Critical, QStringLiteral("Fehler"), text, QMessageBox::Ok,
                       &fenster_);
    fehler.exec();
}
