#pragma once

#include <QDialog>
#include <QString>
#include <map>
#include <optional>
#include <string>

#include "rechnung/Rechnung.h"
#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Vorhaben.h"

class Finanzierungsdokument;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

// "Vorhaben…": the purchase the loans pay for and the household that is to
// carry them. The inputs on the left, the figures on the right, worked out
// from the document's loans as the inputs change; "OK" writes the Vorhaben
// into the document, "Abbrechen" leaves it as it was.
class DVorhaben : public QDialog {
    Q_OBJECT
  public:
    DVorhaben(Finanzierungsdokument& dokument, const vantor::Regionaleinstellungen& region,
              QWidget* parent);

    // The Vorhaben the fields hold, or the first field that holds none, in
    // German with its label.
    struct Gelesen {
        std::optional<vantor::Vorhaben> vorhaben;
        QString problem;
    };
    Gelesen Lies() const;

  public slots:
    void accept() override;

  private:
    void Zeige(const vantor::Vorhaben& vorhaben);
    void Rechne();
    QLabel* Wert(QFormLayout& form, const QString& bezeichnung, const char* schluessel);
    void SetzeWert(const char* schluessel, const QString& text);

    Finanzierungsdokument& dokument_;
    const vantor::Regionaleinstellungen& region_;
    std::map<std::string, QLineEdit*, std::less<>> felder_;
    QComboBox* bundesland_ = nullptr;
    QSpinBox* erwachsene_ = nullptr;
    QSpinBox* kinder_ = nullptr;
    QTableWidget* posten_ = nullptr;
    std::map<std::string, QLabel*, std::less<>> werte_;
    QLabel* problem_ = nullptr;
    QLabel* urteil_ = nullptr;
    QLabel* luecke_ = nullptr;
    vantor::Rechenstand stand_;
};
