// Components of a few lines each, which give a node one simple trait.
#pragma once

#include "core/run_state.h"
#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace bawl {

class Canvas;
class Material;
class Visual;

// Destroys its node some game time after it becomes active.
class DestroyAfter : public Component {
 public:
  float time = 1;

 private:
  void WhenActivated() override { StartRoutine(WaitAndDestroy()); }
  Routine WaitAndDestroy();
};

// Destroys its node if another one is alive.
class DestroyMeIfExist : public Component {
 public:
  static inline Ref<DestroyMeIfExist> instance;

 private:
  void WhenWoken() override;
};

// The first of a run outlives every scene; all later ones destroy their node, even when the first is gone.
class ItCanOnlyBeOne : public Component {
 private:
  void WhenWoken() override;

  static inline RunState<Life> id;
};

// Gives the renderer on its node a place in the drawing order.
class RendererSorting : public Component {
 public:
  Ref<Visual> renderer;
  int sortingLayerID = 0;
  int sortingOrder = 0;
  bool inCanvas = false;
  std::shared_ptr<Material> material;

  void Set();

 private:
  void WhenActivated() override { Set(); }
};

// Moves its node to the top of its scene on OnLoadSceneProps.
class Unparent : public Component {
 public:
  void DoUnparent();

 private:
  void WhenActivated() override;
};

// Puts a canvas on a sorting layer when it starts.
class DropdownSortingLayer : public Component {
 public:
  int layer = 0;
  Ref<Canvas> canvas;

 private:
  void WhenStarted() override;
};

// The settings of a prop that can be moved about; it has no behaviour.
class MoveProps : public Component {
 public:
  LayerMask layerMaskField = MaskOf(Layer::Default);
  Vec3 previousPosition;
  Vec3 posInit;
  bool useGroundNormal = false;
};

}  // namespace bawl
