/*
 * Shows help pages in one panel that is loaded once and then hidden and shown. initInfo turns a
 * page into lines, writes them into labels, stacks these and shows the panel; onExit hides it and
 * drops the labels.
 */
#include "client/modules/help/HelpView.h"

#include "client/utils/ContentText.h"
#include "engine/widgets/WidgetContext.h"

namespace client {

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  // An empty pattern matches at every position, so the loop below would never end.
  if (from.empty()) return text;
  size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    // Skips the inserted text, so a replacement that contains the pattern is not replaced again:
    // "a" to "aa" turns "a" into "aa" and stops.
    at += to.size();
  }
  return text;
}

HelpView::HelpView(engine::LayoutCache& layouts, const UITools& tools, engine::Node& uiUpLayer,
                   const TextTables& texts, const BuildSettings& build)
    : parts_(layouts, kChildren), texts_(texts), build_(build) {
  root_ = parts_.load(kLayout);
  UITools::alignCenter(*root_);
  root_->setVisible(false);
  uiUpLayer.addChild(root_);
  scroll_ = parts_.child<engine::ScrollView>(*root_, kScroll);
  tools.initButtonEvent(*parts_.child<engine::Widget>(*root_, kClose),
                        [this](engine::Widget&, engine::TouchEventType) { onExit(); });
}

// The layer holds the root too, and its close button calls into this object, so the root must
// leave with it.
HelpView::~HelpView() { root_->removeFromParent(); }

std::vector<std::string> HelpView::sectionLines(int helpId) const {
  const ContentPage* page = texts_.content("help_lang", "helpContent", helpId);
  const int edition = build_.VARNOLT_IS_SPECIAL;
  const auto& names = build_.VARNOLT_SPECIAL_NAME;
  // Only editions from 2 up to the number of names swap names. With three names, edition 2 puts
  // names[1] in place of names[0], while 1 and 4 leave the text alone.
  if (edition < 2 || edition > static_cast<int>(names.size())) return contentRichLines(page);
  const std::string& from = names[0];
  const std::string& to = names[static_cast<size_t>(edition - 1)];
  return contentRichLines(page, [&](const std::string& text) { return replaceAll(text, from, to); });
}

void HelpView::initInfo(int helpId) {
  // A page can be opened over another without onExit; labels beyond the new page's lines must not
  // keep old text.
  for (auto& label : labels_) label->setLabelString("");
  std::vector<std::string> lines = sectionLines(helpId);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i >= labels_.size()) {
      auto label = RichLabel::create(parts_.widgetContext(),
                                     RichLabelOptions{std::nullopt, 24, {255, 255, 255}, {kLabelWidth, 0}});
      scroll_->addContentChild(label);
      labels_.push_back(label);
    }
    labels_[i]->setLabelString(lines[i]);
  }
  // Comes after the texts are set, because the stacking depends on the labels' heights.
  layoutLines();
  root_->setVisible(true);
  UITools::showAnimate(*root_);
}

void HelpView::layoutLines() {
  float total = 0;
  for (auto& label : labels_) total += label->getLabelHeight() + kLineGap;
  // Lines hang from the top and y grows upward, so a page taller than the view must start at its
  // own full height.
  float top = kPageHeight;
  if (total > kPageHeight) {
    scroll_->setInnerContainerSize({kContentWidth, total});
    top = total;
  } else {
    scroll_->setInnerContainerSize({kContentWidth, kPageHeight});
  }
  float above = 0;
  for (auto& label : labels_) {
    label->setPosition(kLineX, top - kTopMargin - above);
    above += label->getLabelHeight() + kLineGap;
  }
}

void HelpView::onExit() {
  root_->setVisible(false);
  for (auto& label : labels_) label->removeFromParent();
  labels_.clear();
}

}  // namespace client
