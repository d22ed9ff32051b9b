#pragma once
// Rich text: text elements (colour, opacity, size, font) and image elements
// laid out in reading order at a fixed width, wrapping where a line is full.
// A line is as tall as its tallest element; the laid-out height is the sum.
// Changing the elements only notes the change: the layout is made once, by
// formatText, by the director before its next step or draw, or by the first
// read of the height, the lines or the runs, so building a text of n elements
// costs one layout of n elements.

#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/text/TextMetrics.h"

namespace engine {

struct RichElement {
  enum class Kind { Text, Image, NewLine };
  Kind kind = Kind::Text;
  int tag = 0;
  Color3 color = kWhite;
  uint8_t opacity = 255;
  std::string text;      // Text
  std::string fontPath;  // Text: empty = system font
  float fontSize = 24;   // Text
  std::string image;     // Image: resource path

  static RichElement makeText(int tag, Color3 color, uint8_t opacity, std::string text, std::string font,
                              float size);
  static RichElement makeImage(int tag, Color3 color, uint8_t opacity, std::string image);
  static RichElement makeNewLine(int tag);
};

// One laid-out run: a piece of an element placed in the widget (y up, run's lower-left corner).
struct RichRun {
  std::size_t element = 0;
  std::string text;  // Text runs
  RectF rect;
  bool found = true;  // Image runs: false when the image is missing
};

class RichText : public Node {
 public:
  static std::shared_ptr<RichText> create(Resources& resources, const TextMetrics& metrics);

  void pushBackElement(RichElement element);
  void insertElement(RichElement element, std::size_t index);
  void removeElement(std::size_t index);
  void removeAllElements();
  const std::vector<RichElement>& elements() const { return elements_; }
  // Wrapping width (0 = one line, as wide as the content); the height follows the content unless set.
  void setFixedWidth(float width);
  float fixedWidth() const { return width_; }
  // A fixed height (0 = follow the content).
  void setFixedHeight(float height);
  // Lays the elements out now (the content size follows).
  void formatText();
  float laidOutHeight() const {
    layoutIfChanged();
    return laidOutHeight_;
  }
  int lineCount() const {
    layoutIfChanged();
    return lineCount_;
  }
  const std::vector<RichRun>& runs() const {
    layoutIfChanged();
    return runs_;
  }
  void draw(DrawContext& context) const override;
  void settleLayout() override { layoutIfChanged(); }

 protected:
  RichText(Resources& resources, const TextMetrics& metrics) : resources_(resources), metrics_(metrics) {}
  // A text changed while outside the tree is laid out before the director's next step.
  void onEnter() override;

 private:
  // Notes that the elements or the sizes changed; the layout follows when it is next needed.
  void changed();
  void layoutIfChanged() const;
  Resources& resources_;
  const TextMetrics& metrics_;
  std::vector<RichElement> elements_;
  std::vector<RichRun> runs_;
  float width_ = 0;
  float height_ = 0;
  float laidOutHeight_ = 0;
  int lineCount_ = 0;
  bool changed_ = false;
};

}  // namespace engine
