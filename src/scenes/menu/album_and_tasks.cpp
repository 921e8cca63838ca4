// Two panels that open over an island: the album, and the daily tasks.
#include "app/data/game_info_manager.h"
#include "engine/tween/tweener.h"
#include "home/album/favourite_character.h"
#include "home/album/panel_favourite_babies.h"
#include "home/tasks/task_popup.h"
#include "home/tasks/task_progress_bar.h"
#include "home/tasks/task_section.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/widgets/widgets.h"

namespace bawl::menu {
namespace {

using namespace widgets;

const Vec2 kCard{300, 380};
const Vec2 kTaskRow{700, 214};

// The whole card answers a finger, not only its heart.
template <class Card>
Card& AlbumCard(Node& grid) {
  constexpr std::array kTints{Tint::Pink,   Tint::Blue,   Tint::Yellow, Tint::Green,
                              Tint::Purple, Tint::Orange, Tint::Blue};
  const Tint tint = kTints[grid.ChildCount() % kTints.size()];
  FlexibleUIButton& button = Hidden(PictureButton(grid, "Card", Tinted("tile", tint), At({0, 0}, kCard)));
  button.hasSound = false;
  Node& node = button.node();
  auto& card = node.Add<Card>();
  card.characterIcon = Picture(node, "Picture", "", At({0, 34}, 260));
  Node& plate = Picture(node, "Plate", "capsule", At(kBottomCenter, {0, 62}, {256, 80})).node();
  card.buttonIcon = Picture(node, "Heart", "btn_corazon_off", At(kTopRight, {-50, -52}, 112));
  card.newTag = NewBadge(node);
  card.newTag->rect().Place(At(kTopLeft, {50, -52}, 100));
  card.characterName = Text(plate, "Name", TextStyle::Body, Fill({22, 12, 22, 8}));
  card.characterName->format.wrap = false;
  OnClick(button, card, [&card] {
    card.OnClickFavourite();
    card.Tweens().Scale(card.buttonIcon->node().SetLocalScale(1.6f), 1, 0.4f).SetEase(Ease::OutBack);
  });
  return card;
}

struct TaskLook {
  TaskType type;
  const char* icon;
  Tint tint;
};

constexpr TaskLook kTaskLooks[] = {
    {TaskType::Feed, "icon_food", Tint::Pink},       {TaskType::Shower, "icon_bath", Tint::Blue},
    {TaskType::Sleep, "icon_sleep", Tint::Purple},   {TaskType::Play, "icon_games", Tint::Green},
    {TaskType::Cinema, "icon_cinema", Tint::Orange}, {TaskType::Global, "icon_star", Tint::Red}};

TaskProgressBar& TaskBar(Node& row, const Placement& place) {
  UiImage& partial = Bar(row, "Progress", Tint::Yellow, place);
  Node& track = *partial.node().parent();
  auto& bar = track.Add<TaskProgressBar>();
  bar.fillImagePartial = partial;
  bar.fillImageFull = Picture(track, "Full", "bar_green", partial.rect().placement());
  bar.quantityTextPartial = Text(track, "Count", TextStyle::Body, Fill({20, 10, 20, 6}));
  bar.quantityTextFull = Text(track, "FullCount", TextStyle::Caption, Fill({20, 10, 20, 6}));
  return bar;
}

TaskSection& TaskRow(Node& grid, const TaskLook& look) {
  Node& root = Group(grid, ToString(look.type), At({0, 0}, kTaskRow));
  auto& section = root.Add<TaskSection>();
  section.trackedTaskType = look.type;
  section.sectionCanvasGroup = FadingGroup(root, "Row");
  Node& row = Picture(section.sectionCanvasGroup->node(), "Card", "card").node();
  Node& emblem = Picture(row, "Emblem", Tinted("tile", look.tint), At({-250, 16}, 160)).node();
  Picture(emblem, "Icon", look.icon, Fill({28, 34, 28, 22}));
  section.rewardAmountText = PriceTag(emblem);
  UiRect::Of(emblem.At("Price")).SetAnchoredPosition({4, 4});
  Words(row, "Task" + ToString(look.type), TextStyle::Body, At({0, 48}, {330, 92})).format.fontSize = 38;
  section.progressBar = TaskBar(row, At({0, -40}, {320, 80}));

  const Placement end = At({250, 2}, 164);
  // The task of doing the others has nowhere of its own to go.
  if (look.type != TaskType::Global) {
    section.goButton =
        OnClick(RoundButton(row, "Go", "icon_play", Tint::Green, end), section, &TaskSection::OnGoClicked).node();
  } else {
    // It keeps still: nothing happens when it is touched, and what moves asks to be.
    Picture(row, "Prize", "icon_gift", At(end.position, 120));
  }
  Node& reward = Alive(FadingGroup(row, "Reward", end), {.rock = 6, .breathe = 0.07f, .period = 1}).node();
  Glory(reward, At({0, 0}, 250));
  OnClick(RoundButton(reward, "Collect", "icon_gift", Tint::Yellow, Fill()), section, &TaskSection::OnCollectClicked);
  section.gainRewardButton = reward;
  section.collectedIcon = Popping(Picture(root, "Collected", "tick", end)).node();
  return section;
}

}  // namespace

void Album(Node& root) {
  auto& panel = MakePanel<PanelFavouriteBabies>(root);
  Backdrop(root, "Sky", "backdrop_clouds");
  Node& screen = SafeArea(root);
  Node& page = Frame(screen, "Page", Fill({200, 10, 20, 70}));
  Node& cards = ScrollingGrid(page, "Cards", Fill({50, 50, 50, 84}), Direction::Vertical, kCard, 8).content->node();
  const GameInfoManager& tables = *GameInfoManager::Instance();
  while (panel.favouriteBabies.size() < tables.babies.size())
    panel.favouriteBabies.push_back(AlbumCard<FavouriteBaby>(cards));
  while (panel.favouritePets.size() < tables.pets.size()) panel.favouritePets.push_back(AlbumCard<FavouritePet>(cards));
  Ribbon(page, "AlbumTitle", 900);
  OnClick(BackButton(screen), panel, [&panel] { panel.Hide(); });
}

void DailyTasks(Node& root) {
  auto& popup = UiRect::Of(root.SetActive(false)).Place(Fill()).node().Add<TaskPopup>();
  popup.raycaster = root.Add<CanvasGroup>();
  Node& window = Dialog(root, {1560, 900}, "TasksTitle");
  Node& grid = Grid(window, "Rows", Fill({.bottom = 90, .top = 100}), kTaskRow, 2, 6);
  for (const TaskLook& look : kTaskLooks) popup.sections.push_back(TaskRow(grid, look));
  popup.timerText = Counter(window, "Countdown", "icon_clock", At(kBottomCenter, {0, 36}, {420, 104}));
  OnClick(CloseButton(window), popup, &TaskPopup::Close);
}

}  // namespace bawl::menu
