#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "rechnung/Eingaben.h"
#include "rechnung/Szenario.h"

class QWidget;
class Finanzierungsdokument;

// Reading and saving the scenario file the document belongs to, the
// window's title with the file's name and the modified marker, the question
// before unsaved inputs are given up, and the files opened last. Until a
// scenario is opened or saved the title is the program's name.
class Szenarioverwaltung : public QObject {
    Q_OBJECT
  public:
    // The loans to save, or nothing once the window has said why it has none.
    using Eingabequelle = std::function<std::optional<std::vector<vantor::Eingaben>>()>;

    static constexpr qsizetype kZuletztHoechstens = 8;

    Szenarioverwaltung(QWidget& fenster, Finanzierungsdokument& dokument, Eingabequelle quelle);

    // Empty while the inputs belong to no file.
    const QString& Pfad() const;
    bool Geaendert() const;

    // The loans and the Vorhaben of a scenario file; keys it leaves out keep their value from
    // `basis`. A refused file is named in a "Fehler" box with the reason, and
    // the result is empty. Changes nothing by itself.
    std::optional<vantor::Szenarioinhalt> Lies(const QString& pfad, const vantor::Eingaben& basis);
    // The inputs now shown are those of this file, as it is; an empty path
    // for new inputs that belong to no file. A file joins the recent ones.
    void Uebernimm(const QString& pfad);

    // The loans as last saved, opened or begun anew; empty before the first
    // of these. After "Verwerfen" they are what the user kept.
    const std::optional<std::vector<vantor::Eingaben>>& Behalten() const { return behalten_; }

    // Writes to the file the inputs belong to, or asks for one as
    // SpeichereUnter. Returns whether the inputs were saved.
    bool Speichere();
    bool SpeichereUnter();

    // Whether the inputs may be given up (the window closed, others put in
    // their place): without unsaved changes at once, otherwise after asking
    // Speichern / Verwerfen / Abbrechen; true after saving or discarding.
    bool DarfVerwerfen();

    const QStringList& ZuletztGeoeffnet() const { return zuletzt_; }
    // Takes a remembered list; what is no full path, and repeats, are dropped.
    void SetzeZuletztGeoeffnet(const QStringList& pfade);

    // Where a file dialog starts: the current file's folder, or empty.
    QString Ordner() const;
    // The file to open in place of the inputs held, once they may be given
    // up: `pfad` when given, else the user's choice; empty for none.
    QString WaehleZumOeffnen(const QString& pfad = {});

  public slots:
    // The user changed an input.
    void MarkiereGeaendert();

  signals:
    void ZuletztGeoeffnetGeaendert(const QStringList& pfade);

  private:
    bool Schreibe(const QString& pfad, const std::vector<vantor::Eingaben>& darlehen);
    void Uebernimm(const QString& pfad, std::vector<vantor::Eingaben> darlehen);
    void MerkeZuletzt(const QString& pfad);
    void ZeigeGeaendert(bool geaendert);

    QWidget& fenster_;
    Finanzierungsdokument& dokument_;
    Eingabequelle quelle_;
    QStringList zuletzt_;
    std::optional<std::vector<vantor::Eingaben>> behalten_;
};
