#pragma once

#include <cstdint>
#include <vector>

namespace vantor {

// One month of a schedule. All amounts are cents; the texts of a row are made
// from these numbers when they are shown.
struct TZeile {
    int Monat = 0;                   // month of the schedule, 1-based
    int Kalenderjahr = 0;            // the calendar month it falls in
    int Kalendermonat = 0;           // 1 … 12
    bool Wertstellung = false;       // interest was credited this month (shown even when 0,00)
    std::int64_t Saldo = 0;          // balance at the end of the month
    std::int64_t Rueckzahlung = 0;   // repayments so far, special repayments included
    std::int64_t Zinssumme = 0;      // interest credited so far
    std::int64_t Zinsen = 0;         // interest credited this month
    std::int64_t Sondertilgung = 0;  // special repayment paid this month
    std::int64_t Aufgelaufen = 0;    // interest accrued at the end of the month, not yet credited
    std::int64_t Zuschuss = 0;       // grant that lowered the balance this month
    std::int64_t Zinszahlung = 0;    // credited interest paid at once in a repayment-free month
    std::int64_t Belastung = 0;      // what the borrower paid this month, final interest included
                                     // and, in the whole financing, the Kontoführung
};

// The rows of a plan, in month order. Owns its rows.
class TZeilenliste {
  public:
    int Count() const { return static_cast<int>(zeilen_.size()); }

    // Appends a row and returns its index.
    int Add(const TZeile& zeile) {
        zeilen_.push_back(zeile);
        return Count() - 1;
    }

    const TZeile& operator[](int i) const { return zeilen_[static_cast<std::size_t>(i)]; }
    TZeile& operator[](int i) { return zeilen_[static_cast<std::size_t>(i)]; }
    const TZeile& Letzte() const { return zeilen_.back(); }

    void Clear() { zeilen_.clear(); }
    void Reserve(int anzahl) { zeilen_.reserve(static_cast<std::size_t>(anzahl)); }

    std::vector<TZeile>::const_iterator begin() const { return zeilen_.begin(); }
    std::vector<TZeile>::const_iterator end() const { return zeilen_.end(); }

  private:
    std::vector<TZeile> zeilen_;
};

}  // namespace vantor
