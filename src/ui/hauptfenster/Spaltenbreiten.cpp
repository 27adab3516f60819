#include "ui/hauptfenster/Spaltenbreiten.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <array>
#include <cmath>

#include "rechnung/Texte.h"

namespace {

// The columns' widths while their texts fit.
constexpr std::array<int, 7> kMonatsspalten = {88, 40, 80, 80, 80, 80, 80};
constexpr std::array<int, 6> kJahresspalten = {88, 80, 80, 80, 80, 80};
constexpr int kNeueSpalte = 80;

QString AlsQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The widest long month name the plan shows, with its last year.
QString BreitesterMonat(const QFontMetricsF& masse, const vantor::Tilgungsplan& plan,
                        const vantor::Regionaleinstellungen& region) {
    std::array<bool, 12> kommtVor{};
    for (const vantor::TZeile& zeile : plan.zeilen) {
        kommtVor[static_cast<std::size_t>(zeile.Kalendermonat - 1)] = true;
        if (std::all_of(kommtVor.begin(), kommtVor.end(), [](bool b) { return b; })) {
            break;
        }
    }
    const int letztesJahr = plan.zeilen.Letzte().Kalenderjahr;
    QString breitester;
    double breite = -1.0;
    for (int monat = 1; monat <= 12; ++monat) {
        if (!kommtVor[static_cast<std::size_t>(monat - 1)]) {
            continue;
        }
        std::string text;
        vantor::HaengeKalendermonatAn(text, letztesJahr, monat, vantor::Monatsform::Lang, region);
        const QString kandidat = AlsQString(text);
        if (const double b = masse.horizontalAdvance(kandidat); b > breite) {
            breite = b;
            breitester = kandidat;
        }
    }
    return breitester;
}

}  // namespace

int PasseSpaltenbreitenAn(QTableView& tabelle, const vantor::Tabellenansicht& ansicht,
                          const vantor::Tilgungsplan& plan,
                          const vantor::Regionaleinstellungen& region) {
    // The widest text of a column of figures is its largest value's, digits
    // being all alike wide; the month column's is the widest month name with
    // the last year.
    const QFontMetricsF masse(tabelle.font());
    const int rand =
        2 * (tabelle.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &tabelle) + 1) + 1;
    const bool jahre = ansicht.Art() == vantor::Ansicht::Jahre;
    int noetig = 2 * tabelle.frameWidth() +
                 tabelle.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &tabelle);
    for (int spalte = 0; spalte < ansicht.Spalten(); ++spalte) {
        const auto i = static_cast<std::size_t>(spalte);
        // Columns the seed did not have (a grant, interest payments, the
        // Belastung of the whole) start as wide as its figures and fit their titles.
        const bool neu = i >= (jahre ? kJahresspalten.size() : kMonatsspalten.size());
        int breite = neu ? kNeueSpalte : jahre ? kJahresspalten[i] : kMonatsspalten[i];
        QString laengster = AlsQString(ansicht.GroessterText(spalte));
        if (!jahre && spalte == 0 && plan.Monate() > 0) {
            laengster = BreitesterMonat(masse, plan, region);
        }
        if (!laengster.isEmpty()) {
            const double text = masse.horizontalAdvance(laengster) + rand;
            breite = std::max(breite, static_cast<int>(std::ceil(text)));
        }
        if (jahre || neu) {
            // The yearly titles ("Sondertilgung im Jahr") are wider than their figures.
            breite = std::max(breite, tabelle.horizontalHeader()->sectionSizeHint(spalte));
        }
        tabelle.setColumnWidth(spalte, breite);
        noetig += breite;
    }
    return noetig;
}
