#pragma once
// The element step page: the four element cells (the chosen one framed), and for the chosen element its
// present step and attributes, the next step with the role level it needs and its attributes, the bonus
// steps, the shards and gold coins held, the price of the next step and the step-up button.

#include <array>
#include <memory>
#include <string>

#include "client/base/ScreenBase.h"
#include "client/modules/element/ElementRecords.h"

namespace engine {
class ImageView;
class Label;
}  // namespace engine

namespace client {

class GoodsItem;
class RichLabel;
struct ElementModel;

class ElementInfoView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "figure/elementLayout.layout";
  static constexpr ChildRef kPanel{"panel"}, kUpgrade{"upgradeBtn"}, kCurIntro{"curIntroLbl"}, kDec{"decLbl"},
      kNextIntro{"nextIntroLbl"}, kHurt{"hurtLbl"}, kFixStep{"fixStepLbl"}, kFixDec{"fixDecLbl"},
      kNextStep{"nextStepLbl"}, kNextDec{"nextDecLbl"};
  static constexpr ChildRef kPageChildren[] = {kPanel, kUpgrade, kCurIntro, kDec,      kNextIntro,
                                               kHurt,  kFixStep, kFixDec,   kNextStep, kNextDec};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kPageChildren}};
  static constexpr ScreenChildren kChildren{"ElementInfoView", kLayouts};

  // The catalogue item behind each element cell.
  static constexpr std::array<int, 4> ElementGoodsIDList = {10103, 10103, 10103, 10103};
  static constexpr int kTopStep = 20;
  static constexpr float kLineWidth = 560;

  explicit ElementInfoView(ClientContext& ctx);
  ~ElementInfoView() override;

  // Keeps the model and shows element `element` (the chosen one when none is given); nothing before the
  // first model.
  void updateTabView(const ElementModel& model, int element = 0);
  // Frames cell `type` and shows that element.
  void chooseElement(int type);

  int chosenElement() const { return chosen_; }
  GoodsItem& cell(int type) const { return *cells_[static_cast<std::size_t>(type - 1)]; }
  engine::ImageView& frame() const { return *frame_; }
  std::string heldText() const;
  std::string priceText() const;

 private:
  void buildCells();
  void placeFrame();
  void showElement(const ElementRow& row);
  void setLine(std::shared_ptr<RichLabel>& line, float y, const std::string& text);

  const ElementModel* model_ = nullptr;
  int chosen_ = 1;
  std::array<std::unique_ptr<GoodsItem>, 4> cells_;
  std::shared_ptr<engine::ImageView> frame_;
  std::shared_ptr<RichLabel> held_;
  std::shared_ptr<RichLabel> price_;
};

}  // namespace client
