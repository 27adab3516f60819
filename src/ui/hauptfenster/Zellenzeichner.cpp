/*
 * Draws table cells by two routes. paint tests whether a cell is plain, fetches the layout of its
 * text from Gesetzt and draws it directly; a cell that is not plain or does not fit goes to the
 * base class. Gesetzt keeps one layout per text in a hash, made of learned glyphs where
 * Ziffernsatz can set the text and of a static text otherwise. The hash serves one font at a time
 * and is emptied by a model reset, a font change or its size limit.
 */
#include "ui/hauptfenster/Zellenzeichner.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QtMath>

namespace {

// A plan's table shows far fewer texts; scrolling through a long plan does
// not keep them all.
constexpr qsizetype kHoechstensSaetze = 4000;

// Cells whose every pixel besides the text is the view's own background.
bool SchlichteZelle(const QStyleOptionViewItem& option, const QString& text,
                    Qt::Alignment ausrichtung) {
    const QStyle::State nichtSchlicht =
        QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing;
    const Qt::Alignment waagrecht = ausrichtung & Qt::AlignHorizontal_Mask;
    // A cell without an explicit alignment fails here too: its horizontal part is 0, neither left
    // nor right, so the base class draws it.
    return !text.isEmpty() && !(option.features & QStyleOptionViewItem::WrapText) &&
           !(option.state & nichtSchlicht) && option.backgroundBrush.style() == Qt::NoBrush &&
           option.direction == Qt::LeftToRight &&
           (waagrecht == Qt::AlignLeft || waagrecht == Qt::AlignRight) &&
           (ausrichtung & Qt::AlignVertical_Mask) == Qt::AlignVCenter;
}

bool HatZeilenwechsel(const QString& text) {
    for (const QChar c : text) {
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            return true;
        }
    }
    return false;
}

}  // namespace

Zellenzeichner::Zellenzeichner(const QAbstractItemModel& modell, QObject* parent)
    : QStyledItemDelegate(parent) {
    connect(&modell, &QAbstractItemModel::modelReset, this, [this] { saetze_.clear(); });
}

// The reference points into the hash and holds only until the next call, which may insert or
// clear; paint finishes with it before it returns.
const Zellenzeichner::Satz& Zellenzeichner::Gesetzt(const QString& text,
                                                    const QFont& schrift) const {
    // A font that could not be learned is remembered as well, with ziffern_ left empty, so the
    // costly learning is not tried again for each cell.
    if (!ziffernGelernt_ || schrift != schrift_) {
        schrift_ = schrift;
        saetze_.clear();
        ziffern_ = Ziffernsatz::Lerne(schrift);
        ziffernGelernt_ = true;
    }
    // Tested before the lookup, so a full hash is emptied even for a text it holds, and it never
    // grows beyond the limit.
    if (saetze_.size() >= kHoechstensSaetze) {
        saetze_.clear();
    }
    if (const auto gefunden = saetze_.constFind(text); gefunden != saetze_.cend()) {
        return *gefunden;
    }
    Satz satz;
    if (const auto zeile = ziffern_ ? ziffern_->Setze(text) : std::nullopt) {
        satz.glyphen = zeile->glyphen;
        satz.ausGlyphen = true;
        satz.breite = zeile->vorschub;
        satz.vorschub = zeile->vorschub;
        satz.tinte = zeile->tinte;
        satz.hoehe = ziffern_->Hoehe();
    } else {
        QTextOption textoption;
        textoption.setWrapMode(QTextOption::ManualWrap);
        textoption.setTextDirection(Qt::LeftToRight);
        textoption.setAlignment(Qt::AlignLeft);
        satz.text.setText(text);
        satz.text.setTextFormat(Qt::PlainText);
        satz.text.setTextOption(textoption);
        // Fixes the font before size() is read; otherwise the size would be that of another font.
        satz.text.prepare(QTransform(), schrift);
        const QSizeF groesse = satz.text.size();
        satz.breite = groesse.width();
        satz.vorschub = groesse.width();
        satz.hoehe = qCeil(groesse.height());
        // A text with line breaks keeps its layout in the hash, but paint hands it to the base
        // class.
        satz.einzeilig = !HatZeilenwechsel(text);
    }
    return *saetze_.insert(text, satz);
}

void Zellenzeichner::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    const QString text = index.data(Qt::DisplayRole).toString();
    const auto ausrichtung = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    if (!SchlichteZelle(option, text, ausrichtung)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget* widget = option.widget;
    const QStyle* stil = widget != nullptr ? widget->style() : QApplication::style();

    // Where the style puts a text: within a margin on either side, on the
    // side of its alignment, in the middle of the cell's height.
    const int rand = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect flaeche = option.rect.adjusted(rand, 0, -rand, 0);
    const Satz& satz = Gesetzt(text, option.font);
    if (!satz.einzeilig || satz.breite > flaeche.width() || satz.hoehe > option.rect.height()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    qreal x = flaeche.x();
    if (ausrichtung & Qt::AlignRight) {
        // In a cell 80 wide with a margin of 3, a text advancing 50 starts at 3 + 74 - 50 = 27 and
        // ends 3 before the right edge.
        x += flaeche.width() - satz.vorschub;
    }
    // Whole-number division: a height of 30 and a line of 17 leave 6 above the text. The test
    // above keeps the difference from being negative.
    const QPointF ort(x, option.rect.top() + (option.rect.height() - satz.hoehe) / 2);

    QPalette::ColorGroup gruppe =
        option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    // Disabled outranks inactive; only an enabled cell in an inactive window gets the inactive
    // colours.
    if (gruppe == QPalette::Normal && !(option.state & QStyle::State_Active)) {
        gruppe = QPalette::Inactive;
    }
    const QColor farbe = option.palette.color(gruppe, QPalette::Text);
    // The style clips the text to its cell; glyphs known to stay inside,
    // with a pixel to spare for their edges, need no clipping.
    const QRectF tinte = satz.tinte.translated(ort).adjusted(-1, -1, 1, 1);
    if (satz.ausGlyphen && QRectF(option.rect).contains(tinte)) {
        // Only the pen changes on this route, so it alone is put back, which costs less than
        // saving the whole painter.
        const QPen bisher = painter->pen();
        painter->setPen(farbe);
        painter->drawGlyphRun(ort, satz.glyphen);
        painter->setPen(bisher);
        return;
    }
    painter->save();
    painter->setClipRect(option.rect);
    painter->setPen(farbe);
    if (satz.ausGlyphen) {
        painter->drawGlyphRun(ort, satz.glyphen);
    } else {
        // Must be the font the static text was prepared with, or the painter lays it out again.
        painter->setFont(option.font);
        painter->drawStaticText(ort, satz.text);
    }
    painter->restore();
}
