// The piano's screen: a staff across the top, on which the tune is written as it is read, and eight keys in a row
// along the bottom, each in its note's colour.
#include "core/enum_names.h"
#include "core/ui/hint_hand.h"
#include "core/ui/idle_motion.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_image.h"
#include "minigames/mermaid/mermaid_manager.h"
#include "minigames/mermaid/note_element.h"
#include "minigames/mermaid/panel_mermaid_game.h"
#include "minigames/mermaid/piano_key.h"
#include "scenes/minigames/mermaid/mermaid_scene.h"
#include "scenes/minigames/shell.h"
#include "scenes/widgets/widgets.h"

namespace bawl::mermaid {
namespace {

using namespace widgets;
using Note = Structs::MusicalNotes;

// The staff's lines are this far apart; a note sits on a line or in a space, half of it.
constexpr float kLineGap = 34;
constexpr float kBottomLine = -60;
constexpr float kNoteWidth = 70;
constexpr Vec2 kKey{184, 262};
constexpr float kKeyGap = 12;

// The colours of a child's xylophone, from the low Do to the high one.
constexpr std::pair<Note, uint32_t> kNoteColors[] = {
    {Note::Do, 0xFA5A6A},  {Note::Re, 0xFFA64D}, {Note::Mi, 0xFFD54F}, {Note::Fa, 0x7FDB84},
    {Note::Sol, 0x45C4C0}, {Note::La, 0x5FA0F2}, {Note::Si, 0x9264D0}, {Note::DoMajor, 0xFF8FB4}};

// The low Do hangs on a ledger line under the staff; the high Do is in its third space.
float HeightOf(Note note) { return kBottomLine + (ToInt(note) - 2) * kLineGap / 2; }

// A note of the staff, from which the pool copies its notes.
void NoteTemplate(Node& root) {
  UiRect::Of(root).Place(At({0, 0}, {kNoteWidth, 260}));
  auto& element = root.Add<NoteElement>();
  Node& head = Group(root, "Head", At({0, 0}, {kNoteWidth, 60}));
  element.noteIcon = UiRect::Of(head);
  element.line = Plain(head, "Ledger", Rgb(0xBBA0F2), At({0, 0}, {86, 6})).node();
  // The picture's oval, not its middle, sits on the note's line.
  element.image = Picture(head, "Picture", "note_head", At({3, 44}, {84, 146}));
}

Node& AddStaff(PanelMermaidGame& panel, Node& screen) {
  Node& staff = Picture(SafeArea(screen), "Staff", "card", At(kTopCenter, {40, -170}, {1420, 300})).node();
  Node& bars = Group(staff, "Bars", At({0, 10}, {1300, 260}));
  for (int line = 0; line < 5; ++line) {
    Plain(bars, "Line", Rgb(0xBBA0F2), At({0, kBottomLine + line * kLineGap}, {1300, 6}));
  }
  Alive(Picture(bars, "Clef", "treble_clef", At({-580, kBottomLine + 1.7f * kLineGap}, {104, 260})), {.rock = 3});
  for (const auto& [note, color] : kNoteColors) {
    panel.colorNotes.push_back({note, Rgb(color)});
    panel.partiturePositions.push_back({note, bars.AddChild(std::string(ToString(note)), {0, HeightOf(note), 0})});
  }
  Node& notes = Row(bars, "Notes", At({60, 0}, {1140, 260}), 4);
  notes.Require<StackLayout>().alignment = {0, 0.5f};
  panel.parentNotes = notes;
  panel.noteTemplate = notes.Assemble("Note", NoteTemplate).SetActive(false).Require<NoteElement>();
  return staff;
}

void AddKeys(PanelMermaidGame& panel, Node& screen) {
  Node& row = Row(SafeArea(screen), "Keys", At(kBottomCenter, {0, 160}, {8 * kKey.x + 7 * kKeyGap, kKey.y}), kKeyGap);
  for (const auto& [note, color] : kNoteColors) {
    UITools::FlexibleUIButton& button = PictureButton(row, std::string(ToString(note)), "piano_key", At({0, 0}, kKey));
    auto& key = button.node().Add<PianoKey>();
    key.button = button;
    key.keyImage = button.node().Get<UiImage>();
    key.noteLabel = Text(button.node(), "Name", TextStyle::Title, At({0, -72}, {166, 70}));
    key.flyingNote = Hidden(Picture(button.node(), "Note", "icon_music", At({0, 40}, 90)));
    OnClick(button, key, &PianoKey::ClickPianoKey);
    panel.pianoKeys.emplace_back(key);
  }
}

}  // namespace

PanelMermaidGame& AddPanel(MermaidManager& manager) {
  auto& panel = minigame::PanelScreen(manager.node(), "PanelMermaidGame").Add<PanelMermaidGame>();
  AddStaff(panel, panel.node());
  AddKeys(panel, panel.node());
  // The hand taps the key of the note to play first; it moves onto that key each time.
  panel.interactions = {Hint(panel.node(), "PlayHint", At({0, 40}, 0), HintHand::Gesture::Tap).node()};
  minigame::AddShell(panel, Structs::MiniGames::Mermaid);
  return panel;
}

}  // namespace bawl::mermaid
