/*
 * Builds what the player meets over an island: the main buttons, the world map, the minigame
 * selector, the news window and the prompt about a need. Each builder adds its component to the
 * root, lays out the widgets and ties their clicks to that component, which also receives
 * references to the parts it changes later. The map is driven by a table of islands, and the
 * selector is sized from the games listed in GameInfoManager at the moment it is built.
 */
#include "app/data/game_info_manager.h"
#include "app/menu/item_minigames_selector.h"
#include "app/menu/panel_lobby.h"
#include "app/menu/panel_main.h"
#include "app/menu/panel_minigames_selector.h"
#include "app/menu/panel_news.h"
#include "app/menu/ship_animation.h"
#include "app/shell/scene_loader.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "home/prompts/need_popup.h"
#include "home/tasks/task_menu_button.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/widgets/widgets.h"

namespace bawl::menu {
namespace {

using namespace widgets;
using Structs::Worlds;

struct MapIsland {
  Worlds world;
  const char* name;
  const char* sprite;
  Tint tint;
  // Its middle, and the ship's place off it, as shares of the screen from its bottom left.
  Vec2 middle;
  Vec2 mooring;
};

// The room around each middle comes from kIslandRoom: Meadow's goes from 0.21 - 0.195 = 0.015 to
// 0.405 across the screen. Snow's starts at 0.305, so neighbouring rooms overlap at their corners;
// keep that in mind when moving a middle.
const std::array<MapIsland, 3> kMapIslands{{
    {Worlds::WorldParvenne, "Meadow", "map_meadow", Tint::Green, {0.21f, 0.38f}, {0.37f, 0.2f}},
    {Worlds::OrbelWorld, "Snow", "map_snow", Tint::Purple, {0.5f, 0.7f}, {0.5f, 0.27f}},
    {Worlds::WenlooWorld, "Tropical", "map_tropical", Tint::Orange, {0.79f, 0.38f}, {0.63f, 0.2f}},
}};
// The share of the screen that each island may fill: they spread over a wide screen and grow into a tall one.
const Vec2 kIslandRoom{0.39f, 0.5f};
// Width over height, about 1.22, used for all three islands whatever the shape of their room.
constexpr float kIslandAspect = 580.0f / 476;

// The direction must be -1 or 1, since it also serves as a sign. It turns the offset into 118
// inwards from either edge, mirrors the bob so that each arrow nudges outwards, and is the step
// passed to OnClickWorld.
void AddArrow(Node& screen, PanelMain& panel, std::string name, int direction) {
  const Vec2 edge = direction < 0 ? kMiddleLeft : kMiddleRight;
  FlexibleUIButton& arrow = RoundButton(screen, std::move(name), direction < 0 ? "icon_back" : "icon_next", Tint::Pink,
                                        At(edge, {-118 * direction, 0}, kButton));
  OnClick(Alive(arrow, {.bob = {7 * direction, 0}, .period = 1.8f}), panel,
          [&panel, direction] { panel.OnClickWorld(direction); });
}

ItemMinigamesSelector& SelectorCell(Node& grid, Tint tint) {
  FlexibleUIButton& tile = TileButton(grid, "Minigame", "", tint, {});
  auto& cell = tile.node().Add<ItemMinigamesSelector>();
  // The tile's picture is looked up by the child name "Icon", so this depends on TileButton
  // keeping that name.
  cell.minigameIcon = tile.node().At("Icon").Require<UiImage>();
  cell.babyIcon = Picture(tile.node(), "Host", "", At(kBottomRight, {-46, 42}, 132));
  cell.lockedIcon = Picture(tile.node(), "Lock", "icon_lock", At(kBottomLeft, {50, 50}, 90));
  cell.newIcon = NewBadge(tile.node());
  // The click goes to the cell and not to the panel, so each cell has to know its own game.
  OnClick(tile, cell, &ItemMinigamesSelector::OnClickMinigame);
  return cell;
}

}  // namespace

void MainButtons(Node& root) {
  auto& panel = MakePanel<PanelMain>(root);
  Node& screen = SafeArea(root);
  AddArrow(screen, panel, "PreviousWorld", -1);
  AddArrow(screen, panel, "NextWorld", 1);
  panel.scannsAmount = Hidden(Text(screen, "Scans", TextStyle::Caption, At(kTopCenter, {0, -90}, {200, 80})));

  // The position is zero because the row places its children; only the size matters here.
  const auto offer = [&panel](Node& row, const char* name, const char* icon, Tint tint, float size,
                              void (PanelMain::*open)()) {
    OnClick(RoundButton(row, name, icon, tint, At({0, 0}, size)), panel, open);
  };

  // Both anchors are the same corner, so the four insets (left, bottom, right, top) alone give the
  // size. The row runs from 28 to 400 across and from 24 to 172 below the top, which makes it 372
  // by 148.
  Node& grownUps = Row(screen, "GrownUps", Between(kTopLeft, kTopLeft, {28, -172, -400, 24}), 0);
  grownUps.Require<StackLayout>().alignment = kMiddleLeft;
  offer(grownUps, "Settings", "icon_settings", Tint::Purple, kSmallButton, &PanelMain::OpenSettings);
  offer(grownUps, "Parents", "icon_parents", Tint::Blue, kSmallButton, &PanelMain::OpenParentsZone);

  OnClick(RoundButton(screen, "Map", "icon_map", Tint::Blue, At(kBottomLeft, {136, 132}, 230)), panel,
          &PanelMain::OpenMap);

  FlexibleUIButton& tasks =
      RoundButton(screen, "Tasks", "icon_tasks", Tint::Green, At(kTopRight, {-122, -116}, kButton));
  // The reminder lives on the button's own node, beside the click handler, and gets the badge to
  // switch as its notification icon.
  auto& reminder = OnClick(tasks, panel, &PanelMain::OpenTasks).node().Add<TaskMenuButton>();
  reminder.button = tasks;
  reminder.notificationIcon = Badge(tasks.node()).node();

  // Built like the row above but from the other corner: 876 wide and 190 high, filled from the
  // right edge.
  Node& treats = Row(screen, "Treats", Between(kBottomRight, kBottomRight, {-900, 20, 24, -210}), 0);
  treats.Require<StackLayout>().alignment = kMiddleRight;
  offer(treats, "Cinema", "icon_cinema", Tint::Purple, kButton, &PanelMain::OpenCinema);
  offer(treats, "Photos", "icon_camera", Tint::Orange, kButton, &PanelMain::OpenPhotos);
  offer(treats, "Album", "icon_album", Tint::Yellow, kButton, &PanelMain::OpenBabies);
  offer(treats, "Minigames", "icon_games", Tint::Green, kButton, &PanelMain::OpenMinigamesSelector);
}

void WorldMap(Node& root) {
  auto& panel = MakePanel<PanelLobby>(root);
  Backdrop(root, "Sea", "map_sea");

  // One counter staggers the islands. It is 0, 0.3 and 0.6 for the bob's phase, and a third of
  // that, 0, 0.1 and 0.2, for PopIn, so they neither arrive nor sway together.
  float beat = 0;
  for (const MapIsland& island : kMapIslands) {
    const std::string name = island.name;
    // Three nodes are nested on purpose: the room is a share of the screen, the spot is the
    // largest area of the right shape inside it, and the button fills the spot. PopIn works on the
    // spot and the bob on the button, so the two movements do not fight over one node.
    Node& room =
        Group(root, name + "Room", Between(island.middle - kIslandRoom / 2.0f, island.middle + kIslandRoom / 2.0f));
    Node& spot = Group(room, name + "Spot");
    spot.Add<AspectFitter>(AspectFitter::Mode::FitInParent, kIslandAspect);
    spot.Add<PopIn>(0.0f, beat / 3);
    FlexibleUIButton& button = PictureButton(spot, name, island.sprite, Fill());
    OnClick(button, panel, [&panel, world = island.world] { panel.OnClickWorldAnim(ToInt(world)); });
    Alive(button, {.bob = {0, 8}, .period = 3.6f, .phase = beat});
    // As a child of the button, the name plate bobs along with its island.
    Node& plate =
        Picture(button.node(), "Plate", Tinted("pill", island.tint), At(kBottomCenter, {0, 20}, {400, 112})).node();
    Words(plate, "World" + name, TextStyle::Caption, Fill({36, 28, 36, 18})).format.fontSize = 44;
    beat += 0.3f;
  }

  panel.shipAnim = Group(root, "Ship", At({0, 0}, {240, 230})).Add<ShipAnimation>();
  // Moorings are keyed by world and not by table position, so the rows can be reordered freely.
  // Like the middles they are shares of the screen, not canvas units.
  for (const MapIsland& island : kMapIslands) panel.shipAnim->moorings[island.world] = island.mooring;
  // The rocking is put on the hull, apart from the node that carries ShipAnimation. The pivot, a
  // fifth of the way up, makes the ship tilt about a point low in its body.
  Alive(Picture(panel.shipAnim->node(), "Hull", "map_ship", Fill().PivotedAt({0.5f, 0.2f})),
        {.bob = {0, 6}, .rock = 5});

  OnClick(BackButton(SafeArea(root)), panel, &PanelLobby::OnClickClose);
}

void MinigameSelector(Node& root) {
  constexpr std::array kTints{Tint::Blue, Tint::Purple, Tint::Green, Tint::Yellow,
                              Tint::Blue, Tint::Pink,   Tint::Orange};
  constexpr int kMostColumns = 5, kMostRows = 2;
  constexpr float kCell = 264, kGap = 12;
  // The window is as big as today's games need, in rows as even as can be, and never narrower than three cells, so
  // that a short list looks meant. Past two rows the cells scroll.
  const int games = std::max<int>(GameInfoManager::Instance()->minigames.size(), 1);
  // Division rounded up: 5 games give 1 row, 6 give 2 and 11 give 3. The count above is at least
  // 1, so rows is never 0 when the next line divides by it, and an empty list still gets one cell.
  const int rows = (games + kMostColumns - 1) / kMostColumns;
  // With 7 games in 2 rows this gives (7 + 1) / 2 = 4 columns, so the rows hold 4 and 3 instead of
  // 5 and 2. Once the cells scroll, the full 5 columns are used.
  const int columns = rows > kMostRows ? kMostColumns : (games + rows - 1) / rows;

  auto& panel = MakePanel<PanelMinigamesSelector>(root, WhenHidden::Destroy);
  // For 7 games the room is 4 by 2 cells of 276, or 1104 by 552. The dialog adds 170 and 240
  // around it and becomes 1274 by 792.
  const Vec2 room = Vec2(std::max(columns, 3), std::min(rows, kMostRows)) * (kCell + kGap);
  Node& window = Dialog(root, room + Vec2(170, 240), "MinigamesTitle");
  Node& grid =
      rows > kMostRows
          ? ScrollingGrid(window, "Games", Fill({.top = 40}), Direction::Vertical, Vec2(kCell), kGap).content->node()
          : Grid(window, "Games", Fill({.top = 40}), Vec2(kCell), columns, kGap);
  // Colours start over after seven cells, so the eighth is blue again. The number of cells is
  // fixed from here on; the panel is destroyed when hidden, so a changed list is picked up at the
  // next build.
  for (int i = 0; i < games; ++i) panel.minigames.emplace_back(SelectorCell(grid, kTints[i % kTints.size()]));
  OnClick(CloseButton(window), panel, [&panel] { panel.Hide(); });
}

void News(Node& root) {
  auto& panel = MakePanel<PanelNews>(root, WhenHidden::Destroy);
  Node& window = Dialog(root, {1240, 780}, "NewsTitle");
  Glory(window, At({-270, -30}, 620));
  Alive(Picture(window, "Island", "map_tropical", At({-270, -20}, {560, 460})), {.bob = {0, 8}});
  Words(window, "NewsText", TextStyle::Heading, At({270, 90}, {480, 270}));
  OnClick(RoundButton(window, "Go", "icon_play", Tint::Green, At({270, -180}, kBigButton)), panel,
          &PanelNews::OnClickGo);
  OnClick(CloseButton(window), panel, &PanelNews::OnClickClose);
}

void NeedPrompt(Node& root) {
  auto& prompt = UiRect::Of(root).Place(Fill()).node().Add<NeedPopup>();
  Node& window = Dialog(root, {1120, 640});
  Glory(window, At({-270, 0}, 580));
  prompt.babyIcon = Alive(Portrait(window, "Doll", "", Tint::Blue, At({-270, 0}, 420)), {.rock = 4});

  // Both texts share one place and both buttons another, so only the pair for the current need may
  // be active.
  const Placement textPlace = At({220, 130}, {480, 190}), buttonPlace = At({220, -110}, kBigButton);
  prompt.foodPromptText = Words(window, "PromptFood", TextStyle::Heading, textPlace).node();
  prompt.playPromptText = Words(window, "PromptPlay", TextStyle::Heading, textPlace).node();
  prompt.foodButton =
      OnClick(RoundButton(window, "Feed", "icon_food", Tint::Green, buttonPlace), prompt, &NeedPopup::GoToFood).node();
  prompt.playButton =
      OnClick(RoundButton(window, "Play", "", Tint::Green, buttonPlace), prompt, &NeedPopup::GoToPlay).node();
  // The panel keeps the play button's picture as well, which lets it change the icon without
  // rebuilding the button.
  prompt.playButtonUcon = prompt.playButton->At("Icon").Require<UiImage>();
  Hint(window, "Hint", At(buttonPlace.position + Vec2(70, -50), 0));
  // The doll rocks, so a child taps her: she leads where the button does.
  Node& doll = *prompt.babyIcon->node().parent();
  OnClick(doll.Add<FlexibleUIButton>(), prompt, [&prompt] {
    // This is asked at the time of the tap, not of the build, so it follows whichever button the
    // prompt has on. Any state other than an active food button leads to play.
    if (prompt.foodButton->IsActive())
      prompt.GoToFood();
    else
      prompt.GoToPlay();
  });
  OnClick(CloseButton(window), prompt, &NeedPopup::Close);
}

}  // namespace bawl::menu
