#include "ui/hauptfenster/Hauptmenue.h"

#include <QAction>
#include <QDir>
#include <QKeySequence>
#include <QMenu>

#include "ui/export/Tabellenaktionen.h"

namespace {

// The platform's keys for a command, and always the one the program
// documents: some platforms have none for "Speichern unter" or "Beenden".
QList<QKeySequence> Tasten(QKeySequence::StandardKey standard, const QKeySequence& dokumentiert) {
    QList<QKeySequence> tasten = QKeySequence::keyBindings(standard);
    if (!tasten.contains(dokumentiert)) {
        tasten.prepend(dokumentiert);
    }
    return tasten;
}

template <typename Signal>
QAction* Eintrag(QMenu* menue, const QString& text, Hauptmenue* sender, Signal signal) {
    QAction* aktion = menue->addAction(text);
    QObject::connect(aktion, &QAction::triggered, sender, signal);
    return aktion;
}

}  // namespace

Hauptmenue::Hauptmenue(const Tabellenaktionen& tabelle, QWidget* parent) : QMenuBar(parent) {
    setObjectName(QStringLiteral("Mnu_Hauptmenue"));
    // The window's layout is fixed: the menu stays in it rather than move
    // to a global menu bar and leave an empty band.
    setNativeMenuBar(false);

    QMenu* datei = addMenu(QStringLiteral("&Datei"));
    Eintrag(datei, QStringLiteral("&Neu"), this, &Hauptmenue::NeuGewaehlt)
        ->setShortcuts(QKeySequence::New);
    Eintrag(datei, QStringLiteral("Ö&ffnen…"), this, &Hauptmenue::OeffnenGewaehlt)
        ->setShortcuts(QKeySequence::Open);
    zuletzt_ = datei->addMenu(QStringLiteral("&Zuletzt geöffnet"));
    zuletzt_->setEnabled(false);
    datei->addSeparator();
    Eintrag(datei, QStringLiteral("&Speichern"), this, &Hauptmenue::SpeichernGewaehlt)
        ->setShortcuts(QKeySequence::Save);
    Eintrag(datei, QStringLiteral("Speichern &unter…"), this, &Hauptmenue::SpeichernUnterGewaehlt)
        ->setShortcuts(
            Tasten(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    datei->addSeparator();
    datei->addAction(tabelle.CsvAktion());
    datei->addAction(tabelle.PdfAktion());
    datei->addAction(tabelle.DruckAktion());
    datei->addSeparator();
    QAction* beenden =
        Eintrag(datei, QStringLiteral("&Beenden"), this, &Hauptmenue::BeendenGewaehlt);
    beenden->setShortcuts(Tasten(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    beenden->setMenuRole(QAction::QuitRole);

    QMenu* bearbeiten = addMenu(QStringLiteral("&Bearbeiten"));
    bearbeiten->addAction(tabelle.KopierAktion());

    QMenu* ansicht = addMenu(QStringLiteral("&Ansicht"));
    finanzierung_ = ansicht->addAction(QStringLiteral("&Finanzierung"));
    finanzierung_->setCheckable(true);
    // triggered, not toggled: only the user's choice is passed on.
    connect(finanzierung_, &QAction::triggered, this, &Hauptmenue::FinanzierungGewaehlt);
    grafik_ =
        Eintrag(ansicht, QStringLiteral("&Grafik anzeigen"), this, &Hauptmenue::GrafikGewaehlt);
    grafik_->setEnabled(false);
    verlauf_ = Eintrag(ansicht, QStringLiteral("&Verlauf"), this, &Hauptmenue::VerlaufGewaehlt);
    verlauf_->setEnabled(false);
    ansicht->addSeparator();
    Eintrag(ansicht, QStringLiteral("Vor&haben…"), this, &Hauptmenue::VorhabenGewaehlt);
    Eintrag(ansicht, QStringLiteral("&Bauphase…"), this, &Hauptmenue::BauphaseGewaehlt);
    Eintrag(ansicht, QStringLiteral("&Zinsrisiko…"), this, &Hauptmenue::ZinsrisikoGewaehlt);
    // Ctrl+Shift+O: no platform gives it to a standard command, and the
    // window's own keys leave it free.
    Eintrag(ansicht, QStringLiteral("&Angebote vergleichen…"), this, &Hauptmenue::VergleichGewaehlt)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));

    QMenu* hilfe = addMenu(QStringLiteral("&Hilfe"));
    Eintrag(hilfe, QStringLiteral("&Online-Informationen"), this,
            &Hauptmenue::OnlineInformationenGewaehlt);
    Eintrag(hilfe, QStringLiteral("Ü&ber Vantor…"), this, &Hauptmenue::UeberGewaehlt)
        ->setMenuRole(QAction::AboutRole);
}

void Hauptmenue::ZeigeZuletztGeoeffnet(const QStringList& pfade) {
    // Later, not now: this may run while one of the entries is being chosen.
    for (QAction* alt : zuletzt_->actions()) {
        zuletzt_->removeAction(alt);
        alt->deleteLater();
    }
    for (qsizetype i = 0; i < pfade.size(); ++i) {
        const QString pfad = pfade[i];
        // An ampersand in a folder's name is no mnemonic.
        QString text = QDir::toNativeSeparators(pfad);
        text.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* eintrag = zuletzt_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(text));
        connect(eintrag, &QAction::triggered, this,
                [this, pfad] { emit ZuletztGeoeffnetGewaehlt(pfad); });
    }
    zuletzt_->setEnabled(!pfade.isEmpty());
}

void Hauptmenue::ZeigeFinanzierung(bool offen) {
    finanzierung_->setChecked(offen);
}

void Hauptmenue::SetzeGrafikMoeglich(bool moeglich) {
    grafik_->setEnabled(moeglich);
    verlauf_->setEnabled(moeglich);
}
