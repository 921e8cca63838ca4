/*
 * Dresses a staff note from the panel's colour and position tables, and hides it again when it is
 * reset.
 */
#include "minigames/mermaid/note_element.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_image.h"
#include "minigames/mermaid/mermaid_manager.h"
#include "minigames/mermaid/panel_mermaid_game.h"

namespace bawl {
namespace {

const PanelMermaidGame& Panel() { return *MermaidManager::instance->panelMermaid; }

}  // namespace

void NoteElement::SetSkin(Structs::MusicalNotes note) {
  this->note = note;
  image->color = Panel().GetColorBy(note);
  // Only the height comes from the panel. The head's x stays 0, as its place along the staff
  // belongs to the node.
  noteIcon->SetAnchoredPosition({0, Panel().GetPositionBy(note).y});
  line->SetActive(note == Structs::MusicalNotes::Do);
}

void NoteElement::SetColor(bool active) { image->color = active ? Panel().GetColorBy(note) : Panel().colorGrey; }

void NoteElement::Reset() {
  noteIcon->SetAnchoredPosition({0, 0});
  node().SetActive(false);
}

}  // namespace bawl
