#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QStringView>
#include <array>
#include <optional>

// Figures set glyph by glyph, exactly as the font's text layout sets them:
// digits, separators and a sign, each one glyph, advanced by its width and
// by the kerning of its pair. Learned once per font, from every pair and every
// three characters around a kerned pair; a font that sets any of them
// otherwise (a ligature, kerning that depends on more than a pair) has none.
class Ziffernsatz {
  public:
    static std::optional<Ziffernsatz> Lerne(const QFont& schrift);

    struct Zeile {
        QGlyphRun glyphen;  // from x = 0 and the line's top
        qreal vorschub = 0.0;
        QRectF tinte;  // what the glyphs cover, relative to the same origin
    };

    // The text set on one line; nothing when it has a character other than
    // those figures are written with.
    std::optional<Zeile> Setze(QStringView text) const;

    // The height of the line, rounded up as the style does.
    int Hoehe() const { return hoehe_; }

  private:
    static constexpr int kZeichen = 13;

    Ziffernsatz() = default;

    std::array<qint8, 128> nummer_{};  // index into the characters, or -1
    std::array<quint32, kZeichen> glyph_{};
    std::array<qreal, kZeichen> vorschub_{};
    std::array<QRectF, kZeichen> tinte_{};
    std::array<std::array<qreal, kZeichen>, kZeichen> unterschneidung_{};
    QGlyphRun vorlage_;
    qreal grundlinie_ = 0.0;
    int hoehe_ = 0;
};
