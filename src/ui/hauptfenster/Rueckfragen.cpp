/*
 * Shows the window's modal message boxes and turns texts of the core into QStrings. Each box lives
 * on the stack, and exec() holds the caller until it is answered, so the answer can be used
 * straight after the call.
 */
#include "ui/hauptfenster/Rueckfragen.h"

#include <QMessageBox>
#include <QPushButton>

#include "rechnung/Hinweis.h"

void MeldeFehler(QWidget* eltern, const QString& text) {
    QMessageBox fehler(QMessageBox::Critical, QStringLiteral("Fehler"), text, QMessageBox::Ok,
                       eltern);
    fehler.exec();
}

void Warne(QWidget* eltern, const QString& text, const QString& zusatz) {
    QMessageBox warnung(QMessageBox::Warning, QStringLiteral("Warnung"), text, QMessageBox::Ok,
                        eltern);
    warnung.setInformativeText(zusatz);
    warnung.exec();
}

QString MindestrateText(vantor::Betrag mindestrate, const vantor::Regionaleinstellungen& region) {
    const std::string text = vantor::MindestrateHinweis(mindestrate, region);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

VorAusgabe FrageVorAusgabe(QWidget* eltern) {
    QMessageBox frage(QMessageBox::Question, QStringLiteral("Vantor"),
                      QStringLiteral("Die Eingaben wurden nach der letzten Berechnung geändert. "
                                     "Soll der Plan zuerst neu berechnet werden?"),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, eltern);
    // New captions leave the buttons' identities alone, so exec() still returns Yes and No for the
    // switch below.
    frage.button(QMessageBox::Yes)->setText(QStringLiteral("Berechnen"));
    frage.button(QMessageBox::No)->setText(QStringLiteral("Bisherigen Plan verwenden"));
    frage.setDefaultButton(QMessageBox::Yes);
    switch (frage.exec()) {
        case QMessageBox::Yes:
            return VorAusgabe::NeuBerechnen;
        case QMessageBox::No:
            return VorAusgabe::BisherigerPlan;
        // Escape and closing the box count as the Cancel button in Qt, so they end here too.
        default:
            return VorAusgabe::Abbrechen;
    }
}
