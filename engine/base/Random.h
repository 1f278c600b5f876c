#pragma once
// The random seam. Every random number of the game comes from here, so a seed fixes a run.

#include <cstdint>

namespace eng::random
{

/// Reseeds the generator; the same seed gives the same sequence.
void seed(uint32_t value);
/// A value in 0..kMax, the range of the C library's rand().
int next();
constexpr int kMax = 0x7fffffff;
/// A uniform integer in lo..hi inclusive; lo when hi < lo.
int range(int lo, int hi);
/// A uniform float in [0, 1).
float unit();

} // namespace eng::random
