/*
 * Builds the own role's character screen once, then keeps it current along two separate paths.
 * onEnter renews the job picture, the gem badge and the paper doll on each visit, while setInfo
 * redraws the attributes, job name, score and title. onEnter does not call setInfo, so after a
 * change in the role record setInfo has to be called as well. The element line is filled by
 * updateElementView from values the caller passes in.
 */
#include "client/modules/figure/FigureView.h"

#include "client/language/TextTables.h"
#include "client/modules/bag/NewSigns.h"
#include "client/modules/element/ElementController.h"
#include "client/modules/element/ElementWords.h"
#include "client/modules/gem/GemController.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetContext.h"

namespace client {
namespace {
constexpr float kColumnSpacing = 190;
constexpr float kDollDrop = 80;
}  // namespace

FigureView::FigureView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  addToUiGroup(root);
  job_ = child<engine::ImageView>(kJob);
  jobName_ = child<engine::Label>(kJobName);
  mainPanel_ = child<engine::Widget>(kMainPanel);
  setJobPicture();
  equipView_ = std::make_unique<FigureEquipView>(ctx, FigureEquipView::kOwn);
  equipView_->root()->setPosition(0, -kDollDrop);
  mainPanel_->addChild(equipView_->root());
  UITools& tools = uiToolsOf(ctx);
  tools.initButtonEvent(*child<engine::Button>(kHelp), ButtonAction{});
  tools.initButtonEvent(*child<engine::Button>(kElement), [&ctx](engine::Widget&, engine::TouchEventType) {
    ElementController::getInstance(ctx).onEnter();
  });
  tools.initButtonEvent(*child<engine::Button>(kGem), [&ctx](engine::Widget&, engine::TouchEventType) {
    // The badge goes as soon as the gem screen is opened; onEnter puts it back on a later visit if
    // can_upgrade_main is set then.
    NewSigns::getInstance(ctx).removeNewSign(kGemBadge);
    GemController::getInstance(ctx).onEnter();
  });
  tools.initButtonEvent(*child<engine::Button>(kDetail),
                        [this](engine::Widget&, engine::TouchEventType) { openDetail(); });
  attributes_ = std::make_unique<AttributeBlock>(ctx, *child<engine::Widget>(kAttrPanel), kColumnSpacing);
  // Both calls draw through attributes_ and equipView_, so they have to stay below the creation of
  // those two.
  setInfo();
  onEnter();
}

void FigureView::setJobPicture() {
  const RoleVo* role = roleInPlay(ctx());
  // Without a role record the picture of job 1 is used, so the path still names a job.
  int job = role ? role->job : 1;
  job_->loadTexture("commonUI/res/role" + std::to_string(job) + ".png");
}

void FigureView::onEnter() {
  BaseView::onEnter();
  setJobPicture();
  GemController& gems = GemController::getInstance(ctx());
  // Handles both directions, because an upgrade that was possible on the last visit may be gone by
  // now.
  if (gems.utils.can_upgrade_main) {
    NewSigns::Options up;
    up.image = NewSigns::kUpImage;
    NewSigns::getInstance(ctx()).addNewSign(*child<engine::Button>(kGem), kGemBadge, up);
  } else {
    NewSigns::getInstance(ctx()).removeNewSign(kGemBadge);
  }
  equipView_->onEnter();
}

void FigureView::setInfo() {
  const RoleVo* role = roleInPlay(ctx());
  // With no role record the screen keeps what it last showed.
  if (role == nullptr) return;
  const RoleVo& vo = *role;
  attributes_->setInfo(vo);
  jobName_->setString(std::string(textsOf(ctx()).entry("role_lang", "jobType", vo.job).value_or("")));
  equipView_->refreshScore(vo);
  if (vo.title_type > 0) {
    std::string image = "icon/title/title" + std::to_string(vo.title_type) + ".png";
    if (!title_) {
      title_ = engine::Sprite::create(widgetContext().resources, image);
      title_->setName("titlePicture");
      title_->setScale(1.5f);
      title_->setPosition(320, 700);
      mainPanel_->addChild(title_, 5);
    } else {
      title_->setTexture(image);
    }
  } else if (title_) {
    title_->removeFromParent();
    // Dropping the pointer along with the node matters: a later title then builds a new sprite
    // instead of retexturing one that is no longer in the panel.
    title_.reset();
  }
}

// Builds the four labels on the first call and only rewrites their text afterwards. They sit 110
// apart, at x = 55, 165, 275 and 385.
void FigureView::updateElementView(const std::vector<int>& steps) {
  if (elementLabelList.empty()) {
    for (int n = 1; n <= 4; ++n) {
      auto label = engine::Label::create(widgetContext().metrics, "", 20);
      label->setName("element" + std::to_string(n));
      label->setAnchorPoint({0, 0.5f});
      label->setPosition(55 + 110 * static_cast<float>(n - 1), 20);
      auto icon =
          engine::Sprite::create(widgetContext().resources, "figure/icon/" + std::to_string(n) + ".png");
      icon->setScale(0.35f);
      icon->setPosition(-13, 0);
      label->addChild(icon);
      mainPanel_->addChild(label, 4);
      elementLabelList.push_back(label);
    }
  }
  // Stops at the shorter of the two lists, so labels without a value keep their old text. The
  // words and icons count from 1: steps[0] goes with kElementName + 1 and icon 1.
  for (std::size_t i = 0; i < elementLabelList.size() && i < steps.size(); ++i)
    elementLabelList[i]->setString(
        std::string(ElementWords::word(ElementWords::kElementName + static_cast<int>(i) + 1)) + "：" +
        std::to_string(steps[i]) + std::string(ElementWords::word(ElementWords::kStepUnit)));
}

void FigureView::openDetail() {
  if (!detailView_) {
    detailView_ = std::make_unique<DetailInfo>(ctx());
  } else {
    detailView_->onEnter();
  }
  // Runs for a new and a reused detail view alike, after the view has been created or entered
  // again.
  detailView_->initInfo();
}

}  // namespace client
