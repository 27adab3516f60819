/*
 * Lays out one page from top to bottom along the cursor y_. Each block measures its text with the
 * metrics of the target device, paints only when zeichnen_ is set, and moves y_ by the measured
 * height in both cases, so a measuring run and a painting run end at the same place. Setze fixes
 * the order of the blocks, and the chart comes last because its height depends on what the others
 * left. y_ is set only in the constructor, so a second Setze on the same object would go on below
 * the first.
 */
#include "ui/export/Uebersichtssetzer.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "rechnung/Verlauf.h"
#include "rechnung/Zahlformat.h"
#include "ui/export/Berichtsschrift.h"
#include "ui/export/Finanzierungsuebersicht.h"

namespace {

// Every text of the page is at least this large on paper.
constexpr double kText = 9;
constexpr double kKlein = 8;

// Taken by the loan's index modulo the array's size, so a seventh loan gets the first colour
// again.
const std::array<QColor, 6> kFarben{QColor(0x1f, 0x5f, 0xa8), QColor(0xe0, 0x8a, 0x1e),
                                    QColor(0x3c, 0xa0, 0x5a), QColor(0x8e, 0x44, 0xad),
                                    QColor(0xc0, 0x30, 0x20), QColor(0x7f, 0x8c, 0x8d)};

// "150.000 €": the axis' steps are whole euros.
QString Achsentext(vantor::Betrag cent) {
    // The cut is made on UTF-8 bytes before the conversion, so it counts on the text ending in a
    // one-byte separator and two cent digits: "150.000,00" loses its last three bytes and becomes
    // "150.000". Cents other than zero would be dropped, not rounded.
    const std::string text = vantor::BetragAlsText(cent);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()) - 3) +
           QStringLiteral(" €");
}

}  // namespace

Uebersichtssetzer::Uebersichtssetzer(QPainter& painter, QPaintDevice& geraet,
                                     const Finanzierungsuebersicht& inhalt, QRect flaeche,
                                     bool zeichnen)
    : painter_(painter),
      geraet_(geraet),
      inhalt_(inhalt),
      flaeche_(flaeche),
      zeichnen_(zeichnen),
      pixelProMm_(geraet.logicalDpiY() / 25.4),
      y_(flaeche.top()) {}

// Rounds to whole pixels, so at 96 dpi 1 mm (3.78) becomes 4. A very short length can round to 0
// at a low resolution.
int Uebersichtssetzer::Mm(double mm) const {
    return static_cast<int>(std::lround(mm * pixelProMm_));
}

// The returned position may lie below flaeche_, since no block before the chart checks the bottom
// edge.
int Uebersichtssetzer::Setze() {
    SetzeTitel();
    SetzePaar(QStringLiteral("Eckdaten"), inhalt_.eckdaten,
              QStringLiteral("Belastung und Restschuld"), inhalt_.verpflichtungen);
    // Without this test SetzePaar would still add its 4 mm gap for two empty lists.
    if (!inhalt_.vorhaben.isEmpty() || !inhalt_.haushalt.isEmpty()) {
        SetzePaar(QStringLiteral("Vorhaben"), inhalt_.vorhaben, QStringLiteral("Haushalt"),
                  inhalt_.haushalt);
    }
    SetzeTabelle(inhalt_.darlehen);
    SetzeHinweise();
    if (inhalt_.zinsrisiko) {
        SetzeTabelle(*inhalt_.zinsrisiko);
    }
    SetzeSchuldendiagramm();
    return y_;
}

void Uebersichtssetzer::SetzeTitel() {
    const QFont titel = Berichtsschrift(16, true);
    // The device is passed to the metrics so that heights and widths come out in its pixels and
    // not in those of the screen.
    const int hoehe = QFontMetrics(titel, &geraet_).height();
    if (zeichnen_) {
        painter_.setFont(titel);
        painter_.drawText(QRect(flaeche_.left(), y_, flaeche_.width(), hoehe),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          QStringLiteral("Finanzierungsübersicht"));
        painter_.setFont(Berichtsschrift(kText));
        // The date shares the title's rectangle, which centres both on the same height although
        // their fonts differ. Nothing keeps them apart if both together are wider than the page
        // area.
        painter_.drawText(QRect(flaeche_.left(), y_, flaeche_.width(), hoehe),
                          Qt::AlignRight | Qt::AlignVCenter, inhalt_.stand);
    }
    y_ += hoehe + Mm(5);
}

void Uebersichtssetzer::SetzePaar(const QString& titelLinks,
                                  const QList<QPair<QString, QString>>& links,
                                  const QString& titelRechts,
                                  const QList<QPair<QString, QString>>& rechts) {
    // Two equal columns with 10 mm between them: with a width of 1000 and a gap of 100 pixels each
    // gets 450.
    const int spalte = (flaeche_.width() - Mm(10)) / 2;
    // SetzeListe returns its height and leaves y_ alone, so both lists start at the same height.
    // An empty list loses its title too, but the other one keeps its half of the width.
    const int hoeheLinks =
        links.isEmpty() ? 0 : SetzeListe(titelLinks, links, flaeche_.left(), spalte);
    // QRect::right() is left + width - 1, hence the + 1: for left 0, width 1000 and a column of
    // 450 the right list starts at 550 and ends flush with the area.
    const int hoeheRechts =
        rechts.isEmpty() ? 0
                         : SetzeListe(titelRechts, rechts, flaeche_.right() + 1 - spalte, spalte);
    // The longer list decides where the next block starts.
    y_ += std::max(hoeheLinks, hoeheRechts) + Mm(4);
}

int Uebersichtssetzer::SetzeListe(const QString& titel,
                                  const QList<QPair<QString, QString>>& eintraege, int x,
                                  int breite) {
    const QFont fett = Berichtsschrift(10, true);
    const QFont normal = Berichtsschrift(kText);
    const QFontMetrics metrik(normal, &geraet_);
    const int titelHoehe = QFontMetrics(fett, &geraet_).height();
    // A quarter of the font height is added as line spacing, in whole pixels: 16 becomes 20.
    const int zeile = metrik.height() * 5 / 4;
    if (zeichnen_) {
        painter_.setFont(fett);
        painter_.drawText(QRect(x, y_, breite, titelHoehe), Qt::AlignLeft | Qt::AlignVCenter,
                          titel);
        painter_.setFont(normal);
    }
    int y = y_ + titelHoehe + Mm(1);
    for (const auto& [bezeichnung, wert] : eintraege) {
        const int luecke = Mm(3);
        const int rechts = metrik.horizontalAdvance(wert);
        // In a column of 450 with a gap of 30, a label of 250 and a value of 150 make 430 and
        // share a line; with a value of 200 they make 480, and the value moves below the label.
        const bool nebeneinander =
            metrik.horizontalAdvance(bezeichnung) + luecke + rechts <= breite;
        // The height of 100 lines is only room for measuring, so that the wrapped label reports
        // the height it needs. The width must match the one used for painting below, or the lines
        // would break elsewhere than measured.
        const QRect bezeichnungsflaeche = metrik.boundingRect(
            QRect(0, 0, nebeneinander ? breite - rechts - luecke : breite, 100 * zeile),
            Qt::AlignLeft | Qt::TextWordWrap, bezeichnung);
        const QRect wertflaeche = metrik.boundingRect(QRect(0, 0, breite, 100 * zeile),
                                                      Qt::AlignRight | Qt::TextWordWrap, wert);
        // A row is at least one spaced line high, even when its text is lower or empty.
        const int oben = std::max(zeile, bezeichnungsflaeche.height());
        const int unten = nebeneinander ? 0 : std::max(zeile, wertflaeche.height());
        if (zeichnen_) {
            if (nebeneinander) {
                painter_.drawText(QRect(x, y, breite - rechts - luecke, oben),
                                  Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, bezeichnung);
                painter_.drawText(QRect(x, y, breite, oben), Qt::AlignRight | Qt::AlignVCenter,
                                  wert);
            } else {
                painter_.drawText(QRect(x, y, breite, oben),
                                  Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, bezeichnung);
                painter_.drawText(QRect(x, y + oben, breite, unten),
                                  Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, wert);
            }
        }
        // unten is 0 when label and value share a line, so only the wrapped form takes the second
        // part.
        y += oben + unten;
    }
    return y - y_;
}

// Settles the font size and column widths first, because the header height and the row height both
// follow from them, and only then places the rows.
void Uebersichtssetzer::SetzeTabelle(const Uebersichtstabelle& tabelle) {
    const QFont fett = Berichtsschrift(10, true);
    const int titelHoehe = QFontMetrics(fett, &geraet_).height();
    if (zeichnen_) {
        painter_.setFont(fett);
        painter_.drawText(QRect(flaeche_.left(), y_, flaeche_.width(), titelHoehe),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, tabelle.titel);
    }
    y_ += titelHoehe + Mm(1);

    // Each column as wide as its widest cell or its header's widest word
    // (headers wrap at their blanks); the names take what is left, and the
    // type shrinks, not below legibility, where even that is too little.
    const int spalten = static_cast<int>(tabelle.kopf.size());
    const int rand = Mm(1.2);
    double punkte = kText;
    std::vector<int> breiten(static_cast<std::size_t>(spalten));
    // Ends after five passes at the latest, at 9, 8.5, 8, 7.5 and 7 points. At 7 the widths are
    // accepted even if their sum exceeds the area, and the table then runs past its right edge.
    for (;;) {
        const QFontMetrics zellen(Berichtsschrift(punkte), &geraet_);
        const QFontMetrics koepfe(Berichtsschrift(punkte, true), &geraet_);
        int summe = 0;
        for (int s = 0; s < spalten; ++s) {
            int breitest = 0;
            for (const QString& wort :
                 tabelle.kopf[s].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                breitest = std::max(breitest, koepfe.horizontalAdvance(wort));
            }
            for (const QStringList& zeile : tabelle.zeilen) {
                // value(s) gives an empty string for a row with fewer cells than the header, where
                // operator[] would read out of bounds.
                breitest = std::max(breitest, zellen.horizontalAdvance(zeile.value(s)));
            }
            // Cells are painted with word wrap into rows of a single line, so a column must not be
            // narrower than its text. The padding is counted on both sides, and one pixel is added
            // as slack.
            breiten[static_cast<std::size_t>(s)] = breitest + 2 * rand + 1;
            summe += breitest + 2 * rand + 1;
        }
        if (summe <= flaeche_.width() || punkte <= 7) {
            // What is left goes to every column alike.
            const int rest = std::max(0, flaeche_.width() - summe);
            for (int s2 = 0; s2 < spalten; ++s2) {
                // Differences of running quotients hand out the whole rest without losing pixels
                // to rounding: 10 pixels over 4 columns give 2, 3, 2 and 3. With no columns the
                // loop body, and so the division, is not reached.
                breiten[static_cast<std::size_t>(s2)] +=
                    rest * (s2 + 1) / spalten - rest * s2 / spalten;
            }
            break;
        }
        punkte -= 0.5;
    }
    const QFont normal = Berichtsschrift(punkte);
    const QFont kopfschrift = Berichtsschrift(punkte, true);
    const QFontMetrics kopfmetrik(kopfschrift, &geraet_);
    // All data rows get this one height; their text is not measured again.
    const int zeile = QFontMetrics(normal, &geraet_).height() * 13 / 10;
    int kopfhoehe = zeile;
    for (int s = 0; s < spalten; ++s) {
        // Measured at the column's inner width, the same as in setzeZeile, so that the header
        // breaks as it will when painted.
        const QRect flaeche = kopfmetrik.boundingRect(
            QRect(0, 0, breiten[static_cast<std::size_t>(s)] - 2 * rand, 10 * zeile),
            Qt::AlignLeft | Qt::TextWordWrap, tabelle.kopf[s]);
        // A wrapped header keeps the vertical slack of a normal row. With a font height of 20 and
        // a row of 26, one line gives 26 and two lines give 40 + 6 = 46.
        kopfhoehe = std::max(kopfhoehe, flaeche.height() + zeile - kopfmetrik.height());
    }

    // Moves y_ even when nothing is painted, which keeps the measuring run in step. Headers stand
    // at the bottom of their row, so short ones stay next to the rule when others wrap.
    auto setzeZeile = [&](const QStringList& texte, const QFont& schrift, int hoehe, bool kopf) {
        if (zeichnen_) {
            painter_.setFont(schrift);
            int x = flaeche_.left();
            for (int s = 0; s < spalten; ++s) {
                const int breite = breiten[static_cast<std::size_t>(s)];
                const auto ausrichtung = s == 0 ? Qt::AlignLeft : Qt::AlignRight;
                painter_.drawText(
                    QRect(x + rand, y_, breite - 2 * rand, hoehe),
                    ausrichtung | (kopf ? Qt::AlignBottom : Qt::AlignVCenter) | Qt::TextWordWrap,
                    texte.value(s));
                x += breite;
            }
        }
        y_ += hoehe;
    };
    setzeZeile(tabelle.kopf, kopfschrift, kopfhoehe, true);
    if (zeichnen_) {
        // At least one pixel, since 0.3 mm could round to 0 and the rule would vanish.
        painter_.fillRect(QRect(flaeche_.left(), y_, flaeche_.width(), std::max(1, Mm(0.3))),
                          Qt::black);
    }
    // Covers the thickness of the rule and the gap beneath it, as the rule itself does not move
    // y_.
    y_ += Mm(0.8);
    for (const QStringList& texte : tabelle.zeilen) {
        setzeZeile(texte, normal, zeile, false);
    }
    y_ += Mm(4);
}

void Uebersichtssetzer::SetzeHinweise() {
    // Returns before the closing gap, so a page without notes has no extra space here.
    if (inhalt_.hinweise.isEmpty()) {
        return;
    }
    const QFont normal = Berichtsschrift(kText);
    const QFontMetrics metrik(normal, &geraet_);
    for (const QString& hinweis : inhalt_.hinweise) {
        // Measured with the same width and flags as the painting below; the 20 lines are only the
        // room offered for wrapping.
        const QRect flaeche =
            metrik.boundingRect(QRect(0, 0, flaeche_.width(), 20 * metrik.height()),
                                Qt::AlignLeft | Qt::TextWordWrap, hinweis);
        if (zeichnen_) {
            painter_.setFont(normal);
            painter_.drawText(QRect(flaeche_.left(), y_, flaeche_.width(), flaeche.height()),
                              Qt::AlignLeft | Qt::TextWordWrap, hinweis);
        }
        y_ += flaeche.height() + Mm(1);
    }
    y_ += Mm(3);
}

// Whether the chart appears and how high it is gets decided before zeichnen_ is looked at, so both
// kinds of run return the same position.
void Uebersichtssetzer::SetzeSchuldendiagramm() {
    const vantor::Verlauf& verlauf = inhalt_.verlauf;
    // The month count and the top of the scale are divisors further down, and a debt of zero would
    // give the scale no height.
    if (verlauf.monate <= 0 || verlauf.reihen.empty() || verlauf.hoechsteRestschuld <= 0) {
        return;
    }
    const QFont titel = Berichtsschrift(10, true);
    const QFont schrift = Berichtsschrift(kKlein);
    const QFontMetrics metrik(schrift, &geraet_);
    const int titelHoehe = QFontMetrics(titel, &geraet_).height();
    const int legende = metrik.height() + Mm(2);
    const int unten = flaeche_.bottom() - Mm(2);
    // What the page has left, but never so little that the curve is a line.
    const int hoehe = std::min(unten - y_ - titelHoehe - legende, Mm(115));
    // With 30 mm left there is no chart and y_ stays as it is; with 80 mm it takes all 80, and
    // with 200 mm it stops at 115.
    if (hoehe < Mm(35)) {
        return;
    }
    const std::vector<vantor::Betrag> striche =
        vantor::Achsenteilung(verlauf.hoechsteRestschuld, 5);
    // The last tick becomes the top of the scale. The ticks must therefore not be empty, and the
    // last must reach the highest debt, or the bands would rise out of the plot.
    const vantor::Betrag oberkante = striche.back();
    int achsenbreite = 0;
    for (const vantor::Betrag wert : striche) {
        achsenbreite = std::max(achsenbreite, metrik.horizontalAdvance(Achsentext(wert)));
    }
    // The left side is kept free for the widest axis label plus 2 mm, and the bottom for one line
    // of years plus 1 mm.
    const QRect plot(flaeche_.left() + achsenbreite + Mm(2), y_ + titelHoehe + legende,
                     flaeche_.width() - achsenbreite - Mm(2), hoehe - metrik.height() - Mm(1));
    if (zeichnen_) {
        // Paired with the restore at the end, so that the pens and fonts set here do not reach
        // whatever is painted next.
        painter_.save();
        painter_.setFont(titel);
        painter_.drawText(QRect(flaeche_.left(), y_, flaeche_.width(), titelHoehe),
                          Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Restschuld"));
        painter_.setFont(schrift);

        // Month 0 lies on the left edge and month verlauf.monate on the right: of 120 months over
        // 1200 pixels, month 60 is 600 pixels in.
        const auto x = [&](int monat) {
            return plot.left() + static_cast<double>(plot.width()) * monat / verlauf.monate;
        };
        // Device coordinates grow downwards, so the value is taken off the bottom edge. With a top
        // of 200,000 and a height of 400, a value of 150,000 lies 300 pixels above it.
        const auto y = [&](vantor::Betrag wert) {
            return plot.bottom() - static_cast<double>(plot.height()) * static_cast<double>(wert) /
                                       static_cast<double>(oberkante);
        };
        for (const vantor::Betrag wert : striche) {
            // A pen of width 0 is cosmetic in Qt: one pixel wide at any scale.
            painter_.setPen(QPen(QColor(0xD0, 0xD0, 0xD0), 0));
            painter_.drawLine(QPointF(plot.left(), y(wert)), QPointF(plot.right(), y(wert)));
            painter_.setPen(Qt::black);
            // Twice the text height, centred on the tick, so that the label stands level with its
            // line.
            painter_.drawText(QRectF(flaeche_.left(), y(wert) - metrik.height(), achsenbreite,
                                     2 * metrik.height()),
                              Qt::AlignRight | Qt::AlignVCenter, Achsentext(wert));
        }

        // The loans stacked, the first at the bottom, so that the top edge
        // is the whole debt.
        std::vector<vantor::Betrag> sockel(static_cast<std::size_t>(verlauf.monate) + 1, 0);
        int legendeX = plot.left();
        for (std::size_t r = 0; r < verlauf.reihen.size(); ++r) {
            const vantor::Verlaufsreihe& reihe = verlauf.reihen[r];
            const QColor farbe = kFarben[r % kFarben.size()];
            QPainterPath flaeche;
            // The outline runs along the band's top from left to right and back along its base;
            // filling closes it.
            flaeche.moveTo(x(0), y(sockel[0]));
            for (int m = 0; m <= verlauf.monate; ++m) {
                // Read without a bounds check, so each series must hold verlauf.monate + 1 values.
                flaeche.lineTo(x(m), y(sockel[static_cast<std::size_t>(m)] +
                                       reihe.restschuld[static_cast<std::size_t>(m)]));
            }
            for (int m = verlauf.monate; m >= 0; --m) {
                flaeche.lineTo(x(m), y(sockel[static_cast<std::size_t>(m)]));
            }
            QColor hell = farbe;
            // Partly transparent, so the grid lines painted before remain visible through the
            // bands.
            hell.setAlpha(150);
            painter_.fillPath(flaeche, hell);
            // Raised only after the fill, because the outline needs the old base. Debts of 100 and
            // 50 in one month give a first band from 0 to 100 and a second from 100 to 150.
            for (int m = 0; m <= verlauf.monate; ++m) {
                sockel[static_cast<std::size_t>(m)] +=
                    reihe.restschuld[static_cast<std::size_t>(m)];
            }
            painter_.setPen(QPen(farbe.darker(130), Mm(0.3), Qt::DashLine));
            // Drawn across the full plot height within this loan's turn, so the bands of later
            // loans lie over these lines.
            for (const vantor::Zinsbindungsende& ende : reihe.zinsbindungsenden) {
                painter_.drawLine(QPointF(x(ende.monat), plot.top()),
                                  QPointF(x(ende.monat), plot.bottom()));
            }
            const QString name = QString::fromStdString(reihe.name);
            const QRect kaestchen(legendeX, y_ + titelHoehe + Mm(0.5), metrik.height() * 2 / 3,
                                  metrik.height() * 2 / 3);
            painter_.fillRect(kaestchen, hell);
            painter_.setPen(Qt::black);
            painter_.drawText(QRect(kaestchen.right() + Mm(1.5), y_ + titelHoehe,
                                    metrik.horizontalAdvance(name) + 1, metrik.height()),
                              Qt::AlignLeft | Qt::AlignVCenter, name);
            // The next entry starts 5 mm after this name. The legend stays on one line, as its
            // height was fixed before the names were measured.
            legendeX = kaestchen.right() + Mm(1.5) + metrik.horizontalAdvance(name) + Mm(5);
        }

        // The dashed line is explained once for all loans, and only if at least one has such an
        // end.
        bool zinsbindung = false;
        for (const vantor::Verlaufsreihe& reihe : verlauf.reihen) {
            zinsbindung = zinsbindung || !reihe.zinsbindungsenden.empty();
        }
        if (zinsbindung) {
            const QString text = QStringLiteral("Ende der Zinsbindung");
            const int mitte = y_ + titelHoehe + metrik.height() / 2;
            painter_.setPen(QPen(Qt::darkGray, Mm(0.3), Qt::DashLine));
            painter_.drawLine(legendeX, mitte, legendeX + Mm(6), mitte);
            painter_.setPen(Qt::black);
            painter_.drawText(QRect(legendeX + Mm(7.5), y_ + titelHoehe,
                                    metrik.horizontalAdvance(text) + 1, metrik.height()),
                              Qt::AlignLeft | Qt::AlignVCenter, text);
        }

        // Years along the bottom, at least a label's width apart.
        painter_.setPen(Qt::black);
        painter_.drawLine(plot.bottomLeft(), plot.bottomRight());
        const double proJahr = 12.0 * plot.width() / verlauf.monate;
        int schritt = 1;
        // The first step whose labels fit is taken, and 50 if none does. With 20 pixels a year and
        // 55 needed, 1 and 2 give 20 and 40, so 5 with 100 wins.
        for (const int s : {1, 2, 5, 10, 20, 25, 50}) {
            schritt = s;
            if (proJahr * s >= metrik.horizontalAdvance(QStringLiteral("20300")) + Mm(2)) {
                break;
            }
        }
        // A year begins where its January begins: at the end of month m − 1.
        for (int m = 1; m <= verlauf.monate; ++m) {
            const vantor::Kalendermonat k = vantor::MonatDesVerlaufs(verlauf, m);
            // Testing the calendar year itself puts labels on round years: a step of 5 marks 2030
            // and 2035, whatever year the plan starts in.
            if (k.monat != 1 || k.jahr % schritt != 0) {
                continue;
            }
            const double links = x(m - 1);
            painter_.drawLine(QPointF(links, plot.bottom()), QPointF(links, plot.bottom() + Mm(1)));
            // A box of 20 mm around the tick centres the year under it; the first label may
            // therefore reach left of the plot.
            painter_.drawText(
                QRectF(links - Mm(10), plot.bottom() + Mm(1), Mm(20), metrik.height()),
                Qt::AlignHCenter | Qt::AlignTop, QString::number(k.jahr));
        }
        painter_.restore();
    }
    // The same sum that the height was computed from, with the year labels already inside hoehe.
    y_ += titelHoehe + legende + hoehe;
}
