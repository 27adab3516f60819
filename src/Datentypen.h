#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantor {

// One month of a schedule, as the charts read it. All amounts are cents.
struct TZeile {
    std::string Bezeichnung;        // short month label, "Jan 08"
    std::int64_t Saldo = 0;         // balance at the end of the month
    std::int64_t Rueckzahlung = 0;  // repayments so far
    std::int64_t Zinssumme = 0;     // interest credited so far
    std::int64_t Zinsen = 0;        // interest credited this month

    // The numeric fields by series number: 1 Saldo, 2 Rueckzahlung,
    // 3 Zinssumme, 4 Zinsen. Any other number gives 0.
    std::int64_t Wert(int reihe) const;
};

// The rows of the last successful plan, in month order. Owns its rows.
class TZeilenliste {
  public:
    int Count() const { return static_cast<int>(zeilen_.size()); }

    // Appends a row and returns its index.
    int Add(TZeile zeile);

    const TZeile& operator[](int i) const { return zeilen_[static_cast<std::size_t>(i)]; }
    TZeile& operator[](int i) { return zeilen_[static_cast<std::size_t>(i)]; }

    void Clear() { zeilen_.clear(); }
    void Reserve(int anzahl) { zeilen_.reserve(static_cast<std::size_t>(anzahl)); }

    std::vector<TZeile>::const_iterator begin() const { return zeilen_.begin(); }
    std::vector<TZeile>::const_iterator end() const { return zeilen_.end(); }

  private:
    std::vector<TZeile> zeilen_;
};

}  // namespace vantor
