// A two-pole state-variable filter for one channel. It stays stable while it is retuned, so it can be swept.
#pragma once

#include <cmath>
#include <numbers>

namespace bawl::art {

class Filter {
 public:
  // How much of each band comes through.
  struct Bands {
    double low = 0, middle = 0, high = 0;
  };
  static constexpr double kFlat = std::numbers::sqrt2 / 2;

  // The greater the sharpness (Q), the narrower the middle band.
  Filter(Bands bands, double hertz, int rate, double sharpness = kFlat)
      : bands_(bands), rate_(rate), damping_(1 / sharpness) {
    Tune(hertz);
  }

  void Tune(double hertz) { gain_ = std::tan(std::numbers::pi * hertz / rate_); }

  float Next(float input) {
    const double high = (input - (damping_ + gain_) * first_ - second_) / (1 + gain_ * (damping_ + gain_));
    const double middle = gain_ * high + first_;
    const double low = gain_ * middle + second_;
    first_ = gain_ * high + middle;
    second_ = gain_ * middle + low;
    return static_cast<float>(bands_.low * low + bands_.middle * damping_ * middle + bands_.high * high);
  }

 private:
  Bands bands_;
  int rate_;
  double damping_;
  double gain_ = 0, first_ = 0, second_ = 0;
};

}  // namespace bawl::art
