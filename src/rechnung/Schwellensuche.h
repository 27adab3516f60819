#pragma once

#include <functional>
#include <optional>

namespace vantor {

// The smallest whole number k in 0 … hoechstens with f(k) >= 0, for an f that
// never falls as k grows; none when even f(hoechstens) < 0. f may answer
// +infinity (a point beyond everything finite, such as a refused plan).
//
// f is expensive (a plan each), so the search starts at `start` and one step
// away, follows secants (Illinois steps once the answer is enclosed) and ends
// with the answer's lower neighbour evaluated: a handful of calls for an f
// that is close to straight, instead of some two dozen of a bisection.
std::optional<int> KleinsteSchwelle(int hoechstens, int start, int schritt,
                                    const std::function<long double(int)>& f);

}  // namespace vantor
