/*
 * Gives a key its note and matching colour, and answers a press by sending a tinted note upward,
 * playing the sound and then handing the note to MermaidManager's check.
 */
#include "minigames/mermaid/piano_key.h"

#include "core/enum_names.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "minigames/mermaid/mermaid_manager.h"
#include "minigames/mermaid/panel_mermaid_game.h"

namespace bawl {

void PianoKey::SetSkin(Structs::MusicalNotes note) {
  this->note = note;
  keyImage->color = MermaidManager::instance->panelMermaid->GetColorBy(note);
  noteLabel->SetText(std::string(ToString(note)));
}

namespace {

constexpr float kNoteRise = 190;
constexpr float kNoteFlight = 0.8f;

}  // namespace

void PianoKey::ClickPianoKey() {
  SendUpNote();
  MermaidManager::PlaySoundNote(note);
  MermaidManager::instance->CheckCurrentNote(note);
}

void PianoKey::SendUpNote() {
  UiImage& picture = *flyingNote;
  UiRect& place = UiRect::Of(picture.node());
  // Without this, the earlier flight's completion would hide the note partway through a new one
  // when the key is pressed twice within 0.8 seconds.
  Kill(rise);
  place.SetAnchoredPosition({0, 40});
  picture.color = keyImage->color;
  picture.node().SetActive(true);
  rise = Tweens().To(AnchoredYOf(place), 40 + kNoteRise, kNoteFlight).SetEase(Ease::OutSine).OnComplete([&picture] {
    picture.node().SetActive(false);
  });
  Tweens().To(AlphaOf(picture), 0, kNoteFlight).SetEase(Ease::InQuad);
}

}  // namespace bawl
