#pragma once

#include <QString>
#include <QValidator>

#include "ui/felder/Bildmaske.h"

class QLineEdit;

// Lets through only what the field's mask admits and regroups the thousands
// separators after every edit; the edit is what differs from the text before it.
class MaskenPruefer : public QValidator {
  public:
    // maske and letzterText belong to the field and change with it.
    MaskenPruefer(QLineEdit* feld, const vantor::ui::Bildmaske& maske, const QString& letzterText);

    State validate(QString& text, int& cursor) const override;

  private:
    QLineEdit* feld_;
    const vantor::ui::Bildmaske& maske_;
    const QString& letzterText_;
};
