/*
 * Lays the report out from top to bottom along one shared cursor, y_: blocks compare their height
 * with Frei(), start a new page where it is too small, paint, and move y_ on. Counting and
 * painting run through the same code, and zeichnen_ holds back only what touches the painter or
 * turns the device's page. A measurement or a step of y_ that differed between the two passes
 * would break pages in other places and make the printed total wrong. Lengths are device pixels,
 * converted from millimetres by Mm(); only charts are laid out in pixels of their own and then
 * scaled.
 */
#include "ui/export/Berichtssetzer.h"

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "rechnung/Diagrammskala.h"
#include "rechnung/Tabellenansicht.h"
#include "ui/export/Berichtsinhalt.h"
#include "ui/export/Berichtsschrift.h"
#include "ui/export/Streifenteilung.h"
#include "ui/export/Uebersichtssetzer.h"
#include "ui/grafik/Diagramm.h"

namespace dg = vantor::diagramm;

// The total decides the mode, so there is no separate switch for painting. The page rectangle
// starts at 0, 0 and takes its size from the device, so the page layout must be set before this
// object is made.
Berichtssetzer::Berichtssetzer(QPainter& painter, QPagedPaintDevice& geraet, const Bericht& bericht,
                               int seitenGesamt)
    : painter_(painter),
      geraet_(geraet),
      bericht_(bericht),
      seitenGesamt_(seitenGesamt),
      zeichnen_(seitenGesamt > 0),
      seite_(0, 0, geraet.width(), geraet.height()),
      pixelProMm_(geraet.logicalDpiY() / 25.4) {
    // The lowest 8 mm belong to the footer; at 300 dpi that is 94 pixels. Content ends at this
    // edge.
    fussOben_ = seite_.bottom() - Mm(8);
}

// Good for one run per object: the page number starts at 0 and is never set back, which is why
// each pass needs an object of its own.
int Berichtssetzer::Setze() {
    if (bericht_.uebersicht) {
        BeginneSeite();
        // The overview gets the area between the cursor and the footer and has the page to itself,
        // as a new page follows whatever height it used.
        Uebersichtssetzer(painter_, geraet_, *bericht_.uebersicht,
                          QRect(seite_.left(), y_, seite_.width(), fussOben_ - y_), zeichnen_)
            .Setze();
    }
    BeginneSeite();
    SetzeKopf();
    // The table the window shows: month by month, or year by year.
    SetzeTabelle(vantor::Tabellenansicht(
        bericht_.plan, bericht_.jahresuebersicht ? vantor::Ansicht::Jahre : vantor::Ansicht::Monate,
        bericht_.region));
    // The charts start on a fresh page however much room the table left; the images then follow
    // them along the same cursor.
    BeginneSeite();
    for (const vantor::Reihenangaben& reihe : vantor::kReihen) {
        SetzeDiagramm(reihe);
    }
    for (const QImage& bild : bericht_.bilder) {
        SetzeBild(bild);
    }
    return seitennummer_;
}

// Rounds to the nearest pixel. The vertical resolution serves for widths as well as heights.
int Berichtssetzer::Mm(double mm) const {
    return static_cast<int>(std::lround(mm * pixelProMm_));
}

void Berichtssetzer::BeginneSeite() {
    // The device already has its first page when painting begins, so only later ones are asked
    // for. Without the test on the page number the document would open with an empty page.
    if (seitennummer_ > 0 && zeichnen_) {
        geraet_.newPage();
    }
    ++seitennummer_;
    y_ = seite_.top();
    if (!zeichnen_) {
        return;
    }
    // This leaves the 8 point font set on the painter, so whoever goes on writing after a page
    // break must set a font first. The pen is put back to black below.
    painter_.setFont(Berichtsschrift(8));
    painter_.setPen(Qt::darkGray);
    const QRect fuss(seite_.left(), fussOben_ + Mm(2), seite_.width(), Mm(6));
    painter_.drawText(fuss, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(kBerichtstitel));
    painter_.drawText(fuss, Qt::AlignRight | Qt::AlignVCenter,
                      QStringLiteral("Seite %1 von %2").arg(seitennummer_).arg(seitenGesamt_));
    painter_.setPen(Qt::black);
}

int Berichtssetzer::Frei() const {
    return fussOben_ - y_;
}

// Measures both lists before painting either, because the choice between columns and full width
// holds for the two together: one list that is too tall sends both across the page.
void Berichtssetzer::SetzeKopf() {
    const QFont titel = Berichtsschrift(16, true);
    const int titelHoehe = QFontMetrics(titel, &geraet_).height();
    if (zeichnen_) {
        painter_.setFont(titel);
        painter_.drawText(QRect(seite_.left(), y_, seite_.width(), titelHoehe),
                          Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(kBerichtstitel));
    }
    y_ += titelHoehe + Mm(5);

    const int spalte = seite_.width() / 2;
    if (std::max(ListenHoehe(bericht_.eingaben, spalte), ListenHoehe(bericht_.ergebnisse, spalte)) >
        Frei()) {
        // Many loans' inputs do not fit beside the results: one list after
        // the other, across the page, going on over the next.
        SetzeLangeListe("Eingaben", bericht_.eingaben);
        y_ += Mm(4);
        SetzeLangeListe("Ergebnisse", bericht_.ergebnisse);
        y_ += Mm(6);
        return;
    }
    // SetzeListe leaves y_ alone, so both lists start at the same height; only afterwards does the
    // cursor move, past the taller one.
    const int hoeheLinks = SetzeListe("Eingaben", bericht_.eingaben, seite_.left(), spalte);
    const int hoeheRechts =
        SetzeListe("Ergebnisse", bericht_.ergebnisse, seite_.left() + spalte, spalte);
    y_ += std::max(hoeheLinks, hoeheRechts) + Mm(6);
}

// Must add up the same parts as SetzeListe: title, 1 mm, then the entries. If the two drift apart,
// a list judged to fit could run into the footer.
int Berichtssetzer::ListenHoehe(const QList<QPair<QString, QString>>& eintraege, int breite) const {
    int hoehe = QFontMetrics(Berichtsschrift(10, true), &geraet_).height() + Mm(1);
    for (const auto& [bezeichnung, wert] : eintraege) {
        hoehe += SetzeEintrag(0, 0, breite, bezeichnung, wert, false);
    }
    return hoehe;
}

// Measures and draws in one place, so that the height a caller reserves is the height the entry
// takes. Drawing needs both the argument and the painting pass; the height is returned in any
// case.
int Berichtssetzer::SetzeEintrag(int x, int y, int breite, const QString& bezeichnung,
                                 const QString& wert, bool zeichnen) const {
    // Label and value side by side where both fit, else the value on lines
    // of its own below the label: no figure is ever cut or overprinted.
    const QFont normal = Berichtsschrift(9);
    const QFontMetrics metrik(normal, &geraet_);
    const int zeile = metrik.height() * 5 / 4;
    // The 4 mm held back keep a value in the left column clear of the labels in the right one.
    const int innen = breite - Mm(4);
    const int luecke = Mm(3);
    const int links = metrik.horizontalAdvance(bezeichnung);
    const int rechts = metrik.horizontalAdvance(wert);
    // With 400 pixels inside and a gap of 35, a label of 200 and a value of 90 need 325 and share
    // a line. A value of 250 makes it 485, and the value moves below.
    const bool nebeneinander = links + luecke + rechts <= innen;
    const QRect wertflaeche = metrik.boundingRect(QRect(0, 0, innen, 100 * zeile),
                                                  Qt::AlignRight | Qt::TextWordWrap, wert);
    // Rounds the wrapped height up to whole text lines: with a font 40 high, 80 gives 2 lines and
    // 81 gives 3. Beside the label the value needs no line of its own, hence 0. At least one line
    // is kept for an empty value below its label.
    const int wertzeilen =
        nebeneinander ? 0
                      : std::max(1, (wertflaeche.height() + metrik.height() - 1) / metrik.height());
    const int labelzeilen =
        std::max(1, (metrik
                         .boundingRect(QRect(0, 0, innen, 100 * zeile),
                                       Qt::AlignLeft | Qt::TextWordWrap, bezeichnung)
                         .height() +
                     metrik.height() - 1) /
                        metrik.height());
    // Lines are counted by the font's height but given a quarter more as spacing: one label line
    // and two value lines at a height of 40 take 3 × 50 = 150.
    const int hoehe = (labelzeilen + wertzeilen) * zeile;
    if (zeichnen && zeichnen_) {
        painter_.setFont(normal);
        if (nebeneinander) {
            painter_.drawText(QRect(x, y, innen - rechts - luecke, zeile),
                              Qt::AlignLeft | Qt::AlignVCenter, bezeichnung);
            painter_.drawText(QRect(x, y, innen, zeile), Qt::AlignRight | Qt::AlignVCenter, wert);
        } else {
            painter_.drawText(QRect(x, y, innen, labelzeilen * zeile),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, bezeichnung);
            painter_.drawText(QRect(x, y + labelzeilen * zeile, innen, wertzeilen * zeile),
                              Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, wert);
        }
    }
    return hoehe;
}

void Berichtssetzer::SetzeLangeListe(const char* titel,
                                     const QList<QPair<QString, QString>>& eintraege) {
    const QFont fett = Berichtsschrift(10, true);
    const int titelHoehe = QFontMetrics(fett, &geraet_).height();
    const int zeile = QFontMetrics(Berichtsschrift(9), &geraet_).height() * 5 / 4;
    // Asks for the title and one line of text together, so that the title does not stand alone at
    // the foot of a page. The line height must match the one in SetzeEintrag.
    if (Frei() < titelHoehe + Mm(1) + zeile) {
        BeginneSeite();
    }
    if (zeichnen_) {
        painter_.setFont(fett);
        painter_.drawText(QRect(seite_.left(), y_, seite_.width(), titelHoehe),
                          Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(titel));
    }
    y_ += titelHoehe + Mm(1);
    for (const auto& [bezeichnung, wert] : eintraege) {
        // Measured first without drawing, so that the page turns before an entry and not within
        // it. The title is not repeated on the next page.
        const int hoehe = SetzeEintrag(0, 0, seite_.width(), bezeichnung, wert, false);
        if (Frei() < hoehe) {
            BeginneSeite();
        }
        y_ += SetzeEintrag(seite_.left(), y_, seite_.width(), bezeichnung, wert, true);
    }
}

int Berichtssetzer::SetzeListe(const char* titel, const QList<QPair<QString, QString>>& eintraege,
                               int x, int breite) {
    const QFont fett = Berichtsschrift(10, true);
    const int titelHoehe = QFontMetrics(fett, &geraet_).height();
    if (zeichnen_) {
        painter_.setFont(fett);
        painter_.drawText(QRect(x, y_, breite, titelHoehe), Qt::AlignLeft | Qt::AlignVCenter,
                          QString::fromUtf8(titel));
    }
    // Runs on a local cursor and hands back the height; there is no page break in here, so the
    // caller must have checked that the list fits.
    int y = y_ + titelHoehe + Mm(1);
    for (const auto& [bezeichnung, wert] : eintraege) {
        y += SetzeEintrag(x, y, breite, bezeichnung, wert, true);
    }
    return y - y_;
}

void Berichtssetzer::SetzeTabelle(const vantor::Tabellenansicht& tabelle) {
    const int spalten = tabelle.Spalten();
    const int rand = Mm(1.5);
    // Each column as wide as its widest text, a header's widest word (it
    // wraps at its blanks); what the page has beyond that is shared out in
    // proportion. Where the columns need more than the page, the type
    // shrinks until they fit: a figure is never cut.
    double punkte = 8.5;
    QFont normal = Berichtsschrift(punkte);
    QFont fett = Berichtsschrift(punkte, true);
    std::vector<int> noetig(static_cast<std::size_t>(spalten));
    std::string text;
    // Tries 8.5, 8, 7.5 points and so on, and ends at the first size that fits or at 4 points,
    // which bounds the loop. Each round measures every cell again, as widths do not shrink evenly
    // with the type.
    for (;;) {
        const QFontMetrics zellen(normal, &geraet_);
        const QFontMetrics koepfe(fett, &geraet_);
        int summe = 0;
        for (int s = 0; s < spalten; ++s) {
            int breitest = 0;
            const QString kopf = QString::fromStdString(std::string(tabelle.Kopf(s)));
            for (const QString& wort : kopf.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                breitest = std::max(breitest, koepfe.horizontalAdvance(wort));
            }
            for (int z = 0; z < tabelle.Zeilen(); ++z) {
                text.clear();
                tabelle.HaengeZelleAn(text, z, s);
                breitest =
                    std::max(breitest, zellen.horizontalAdvance(QString::fromStdString(text)));
            }
            // Room on both sides and one spare pixel: at 300 dpi a text of 200 needs 200 + 2 × 18
            // + 1 = 237.
            noetig[static_cast<std::size_t>(s)] = breitest + 2 * rand + 1;
            summe += breitest + 2 * rand + 1;
        }
        if (summe <= seite_.width() || punkte <= 4) {
            break;
        }
        punkte -= 0.5;
        normal = Berichtsschrift(punkte);
        fett = Berichtsschrift(punkte, true);
    }
    const int zeile = QFontMetrics(normal, &geraet_).height() * 13 / 10;
    int summe = 0;
    for (const int breite : noetig) {
        summe += breite;
    }
    // One edge more than columns; column s lies between edges s and s + 1. Each edge is worked out
    // from the running sum and not from the edge before, so rounding does not add up. Needs of 100
    // and 300 on a page of 600 leave 200 over: the first edge is at 100 + 200 × 100 / 400 = 150,
    // the last at 400 + 200 = 600, exactly the page's right side.
    std::vector<int> kanten(static_cast<std::size_t>(spalten) + 1);
    kanten[0] = seite_.left();
    const int uebrig = std::max(0, seite_.width() - summe);
    int bisher = 0;
    for (int s = 0; s < spalten; ++s) {
        const auto i = static_cast<std::size_t>(s);
        bisher += noetig[i];
        kanten[i + 1] =
            seite_.left() + bisher +
            static_cast<int>(static_cast<long long>(uebrig) * bisher / std::max(1, summe));
    }

    // A header wider than its column ("Sondertilgung im Jahr") wraps.
    int kopfzeilen = 1;
    const QFontMetrics kopfmetrik(fett, &geraet_);
    // Wraps each header in the same inner width its cells get later; the tallest one sets the
    // height of the whole header row.
    for (int s = 0; s < spalten; ++s) {
        const auto i = static_cast<std::size_t>(s);
        const QString kopf = QString::fromStdString(std::string(tabelle.Kopf(s)));
        const QRect flaeche =
            kopfmetrik.boundingRect(QRect(0, 0, kanten[i + 1] - kanten[i] - 2 * rand, 10 * zeile),
                                    Qt::AlignLeft | Qt::TextWordWrap, kopf);
        kopfzeilen = std::max(kopfzeilen,
                              (flaeche.height() + kopfmetrik.height() - 1) / kopfmetrik.height());
    }

    // Row −1 is the header.
    auto setzeZeile = [&](int z, const QFont& schrift, bool grau) {
        const int hoehe = z < 0 ? kopfzeilen * zeile : zeile;
        if (zeichnen_) {
            // The fill comes before the text, which it would otherwise cover.
            if (grau) {
                painter_.fillRect(QRect(seite_.left(), y_, seite_.width(), zeile),
                                  QColor(0xEE, 0xEE, 0xEE));
            }
            painter_.setFont(schrift);
            for (int s = 0; s < spalten; ++s) {
                const auto i = static_cast<std::size_t>(s);
                const QRect zelle(kanten[i] + rand, y_, kanten[i + 1] - kanten[i] - 2 * rand,
                                  hoehe);
                const auto ausrichtung = tabelle.Linksbuendig(s) ? Qt::AlignLeft : Qt::AlignRight;
                // The string is shared by all cells to spare allocations, so it must be emptied
                // before each one.
                text.clear();
                if (z < 0) {
                    text = tabelle.Kopf(s);
                } else {
                    tabelle.HaengeZelleAn(text, z, s);
                }
                int art = (ausrichtung | Qt::AlignVCenter).toInt();
                if (z < 0) {
                    art |= Qt::TextWordWrap;
                }
                painter_.drawText(zelle, art, QString::fromStdString(text));
            }
        }
        // Outside the painting branch on purpose: the counting pass must move on by the same
        // height, or it would find other page breaks.
        y_ += hoehe;
    };
    auto setzeTabellenkopf = [&] {
        setzeZeile(-1, fett, false);
        if (zeichnen_) {
            // At least one pixel thick, since 0.3 mm rounds to 0 on a very coarse device. The line
            // lies within the 1 mm added below.
            painter_.fillRect(QRect(seite_.left(), y_, seite_.width(), std::max(1, Mm(0.3))),
                              Qt::black);
        }
        y_ += Mm(1);
    };

    setzeTabellenkopf();
    for (int z = 0; z < tabelle.Zeilen(); ++z) {
        // Checked before each row, so a row is never split. The header is set again before the row
        // goes on the new page.
        if (Frei() < zeile) {
            BeginneSeite();
            setzeTabellenkopf();
        }
        // Shading follows the row's number in the table and not its place on the page, so the
        // alternation runs on across page breaks.
        setzeZeile(z, normal, z % 2 == 1);
    }
}

void Berichtssetzer::SetzeBild(const QImage& bild) {
    // A null image has a width of 0, by which the height below would be divided.
    if (bild.isNull()) {
        return;
    }
    // Keeps the proportions at full page width: 1600 × 900 on a page 2000 wide becomes 2000 × 900
    // / 1600 = 1125 high. Multiplying first matters, as 900 / 1600 alone is 0 in whole numbers.
    const int hoehe = seite_.width() * bild.height() / bild.width();
    if (Frei() < hoehe) {
        BeginneSeite();
    }
    if (zeichnen_) {
        painter_.drawImage(QRect(seite_.left(), y_, seite_.width(), hoehe), bild);
    }
    y_ += hoehe + Mm(6);
}

void Berichtssetzer::SetzeDiagramm(const vantor::Reihenangaben& reihe) {
    const vantor::TZeilenliste& alle = bericht_.plan.zeilen;
    const int n = alle.Count();
    // A plan without rows gets neither title nor chart.
    if (n == 0) {
        return;
    }
    // The dialog's font and widths, so that no month label is cut here either.
    QFont beschriftung(QStringLiteral("Liberation Sans"));
    beschriftung.setPixelSize(10);
    // Measured without the device, unlike the report's other fonts: these are the chart's own
    // pixels, which the painter enlarges later.
    const QFontMetrics metrik(beschriftung);
    const Streifenteilung teilung = TeileInStreifen(alle, metrik, bericht_.region, seite_.width(),
                                                    pixelProMm_, beschriftung.pixelSize());
    const std::vector<vantor::TZeilenliste>& streifen = teilung.streifen;
    const double massstab = teilung.massstab;
    const int streifenHoehe = Mm(58);
    // The strip's height on paper divided by the scale, so that scaling brings it back to 58 mm:
    // 685 pixels at a scale of 2.5 give a chart 274 high.
    const int flaechenHoehe = static_cast<int>(streifenHoehe / massstab);
    // Taken over all rows and not strip by strip, so that a bar of the same value is equally high
    // on every strip.
    const double maximalwert = dg::Maximalwert(alle, reihe.reihe);
    const double centProPixel = dg::CentProPixel(maximalwert, dg::Plothoehe(flaechenHoehe));

    const QFont titel = Berichtsschrift(11, true);
    const int titelHoehe = QFontMetrics(titel, &geraet_).height() + Mm(1);
    // Keeps the title on the same page as its first strip; later strips may move to a new page on
    // their own.
    if (Frei() < titelHoehe + streifenHoehe) {
        BeginneSeite();
    }
    if (zeichnen_) {
        painter_.setFont(titel);
        painter_.drawText(
            QRect(seite_.left(), y_, seite_.width(), titelHoehe), Qt::AlignLeft | Qt::AlignVCenter,
            QString::fromUtf8(reihe.titel.data(), static_cast<qsizetype>(reihe.titel.size())));
    }
    y_ += titelHoehe;

    const int zinsbindung = bericht_.plan.zinsbindung ? bericht_.plan.zinsbindung->monate : 0;
    int streifenAnfang = 0;
    for (const vantor::TZeilenliste& teil : streifen) {
        // The marker stands on the strip that holds the Zinsbindung's end.
        const int marke = zinsbindung - streifenAnfang;
        // Advanced only after the marker's place is taken. With a Zinsbindung of 120 months and
        // strips of 100 rows, the first strip sees 120, which is beyond its end, and the second
        // sees 20 and gets the marker. The others are passed 0, as they are without a Zinsbindung.
        streifenAnfang += teil.Count();
        if (Frei() < streifenHoehe) {
            BeginneSeite();
        }
        if (zeichnen_) {
            const Diagramm diagramm{
                teil,
                reihe.reihe,
                QSize(Diagrammbreite(teil, metrik, bericht_.region), flaechenHoehe),
                maximalwert,
                centProPixel,
                QColor(0xF0, 0xF0, 0xF0),
                &bericht_.region,
                marke > 0 && marke < teil.Count() ? marke : 0};
            // Saved and restored around each strip, or the scale and the chart font would carry
            // over to the next footer and title. Moving comes before scaling, so that the offset
            // counts in device pixels.
            painter_.save();
            painter_.translate(seite_.left(), y_);
            painter_.scale(massstab, massstab);
            painter_.setFont(beschriftung);
            ZeichneDiagramm(painter_, diagramm);
            painter_.restore();
        }
        y_ += streifenHoehe + Mm(3);
    }
    y_ += Mm(3);
}
