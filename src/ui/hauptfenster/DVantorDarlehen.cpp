// The main window's loans: choosing the one the form edits, adding,
// removing and renaming loans, and which of them the results show.
#include <QMessageBox>

#include "rechnung/Darlehenspruefung.h"
#include "ui/hauptfenster/DVantor.h"
#include "ui/hauptfenster/Finanzierungspanel.h"
#include "ui/hauptfenster/FinanzierungspanelDarlehen.h"
#include "ui/hauptfenster/Szenarioverwaltung.h"

namespace {

// Carries out what the user does in the panel's loan list. The handlers change dokument_ first and
// then refill list and form from it, so the document stays the one source for both. Loans are
// addressed by their position in dokument_->Darlehen(), which is also their position in the list.
// Adding marks the plan out of date, removing discards it, and renaming leaves it as it is.
QString AlsQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void DVantor::VerbindeDarlehen() {
    FinanzierungspanelDarlehen& leiste = panel_->Darlehen();
    connect(&leiste, &FinanzierungspanelDarlehen::DarlehenGewaehlt, this,
            &DVantor::WaehleDarlehenAusListe);
    connect(&leiste, &FinanzierungspanelDarlehen::HinzufuegenGewuenscht, this,
            &DVantor::FuegeDarlehenHinzu);
    connect(&leiste, &FinanzierungspanelDarlehen::EntfernenGewuenscht, this,
            &DVantor::EntferneDarlehen);
    connect(&leiste, &FinanzierungspanelDarlehen::BezeichnungGeaendert, this,
            &DVantor::BenenneDarlehen);
    connect(&leiste, &FinanzierungspanelDarlehen::AnsichtGewaehlt, this, &DVantor::ZeigeAnsicht);
}

QStringList DVantor::Darlehensnamen() const {
    QStringList namen;
    const std::vector<vantor::Eingaben>& darlehen = dokument_->Darlehen();
    for (std::size_t i = 0; i < darlehen.size(); ++i) {
        namen << AlsQString(vantor::Bezeichnung(darlehen[i], i));
    }
    return namen;
}

void DVantor::WaehleDarlehenAusListe(int stelle) {
    // The sign is tested before the cast, which would turn -1 into a huge position.
    if (stelle < 0 || !WaehleDarlehen(static_cast<std::size_t>(stelle))) {
        // The list goes back to the loan still edited.
        panel_->Darlehen().ZeigeDarlehen(Darlehensnamen(), static_cast<int>(GewaehltesDarlehen()));
    }
}

void DVantor::FuegeDarlehenHinzu() {
    std::vector<vantor::Eingaben> mehr = dokument_->Darlehen();
    // The limit is tried on a copy, so a refusal leaves the document untouched. Other problems in
    // the loans do not block adding.
    mehr.push_back(Startwerte());
    if (const auto problem = vantor::PruefeDarlehen(mehr);
        problem && problem->fehler == vantor::Darlehensfehler::ZuViele) {
        MeldeFehler(AlsQString(problem->meldung) + QLatin1Char('.'));
        return;
    }
    Eingegebenes eingegeben = Eingegeben();
    if (!eingegeben) {
        MeldeFehler(eingegeben.Grund());
        return;
    }
    // Stores the form in the loan it belongs to before another is added, because ZeigeDarlehen
    // then fills the form anew.
    dokument_->AendereGewaehltes(std::move(*eingegeben));
    dokument_->FuegeHinzu();
    ZeigeDarlehen(dokument_->GewaehltesDarlehen());
    szenario_->MarkiereGeaendert();
    MarkiereVeraltet();
}

void DVantor::EntferneDarlehen() {
    // One loan has to remain for the form to edit.
    if (Darlehenszahl() < 2) {
        return;
    }
    const QString name =
        AlsQString(vantor::Bezeichnung(dokument_->GewaehltesDarlehen(), GewaehltesDarlehen()));
    QMessageBox frage(
        QMessageBox::Question, QStringLiteral("Vantor"),
        QStringLiteral("Soll das Darlehen „%1“ mit seinen Eingaben entfernt werden?").arg(name),
        QMessageBox::Yes | QMessageBox::No, this);
    frage.setDefaultButton(QMessageBox::No);
    if (frage.exec() != QMessageBox::Yes) {
        return;
    }
    dokument_->EntferneGewaehltes();
    // The plan on show still counts the removed loan.
    VerwerfePlan();
    // The view chosen may have been that of the removed loan.
    panel_->Darlehen().SetzeAnsicht(0);
    ZeigeDarlehen(dokument_->GewaehltesDarlehen());
    szenario_->MarkiereGeaendert();
}

void DVantor::BenenneDarlehen(const QString& bezeichnung) {
    // Only the names, so that no other loan's problem hides theirs.
    const std::vector<vantor::Eingaben>& darlehen = dokument_->Darlehen();
    const std::size_t gewaehlt = GewaehltesDarlehen();
    std::vector<vantor::Eingaben> umbenannt(darlehen.size());
    for (std::size_t i = 0; i < darlehen.size(); ++i) {
        umbenannt[i].bezeichnung = darlehen[i].bezeichnung;
    }
    // Outer blanks do not count: " Haus " is stored as "Haus" and equals an existing "Haus", which
    // ends the call without marking a change.
    umbenannt[gewaehlt].bezeichnung = bezeichnung.trimmed().toStdString();
    if (umbenannt[gewaehlt].bezeichnung == darlehen[gewaehlt].bezeichnung) {
        return;
    }
    if (const auto problem = vantor::PruefeDarlehen(umbenannt)) {
        MeldeFehler(QStringLiteral("„Bezeichnung“: %1.").arg(AlsQString(problem->meldung)));
        panel_->Darlehen().ZeigeDarlehen(Darlehensnamen(), static_cast<int>(gewaehlt));
        // List and entry field both go back to the stored name.
        panel_->Darlehen().SetzeEingaben(darlehen[gewaehlt]);
        return;
    }
    // AendereGewaehltes takes a whole loan, so the other inputs are copied along.
    vantor::Eingaben benannt = darlehen[gewaehlt];
    benannt.bezeichnung = std::move(umbenannt[gewaehlt].bezeichnung);
    dokument_->AendereGewaehltes(std::move(benannt));
    // Noted before the list is refilled and set again afterwards, so renaming does not switch the
    // results on show.
    const int ansicht = panel_->Darlehen().Ansicht();
    panel_->Darlehen().ZeigeDarlehen(Darlehensnamen(), static_cast<int>(gewaehlt));
    panel_->Darlehen().SetzeAnsicht(ansicht);
    szenario_->MarkiereGeaendert();
}
