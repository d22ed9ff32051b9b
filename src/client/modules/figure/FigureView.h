#pragma once
// The character screen, tab 3 of the bottom menu: HP and MP, eleven
// attributes, the job, the worn title, the four element steps and the own
// paper doll, with the help, element, gem and detail buttons. Every number is
// read from the own role record when drawn.

#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/figure/AttributeBlock.h"
#include "client/modules/figure/DetailInfo.h"
#include "client/modules/figure/FigureEquipView.h"

namespace engine {
class Button;
class ImageView;
class Label;
class Sprite;
}  // namespace engine

namespace client {

class FigureView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "figure/figure.layout";
  static constexpr ChildRef kMainPanel{"Panel_main"};
  static constexpr ChildRef kJob{"Image_job"};
  static constexpr ChildRef kJobName{"Text_job"};
  static constexpr ChildRef kAttrPanel{"Panel_attr"};
  static constexpr ChildRef kHelp{"btn_help"};
  static constexpr ChildRef kElement{"btn_element"};
  static constexpr ChildRef kGem{"btn_gem"};
  static constexpr ChildRef kDetail{"btn_detail"};
  static constexpr ChildRef kViewChildren[] = {kMainPanel, kJob,     kJobName, kAttrPanel,
                                               kHelp,      kElement, kGem,     kDetail};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"FigureView", kLayouts};
  static constexpr const char* kGemBadge = "gem_btn";

  explicit FigureView(ClientContext& ctx);

  void onEnter() override;
  // Redraws every number from the own role record.
  void setInfo();
  // The four element steps in the order fire, earth, wind, water.
  void updateElementView(const std::vector<int>& steps);

  FigureEquipView& equipView() const { return *equipView_; }
  DetailInfo* detailView() const { return detailView_.get(); }
  AttributeBlock& attributes() const { return *attributes_; }
  engine::Label& jobName() const { return *jobName_; }
  engine::Sprite* titlePicture() const { return title_.get(); }
  const std::vector<std::shared_ptr<engine::Label>>& elementLabels() const { return elementLabelList; }

 private:
  void setJobPicture();
  void openDetail();

  std::unique_ptr<FigureEquipView> equipView_;
  std::unique_ptr<DetailInfo> detailView_;
  std::unique_ptr<AttributeBlock> attributes_;
  std::shared_ptr<engine::ImageView> job_;
  std::shared_ptr<engine::Label> jobName_;
  std::shared_ptr<engine::Node> mainPanel_;
  std::shared_ptr<engine::Sprite> title_;
  std::vector<std::shared_ptr<engine::Label>> elementLabelList;
};

}  // namespace client
