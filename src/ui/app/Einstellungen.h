#pragma once

class DVantor;
class QSettings;

// What the program remembers from one run to the next: the last inputs
// (every loan of the financing with the panel's inputs, as the text of a
// scenario file, so that one reader checks both), whether the financing panel was open, where the
// window was, and the files opened last. A damaged or foreign value is
// ignored: its part starts as on a fresh system.
class Einstellungen {
  public:
    explicit Einstellungen(QSettings& speicher);

    // Call before the window is first shown.
    void StelleWiederHer(DVantor& fenster) const;
    // Call once the window has closed. Inputs that cannot be used (a field
    // out of its range, a bad special repayment) leave the inputs remembered
    // before; changes given up when the window closed are not remembered.
    void Sichere(const DVantor& fenster);

  private:
    QSettings& speicher_;
};
