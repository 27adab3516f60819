/*
 * Turns a report into pages: one setter with a total of 0 counts them, a second one given that
 * count paints them, both over the same painter. The PDF variant does this into a buffer in
 * memory.
 */
#include "ui/export/Bericht.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "ui/export/Berichtssetzer.h"

int SetzeBericht(QPagedPaintDevice& geraet, const Bericht& bericht) {
    QPainter painter;
    if (!painter.begin(&geraet)) {
        return 0;
    }
    const int seiten = Berichtssetzer(painter, geraet, bericht, 0).Setze();
    Berichtssetzer(painter, geraet, bericht, seiten).Setze();
    painter.end();
    return seiten;
}

QPageLayout BerichtsSeitenlayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 15, 15, 12),
                       QPageLayout::Millimeter);
}

QSize Berichtsbildgroesse() {
    // Whole points within the page, so that the image is never shrunk.
    const int breite =
        static_cast<int>(BerichtsSeitenlayout().paintRect(QPageLayout::Point).width());
    // A width of 501 gives 281, the fraction dropped.
    return {breite, breite * 9 / 16};
}

QByteArray BerichtAlsPdf(const Bericht& bericht, int* seiten) {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in a block of its own, so that the document is finished before the
        // buffer is read.
        QPdfWriter pdf(&puffer);
        pdf.setTitle(QString::fromUtf8(kBerichtstitel));
        pdf.setCreator(QStringLiteral("Vantor"));
        pdf.setResolution(300);
        // Set before painting begins, since the setter takes the page's size from the device.
        pdf.setPageLayout(BerichtsSeitenlayout());
        const int gesetzt = SetzeBericht(pdf, bericht);
        if (seiten != nullptr) {
            *seiten = gesetzt;
        }
    }
    return puffer.data();
}
