/*
 * Draws a group box as a thin rounded line broken by its title and hands everything else to the
 * base style. subControlRect fixes where frame, title and contents lie, and drawComplexControl
 * paints from those same rectangles, so layout and picture agree. Rahmenstil makes the shared
 * instance when it is first asked for.
 */
#include "ui/hauptfenster/Rahmenstil.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionGroupBox>

namespace {

constexpr int kRahmenOben = 6;  // the frame line's distance from the box's top
constexpr int kTitelLinks = 6;  // the title's distance from the box's left edge
constexpr int kTitelRand = 4;   // room left and right of the title's text

class GruppenRahmen : public QProxyStyle {
  public:
    QRect subControlRect(ComplexControl art, const QStyleOptionComplex* option, SubControl teil,
                         const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (art != CC_GroupBox || box == nullptr) {
            return QProxyStyle::subControlRect(art, option, teil, widget);
        }
        const QRect& r = option->rect;
        // A box of 200 x 100 at the origin has its frame from y = 6, 94 high. A title text 50 wide
        // gets a rectangle 58 wide at x = 6, y = 0, so it lies across the line.
        const QRect rahmen = r.adjusted(0, kRahmenOben, 0, 0);
        switch (teil) {
            case SC_GroupBoxFrame:
                return rahmen;
            case SC_GroupBoxLabel: {
                const int breite = option->fontMetrics.horizontalAdvance(box->text);
                return {r.left() + kTitelLinks, r.top(), breite + 2 * kTitelRand,
                        option->fontMetrics.height()};
            }
            case SC_GroupBoxContents: {
                // Half the title's height keeps the contents clear of the part that hangs below
                // the line: with a font height of 16 they start at 6 + 1 + 8 = 15, without a title
                // at 7.
                const int titel = box->text.isEmpty() ? 0 : option->fontMetrics.height() / 2;
                return rahmen.adjusted(1, 1 + titel, -1, -1);
            }
            default:
                return {};
        }
    }

    void drawComplexControl(ComplexControl art, const QStyleOptionComplex* option, QPainter* maler,
                            const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (art != CC_GroupBox || box == nullptr) {
            QProxyStyle::drawComplexControl(art, option, maler, widget);
            return;
        }
        const QRect rahmen = subControlRect(art, option, SC_GroupBoxFrame, widget);
        const QRect titel = subControlRect(art, option, SC_GroupBoxLabel, widget);
        maler->save();
        // The line stops either side of the title.
        QRegion frei(option->rect);
        if (!box->text.isEmpty()) {
            frei -= titel;
        }
        maler->setClipRegion(frei);
        maler->setRenderHint(QPainter::Antialiasing);
        maler->setPen(QPen(option->palette.mid().color(), 1));
        maler->setBrush(Qt::NoBrush);
        // Half a pixel inwards puts the one-pixel pen on pixel centres; on whole coordinates
        // antialiasing would smear the line over two rows.
        maler->drawRoundedRect(QRectF(rahmen).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        // Ends the clip before the title is drawn, since the clip leaves out the title's own
        // rectangle.
        maler->restore();
        if (!box->text.isEmpty()) {
            drawItemText(maler, titel.adjusted(kTitelRand, 0, -kTitelRand, 0),
                         // A last letter may reach a pixel past its advance.
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip,
                         option->palette, (option->state & State_Enabled) != 0, box->text,
                         QPalette::WindowText);
        }
    }
};

}  // namespace

QStyle* Rahmenstil() {
    // Made anew after the application's style changed (which deletes it).
    static QPointer<QStyle> stil;
    if (stil.isNull()) {
        stil = new GruppenRahmen;
        // A widget's setStyle takes no ownership, so the application gets it. The QPointer turns
        // null once the style is deleted, and the next call makes another.
        stil->setParent(qApp);
    }
    return stil;
}
