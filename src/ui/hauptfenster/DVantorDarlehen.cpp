// The main window's loans: choosing the one the form edits, adding,
// removing and renaming loans, and which of them the results show.
#include <QMessageBox>

#include "rechnung/Darlehenspruefung.h"
#include "ui/hauptfenster/DVantor.h"
#include "ui/hauptfenster/Finanzierungspanel.h"
#include "ui/hauptfenster/FinanzierungspanelDarlehen.h"
#include "ui/hauptfenster/Szenarioverwaltung.h"

namespace {

QString AlsQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void DVantor::VerbindeDarlehen() {
    FinanzierungspanelDarlehen& leiste = Panel_->Darlehen();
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
    for (std::size_t i = 0; i < Darlehen_.size(); ++i) {
        namen << AlsQString(vantor::Bezeichnung(Darlehen_[i], i));
    }
    return namen;
}

void DVantor::WaehleDarlehenAusListe(int stelle) {
    if (stelle < 0 || !WaehleDarlehen(static_cast<std::size_t>(stelle))) {
        // The list goes back to the loan still edited.
        Panel_->Darlehen().ZeigeDarlehen(Darlehensnamen(), static_cast<int>(Gewaehlt_));
    }
}

void DVantor::FuegeDarlehenHinzu() {
    std::vector<vantor::Eingaben> mehr = Darlehen_;
    mehr.push_back(Startwerte());
    if (const auto problem = vantor::PruefeDarlehen(mehr);
        problem && problem->fehler == vantor::Darlehensfehler::ZuViele) {
        MeldeFehler(AlsQString(problem->meldung) + QLatin1Char('.'));
        return;
    }
    Eingegebenes eingegeben = Eingegeben();
    if (!eingegeben.fehler.isEmpty()) {
        MeldeFehler(eingegeben.fehler);
        return;
    }
    Darlehen_[Gewaehlt_] = std::move(eingegeben.eingaben);
    Darlehen_.push_back(Startwerte());
    Gewaehlt_ = Darlehen_.size() - 1;
    ZeigeDarlehen(Darlehen_[Gewaehlt_]);
    Szenario_->MarkiereGeaendert();
    MarkiereVeraltet();
}

void DVantor::EntferneDarlehen() {
    if (Darlehen_.size() < 2) {
        return;
    }
    const QString name = AlsQString(vantor::Bezeichnung(Darlehen_[Gewaehlt_], Gewaehlt_));
    QMessageBox frage(
        QMessageBox::Question, QStringLiteral("Vantor"),
        QStringLiteral("Soll das Darlehen „%1“ mit seinen Eingaben entfernt werden?").arg(name),
        QMessageBox::Yes | QMessageBox::No, this);
    frage.setDefaultButton(QMessageBox::No);
    if (frage.exec() != QMessageBox::Yes) {
        return;
    }
    Darlehen_.erase(Darlehen_.begin() + static_cast<std::ptrdiff_t>(Gewaehlt_));
    Gewaehlt_ = std::min(Gewaehlt_, Darlehen_.size() - 1);
    // The plan on show still counts the removed loan.
    VerwerfePlan();
    Panel_->Darlehen().SetzeAnsicht(0);
    ZeigeDarlehen(Darlehen_[Gewaehlt_]);
    Szenario_->MarkiereGeaendert();
}

void DVantor::BenenneDarlehen(const QString& bezeichnung) {
    // Only the names, so that no other loan's problem hides theirs.
    std::vector<vantor::Eingaben> umbenannt(Darlehen_.size());
    for (std::size_t i = 0; i < Darlehen_.size(); ++i) {
        umbenannt[i].bezeichnung = Darlehen_[i].bezeichnung;
    }
    umbenannt[Gewaehlt_].bezeichnung = bezeichnung.trimmed().toStdString();
    if (umbenannt[Gewaehlt_].bezeichnung == Darlehen_[Gewaehlt_].bezeichnung) {
        return;
    }
    if (const auto problem = vantor::PruefeDarlehen(umbenannt)) {
        MeldeFehler(QStringLiteral("„Bezeichnung“: %1.").arg(AlsQString(problem->meldung)));
        Panel_->Darlehen().ZeigeDarlehen(Darlehensnamen(), static_cast<int>(Gewaehlt_));
        Panel_->Darlehen().SetzeEingaben(Darlehen_[Gewaehlt_]);
        return;
    }
    Darlehen_[Gewaehlt_].bezeichnung = std::move(umbenannt[Gewaehlt_].bezeichnung);
    const int ansicht = Panel_->Darlehen().Ansicht();
    Panel_->Darlehen().ZeigeDarlehen(Darlehensnamen(), static_cast<int>(Gewaehlt_));
    Panel_->Darlehen().SetzeAnsicht(ansicht);
    Szenario_->MarkiereGeaendert();
}
