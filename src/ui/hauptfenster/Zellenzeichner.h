#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <optional>

#include "ui/hauptfenster/Ziffernsatz.h"

class QAbstractItemModel;

// Paints the schedule's cells pixel for pixel as the style does, with less
// work per cell: the style lays a text out several times at every paint, and
// a long plan's visible table is some two hundred cells, painted again
// whenever anything in it changes. Here each text is laid out once for as
// long as the model shows the same plan, figures from the glyphs of their
// characters where the font allows it.
//
// Made for a model that gives a text and its alignment and nothing else the
// style draws (no font, colour, icon or check box). Cells the style draws
// differently — selected, focused, or with a text that does not fit — are
// left to the style.
class Zellenzeichner : public QStyledItemDelegate {
    Q_OBJECT
  public:
    // Forgets its layouts whenever the model is reset.
    Zellenzeichner(const QAbstractItemModel& modell, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    // A text on one line, placed from x = 0 and the line's top: as a run of
    // glyphs set side by side, or as a static text.
    struct Satz {
        QGlyphRun glyphen;
        QStaticText text;
        bool ausGlyphen = false;
        qreal breite = 0.0;    // as the style measures whether a text fits
        qreal vorschub = 0.0;  // as the text is aligned
        QRectF tinte;          // what the glyphs cover; empty when unknown
        int hoehe = 0;         // the line's height, rounded up as the style does
        bool einzeilig = true;
    };

    const Satz& Gesetzt(const QString& text, const QFont& schrift) const;

    mutable QHash<QString, Satz> saetze_;
    mutable QFont schrift_;
    mutable bool ziffernGelernt_ = false;
    mutable std::optional<Ziffernsatz> ziffern_;
};
