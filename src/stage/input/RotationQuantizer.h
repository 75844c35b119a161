#pragma once
// Hands out a stream of small turns in whole degrees, keeping the remainder, so that slow
// turns add up instead of vanishing in a listener that rounds an object's rotation.
#include <cmath>

namespace stage {

class RotationQuantizer {
 public:
  // Adds a turn and returns the whole degrees that are due now (0 when none).
  double add(double degrees) {
    if (!std::isfinite(degrees)) return 0;
    pending_ += degrees;
    const double whole = std::trunc(pending_);
    pending_ -= whole;
    return whole;
  }
  void reset() { pending_ = 0; }

 private:
  double pending_ = 0;
};

}  // namespace stage
