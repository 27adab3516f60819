#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "rechnung/Regionaleinstellungen.h"
#include "rechnung/Tilgungsplan.h"

namespace vantor {

enum class Ansicht { Monate, Jahre };

// The schedule as a table of texts: one row per month (with a column
// "Sondertilgung" when the plan has any) or one per calendar year. The window's
// table, the clipboard, CSV, the command line's text and the report all read
// a plan through it, so every one of them shows the same texts. A cell's text
// is made when it is asked for.
class Tabellenansicht {
  public:
    Tabellenansicht(const Tilgungsplan& plan, Ansicht ansicht,
                    const Regionaleinstellungen& region = Regionaleinstellungen::Deutsch());

    // Leaves out the column "Sondertilgung": the six texts every monthly
    // table had before there were special repayments.
    static Tabellenansicht SechsSpalten(const Tilgungsplan& plan,
                                        const Regionaleinstellungen& region);

    Ansicht Art() const { return ansicht_; }
    int Zeilen() const {
        return ansicht_ == Ansicht::Jahre ? static_cast<int>(plan_->jahre.size()) : plan_->Monate();
    }
    int Spalten() const { return spalten_; }
    std::string_view Kopf(int spalte) const;
    // The date and the year stand left, every number right.
    bool Linksbuendig(int spalte) const { return spalte == 0; }

    void HaengeZelleAn(std::string& ziel, int zeile, int spalte) const;
    std::string Zelle(int zeile, int spalte) const;

    // For writers that fill a buffer of their own: writes the cell's text at
    // ziel, which has room for ZellenPlatz() characters, and returns its end.
    std::size_t ZellenPlatz() const { return platz_; }
    char* SchreibeZelle(char* ziel, int zeile, int spalte) const;

    // The text of the column's largest number: for a font whose digits are
    // all alike wide, the widest text of the column. Empty for the date column.
    std::string GroessterText(int spalte) const;

  private:
    const Tilgungsplan* plan_;
    Ansicht ansicht_;
    const Regionaleinstellungen* region_;
    // The kind of each shown column, by its place.
    int Art(int spalte) const { return arten_[static_cast<std::size_t>(spalte)]; }

    int spalten_;
    std::size_t platz_;
    std::array<int, 10> arten_{};
};

}  // namespace vantor
