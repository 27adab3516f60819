#pragma once

#include <QList>
#include <QPair>
#include <QRect>
#include <QString>

class QPainter;
class QPaintDevice;
struct Finanzierungsuebersicht;
struct Uebersichtstabelle;

// Sets the report's first page, the Finanzierungsübersicht, into `flaeche`:
// title and date, the Vorhaben beside the key figures, the loans, what the
// plan after the Zinsbindung rests on, the Zinsrisiko when asked for, and the
// debt chart in what is left. Paints only when `zeichnen`; either way it
// returns where it ended, so that the caller can count pages first.
class Uebersichtssetzer {
  public:
    Uebersichtssetzer(QPainter& painter, QPaintDevice& geraet,
                      const Finanzierungsuebersicht& inhalt, QRect flaeche, bool zeichnen);

    int Setze();

  private:
    int Mm(double mm) const;
    void SetzeTitel();
    // Two lists side by side, then below what both took.
    void SetzePaar(const QString& titelLinks, const QList<QPair<QString, QString>>& links,
                   const QString& titelRechts, const QList<QPair<QString, QString>>& rechts);
    // Label and value, the value right-aligned; a value too long for the
    // column goes onto the line below. Returns the height.
    int SetzeListe(const QString& titel, const QList<QPair<QString, QString>>& eintraege, int x,
                   int breite);
    void SetzeTabelle(const Uebersichtstabelle& tabelle);
    void SetzeHinweise();
    void SetzeSchuldendiagramm();

    QPainter& painter_;
    QPaintDevice& geraet_;
    const Finanzierungsuebersicht& inhalt_;
    const QRect flaeche_;
    const bool zeichnen_;
    const double pixelProMm_;
    int y_;
};
