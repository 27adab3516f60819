#include "ui/vergleich/Angebotsliste.h"

#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

constexpr int kNameRolle = Qt::UserRole;

// Edits the offer's bare name, not the remark the row may show beside it,
// and leaves the row as it is: the list shows a new name only once the
// dialog has taken it.
class Namenseditor : public QStyledItemDelegate {
  public:
    explicit Namenseditor(Angebotsliste* liste) : QStyledItemDelegate(liste), liste_(liste) {}

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* zeile = qobject_cast<QLineEdit*>(editor)) {
            zeile->setText(index.data(kNameRolle).toString());
            zeile->selectAll();
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        if (auto* zeile = qobject_cast<QLineEdit*>(editor)) {
            if (zeile->text() != index.data(kNameRolle).toString()) {
                // Queued: a refusal's message box would otherwise take the
                // focus from the editor while it is still being closed.
                QMetaObject::invokeMethod(
                    liste_,
                    [liste = liste_, row = index.row(), name = zeile->text()] {
                        emit liste->UmbenennenGewuenscht(row, name);
                    },
                    Qt::QueuedConnection);
            }
        }
    }

  private:
    Angebotsliste* liste_;
};

}  // namespace

Angebotsliste::Angebotsliste(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new Namenseditor(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
}

void Angebotsliste::Zeige(int zeile, const QString& name, const QString& text,
                          const QString& hinweis) {
    QListWidgetItem* eintrag = item(zeile);
    if (eintrag == nullptr) {
        return;
    }
    eintrag->setFlags(eintrag->flags() | Qt::ItemIsEditable);
    eintrag->setData(kNameRolle, name);
    eintrag->setText(text);
    eintrag->setToolTip(hinweis);
}

QString Namensproblem(const QString& name, const QStringList& andere) {
    const QString gekuerzt = name.trimmed();
    if (gekuerzt.isEmpty()) {
        return QStringLiteral("Ein Angebot braucht einen Namen.");
    }
    if (andere.contains(gekuerzt)) {
        return QStringLiteral(
                   "Ein Angebot „%1“ gibt es schon. Jedes Angebot braucht einen "
                   "eigenen Namen, damit seine Spalte und die Sätze es nennen.")
            .arg(gekuerzt);
    }
    return {};
}
