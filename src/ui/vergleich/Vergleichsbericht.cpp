/*
 * Turns a finished comparison into text: table cells, head lines, closing sentences, an HTML table
 * of the inputs and a whole PDF held in memory. VergleichAlsPdf builds on the other functions, so
 * the report words things as they do. Those returning QString cells or lines give plain text,
 * which has to be escaped before it goes into HTML; EingabenAlsHtml gives finished markup. The
 * report grows as one HTML string, which a QTextDocument lays out and prints.
 */
#include "ui/vergleich/Vergleichsbericht.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include "rechnung/Monatsangabe.h"
#include "rechnung/Vergleichstexte.h"

namespace {

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Monat(const vantor::Monatsangabe& m) {
    return Text(vantor::MonatsangabeAlsText(m.monat, m.jahr));
}

QString Name(const vantor::Vergleich& vergleich, std::size_t angebot) {
    return Text(vergleich.angebote[angebot].name);
}

}  // namespace

QString Vergleichszelle(const vantor::Vergleich& vergleich, vantor::Kennzahl kennzahl,
                        std::size_t angebot) {
    QString text = Text(vantor::KennzahlText(vergleich.angebote[angebot], kennzahl));
    // The mark becomes part of the returned string, so a caller that needs the bare value has to
    // ask KennzahlText itself.
    if (vantor::IstBester(vergleich, kennzahl, angebot)) {
        text += QString::fromUtf16(kBestMarke);
    }
    return text;
}

QStringList Vergleichskopf(const vantor::Vergleich& vergleich) {
    // The horizon line is always there; the two below appear only when their text is not empty, so
    // callers must not rely on a fixed number of lines.
    QStringList zeilen{QStringLiteral("Horizont H: %1").arg(Monat(vergleich.horizont))};
    // Each loan's own Anschlusszins stands in the table of inputs.
    if (const std::string geteilt = vantor::GemeinsamerAnschlusszinsText(vergleich);
        !geteilt.empty()) {
        zeilen << Text(geteilt);
    }
    if (const std::string stand = vantor::StandText(vergleich); !stand.empty()) {
        zeilen << Text(stand);
    }
    return zeilen;
}

QString EingabenAlsHtml(const vantor::Vergleich& vergleich) {
    const vantor::Eingabentabelle tabelle = vantor::Eingabenliste(vergleich);
    QString html = QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th>Eingaben</th>");
    for (const std::string& spalte : tabelle.spalten) {
        html += QStringLiteral("<th>%1</th>").arg(Text(spalte).toHtmlEscaped());
    }
    html += QStringLiteral("</tr>");
    for (std::size_t z = 0; z < tabelle.zeilen.size(); ++z) {
        html += QStringLiteral("<tr><td>%1</td>").arg(Text(tabelle.zeilen[z]).toHtmlEscaped());
        // `werte` is stored by column while HTML is written by row: each column is read at the
        // same index z, so every column needs an entry for each name in `zeilen`.
        for (const std::vector<std::string>& spalte : tabelle.werte) {
            html +=
                QStringLiteral("<td align=\"right\">%1</td>").arg(Text(spalte[z]).toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QStringList Vergleichssaetze(const vantor::Vergleich& vergleich) {
    QStringList saetze;
    for (std::size_t i = 0; i < vergleich.angebote.size(); ++i) {
        const vantor::Angebotszahlen& angebot = vergleich.angebote[i];
        if (angebot.abgelehnt) {
            // Both texts go into one arg call, which replaces in a single pass. With chained
            // calls, an offer named "%2" would itself be taken for a placeholder.
            saetze << QStringLiteral("%1 ist abgelehnt: %2.")
                          .arg(Name(vergleich, i), Text(angebot.meldung));
        }
    }
    for (const vantor::KritischerAnschlusszins& k : vergleich.kritisch) {
        // k.a and k.b are positions in vergleich.angebote, not names.
        saetze << QStringLiteral("%1 gegen %2 (Kosten bis %3): %4")
                      .arg(Name(vergleich, k.a), Name(vergleich, k.b), Monat(k.bis),
                           Text(vantor::Urteil(vergleich, k)));
    }
    for (const std::string& hinweis : vantor::Vergleichshinweise(vergleich)) {
        saetze << Text(hinweis);
    }
    // Added without a condition, so the list is never empty and its last entry is this sentence.
    saetze << Text(vantor::Schlusssatz(vergleich));
    return saetze;
}

QByteArray VergleichAlsPdf(const vantor::Vergleich& vergleich, const QImage& diagramm) {
    QString html = QStringLiteral("<h2>Angebote im Vergleich</h2>");
    for (const QString& zeile : Vergleichskopf(vergleich)) {
        html += QStringLiteral("<p>%1</p>").arg(zeile.toHtmlEscaped());
    }
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th></th>");
    for (std::size_t i = 0; i < vergleich.angebote.size(); ++i) {
        html += QStringLiteral("<th>%1</th>").arg(Name(vergleich, i).toHtmlEscaped());
    }
    html += QStringLiteral("</tr>");
    for (const vantor::Kennzahl kennzahl : vantor::kKennzahlen) {
        html += QStringLiteral("<tr><td>%1</td>")
                    .arg(Text(std::string(vantor::KennzahlName(kennzahl))).toHtmlEscaped());
        // Cells follow the same offer order as the heading row above, which is what keeps values
        // under their names.
        for (std::size_t i = 0; i < vergleich.angebote.size(); ++i) {
            const QString zelle = Vergleichszelle(vergleich, kennzahl, i).toHtmlEscaped();
            // The star is already in the cell's text; bold type is added here for the same best
            // values.
            html += vantor::IstBester(vergleich, kennzahl, i)
                        ? QStringLiteral("<td align=\"right\"><b>%1</b></td>").arg(zelle)
                        : QStringLiteral("<td align=\"right\">%1</td>").arg(zelle);
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><p>%1</p>").arg(QString::fromUtf16(kBestErklaert));
    // Appended unescaped because EingabenAlsHtml has escaped its cells; escaping again would print
    // the tags as text.
    html += QStringLiteral("<p></p>") + EingabenAlsHtml(vergleich);
    for (const QString& satz : Vergleichssaetze(vergleich)) {
        html += QStringLiteral("<p>%1</p>").arg(satz.toHtmlEscaped());
    }

    QByteArray daten;
    // The buffer writes straight into `daten` and is declared before the writer, so it outlives
    // the writer that points to it.
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter schreiber(&puffer);
    schreiber.setTitle(QStringLiteral("Angebote im Vergleich"));
    schreiber.setCreator(QStringLiteral("Vantor"));
    schreiber.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                        QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    QTextDocument dokument;
    // The chart across the page's width, in the document's own units.
    const qreal breite = schreiber.pageLayout().paintRectPoints().width();
    // A null image leaves out both the resource and its tag, and the report ends with the
    // sentences.
    if (!diagramm.isNull()) {
        // The address must match the img source below exactly, as the document looks the picture
        // up by it.
        dokument.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("vantor:diagramm")),
                             diagramm);
        html += QStringLiteral("<p><img src=\"vantor:diagramm\" width=\"%1\"></p>")
                    .arg(static_cast<int>(breite));
    }
    // Given a page size, the document breaks into pages itself. Width and height are the A4 page
    // less its margins, in points: about 595 - 2 * 42.5 = 510 across.
    dokument.setPageSize(QSizeF(breite, schreiber.pageLayout().paintRectPoints().height()));
    dokument.setHtml(html);
    dokument.print(&schreiber);
    puffer.close();
    return daten;
}
