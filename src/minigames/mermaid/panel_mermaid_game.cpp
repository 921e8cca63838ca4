/*
 * Puts notes on the staff, takes them off again and switches the keys. Setup builds the pool and
 * dresses the keys before the base set-up, and BeginPlay starts the manager, whose readings call
 * CreateNote for each note after CleanPartiture has emptied the staff. currentNotes keeps the
 * notes in the order they were read, which is also the order in which they must be played.
 */
#include "minigames/mermaid/panel_mermaid_game.h"

#include "core/enum_names.h"
#include "core/ui/skin/flexible_ui_button.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"
#include "minigames/mermaid/mermaid_manager.h"
#include "minigames/mermaid/note_element.h"
#include "minigames/mermaid/piano_key.h"

namespace bawl {
namespace {

constexpr float kFirstHintDelay = 1;

MermaidManager& Manager() { return *MermaidManager::instance; }

}  // namespace

// The piano sends no events of its own: nothing is reported of its runs, and the music that was playing goes on.
PanelMermaidGame::PanelMermaidGame()
    : MinigamePanel({.minigame = Structs::MiniGames::Mermaid, .host = Structs::Babies::Ismerel, .reportsRuns = false}) {
}

void PanelMermaidGame::Setup() {
  currentNotes.clear();
  GeneratePool();
  // A key's place in the list is its note's enum value, so the third key gets value 2.
  // ShowPlayHint finds keys by the same order.
  for (int i = 0; i < std::ssize(pianoKeys); ++i) pianoKeys[i]->SetSkin(static_cast<Structs::MusicalNotes>(i));
  SetKeyNotes(false);
  MinigamePanel::Setup();
}

void PanelMermaidGame::BeginPlay() {
  StartRoutine(ShowInteractions());
  Manager().InitGame();
}

Routine PanelMermaidGame::ShowInteractions() { co_await Seconds(kFirstHintDelay); }

void PanelMermaidGame::GeneratePool() {
  NoteElement& base = noteTemplate->node().Copy(*parentNotes).SetActive(false).Require<NoteElement>();
  poolNotes = std::make_unique<TolvanePool::Pool<NoteElement>>(base);
  poolNotes->SetSize(poolSize);
}

NoteElement& PanelMermaidGame::CreateNote(Structs::MusicalNotes note) {
  NoteElement& element = *poolNotes->Take(true);
  Node& node = element.node();
  node.SetParent(*parentNotes, Node::Keep::LocalPose);
  node.SetLocalPosition({}).SetLocalRotation(kNoRotation).SetLocalScale(1);
  // A reused note may still stand among the earlier children, so it is moved to the end: with 5
  // children, to index 4.
  node.SetSiblingIndex(parentNotes->ChildCount() - 1);
  element.SetSkin(note);
  // Shown only once its place and skin are set, so the look of its last use is not seen.
  node.SetActive(true);
  UiRect::Of(*parentNotes).RequestLayout();
  currentNotes.emplace_back(element);
  return element;
}

void PanelMermaidGame::CleanPartiture() {
  for (const Ref<NoteElement>& note : currentNotes) {
    if (!note) continue;
    note->Reset();
    poolNotes->Release(*note);
  }
  currentNotes.clear();
}

void PanelMermaidGame::SetKeyNotes(bool active) {
  keysLive = active;
  for (const Ref<PianoKey>& key : pianoKeys) key->button->interactable = active;
}

void PanelMermaidGame::MuteNoteColors() {
  for (const Ref<NoteElement>& note : currentNotes) note->SetColor(false);
}

void PanelMermaidGame::ShowPlayHint() {
  // A reading without notes leaves nothing to point at, and a panel without hints has nothing to
  // show.
  if (currentNotes.empty() || interactions.empty()) return;
  const Ref<PianoKey>& key = pianoKeys.at(ToInt(currentNotes.front()->note));
  interactions.front()->SetParent(key->node(), Node::Keep::LocalPose);
  ShowInteraction(0);
}

Color PanelMermaidGame::GetColorBy(Structs::MusicalNotes note) const {
  const auto entry = std::ranges::find(colorNotes, note, &NoteColor::note);
  return entry == colorNotes.end() ? Color(0, 0, 0, 1) : entry->color;
}

Vec3 PanelMermaidGame::GetPositionBy(Structs::MusicalNotes note) const {
  const auto entry = std::ranges::find(partiturePositions, note, &PartiturePosition::note);
  // A note missing from the table and an entry without a transform both give zero, which puts the
  // head at height 0.
  return entry == partiturePositions.end() || !entry->lineTransform ? Vec3(0) : entry->lineTransform->LocalPosition();
}

}  // namespace bawl
