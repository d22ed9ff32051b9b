/*
 * Shows how a wash result's score compares with the item's, and holds two small helpers the wash
 * screens use around it. Each comparison first returns the text and arrows to the neutral state,
 * then changes only what a gain or a loss needs.
 */
#include "client/modules/bag/WashDifference.h"

#include "client/common/Alert.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/bag/BagController.h"
#include "client/utils/ColorUtils.h"

namespace client {
namespace {

constexpr int kGreen = 2;
constexpr int kRed = 6;

void show(engine::Node* node, bool shown) {
  // Screens without arrows pass null, which is skipped here.
  if (node) node->setVisible(shown);
}

}  // namespace

void resetWashDifference(ClientContext& ctx, engine::Label& text, engine::Node* upArrow,
                         engine::Node* downArrow) {
  show(upArrow, false);
  show(downArrow, false);
  text.setString(std::string(textsOf(ctx).text("other_lang", "washContent").value_or("")));
  text.setTextColor(ColorUtils::engineColor(kGreen));
}

WashDifference showWashDifference(ClientContext& ctx, int score, int itemScore, engine::Label& text,
                                  engine::Node* upArrow, engine::Node* downArrow) {
  // Clears the arrow and colour of an earlier result. Equal scores need nothing more, and a gain
  // keeps the green set here.
  resetWashDifference(ctx, text, upArrow, downArrow);
  if (score > itemScore) {
    show(upArrow, true);
    // The text is the unsigned distance, the arrow and colour giving the direction: 120 against
    // 100 shows "20" in green, 100 against 120 shows "20" in red.
    text.setString(std::to_string(score - itemScore));
    return {true, false};
  }
  if (score < itemScore) {
    show(downArrow, true);
    text.setString(std::to_string(itemScore - score));
    text.setTextColor(ColorUtils::engineColor(kRed));
    return {false, true};
  }
  return {};
}

void askBeforeWash(ClientContext& ctx, bool ask, std::string_view key, std::function<void()> then) {
  if (!ask) {
    then();
    return;
  }
  AlertOptions options;
  options.content = std::string(textsOf(ctx).text("other_lang", key).value_or(""));
  // The action is stored until the player confirms, so whatever it captures must still be valid
  // then; without the question it runs before this function returns.
  options.confirm = std::move(then);
  alertOf(ctx).showAlert(std::move(options));
}

void askWornAndBagLists(ClientContext& ctx) {
  BagController& bag = BagController::getInstance(ctx);
  bag.request15001(GlobalConfigType::LOCATION_FIGURE);
  bag.request15001(GlobalConfigType::LOCATION_BAG);
}

}  // namespace client
