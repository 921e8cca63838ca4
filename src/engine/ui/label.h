// Text in a rectangle. It is shaped when the text changes and laid out again only when its box or format does.
#pragma once

#include "engine/text/paragraph.h"
#include "engine/ui/graphic.h"

namespace bawl {

class Label : public Graphic {
 public:
  struct Format {
    float fontSize = 48;
    // Shrinks the text, down to minFontSize, until it fits.
    bool bestFit = true;
    float minFontSize = 18;
    Vec2 alignment = kCenter;
    bool wrap = true;
    bool italic = false;

    bool operator==(const Format&) const = default;
  };

  const std::string& text() const { return text_; }
  // The tags of RichText are obeyed.
  void SetText(std::string text) { Store(std::move(text), true); }
  // For what a player typed or a server sent.
  void SetPlainText(std::string text) { Store(std::move(text), false); }
  // Shows the translation of a term.
  void SetTerm(std::string_view term);

  // By the folder that Font::Load reads.
  void SetFont(const std::string& folder);

  // What the text covers at the full font size, wrapped to `width`.
  Vec2 Measure(float width = kInfinity);
  // False when it spills out of its rectangle even so.
  bool Fits();

  void Paint(const Brush& brush) override;

  Format format;
  // A rounded edge with a slight drop beneath it; clear for none.
  Color outlineColor{0};

 private:
  void Store(std::string text, bool rich);
  void Invalidate();
  const Paragraph& paragraph();
  float FittedSize();
  void PaintLayer(const Brush& brush, Font::Layer layer, float drop);

  std::string text_;
  bool rich_ = true;
  std::shared_ptr<Font> font_;
  std::optional<Paragraph> paragraph_;
  std::vector<Paragraph::PlacedGlyph> glyphs_;
  std::optional<std::pair<Rect, Format>> placedFor_;
};

}  // namespace bawl
