// A box that wants flowers of one colour. Its badge shows how many more, and the flowers it takes are planted in it one
// drop point after another.
#pragma once

#include "app/data/structs.h"
#include "engine/scene/component.h"

namespace bawl {

class Flower;
class Label;
class MeshRenderer;
class ParticleSystem;

class FlowerBox : public Component {
 public:
  static constexpr float kPlantTime = 0.75f;

  Structs::FlowerColors flowerColor = Structs::FlowerColors::ColorA;
  Ref<MeshRenderer> renderer;
  Ref<Label> numLabel;
  Ref<Node> circle;  // The badge behind the count.
  Ref<ParticleSystem> wrongBoxVFX;
  Ref<ParticleSystem> fullVFX;  // Optional: bursts when the box has all it wants.
  // The n-th flower taken in a phase goes to the n-th point.
  std::vector<Ref<Node>> points;
  std::vector<Ref<Flower>> flowers;

  void Setup(int num);
  void SaveFlower(Flower& flower);
  void NoticeWrongBox();

  int amount() const { return _amount; }
  void SetAmount(int value);

 private:
  int _amount = 0;
};

}  // namespace bawl
