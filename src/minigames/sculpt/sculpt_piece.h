// A statue of the ice-sculpture game and the ice that hides it: numbered zones, blocks for the hammer and smaller
// pieces for the chisel, which must be broken in the order of their numbers. Each zone wears a badge with its number,
// which shows only in the zone's phase and turns to face the eye.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace bawl {

class Collider;
class Label;
class ParticleSystem;
class RigidBody;
class Animator;

class TapZoneGizmo : public Component {
 public:
  Ref<Label> numLabel;
  Ref<ParticleSystem> wrongTapZoneVFX;
  // Makes the badge pulse. May be absent.
  Ref<Animator> tweenAnimation;

  // From the start, or stopped where it is.
  void PlayAnim(bool active);
};

class TapZone : public Component {
 public:
  // The number on the badge.
  int index = 0;
  // Kinematic while the zone is whole.
  Ref<RigidBody> rg;
  Ref<TapZoneGizmo> tapZoneGizmo;

  bool killed() const { return _killed; }
  // Hides the badge, whatever the value.
  void SetKilled(bool value);
  // Blocks are named so; everything else is a piece for the chisel.
  bool isBlock() const;

  void Setup() { CreatePointIcon(); }
  void ShowIcon(bool show);

 private:
  void WhenActivated() override;
  void WhenStarted() override { CreatePointIcon(); }
  void CreatePointIcon();
  void ShowMarker();

  bool _killed = false;
};

class SculptPiece : public Component {
 public:
  using Zones = std::vector<Ref<TapZone>>;

  // The statue's picture, shown when it is chosen.
  Ref<Node> icon;
  // In the order in which they must be broken.
  Zones blocks, ices;
  int currentBlocks = 0;
  int currentIces = 0;

  TapZone* GetBlockBy(std::string_view blockName) const { return Find(blocks, blockName); }
  TapZone* GetIceBy(std::string_view iceName) const { return Find(ices, iceName); }
  // The number of the first zone still whole, or 1 when none is.
  static int GetLastIndexAlive(const Zones& zones);
  bool CheckTapBlock(int index) const { return index == GetLastIndexAlive(blocks); }
  bool CheckTapIce(int index) const { return index == GetLastIndexAlive(ices); }
  // Sets the badge of the zone with that number pulsing. Badges that pulsed before go on.
  static void SetTapZoneAnim(int index, const Zones& zones);
  void SetCurrentBlockAnim() const { SetTapZoneAnim(GetLastIndexAlive(blocks), blocks); }
  void SetCurrentIceAnim() const { SetTapZoneAnim(GetLastIndexAlive(ices), ices); }

  void BreakBlock(std::string blockName);
  void BreakIce(std::string iceName);
  void BreakBlock(std::string blockName, float delay) { StartRoutine(DoBreakBlock(std::move(blockName), delay)); }
  void BreakIce(std::string iceName, float delay) { StartRoutine(DoBreakIce(std::move(iceName), delay)); }

 private:
  static TapZone* Find(const Zones& zones, std::string_view name);
  Routine DoBreakBlock(std::string blockName, float delay);
  Routine DoBreakIce(std::string iceName, float delay);
  // Knocks the zone off the statue, and says whether it was the last of its list.
  bool Break(TapZone* zone, int& broken, const Zones& zones);
};

// Keeps its node on the badge of the zone that comes next in the current phase, so that a hint can point at it.
class NextZoneMark : public Component {
 private:
  void WhenActivated() override { EveryFrame(Phase::LateUpdate, &NextZoneMark::Follow); }
  void Follow();
};

}  // namespace bawl
