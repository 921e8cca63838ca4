// Where things stand on the party's beach, which its stage and every decoration are modelled to, in the units of the
// dolls. The sand is at y = 0, the sea beyond z = 6, and the camera looks along +z.
#pragma once

#include "art/kit/kit.h"

namespace bawl::art::party {

inline constexpr Hex kSand = 0xFFE6B0;

// The two posts, and the height of the screws that hold the wire.
inline constexpr float kPostX = 2.6f, kPostZ = 2.6f, kPostTop = 2.5f;
// The wire hangs this far below the screws in its middle.
inline constexpr float kWireSag = .45f;
inline constexpr float kTableX = 1.45f, kTableZ = 1.6f, kTableTop = .5f;
// The castles' zones, left and right at the front.
inline constexpr float kZoneX = 2.5f, kZoneZ = -.5f;
inline constexpr Vec2 kZone{1.8f, 1.4f};

// A point of the wire, from the left screw (0) to the right one (1).
Vec3 OnWire(float along);
// The cord itself.
Shape Wire();

// Every shot of the party, and every picture on its bar, looks at the beach from in front of it (from -z), from no more
// than a little to the side, below or above. Drops the triangles of the piece and its children that face away from all
// such eyes and from the sun: the backs of balloons, lanterns and castles, which no pass would draw but every pass
// would count. Call it once the shade is baked, which the dropped faces still gave.
void DropUnseen(Piece& piece);

// Bakes "models/party/<name>.glb", and its picture "Party<name>" for the bar, taken from `yaw` and `pitch`.
struct Portrayal {
  float yaw = 0;
  float pitch = 12;
  std::optional<Bounds> frame{};  // What the picture must hold, when not the whole of it.
};
void AddChoice(Cookbook& book, const std::string& name, std::function<Piece()> model, Portrayal portrayal = {});

}  // namespace bawl::art::party
