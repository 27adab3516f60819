#pragma once

#include <QValidator>

class NumerischesFeld;

// Lets through only what the field's mask admits and regroups the thousands
// separators after every edit; the edit is what differs from the text before it.
class MaskenPruefer : public QValidator {
  public:
    explicit MaskenPruefer(NumerischesFeld* feld);

    State validate(QString& text, int& cursor) const override;

  private:
    NumerischesFeld* feld_;
};
