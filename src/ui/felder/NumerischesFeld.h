#pragma once

#include <QLineEdit>
#include <optional>

#include "rechnung/Felder.h"
#include "ui/felder/Bildmaske.h"

// A numeric entry field with a picture mask: digits, minus and the regional
// point as the mask admits them, thousands separators set by the field itself,
// the value rounded to the mask's decimals when the user leaves the field, and
// the field's range enforced before the focus may move on.
class NumerischesFeld : public QLineEdit {
    Q_OBJECT
  public:
    NumerischesFeld(QStringView maske, double untergrenze, double obergrenze, QWidget* parent);

    // The value as the calculation reads it: what the user typed, rounded to
    // the mask's decimals; an empty field is 0.
    double Wert() const;
    int GanzzahlWert() const;

    void SetzeWert(double wert);
    // Takes a text in the field's own format ("2026", "100.000,00").
    void SetzeText(const QString& text);

    // Display fields: typing, deleting, cutting and pasting are refused with a
    // beep; moving the caret, selecting and copying still work.
    void SetzeNurLesen(bool nurLesen);
    // A value of exactly 0 shows as an empty field while the field is not focused.
    void SetzeNullAlsLeer(bool leer);

    // An optional input: an empty field means "not used" and passes the range check.
    void SetzeLeerErlaubt(bool erlaubt) { leerErlaubt_ = erlaubt; }
    bool IstLeer() const { return text().isEmpty(); }
    // Empties the field, forgetting the value it had.
    void Leere();

    bool WertImBereich() const;

    // The input the field is for: the range error names it by its label (or
    // `bezeichnung`) and says what it admits. Without it the error gives the
    // field's bounds.
    void SetzeFeld(vantor::Feld feld, const QString& bezeichnung = {});
    // The message the range error shows.
    QString Bereichsfehler() const;

  protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* beobachtet, QEvent* event) override;

  private:
    vantor::ui::Zahlzeichen Zeichen() const;
    // A '.' typed where no thousands separator can stand yet, and the digits
    // after it; true when the key was handled.
    bool TippeVorlaeufigenPunkt(const QKeyEvent& event);
    // Whether the mask admits the text; its last character counts as typed,
    // or all of it.
    bool WirdAngenommen(const QString& ganzerText, bool alsGetippt = false) const;
    void Anzeigen();
    void BeendeBearbeitung();
    // Shows the range error and keeps the focus here. Returns whether the
    // focus may leave.
    bool DarfVerlassen();
    bool FokusGingeWeg(QObject* beobachtet, QEvent* event) const;

    vantor::ui::Bildmaske maske_;
    double untergrenze_;
    double obergrenze_;
    double wert_ = 0.0;
    bool getippt_ = false;  // the text was edited since the value was last set
    bool nullAlsLeer_ = false;
    bool leerErlaubt_ = false;
    bool inBearbeitung_ = false;
    bool meldet_ = false;
    bool vorlaeufigerPunkt_ = false;  // the point was typed as '.' and may still separate thousands
    QString letzterText_;             // before the edit the validator is looking at
    std::optional<vantor::Feld> feld_;
    QString bezeichnung_;
};
