#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace vantor {

// Takes a text one piece after the other; false when a piece could not be
// written.
using Abnehmer = std::function<bool(std::string_view)>;

// Collects a text and hands it on in pieces of about kStueck bytes, so that a
// long plan never sits in memory whole: on a fresh process each new page of
// memory costs more than formatting the rows that fill it.
class Stueckweise {
  public:
    static constexpr std::size_t kStueck = 32 * 1024;

    explicit Stueckweise(const Abnehmer& abnehmer) : abnehmer_(abnehmer) {
        text_.reserve(kStueck + 4096);
    }

    // Where the text goes; grows past kStueck until the next Weiter().
    std::string& Text() { return text_; }
    // Called between rows: hands the text on once it is a piece long. False
    // once a piece was not taken; the text written after that is dropped.
    bool Weiter() { return text_.size() < kStueck ? gut_ : Gib(); }
    // Hands on the rest; whether every piece was taken.
    bool Ende() { return Gib(); }

  private:
    bool Gib() {
        if (gut_ && !text_.empty()) {
            gut_ = abnehmer_(text_);
        }
        text_.clear();
        return gut_;
    }

    const Abnehmer& abnehmer_;
    std::string text_;
    bool gut_ = true;
};

}  // namespace vantor
