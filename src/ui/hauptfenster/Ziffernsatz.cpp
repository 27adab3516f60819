/*
 * Learns how a font sets digits, separators and a sign, then sets whole figures from those
 * measurements by adding up numbers instead of running a text layout. Lerne measures the single
 * characters, derives the kerning of each pair and compares what Setze makes of them with real
 * layouts; a mismatch yields no object. The default constructor is private, so callers get their
 * object from Lerne, after these checks. Setze itself only reads the learned tables.
 */
#include "ui/hauptfenster/Ziffernsatz.h"

#include <QRawFont>
#include <QTextLayout>
#include <QtMath>

namespace {

// What figures are written with: digits, separators, a sign.
constexpr QStringView kZiffernzeichen = u"0123456789.,-";

// A text laid out on one line as a table cell lays it out.
struct Gelegt {
    QGlyphRun glyphen;
    qreal vorschub = 0.0;
    qreal breite = 0.0;
    int hoehe = 0;
};

// Gives nothing when the text needs a second line or its glyphs do not come as exactly one run,
// since a single run is what Setze can reproduce.
std::optional<Gelegt> LegeAus(const QString& text, const QFont& schrift) {
    QTextOption textoption;
    textoption.setWrapMode(QTextOption::ManualWrap);
    textoption.setTextDirection(Qt::LeftToRight);
    textoption.setAlignment(Qt::AlignLeft);
    QTextLayout layout(text, schrift);
    layout.setTextOption(textoption);
    layout.beginLayout();
    QTextLine zeile = layout.createLine();
    zeile.setPosition(QPointF(0, 0));
    // The second line is asked for only to learn whether text is left over after the first.
    const bool weitere = layout.createLine().isValid();
    layout.endLayout();
    const QList<QGlyphRun> laeufe = layout.glyphRuns();
    if (weitere || laeufe.size() != 1) {
        return std::nullopt;
    }
    return Gelegt{laeufe.front(), zeile.horizontalAdvance(), zeile.naturalTextWidth(),
                  qCeil(zeile.height())};
}

}  // namespace

std::optional<Ziffernsatz> Ziffernsatz::Lerne(const QFont& schrift) {
    static_assert(kZiffernzeichen.size() == kZeichen);
    Ziffernsatz satz;
    // The array starts as zeros, and 0 is the index of the digit "0"; without -1 any other
    // character would be set as that digit.
    satz.nummer_.fill(-1);
    for (int i = 0; i < kZeichen; ++i) {
        const QChar zeichen = kZiffernzeichen[i];
        const auto gelegt = LegeAus(QString(zeichen), schrift);
        // Each character must be one glyph at x = 0 whose natural width equals its advance; Setze
        // relies on this when it adds advances.
        if (!gelegt || gelegt->glyphen.glyphIndexes().size() != 1 ||
            gelegt->glyphen.positions().front().x() != 0.0 || gelegt->breite != gelegt->vorschub) {
            return std::nullopt;
        }
        // The first character fixes raw font, baseline and line height. The others must match,
        // because one run has one raw font and Setze uses one baseline.
        if (i == 0) {
            satz.vorlage_ = gelegt->glyphen;
            satz.grundlinie_ = gelegt->glyphen.positions().front().y();
            satz.hoehe_ = gelegt->hoehe;
        } else if (gelegt->glyphen.rawFont() != satz.vorlage_.rawFont() ||
                   gelegt->glyphen.positions().front().y() != satz.grundlinie_ ||
                   gelegt->hoehe != satz.hoehe_) {
            return std::nullopt;
        }
        satz.nummer_[zeichen.unicode()] = static_cast<qint8>(i);
        satz.glyph_[i] = gelegt->glyphen.glyphIndexes().front();
        satz.vorschub_[i] = gelegt->vorschub;
        satz.tinte_[i] =
            satz.vorlage_.rawFont().boundingRect(satz.glyph_[i]).translated(0.0, satz.grundlinie_);
    }

    // The kerning of every pair: how far its second glyph stands from where
    // the first one's advance puts it.
    for (int a = 0; a < kZeichen; ++a) {
        for (int b = 0; b < kZeichen; ++b) {
            const auto gelegt = LegeAus(QString(kZiffernzeichen[a]) + kZiffernzeichen[b], schrift);
            if (!gelegt || gelegt->glyphen.positions().size() != 2) {
                return std::nullopt;
            }
            // With a first advance of 8 and the second glyph at 7.5 the pair's kerning is -0.5.
            satz.unterschneidung_[a][b] = gelegt->glyphen.positions()[1].x() - satz.vorschub_[a];
        }
    }

    // Checked against the font's own setting: every pair, and every three
    // characters of which two are kerned, in case kerning one pair moves the
    // next.
    const auto stimmt = [&satz, &schrift](const QString& text) {
        const auto gelegt = LegeAus(text, schrift);
        const auto gesetzt = satz.Setze(text);
        return gelegt && gesetzt &&
               gelegt->glyphen.glyphIndexes() == gesetzt->glyphen.glyphIndexes() &&
               gelegt->glyphen.positions() == gesetzt->glyphen.positions() &&
               gelegt->glyphen.rawFont() == gesetzt->glyphen.rawFont() &&
               gelegt->vorschub == gesetzt->vorschub && gelegt->breite == gesetzt->vorschub &&
               gelegt->hoehe == satz.hoehe_;
    };
    for (int a = 0; a < kZeichen; ++a) {
        for (int b = 0; b < kZeichen; ++b) {
            const QString paar = QString(kZiffernzeichen[a]) + kZiffernzeichen[b];
            if (!stimmt(paar)) {
                return std::nullopt;
            }
            for (int c = 0; c < kZeichen; ++c) {
                const bool unterschnitten =
                    satz.unterschneidung_[a][b] != 0.0 || satz.unterschneidung_[b][c] != 0.0;
                // Without this filter 13 × 13 × 13 = 2197 triples would be laid out; unkerned ones
                // are skipped.
                if (unterschnitten && !stimmt(paar + kZiffernzeichen[c])) {
                    return std::nullopt;
                }
            }
        }
    }
    return satz;
}

// An empty text or one unknown character gives nothing for the whole text; Zellenzeichner then
// falls back to a static text.
std::optional<Ziffernsatz::Zeile> Ziffernsatz::Setze(QStringView text) const {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    QList<quint32> glyphen(text.size());
    QList<QPointF> orte(text.size());
    Zeile zeile;
    qreal x = 0.0;
    int vorige = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t code = text[i].unicode();
        // The bound comes first, since the table covers only codes below 128.
        const int n = code < nummer_.size() ? nummer_[code] : -1;
        if (n < 0) {
            return std::nullopt;
        }
        // "1,5" with advances 8, 4 and 8 and a kerning of -1 between "1" and the comma puts the
        // glyphs at 0, 7 and 11 and advances 19.
        if (vorige >= 0) {
            x += unterschneidung_[vorige][n];
        }
        glyphen[i] = glyph_[n];
        orte[i] = QPointF(x, grundlinie_);
        zeile.tinte |= tinte_[n].translated(x, 0.0);
        x += vorschub_[n];
        vorige = n;
    }
    // A copy of the learned run brings the raw font along; glyphs, positions and bounds are then
    // replaced.
    zeile.glyphen = vorlage_;
    zeile.glyphen.setGlyphIndexes(glyphen);
    zeile.glyphen.setPositions(orte);
    zeile.glyphen.setBoundingRect(zeile.tinte);
    zeile.vorschub = x;
    return zeile;
}
