/*
 * Plays a sweep's rewards as a growing list: a repeating action on the root node adds one entry
 * per tick, and the tick after the last lights the confirm button and ends the action. Each entry
 * is a group of labels stacked downwards from a content node, with stacked_ holding the height
 * used so far. That running height places the next label and decides when the list scrolls.
 */
#include "client/modules/purgatory/PurgatoryFastView.h"

#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/purgatory/PurgatoryController.h"
#include "client/modules/purgatory/PurgatoryWords.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/RichLabel.h"
#include "client/utils/RichTextList.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "engine/actions/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {

constexpr int kBagLocation = 2;

std::string word(int entry) { return std::string(purgatoryWord(entry)); }

}  // namespace

PurgatoryFastView::PurgatoryFastView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  addToUiUpGroup(loadLayout(kLayout));
  // Shared by both buttons, so the close button can end the list before all entries are shown. It
  // captures only the context, not the window that is about to go.
  auto close = [&ctx](engine::Widget&, engine::TouchEventType) {
    BagController::getInstance(ctx).request15001(kBagLocation);
    PurgatoryController::getInstance(ctx).closeFastView();
  };
  uiToolsOf(ctx).initButtonEvent(*child<engine::Widget>(kClose), close);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Widget>(kSure), close);
}

void PurgatoryFastView::updateView(const std::vector<SweepEntryRow>& entries) {
  // A second call would start a second ticking action over the same counters.
  if (filled_) return;
  filled_ = true;
  entries_ = entries;
  auto sure = child<engine::Button>(kSure);
  sure->setBright(false);
  sure->setEnabled(false);
  auto scroll = child<engine::ScrollView>(kScroll);
  // Room is reserved up front from an estimated entry height: three entries give 152 * 3 + 100 =
  // 556.
  const float height = kEntryHeight * static_cast<float>(entries_.size()) + 100;
  scroll->setInnerContainerSize({590, height});
  content_ = engine::Node::create();
  // The origin sits 10 below the top edge, and labels take negative y from there.
  content_->setPosition(300, height - 10);
  scroll->addContentChild(content_);
  scroll->jumpToTop();
  // Two entries appear at 0 and 1 seconds, and the button lights at 2. An empty list lights it at
  // once.
  auto step = [this] {
    if (next_ < entries_.size()) {
      addEntry(entries_[next_++]);
      return;
    }
    auto button = child<engine::Button>(kSure);
    button->setBright(true);
    button->setEnabled(true);
    // Ends the repetition from within its own callback; without it the action would tick on for as
    // long as the root runs it.
    root()->stopAllActions();
  };
  // The repeated sequence begins with its delay, so the first entry is added by hand.
  step();
  root()->runAction(engine::repeatForever(engine::sequenceOf(engine::delayTime(1), engine::callFunc(step))));
}

std::shared_ptr<RichLabel> PurgatoryFastView::addLine(const std::string& text) {
  RichLabelOptions options;
  options.dimensions = {kLabelWidth, 0};
  auto label = uiToolsOf(ctx()).createRichLabel(options);
  label->setLabelString(text);
  label->setPosition(0, -stacked_);
  content_->addChild(label);
  // The height is known only once the text is set, since a label wraps at its fixed width.
  stacked_ += label->getLabelHeight();
  labels_.push_back(label);
  return label;
}

void PurgatoryFastView::addEntry(const SweepEntryRow& entry) {
  const float before = stacked_;
  auto c = [](int palette, const std::string& text) { return ColorUtils::formatRichText(palette, text); };
  addLine(c(1, fillText(word(25), entry.mapID)));
  addLine(c(1, word(26)) + c(2, std::to_string(entry.exp)));
  addLine(c(1, word(27)) + c(2, std::to_string(entry.coin)));
  if (entry.items.empty()) {
    addLine(c(1, word(47)));
  } else {
    const auto& goods = configOf(ctx()).Goods();
    auto item = [&](const SweepItemRow& gained) {
      // Goods missing from the table are shown by their id in palette 1; known ones use their
      // colour plus one.
      const config::Goods* row = goods.row(gained.goodsID);
      const std::string name = row ? row->goods_name : std::to_string(gained.goodsID);
      return fillText(word(29), c(row ? row->color + 1 : 1, name), gained.num);
    };
    addLine(word(28) + richTextList(entry.items, item, c(1, "， ")));
  }
  stacked_ += PurgatoryRowGap;
  auto scroll = child<engine::ScrollView>(kScroll);
  // Past 60% of the visible height, the list moves up by exactly what this entry added, gap
  // included. The half-second move ends before the next entry comes.
  if (stacked_ > 0.6f * scroll->contentSize().height) {
    scroll->innerContainer().runAction(engine::moveBy(0.5, {0, stacked_ - before}));
  }
}

std::vector<std::string> PurgatoryFastView::lines() const {
  std::vector<std::string> texts;
  for (const auto& label : labels_) texts.push_back(label->labelString());
  return texts;
}

bool PurgatoryFastView::confirmEnabled() const { return child<engine::Button>(kSure)->isEnabled(); }

}  // namespace client
