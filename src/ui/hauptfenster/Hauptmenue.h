#pragma once

#include <QMenuBar>
#include <QStringList>

class QAction;
class QMenu;
class Tabellenaktionen;

// The window's menu bar: Datei, Bearbeiten, Ansicht, Hilfe. The window
// answers its commands; the table's commands (copying, exporting, printing)
// are the table's own actions, so each has one state and one shortcut.
class Hauptmenue : public QMenuBar {
    Q_OBJECT
  public:
    Hauptmenue(const Tabellenaktionen& tabelle, QWidget* parent);

    // The entries of "Zuletzt geöffnet", newest first.
    void ZeigeZuletztGeoeffnet(const QStringList& pfade);
    // The check mark of "Finanzierung", when the panel opens or closes otherwise.
    void ZeigeFinanzierung(bool offen);
    // "Grafik anzeigen" and "Verlauf" are there while the table shows a plan
    // that matches the inputs.
    void SetzeGrafikMoeglich(bool moeglich);

  signals:
    void NeuGewaehlt();
    void OeffnenGewaehlt();
    void ZuletztGeoeffnetGewaehlt(const QString& pfad);
    void SpeichernGewaehlt();
    void SpeichernUnterGewaehlt();
    void BeendenGewaehlt();
    void FinanzierungGewaehlt(bool offen);
    void GrafikGewaehlt();
    void VerlaufGewaehlt();
    void VergleichGewaehlt();
    void VorhabenGewaehlt();
    void BauphaseGewaehlt();
    void ZinsrisikoGewaehlt();
    void OnlineInformationenGewaehlt();
    void UeberGewaehlt();

  private:
    QMenu* zuletzt_ = nullptr;
    QAction* finanzierung_ = nullptr;
    QAction* grafik_ = nullptr;
    QAction* verlauf_ = nullptr;
};
