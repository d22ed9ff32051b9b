/*
 * Lets the player choose one title to wear, or none, and sends the choice on saving. fill draws
 * the controller's model into rows that are built once and reused, and setRowState gives each its
 * look. Taps change title_type and the model's dress flag locally; only save sends title_type to
 * the server. Closing detaches the rows, so the window needs a new fill, set off by the 33000
 * answer, to show its list again.
 */
#include "client/modules/title/TitleView.h"

#include <algorithm>

#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/modules/title/TitleController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/GoodsPropNames.h"
#include "client/utils/RichLabel.h"
#include "client/utils/RichTextMarkup.h"
#include "client/utils/UITools.h"
#include "engine/render/ArtLook.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetContext.h"

namespace client {

TitleView::TitleView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  addToUiUpGroup(root);
  UITools::alignCenter(*root);
  head_ = child<engine::Label>(kHead);
  scroll_ = child<engine::ScrollView>(kScroll);
  // Saving without a choice keeps the title the role wears now.
  if (const RoleVo* role = roleInPlay(ctx); role) title_type = role->title_type;
  UITools& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*child<engine::Button>(kSave),
                        [this](engine::Widget&, engine::TouchEventType) { save(); });
  for (const ChildRef* ref : {&kCancel, &kClose})
    tools.initButtonEvent(*child<engine::Button>(*ref),
                          [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  // Comes last, once the widgets and handlers are in place; the controller relies on it and does
  // not call onEnter for a new window.
  onEnter();
}

void TitleView::onEnter() {
  BaseView::onEnter();
  UITools::showAnimate(*root());
}

void TitleView::onExit() {
  BaseView::onExit();
  // The nodes leave the scroll view but stay in rows_, ready for the next fill.
  for (Row& row : rows_) row.node->removeFromParent();
  // Makes tapBox ignore every index until fill sets the count again.
  shown_ = 0;
}

TitleView::Row& TitleView::rowAt(std::size_t index) {
  // Builds rows until the index exists. Rows are never dropped from rows_, so a position stays
  // valid for the window's life.
  while (rows_.size() <= index) {
    Row row;
    row.node = loadPart(kItemLayout);
    row.box = child<engine::CheckBox>(*row.node, kBox);
    row.disabled = child<engine::Sprite>(*row.node, kDisabled);
    row.unopen = child<engine::Sprite>(*row.node, kUnopen);
    row.unopen->setArtLook(engine::captionLook("未达成"));  // the stamp's art carries the words
    row.image = child<engine::Sprite>(*row.node, kImage);
    auto descPanel = child<engine::Widget>(*row.node, kDesc);
    RichLabelOptions options{std::nullopt, 20, {255, 255, 255}, {380, 0}};
    row.desc = RichLabel::create(widgetContext(), options);
    row.desc->setPosition(190, 70);
    row.bonus = RichLabel::create(widgetContext(), options);
    row.bonus->setPosition(190, 35);
    descPanel->addChild(row.desc);
    descPanel->addChild(row.bonus);
    std::size_t position = rows_.size();
    // The listener knows its row by position and looks it up on each tap, so it acts on whichever
    // title fill last put there.
    row.box->addEventListener([this, position](engine::CheckBox&, bool) { tapBox(position); });
    rows_.push_back(std::move(row));
  }
  return rows_[index];
}

void TitleView::fill() {
  TitleController& controller = TitleController::getInstance(ctx());
  const auto& model = controller.model;
  std::string format(textsOf(ctx()).text("title_lang", "content3").value_or("%s %s"));
  head_->setString(fillText(format, model.opennum, model.closenum));
  std::size_t count = std::min(model.titles.size(), kMostRows);
  float height = std::max(kMinContentHeight, kRowHeight * static_cast<float>(count));
  scroll_->setInnerContainerSize({kContentWidth, height});
  std::string how(textsOf(ctx()).text("title_lang", "content1").value_or(""));
  std::string worn(textsOf(ctx()).text("title_lang", "content2").value_or(""));
  for (std::size_t i = 0; i < count; ++i) {
    Row& row = rowAt(i);
    // The row keeps its own copy, which tapBox reads later without going back to the model.
    row.title = model.titles[i];
    row.image->setTexture("icon/title/title" + std::to_string(row.title.type) + ".png");
    row.image->setArtLook(engine::captionLook(row.title.name));
    // The description is escaped because it is set inside rich text, where its own characters
    // could be taken for markup.
    row.desc->setLabelString(ColorUtils::formatRichText(3, how + escapeMarkup(row.title.desc), 20));
    std::string bonuses;
    // Bonuses are joined in one line, each as name, plus sign and value, such as "+100" after the
    // name; an unknown property leaves the name empty.
    for (const TitlePropRow& prop : row.title.prop)
      bonuses += std::string(goodsPropName(prop.type).value_or("")) + "+" + std::to_string(prop.num) + "  ";
    row.bonus->setLabelString(row.title.prop.empty() ? std::string()
                                                     : ColorUtils::formatRichText(2, worn + bonuses, 20));
    setRowState(row, model.dress);
    row.node->setPosition(0, height - kRowHeight * static_cast<float>(i + 1));
    // A reused row may still be attached from the last fill; only detached ones are added.
    if (row.node->parent() == nullptr) scroll_->addContentChild(row.node);
  }
  // When the list has become shorter, for example 5 titles after 8, rows 5 to 7 are taken out but
  // kept.
  for (std::size_t i = count; i < rows_.size(); ++i) rows_[i].node->removeFromParent();
  shown_ = count;
  scroll_->jumpToTop();
}

// A worn title gets a ticked box that can be unticked, and becomes the current choice. An achieved
// one can be ticked only while nothing is worn. Any other shows the stamp instead of a box.
void TitleView::setRowState(Row& row, int dress) {
  const TitleRow& title = row.title;
  if (title.is_dress > 0) {
    row.box->setVisible(true);
    row.box->setSelected(true);
    row.box->setEnabled(true);
    row.disabled->setVisible(false);
    row.unopen->setVisible(false);
    title_type = title.type;
  } else if (title.is_open == 1) {
    row.box->setVisible(true);
    row.box->setSelected(false);
    row.box->setEnabled(dress == 0);
    row.disabled->setVisible(dress != 0);
    row.unopen->setVisible(false);
  } else {
    row.box->setVisible(false);
    row.disabled->setVisible(false);
    row.unopen->setVisible(true);
  }
}

void TitleView::tapBox(std::size_t index) {
  if (index >= shown_) return;
  auto& model = TitleController::getInstance(ctx()).model;
  Row& tapped = rows_[index];
  // The box already holds its new state here, so not selected means that it was just unticked.
  if (!tapped.box->isSelected()) {
    title_type = 0;
    model.dress = 0;
    for (std::size_t i = 0; i < shown_; ++i) {
      Row& row = rows_[i];
      // Rows without a usable box are left alone, or they would lose the look that setRowState
      // gave them.
      if (row.title.is_open != 1 && row.title.is_dress <= 0) continue;
      row.box->setEnabled(true);
      row.disabled->setVisible(false);
    }
    return;
  }
  title_type = tapped.title.type;
  // A flag like the one from the server, not the type; the next 33000 answer overwrites it.
  model.dress = 1;
  // Locking the other boxes keeps the choice single. To go from title 3 to title 5, the player
  // unticks 3, which sets the choice to 0 and frees the boxes, then ticks 5.
  for (std::size_t i = 0; i < shown_; ++i) {
    if (i == index) continue;
    Row& row = rows_[i];
    if (row.title.is_open != 1 && row.title.is_dress <= 0) continue;
    row.box->setSelected(false);
    row.box->setEnabled(false);
    row.disabled->setVisible(true);
  }
}

void TitleView::save() {
  // Sends 0 when the box was unticked, which asks to wear no title.
  TitleController::getInstance(ctx()).request33001(title_type);
  onExit();
}

}  // namespace client
