// The parts of a house scene, and what they hand one another while it is assembled.
//
// The rooms stand in a row along x, bedroom, playroom, bathroom, open towards a camera that looks along z.
#pragma once

#include "app/data/structs.h"
#include "app/sound/sound_clip.h"
#include "engine/particles/particle_settings.h"
#include "home/cameras/cam_zone_manager.h"
#include "home/cameras/camera_manager.h"
#include "home/directors/home_director.h"

namespace bawl {

class Collider;
class EndPointZone;

namespace house {

struct House {
  Node& scene;
  HomeDirector& director;
  CameraManager& cameras;
  CamZoneManager& zones;
};

// One room of a house. Positions are measured from the middle of its floor.
struct Room {
  House& house;
  Structs::Zones zone;
  Node& node;

  // A shot that the house can switch to.
  VirtualCamera& Shot(std::string name, Vec3 eye, Vec3 target) const;
  // Where the doll stands for an activity, and the shot that frames it there.
  EndPointZone& Point(Structs::Activities activity, Vec3 place, float seconds, VirtualCamera& shot) const;
  Node& Marker(std::string name, Vec3 place) const;
  VirtualCamera& view() const;

  // Gives a piece of the model a generous collider around its mesh.
  Node& Touchable(std::string_view piece) const;
  enum class Motion { Squash, Hop, Rock, Spin };
  // Makes a piece answer a touch, if the room has it: the houses are not all furnished alike.
  void Toy(std::string_view piece, Motion motion, SoundClip sound, Speck specks = Speck::Star) const;
};

void FurnishPlayroom(const Room& room);
void FurnishBedroom(const Room& room);
void FurnishBathroom(const Room& room);
// The wallpapers and colours of the dolls that live in the house with that scene index.
void AddLooks(House& house, int sceneIndex);

void FeedingPanel(Node& root);
void GiftPanel(Node& root);
void LetterPanel(Node& root);
void CoinGift(Node& root);

}  // namespace house
}  // namespace bawl
