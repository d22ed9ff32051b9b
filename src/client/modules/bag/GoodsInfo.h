#pragma once
// The text panel that describes one owned piece of equipment: its title,
// career and score lines, then its sections (main attributes with the refine
// bonus, wash, god and god-light attributes, the gems of its slot, its runes
// and its refine level), with an item cell beside the title. It reports the
// height its texts need, from which the screens that embed it size their boxes.
// Its origin is the left end of the title line.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/language/TextTables.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/bag/GoodsVo.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"

namespace client {

class ClientContext;

class GoodsInfo {
 public:
  static constexpr float kLineStep = 24;
  static constexpr int kSectionFontSize = 20;
  static constexpr int kTitleFontSize = 22;
  // The most lines one kind of property shows (an item carries one line per attribute).
  static constexpr std::size_t kMostLinesOfAKind = 16;

  // A pet whose equipment the panel shows: its career also counts as fitting.
  struct PetInfo {
    int pet_job = 0;
  };

  explicit GoodsInfo(ClientContext& ctx, GoodsPtr record = nullptr, int kind = 0);
  GoodsInfo(const GoodsInfo&) = delete;
  GoodsInfo& operator=(const GoodsInfo&) = delete;

  void onEnter();
  // Redraws the whole panel for `record`; nullptr empties the texts and leaves the cell as it was.
  void setGoodsInfo(const GoodsPtr& record);
  // Whether the next setGoodsInfo draws the gem section.
  void showGemProp(bool show) { showGem = show; }
  void setPetEquipInfo(std::optional<PetInfo> pet) { petInfo = pet; }
  // The height the drawn texts need.
  float getTextHeight() const;
  engine::Node& getRoot() const { return *root; }
  void setGoodsPos(float x, float y);
  // The embedded cell's better-than-worn mark (after setGoodsInfo, which clears it).
  void setNewSign() { goodsimg->setNewSign(); }
  void deleteAll() { root->removeFromParent(); }

  GoodsItem& cell() const { return *goodsimg; }
  const GoodsPtr& shown() const { return goodsInfo; }
  // Every text the panel created so far, in creation order (title, career, score, then the sections').
  const std::vector<std::shared_ptr<engine::Label>>& texts() const { return textList; }
  // The refine bonus lines and refine lines on show, in order.
  std::vector<std::string> bonusLines() const;
  std::vector<std::string> refineLines() const;
  int runeSlotsDrawn() const { return rune_len; }

  engine::NodePtr root;

 private:
  void initText(const config::Goods& row);
  void getProp(int kind);
  void setGemProp();
  void setRuneProp();
  void setHallowsProp();
  // The next text of the text list (made on first need), placed on the next line.
  engine::Label& nextLine(float x, int color, const std::string& text);
  engine::Label& textAt(std::size_t index);
  float lineY(int line) const { return top_ - kLineStep * static_cast<float>(line) - 4; }
  engine::Label& extraLabel(std::vector<std::shared_ptr<engine::Label>>& pool, std::size_t index);
  std::string text(const char* table, const char* key) const;

  ClientContext& ctx_;
  GoodsPtr goodsInfo;
  std::unique_ptr<GoodsItem> goodsimg;
  std::optional<PetInfo> petInfo;
  bool showGem = false;
  std::vector<std::shared_ptr<engine::Label>> textList;
  std::size_t nextText_ = 0;
  int line_ = 0;
  float top_ = 0;
  int rune_len = 0;
  int hallowsTextNum = 0;

  std::vector<std::shared_ptr<engine::Label>> bonusLabels_;
  std::shared_ptr<engine::Label> gemTotal_;
  std::array<std::shared_ptr<engine::ImageView>, 3> gemBoxes_;
  std::array<std::shared_ptr<engine::Label>, 3> gemValues_;
  std::vector<std::shared_ptr<engine::ImageView>> runeDots_;
  std::vector<std::shared_ptr<engine::Label>> runeTexts_;
  std::vector<std::shared_ptr<engine::Label>> refineLabels_;
};

}  // namespace client
