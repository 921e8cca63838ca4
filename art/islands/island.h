// The ground that the three islands share: a beach at sea level, a lawn above it, and a hill at the back. It is about
// 4.8 wide and 3 deep. Its colours come from the world's palette, through the terrain and sea shaders.
#pragma once

#include "art/kit/kit.h"
#include "engine/random.h"

namespace bawl::art {

class Island {
 public:
  // `seed` decides the bays of its coast and where things are scattered.
  Island(Hex beach, uint64_t seed);

  // Stands a shape on the ground, or on the water, at x and z.
  void Put(const Shape& shape, Vec2 at, float scale = 1, float turn = 0);
  // Leaves room for a building, and a marker of its name that turns it a little towards the middle.
  void Plot(const std::string& name, Vec2 at, float scale = 1);
  // Stepping stones along a curve.
  void Trail(const Outline& through, Hex color);
  // Steps up the front of the hill.
  void Stairs(float x, Hex color);
  // Puts that many of the shapes, by turns, on free spots of the lawn and the hill.
  void Scatter(const std::vector<Shape>& shapes, int count);
  // For what is far away: it neither casts shadows nor is placed on the ground.
  void Backdrop(const Shape& shape) { distance_ += shape; }

  Piece Finished() const;

 private:
  // One level of the ground: an oval with bays.
  struct Terrace {
    Vec2 center, radii;
    float top, phase;

    float Bays(float angle) const;
    // Under 1 inside it.
    float Reach(Vec2 at) const;
    // `profile` has radii as parts of the way to the edge.
    Shape Around(int sides, const std::function<Outline(float)>& profile) const;
    Shape Raised(float bottom, int scallops) const;
  };

  struct Clearing {
    Vec2 center;
    float radius;
  };

  float HeightAt(Vec2 at) const;
  Shape Sea() const;

  Random chance_;
  Terrace beach_, lawn_, hill_;
  Piece land_{"Island"};
  Shape distance_;
  std::vector<Clearing> taken_;
};

// Bakes it as islands/<name>.
void AddIsland(Cookbook& book, const std::string& name, std::function<Island()> island);

}  // namespace bawl::art
