// How finely curved shapes are cut into triangles. Bigger curves get more of them; a Detail scales that for every shape
// made while it lives, so `Detail distant(0.5f);` at the top of a function gives it about a quarter of the triangles.
#pragma once

namespace bawl::art {

class Detail {
 public:
  explicit Detail(float factor);
  ~Detail();
  Detail(const Detail&) = delete;
  Detail& operator=(const Detail&) = delete;

  // `count` at the present detail, and never under `least`.
  static int Scaled(float count, int least);
  // The number of sides for a circle of this radius.
  static int Sides(float radius);

 private:
  float outer_;
};

}  // namespace bawl::art
