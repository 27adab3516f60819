#pragma once

#include <optional>
#include <string>
#include <utility>

namespace vantor {

// What reading outside input gives: the value, or the reason there is none,
// worded for the user. Every reader of files, arguments and entry fields
// answers with it, so a caller never finds a value and a reason at once.
template <typename T, typename Text = std::string>
class Ausgang {
  public:
    Ausgang(T wert) : wert_(std::move(wert)) {}  // NOLINT: a value is the usual answer
    static Ausgang Abgelehnt(Text grund) {
        Ausgang ausgang;
        ausgang.grund_ = std::move(grund);
        return ausgang;
    }

    explicit operator bool() const { return wert_.has_value(); }
    // Asking a refusal for its value is a fault of the caller's, which
    // throws rather than reading what is not there.
    const T& operator*() const& { return wert_.value(); }
    T& operator*() & { return wert_.value(); }
    T&& operator*() && { return std::move(wert_.value()); }
    const T* operator->() const { return &wert_.value(); }
    T* operator->() { return &wert_.value(); }
    // Empty when there is a value.
    const Text& Grund() const { return grund_; }

  private:
    Ausgang() = default;
    std::optional<T> wert_;
    Text grund_;
};

// Thrown deep inside a reader to give up at once, and caught where the
// reader answers with an Ausgang: it never leaves the reader.
struct Abbruch {
    std::string meldung;
};

}  // namespace vantor
