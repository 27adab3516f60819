#pragma once

#include <optional>
#include <string_view>

#include "rechnung/Felder.h"

namespace vantor {

// A number typed where the regional settings apply (a cell of the window's
// tables): the region's thousands separators are taken only where they can
// be ones, whole groups of three before the point; any other use of the
// sign is read as the command line reads it ("12.5" is 12,5 in a German
// cell, never 125), and what the command line refuses is refused. The
// region's point counts as the point. No blanks around the number.
std::optional<double> LeseGetipptenFeldwert(const Feldangaben& angaben, std::string_view text,
                                            std::string_view tausender, std::string_view dezimal);

}  // namespace vantor
