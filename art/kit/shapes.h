// The shapes that models start from. All are white, and centred on the origin unless they say where they stand. Flat
// ones stand upright in the xy plane. Edges are rounded by default, because a sharp edge does not look like a toy.
#pragma once

#include "art/kit/curves.h"
#include "art/kit/detail.h"
#include "art/kit/shape.h"

namespace bawl::art {

// Asks for a rounding that suits the shape's size.
inline constexpr float kSoft = -1;

// --- Turned on a lathe -----------------------------------------------------------------------------------------------

// Spins a profile of {radius, height} points around the y axis. List it from the bottom, outwards and up; start and end
// at radius 0 to close it. Corners are cut `smoothing` times; with 0, sharp corners stay sharp. `sides` of 0 is by
// size.
Shape Lathe(const Outline& profile, int smoothing = 2, int sides = 0);
Shape Ball(float radius);
Shape Egg(Vec3 radii);
// These three stand on y = 0.
Shape Cylinder(float radius, float height, float rounding = kSoft);
Shape Cone(float bottomRadius, float topRadius, float height, float rounding = kSoft);
Shape Dome(float radius, float height);
// A ring lying flat; `radius` is to the middle of its body, and `thickness` is the body's own radius.
Shape Ring(float radius, float thickness);
// A stick with round ends between two points, which tapers when given a second radius.
Shape Rod(Vec3 from, Vec3 to, float radius, float toRadius = -1);

// --- Boxes and sheets ------------------------------------------------------------------------------------------------

// Flat faces are divided about every `step`, so that they can carry baked shading.
Shape Box(Vec3 size, float rounding = kSoft, float step = 0.3f);
// One-sided, facing -z, so seen by a camera that looks forward. The texture fills it `repeats` times.
Shape Plane(Vec2 size, Vec2 repeats = Vec2(1), float step = 0.2f);
// The same, lying on the ground and facing up.
Shape Floor(Vec2 size, Vec2 repeats = Vec2(1), float step = 0.2f);
// A round Floor.
Shape Disc(float radius, float step = 0.2f);
// Any surface: `point` maps (u, v) in 0..1 to a position. It faces whoever sees u run right and v run up.
Shape Surface(int columns, int rows, const std::function<Vec3(float u, float v)>& point);

// --- Along a path ----------------------------------------------------------------------------------------------------

// A hose with round ends. The radii are spread evenly along it, with smooth changes between them.
Shape Tube(const Path& path, const std::vector<float>& radii);
Shape Tube(const Path& path, float radius);

// --- From an outline -------------------------------------------------------------------------------------------------

// A biscuit cut from a sheet, with a bevelled edge. The outline may be concave and may run either way round.
Shape Slab(const Outline& outline, float thickness, float bevel = kSoft);
// The outline blown up like a cushion. All of it must be in plain sight of its middle.
Shape Puff(const Outline& outline, float thickness);
Shape Star(float radius);
Shape Heart(float radius);
// Petals of one colour around a middle of another.
Shape Flower(float radius, Hex petals, Hex middle = kYellow, int count = 5);
// Grows up from the origin.
Shape Leaf(float length, float width);
// About twice as wide as `radius`, with a flat underside.
Shape Cloud(float radius);
// A ribbon tied in two loops, about twice as wide as `radius`.
Shape Bow(float radius);

// --- From clay -------------------------------------------------------------------------------------------------------

// Shrinks a ball of `rings` rings onto the clay. The cleanest mesh, but all of the surface must be in plain sight of
// the clay's middle.
Shape Wrap(const Clay& form, int rings = 16);
// Meshes clay of any form in about `triangleCount` triangles. Features finer than `cell` are lost; 0 is a 48th of the
// longest side.
Shape Sculpt(const Clay& form, int triangleCount = 1200, float cell = 0);

}  // namespace bawl::art
