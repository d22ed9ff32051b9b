/*
 * Builds the gift-code popup once and prepares it again at each opening. The constructor wires the
 * buttons, while refresh fills the texts, empties the box and shows the popup. Confirming passes
 * the code to DailyGiftController, which also handles the answer, so the popup need not stay open
 * for it.
 */
#include "client/modules/dailyGift/GiftsView.h"

#include "client/language/TextTables.h"
#include "client/modules/dailyGift/DailyGiftController.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"

namespace client {

GiftsView::GiftsView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root, 2);
  code_ = child<engine::TextField>(kCode);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kConfirm),
                                 [this](engine::Widget&, engine::TouchEventType) {
                                   // The constructor's ctx parameter hides the member function of
                                   // that name, hence this->ctx(). The text is read before the
                                   // popup closes.
                                   DailyGiftController::getInstance(this->ctx()).request27000(code_->text());
                                   onExit();
                                 });
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
}

void GiftsView::refresh() {
  const TextTables& texts = textsOf(ctx());
  child<engine::Label>(kText)->setString(std::string(texts.text("other_lang", "giftContent1").value_or("")));
  child<engine::Button>(kConfirm)->setTitleText(
      std::string(texts.text("other_lang", "giftContent2").value_or("")));
  // Closing leaves the typed code in the box, so it is cleared here.
  code_->setText("");
  UITools::showAnimate(*root());
  root()->bringToFront();
  BaseView::onEnter();
}

}  // namespace client
