/*
 * Fills rectangles in one colour, either by writing 32-bit pixels into the image behind the
 * painter or by calling fillRect. The constructor tests the painter once and keeps the image, its
 * clip rectangle, origin and first byte; Fuelle then takes the path chosen there. The painter's
 * clip, transform, opacity and composition mode must therefore stay unchanged while the object is
 * in use.
 */
#include "ui/grafik/Flaechenfueller.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The image the painter sets the pixels of itself, where filling it directly
// leaves the very same pixels, and the part of it the painter may paint in.
QImage* DirektesBild(QPainter& painter, const QColor& farbe, QPoint& ursprung, QRect& erlaubt) {
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || farbe.alpha() != 255 ||
        painter.hasClipping() || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
        return nullptr;
    }
    // A widget paints only where it is exposed.
    const QRegion bereich = engine->systemClip();
    if (bereich.rectCount() > 1) {
        return nullptr;
    }
    QPaintDevice* geraet = engine->paintDevice();
    if (geraet == nullptr || geraet->devType() != QInternal::Image) {
        return nullptr;
    }
    auto* bild = static_cast<QImage*>(geraet);
    const QImage::Format format = bild->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied) {
        return nullptr;
    }
    const QTransform transformation = painter.deviceTransform();
    // Whole-pixel shifts only: a scale or an offset such as 0.5 would need rounding or blending
    // that plain writes cannot reproduce.
    if (transformation.type() > QTransform::TxTranslate ||
        transformation.dx() != std::floor(transformation.dx()) ||
        transformation.dy() != std::floor(transformation.dy())) {
        return nullptr;
    }
    ursprung = QPoint(static_cast<int>(transformation.dx()), static_cast<int>(transformation.dy()));
    // An empty system clip means no restriction, so the whole image is open.
    erlaubt = bereich.isEmpty() ? bild->rect() : bereich.boundingRect() & bild->rect();
    return bild;
}

}  // namespace

Flaechenfueller::Flaechenfueller(QPainter& painter, const QColor& farbe)
    : painter_(painter), farbe_(farbe) {
    bild_ = DirektesBild(painter, farbe, ursprung_, erlaubt_);
    if (bild_ != nullptr) {
        pixel_ = bild_->bits();
        zeilenlaenge_ = bild_->bytesPerLine();
    }
}

void Flaechenfueller::Fuelle(const QRect& rechteck) {
    if (bild_ == nullptr) {
        painter_.fillRect(rechteck, farbe_);
        return;
    }
    // normalized() turns negative widths or heights round, and the intersection keeps the writes
    // inside the buffer.
    const QRect teil = rechteck.normalized().translated(ursprung_) & erlaubt_;
    if (teil.isEmpty()) {
        return;
    }
    // At alpha 255 the premultiplied value equals the plain one, so one value suits all three
    // accepted formats.
    const quint32 wert = farbe_.rgba();
    // With the origin at (100, 50), a bar at (5, 10) starts in row 60, 105 * 4 = 420 bytes in.
    uchar* zeile = pixel_ + teil.top() * zeilenlaenge_ + teil.left() * qsizetype{sizeof(quint32)};
    if (teil.width() == 1) {
        for (int y = teil.top(); y <= teil.bottom(); ++y, zeile += zeilenlaenge_) {
            *reinterpret_cast<quint32*>(zeile) = wert;
        }
        return;
    }
    for (int y = teil.top(); y <= teil.bottom(); ++y, zeile += zeilenlaenge_) {
        auto* anfang = reinterpret_cast<quint32*>(zeile);
        std::fill(anfang, anfang + teil.width(), wert);
    }
}
