#include "ui/hauptfenster/FesteDatumsspalte.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTableView>

namespace {

// The held column draws its selection as the table does: in the focused
// colours while the table has the focus. A view without the focus of its
// own would draw it in the unfocused colours beside the table's.
class Spaltenansicht : public QTableView {
  public:
    explicit Spaltenansicht(QTableView& tabelle) : QTableView(&tabelle), tabelle_(tabelle) {}

  protected:
    void initViewItemOption(QStyleOptionViewItem* option) const override {
        QTableView::initViewItemOption(option);
        option->state.setFlag(QStyle::State_Active, tabelle_.hasFocus() && isActiveWindow());
    }

  private:
    QTableView& tabelle_;
};

}  // namespace

FesteDatumsspalte::FesteDatumsspalte(QTableView& tabelle) : QObject(&tabelle), tabelle_(tabelle) {
    spalte_ = new Spaltenansicht(tabelle_);
    // No object name: the window's named controls are its own; screen
    // readers find it by the title of the column it shows.
    spalte_->setModel(tabelle_.model());
    spalte_->setSelectionModel(tabelle_.selectionModel());
    spalte_->setItemDelegate(tabelle_.itemDelegate());
    spalte_->setSelectionMode(tabelle_.selectionMode());
    spalte_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    spalte_->setWordWrap(false);
    spalte_->setCornerButtonEnabled(false);
    // The table keeps the focus and the Tab path; a click here selects there.
    spalte_->setFocusPolicy(Qt::NoFocus);
    spalte_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    spalte_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    spalte_->setFrameShape(QFrame::NoFrame);
    spalte_->setVerticalScrollMode(tabelle_.verticalScrollMode());
    QHeaderView* zeilen = spalte_->verticalHeader();
    const QHeaderView* vorbild = tabelle_.verticalHeader();
    zeilen->setVisible(vorbild->isVisible());
    zeilen->setMinimumSectionSize(vorbild->minimumSectionSize());
    zeilen->setDefaultSectionSize(vorbild->defaultSectionSize());
    zeilen->setSectionResizeMode(QHeaderView::Fixed);
    spalte_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    spalte_->hide();
    // Sideways by the pixel, so that no column is ever wholly under this one.
    tabelle_.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    // Both move together up and down.
    connect(spalte_->verticalScrollBar(), &QScrollBar::valueChanged, tabelle_.verticalScrollBar(),
            &QScrollBar::setValue);
    connect(tabelle_.verticalScrollBar(), &QScrollBar::valueChanged, spalte_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(tabelle_.horizontalHeader(), &QHeaderView::sectionResized, this, [this](int abschnitt) {
        if (abschnitt == 0) {
            Ordne();
        }
    });
    connect(tabelle_.horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            &FesteDatumsspalte::Ordne);
    connect(tabelle_.model(), &QAbstractItemModel::modelReset, this,
            &FesteDatumsspalte::ZeigeNurErsteSpalte);
    connect(tabelle_.model(), &QAbstractItemModel::columnsInserted, this,
            &FesteDatumsspalte::ZeigeNurErsteSpalte);
    connect(tabelle_.selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FesteDatumsspalte::HalteSichtbar);
    tabelle_.installEventFilter(this);
    tabelle_.viewport()->installEventFilter(this);
    ZeigeNurErsteSpalte();
}

bool FesteDatumsspalte::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::Resize || ereignis->type() == QEvent::Show) {
        Ordne();
    } else if (ereignis->type() == QEvent::FocusIn || ereignis->type() == QEvent::FocusOut) {
        spalte_->viewport()->update();  // its selection's colours follow the table's focus
    }
    return QObject::eventFilter(objekt, ereignis);
}

void FesteDatumsspalte::ZeigeNurErsteSpalte() {
    const int spalten = tabelle_.model()->columnCount();
    for (int s = 0; s < spalten; ++s) {
        spalte_->setColumnHidden(s, s != 0);
    }
    Ordne();
}

void FesteDatumsspalte::Ordne() {
    // Over the table's first column, from the header down to the last
    // visible row; shown only while sideways scrolling remains.
    const bool noetig =
        tabelle_.horizontalScrollBar()->maximum() > 0 && tabelle_.model()->columnCount() > 1;
    if (!noetig) {
        spalte_->hide();
        return;
    }
    const int breite = tabelle_.columnWidth(0);
    spalte_->setAccessibleName(tabelle_.model()->headerData(0, Qt::Horizontal).toString());
    spalte_->setColumnWidth(0, breite);
    spalte_->horizontalHeader()->setFixedHeight(tabelle_.horizontalHeader()->height());
    const int rand = tabelle_.frameWidth();
    const int zeilenkopf =
        tabelle_.verticalHeader()->isVisible() ? tabelle_.verticalHeader()->width() : 0;
    spalte_->setGeometry(rand + zeilenkopf, rand, breite,
                         tabelle_.viewport()->height() + tabelle_.horizontalHeader()->height());
    spalte_->verticalScrollBar()->setValue(tabelle_.verticalScrollBar()->value());
    // A right click on the month offers what a right click on the table does.
    if (spalte_->actions() != tabelle_.actions()) {
        for (QAction* aktion : spalte_->actions()) {
            spalte_->removeAction(aktion);
        }
        spalte_->addActions(tabelle_.actions());
        spalte_->setContextMenuPolicy(tabelle_.contextMenuPolicy());
    }
    // Made after the table's own parts, it lies above them, and below the
    // notes the window lays over the table later.
    spalte_->show();
}

void FesteDatumsspalte::HalteSichtbar(const QModelIndex& aktuell) {
    // A cell reached by the keys must not hide under the fixed column.
    if (!spalte_->isVisible() || !aktuell.isValid() || aktuell.column() == 0) {
        return;
    }
    QScrollBar* quer = tabelle_.horizontalScrollBar();
    const int verdeckt = spalte_->width() - tabelle_.visualRect(aktuell).left();
    if (verdeckt > 0) {
        quer->setValue(quer->value() - verdeckt);
    }
}
