/*
 * Opens, saves and names scenario files for the window and asks before unsaved inputs are lost.
 * Path and changed flag live in the document; the window's title and marker and the list of recent
 * files are kept in step with them here. Saving takes the inputs from quelle_, turns them into
 * bytes, checks their size, writes them and then adopts the path through Uebernimm. A failed or
 * cancelled step returns false or an empty value up the chain, so that a caller about to discard
 * the inputs stops.
 */
#include "ui/hauptfenster/Szenarioverwaltung.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

#include "rechnung/Szenario.h"
#include "ui/datei/Dateiwahl.h"
#include "ui/datei/SichereDatei.h"
#include "ui/datei/Szenariodatei.h"
#include "ui/dokument/Finanzierungsdokument.h"

namespace {

QString Filter() {
    return QStringLiteral("Vantor-Szenarien (*.vantor)");
}

QString Genannt(const QString& pfad) {
    return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(pfad));
}

// A file that no reader takes would lose the work it holds: it is not
// written, and the file already there stays as it is.
bool Speicherbar(QWidget& fenster, const QByteArray& daten) {
    // The view borrows the bytes of daten without a copy, which is enough for the length of this
    // check.
    if (vantor::PasstInSzenariodatei(
            std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())))) {
        return true;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Vantor"),
                    QStringLiteral("Das Szenario wird nicht gespeichert: %1.")
                        .arg(QString::fromUtf8(vantor::kMeldungSzenarioZuGross)),
                    QMessageBox::Ok, &fenster);
    box.setInformativeText(QStringLiteral("Weniger Sondertilgungen machen es kleiner."));
    box.exec();
    return false;
}

}  // namespace

Szenarioverwaltung::Szenarioverwaltung(QWidget& fenster, Finanzierungsdokument& dokument,
                                       Eingabequelle quelle)
    : QObject(&fenster), fenster_(fenster), dokument_(dokument), quelle_(std::move(quelle)) {
    // The marker follows the document's signal, so code that changes inputs tells the document and
    // never touches the window.
    connect(&dokument_, &Finanzierungsdokument::GeaendertGeaendert, this,
            &Szenarioverwaltung::ZeigeGeaendert);
}

const QString& Szenarioverwaltung::Pfad() const {
    return dokument_.Pfad();
}

bool Szenarioverwaltung::Geaendert() const {
    return dokument_.Geaendert();
}

std::optional<vantor::Szenarioinhalt> Szenarioverwaltung::Lies(const QString& pfad,
                                                               const vantor::Eingaben& basis) {
    // The result tests false when reading failed and then carries the reason in Grund(). The user
    // has seen that reason by the time nullopt comes back, so the caller need not report it again.
    Szenariodatei datei = LeseSzenariodatei(pfad, basis);
    if (!datei) {
        QMessageBox fehler(QMessageBox::Critical, QStringLiteral("Fehler"),
                           QStringLiteral("Das Szenario %1 kann nicht geöffnet werden.\n\n%2")
                               .arg(Genannt(pfad), datei.Grund()),
                           QMessageBox::Ok, &fenster_);
        fehler.exec();
        return std::nullopt;
    }
    return std::move(*datei);
}

void Szenarioverwaltung::Uebernimm(const QString& pfad) {
    Uebernimm(pfad, dokument_.Darlehen());
}

void Szenarioverwaltung::Uebernimm(const QString& pfad, std::vector<vantor::Eingaben> darlehen) {
    behalten_ = std::move(darlehen);
    // The path goes to the document first, because Pfad() reads it from there. The marker is then
    // cleared directly, as ZeigeGeaendert does nothing while the path is empty.
    dokument_.UebernimmPfad(pfad);
    fenster_.setWindowModified(false);
    if (pfad.isEmpty()) {
        fenster_.setWindowFilePath(QString());
        fenster_.setWindowTitle(QStringLiteral("Vantor"));
        return;
    }
    // Without a title of its own the window shows the file's name and, once
    // an input changes, Qt's marker for unsaved changes.
    fenster_.setWindowTitle(QString());
    fenster_.setWindowFilePath(pfad);
    MerkeZuletzt(pfad);
}

void Szenarioverwaltung::MarkiereGeaendert() {
    dokument_.MarkiereGeaendert();
}

void Szenarioverwaltung::ZeigeGeaendert(bool geaendert) {
    // Qt draws the marker only into a file's title; the program's name
    // alone has no place for it.
    if (!Pfad().isEmpty()) {
        fenster_.setWindowModified(geaendert);
    }
}

bool Szenarioverwaltung::Speichere() {
    if (Pfad().isEmpty()) {
        return SpeichereUnter();
    }
    const auto eingaben = quelle_();
    // False both when the inputs cannot be had and when writing fails; DarfVerwerfen relies on
    // that to keep unsaved work.
    return eingaben && Schreibe(Pfad(), *eingaben);
}

bool Szenarioverwaltung::SpeichereUnter() {
    // Inputs that cannot be saved are named before any file is asked for.
    const auto eingaben = quelle_();
    if (!eingaben || !Speicherbar(fenster_, FinanzierungAlsDaten(*eingaben))) {
        return false;
    }
    const QString vorschlag = Pfad().isEmpty() ? QStringLiteral("Szenario.vantor") : Pfad();
    const QString ziel =
        WaehleZiel(&fenster_, QStringLiteral("Speichern unter"), vorschlag, Filter());
    // An empty target means that no file was chosen; nothing is written and the current path
    // stays.
    return !ziel.isEmpty() && Schreibe(ziel, *eingaben);
}

bool Szenarioverwaltung::Schreibe(const QString& pfad,
                                  const std::vector<vantor::Eingaben>& darlehen) {
    const QByteArray daten = FinanzierungAlsDaten(darlehen, dokument_.Vorhaben());
    // The order matters: size check, write, then adopt. A failure in either of the first two
    // leaves path, title, marker and recent files as they were, so the inputs still count as
    // unsaved.
    if (!Speicherbar(fenster_, daten) || !SpeichereMitMeldung(&fenster_, pfad, daten)) {
        return false;
    }
    // What was written, the form's newest entries included.
    Uebernimm(pfad, darlehen);
    return true;
}

bool Szenarioverwaltung::DarfVerwerfen() {
    if (!Geaendert()) {
        return true;
    }
    const QString text =
        Pfad().isEmpty()
            ? QStringLiteral("Die Eingaben sind nicht als Szenario gespeichert.")
            : QStringLiteral("Die Änderungen an %1 sind nicht gespeichert.").arg(Genannt(Pfad()));
    QMessageBox frage(QMessageBox::Warning, QStringLiteral("Vantor"), text,
                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &fenster_);
    frage.setInformativeText(QStringLiteral("Sollen sie gespeichert werden?"));
    frage.setDefaultButton(QMessageBox::Save);
    frage.setEscapeButton(QMessageBox::Cancel);
    switch (frage.exec()) {
        case QMessageBox::Save:
            // Choosing to save permits discarding just when the save succeeded: a cancelled file
            // dialog or a failed write gives false, and the inputs stay.
            return Speichere();
        case QMessageBox::Discard:
            return true;
        default:
            return false;
    }
}

void Szenarioverwaltung::SetzeZuletztGeoeffnet(const QStringList& pfade) {
    zuletzt_.clear();
    for (const QString& pfad : pfade) {
        // Relative paths, repeats and whatever exceeds kZuletztHoechstens are dropped. The given
        // order is kept, newest first, which calling MerkeZuletzt for each path would reverse.
        if (QFileInfo(pfad).isAbsolute() && !zuletzt_.contains(pfad) &&
            zuletzt_.size() < kZuletztHoechstens) {
            zuletzt_ << pfad;
        }
    }
    emit ZuletztGeoeffnetGeaendert(zuletzt_);
}

void Szenarioverwaltung::MerkeZuletzt(const QString& pfad) {
    const QString absolut = QFileInfo(pfad).absoluteFilePath();
    // Removing before prepending moves a known file to the front without listing it twice: A, B, C
    // becomes C, A, B when C is used again. The absolute form lets a relative path match its
    // earlier entry.
    zuletzt_.removeAll(absolut);
    zuletzt_.prepend(absolut);
    while (zuletzt_.size() > kZuletztHoechstens) {
        zuletzt_.removeLast();
    }
    emit ZuletztGeoeffnetGeaendert(zuletzt_);
}

QString Szenarioverwaltung::Ordner() const {
    return Pfad().isEmpty() ? QString() : QFileInfo(Pfad()).absolutePath();
}

QString Szenarioverwaltung::WaehleZumOeffnen(const QString& pfad) {
    // Unsaved inputs are settled before a file is asked for, even when the path is already given,
    // as with a recent file. An empty result tells the caller to open nothing.
    if (!DarfVerwerfen()) {
        return {};
    }
    return !pfad.isEmpty() ? pfad
                           : WaehleQuelle(&fenster_, QStringLiteral("Öffnen"), Ordner(),
                                          QStringLiteral("Vantor-Szenarien (*.vantor)"));
}
