#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>

// The comparison's offers by name. F2 or a double-click on an offer opens
// its name for editing; what the user typed is handed on as a wish, since
// only the dialog knows the other offers' names and may refuse it.
class Angebotsliste : public QListWidget {
    Q_OBJECT
  public:
    explicit Angebotsliste(QWidget* parent);

    // Row `zeile` shows `text` (the name, perhaps with a remark) and edits `name`.
    void Zeige(int zeile, const QString& name, const QString& text, const QString& hinweis);

  signals:
    // The offer in row `zeile` is to be called `name`, as typed; unchecked.
    // Sent once the editor has closed, so that a refusal may open a message.
    void UmbenennenGewuenscht(int zeile, const QString& name);
};

// Why `name` cannot name an offer beside `andere` (German, for a message),
// or empty when it can. A name is compared as it will be shown: trimmed.
QString Namensproblem(const QString& name, const QStringList& andere);
