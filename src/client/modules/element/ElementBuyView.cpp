/*
 * Fills the study page and passes its two study buttons on to ElementController. The introductions
 * are created once in the constructor, while the numbers come from the model through updateView. A
 * tap changes nothing on the page itself; new numbers appear when updateView is next called with a
 * changed model.
 */
#include "client/modules/element/ElementBuyView.h"

#include <string>

#include "client/modules/element/ElementController.h"
#include "client/modules/element/ElementShards.h"
#include "client/modules/element/ElementWords.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {
constexpr float kIntroY = 560;
// The columns are 280 apart and each text is 240 wide, which leaves a gap of 40 between them.
constexpr float kFreeX = 150, kPremiumX = 430;
constexpr int kIntroSize = 22;
// A tab in the words opens a paragraph: the font has no mark for it, so it is drawn as an indent.
constexpr std::string_view kIndent = "　　";

// Working byte by byte is fine for UTF-8, where a tab byte never occurs inside a longer character.
// Each tab becomes two wide spaces, so the result can outgrow the reserved size and the string
// then reallocates.
std::string indented(std::string_view words) {
  std::string text;
  text.reserve(words.size());
  for (char c : words) {
    if (c == '\t') {
      text += kIndent;
    } else {
      text += c;
    }
  }
  return text;
}
}  // namespace

ElementBuyView::ElementBuyView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  setRoot(loadLayout(kLayout));
  engine::Node& panel = *child<engine::Node>(kPanel);
  // Both introductions share the font size, width and height on the page and differ only in words
  // and x.
  auto intro = [&](ElementWords::Entry entry, float x) {
    RichLabelOptions options;
    options.text = indented(ElementWords::word(entry));
    options.fontSize = kIntroSize;
    options.dimensions = {kIntroWidth, 0};
    auto label = RichLabel::create(widgetContext(), options);
    label->setPosition(x, kIntroY);
    panel.addChild(label, 2);
    return label;
  };
  freeIntro_ = intro(ElementWords::kFreeStudy, kFreeX);
  premiumIntro_ = intro(ElementWords::kPremiumStudy, kPremiumX);
  const UITools& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*child<engine::Button>(kFree), [this](engine::Widget&, engine::TouchEventType) {
    ElementController::getInstance(this->ctx()).study(ElementController::kFreeStudy);
  });
  tools.initButtonEvent(*child<engine::Button>(kVip), [this](engine::Widget&, engine::TouchEventType) {
    ElementController::getInstance(this->ctx()).study(ElementController::kPremiumStudy);
  });
}

ElementBuyView::~ElementBuyView() = default;

void ElementBuyView::updateView(const ElementModel& model) {
  // Before the first full state the counts are not real values, so the labels are left as they
  // are.
  if (!model.loaded) return;
  // Types count from 1 and kShards from 0, so type 1 fills element1Lbl.
  for (int type = ElementType::kFirst; type <= ElementType::kLast; ++type)
    showShards(*child<engine::Label>(kShards[type - 1]), type, model.chipOf(type));
  child<engine::Label>(kCount)->setString(std::to_string(model.freeStudyCount));
  child<engine::Label>(kGold)->setString(std::to_string(model.gold) +
                                         std::string(ElementWords::word(ElementWords::kDiamonds)));
}

}  // namespace client
