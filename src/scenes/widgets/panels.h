// Canvases, panels and the windows on them.
#pragma once

#include "core/ui/panel_transitions.h"
#include "engine/ui/canvas.h"
#include "scenes/widgets/basics.h"

namespace bawl::widgets {

// What lies over what. A scene's own canvas is under the menu's, which holds every panel made on demand.
enum CanvasOrder { kSceneOrder = 0, kMenuOrder = 100, kPopupOrder = 200, kLoadingOrder = 300, kOverlayOrder = 400 };

Canvas& ScreenCanvas(Node& parent, std::string name, int order = kSceneOrder);
// A canvas that stands in the world, to be seen looking along its z, with `size` canvas units across `width` of the
// world's.
Canvas& WorldCanvas(Node& parent, std::string name, Vec3 position, Vec2 size, float width);
// Paints a node of a canvas, and takes its touches, at another order than its parent's.
void Raise(Node& node, int order);

enum class WhenHidden { Deactivate, Destroy };
// Stretches the panel's node over its parent and sets it to fade in and out.
void SetUpPanel(PanelTransitions& panel, WhenHidden whenHidden);
template <class Panel>
Panel& MakePanel(Node& root, WhenHidden whenHidden = WhenHidden::Deactivate) {
  Panel& panel = root.Add<Panel>();
  SetUpPanel(panel, whenHidden);
  return panel;
}

// The screen less its notches: the parent of whatever hugs an edge.
Node& SafeArea(Node& screen);
// Dims what is behind it and stops touches.
UiImage& Shade(Node& screen);
// The framed sheet of a popup; its inside begins 60 units from its edge.
Node& Frame(Node& parent, std::string name, const Placement& place);
// A ribbon, "Title", across the top edge of a frame. Answers its label, which is empty when there is no term. It
// widens for a long title, until it hangs `overhang` past the frame on either side.
Label& Ribbon(Node& frame, const std::string& term, float width = 760, float overhang = 60);
// A shade and a frame, "Window", that springs up in the middle, with a ribbon unless there is no title. At most
// 1560 x 900. Answers the frame.
Node& Dialog(Node& screen, Vec2 size, const std::string& titleTerm = "");

}  // namespace bawl::widgets
