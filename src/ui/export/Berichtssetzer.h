#pragma once

#include <QList>
#include <QPair>
#include <QRect>
#include <QString>

#include "rechnung/Reihe.h"
#include "rechnung/Tabellenansicht.h"

class QPagedPaintDevice;
class QImage;
class QPainter;
struct Bericht;

// The title the report and each of its pages bear.
inline constexpr char kBerichtstitel[] = "Vantor – Rückzahlungsplan";

// Sets a report onto a paged device: title, inputs and results, the table
// with its header on every page (by months, or by years where asked for),
// then the charts, each page numbered. It goes
// through the report twice: once to count the pages, once to paint them, so
// that every page can say how many there are.
class Berichtssetzer {
  public:
    // seitenGesamt 0: only counts the pages, painting nothing.
    Berichtssetzer(QPainter& painter, QPagedPaintDevice& geraet, const Bericht& bericht,
                   int seitenGesamt);

    // Returns the number of pages.
    int Setze();

  private:
    int Mm(double mm) const;
    void BeginneSeite();
    int Frei() const;
    void SetzeKopf();
    // A titled list of label and value; returns its height.
    int SetzeListe(const char* titel, const QList<QPair<QString, QString>>& eintraege, int x,
                   int breite);
    // The height of such a list `breite` wide.
    int ListenHoehe(const QList<QPair<QString, QString>>& eintraege, int breite) const;
    // One entry of a list; returns its height, and draws it when `zeichnen`.
    int SetzeEintrag(int x, int y, int breite, const QString& bezeichnung, const QString& wert,
                     bool zeichnen) const;
    // A list too long for the first page: across the page, onto the next.
    void SetzeLangeListe(const char* titel, const QList<QPair<QString, QString>>& eintraege);
    void SetzeTabelle(const vantor::Tabellenansicht& tabelle);
    void SetzeBild(const QImage& bild);
    void SetzeDiagramm(const vantor::Reihenangaben& reihe);

    QPainter& painter_;
    QPagedPaintDevice& geraet_;
    const Bericht& bericht_;
    const int seitenGesamt_;
    const bool zeichnen_;
    const QRect seite_;
    const double pixelProMm_;
    int fussOben_ = 0;
    int seitennummer_ = 0;
    int y_ = 0;
};
