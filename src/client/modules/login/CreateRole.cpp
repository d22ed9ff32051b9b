/*
 * Runs the panel on which a player picks one of three jobs and a name. The constructor loads the
 * layout, builds the name box, labels and sprites, connects the buttons and then shows a random
 * job. From then on job_ is the shared state: changeRole stores it first, and the text, figure and
 * name steps read it to redraw their part. Creating a role fires a login event with the job, its
 * sex and the text of the name box.
 */
#include "client/modules/login/CreateRole.h"

#include "client/ContextPlatform.h"
#include "client/language/TextTables.h"
#include "client/modules/login/LoginController.h"
#include "client/modules/login/LoginEventType.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/actions/Tweens.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetContext.h"
#include "support/Console.h"

namespace client {
namespace {

constexpr engine::Vec2 kFrontPlace{320, 700};
// Where the backdrop copy of each job stands.
constexpr engine::Vec2 kBackPlace[3] = {{300, 720}, {340, 720}, {320, 700}};

}  // namespace

// Job 3 and numbers outside 1 to 3 share colour 2. The result is a colour number for
// ColorUtils::formatRichText, not an RGB value.
int CreateRole::jobColor(int job) {
  switch (job) {
    case 1:
      return 3;
    case 2:
      return 5;
    default:
      return 2;
  }
}

CreateRole::CreateRole(ClientContext& ctx) : LoginPanel(ctx, kChildren) {
  LoginWidgets& widgets = LoginWidgets::of(ctx);
  engine::NodePtr root = loadLayout(kLayout);
  addToUiGroup(root);

  engine::WidgetContext wc = widgets.widgetContext();
  nameBox_ = engine::EditBox::create(wc.resources, wc.metrics, {320, 50}, "Default/textBg.png");
  nameBox_->setName("nameInput");
  nameBox_->setReturnType(engine::ReturnKey::Done);
  nameBox_->setPlaceholder("请输入角色名");
  nameBox_->setMaxLength(kNameLength);
  nameBox_->setPosition(child<engine::Node>(kNamePlace)->position());
  root->addChild(nameBox_, 1);

  engine::NodePtr texts = child<engine::Node>(kTexts);
  jobText_ = RichLabel::create(wc, RichLabelOptions{std::nullopt, 22, {255, 255, 255}, {560, 0}});
  specialityText_ = RichLabel::create(wc, RichLabelOptions{std::nullopt, 24, {255, 255, 255}, {560, 0}});
  jobText_->setPosition(280, 180);
  specialityText_->setPosition(280, 60);
  texts->addChild(jobText_);
  texts->addChild(specialityText_);

  engine::NodePtr figure = child<engine::Node>(kFigure);
  front_ = engine::Sprite::create(wc.resources);
  back_ = engine::Sprite::create(wc.resources);
  figure->addChild(back_, 0);
  figure->addChild(front_, 1);

  wire();
  job_ = randomIntOf(ctx, 1, 3);
  // Comes last because changeRole writes to the labels, both sprites and the name box, which must
  // exist by then.
  changeRole(job_);
}

void CreateRole::wire() {
  UITools& tools = LoginWidgets::of(ctx()).tools();
  tools.initButtonEvent(*child<engine::Widget>(kCreate),
                        [this](engine::Widget&, engine::TouchEventType) { create(); });
  tools.initButtonEvent(*child<engine::Widget>(kPrevious),
                        [this](engine::Widget&, engine::TouchEventType) { previousJob(); });
  tools.initButtonEvent(*child<engine::Widget>(kNext),
                        [this](engine::Widget&, engine::TouchEventType) { nextJob(); });
  tools.initButtonEvent(*child<engine::Widget>(kRandomName),
                        [this](engine::Widget&, engine::TouchEventType) { nameChangeHandler(); });
  // Each callback copies job, so a head keeps its own number after the loop has moved on.
  for (int job = 1; job <= 3; ++job) {
    tools.initButtonEvent(*child<engine::Widget>(kHeads[job - 1]),
                          [this, job](engine::Widget&, engine::TouchEventType) { changeRole(job); });
  }
}

void CreateRole::changeRole(int job) {
  // A number outside 1 to 3 becomes 1, which keeps the job_ - 1 lookups into kLights and
  // kBackPlace within their three entries. The helpers below take no argument, so job_ has to be
  // set before they run.
  job_ = job >= 1 && job <= 3 ? job : 1;
  for (int other = 1; other <= 3; ++other) child<engine::Node>(kLights[other - 1])->setVisible(other == job_);
  setTexts();
  setFigure();
  // Replaces whatever stands in the name box, including a name the player typed.
  nameChangeHandler();
}

void CreateRole::setTexts() {
  const TextTables& texts = LoginWidgets::of(ctx()).texts();
  std::string jobName(texts.label("role_lang", "jobType", job_));
  // Entry 0 is the description and entry 1 the speciality. A missing or short group gives empty
  // strings, and the labels still get the job name and the heading.
  const std::vector<std::string>* about = texts.group("login_lang", "job", job_);
  std::string description = about && !about->empty() ? (*about)[0] : "";
  std::string speciality = about && about->size() > 1 ? (*about)[1] : "";
  jobText_->setLabelString(ColorUtils::formatRichText(jobColor(job_), jobName, 30) +
                           ColorUtils::formatRichText(1, description));
  std::string heading(texts.text("login_lang", "content5").value_or("职业特色："));
  specialityText_->setLabelString(ColorUtils::formatRichText(1, heading) +
                                  ColorUtils::formatRichText(12, speciality));
}

void CreateRole::setFigure() {
  std::string picture = "role/role" + std::to_string(job_) + ".png";
  engine::Vec2 backPlace = kBackPlace[job_ - 1];
  for (auto* sprite : {front_.get(), back_.get()}) {
    // Ends a slide still running from the previous job; otherwise it would go on moving the sprite
    // away from the new start position.
    sprite->stopActionByTag(kMoveTag);
    sprite->setTexture(picture);
  }
  front_->setScale(kFrontScale);
  // The front copy starts 200 lower and moves from y 500 to 700 in 0.4 seconds.
  front_->setPosition(kFrontPlace.x, kFrontPlace.y - 200);
  back_->setScale(kBackScale);
  back_->setOpacity(kBackOpacity);
  // The back copy starts 400 to the side: for job 1 it slides from x 700 to 300 at y 720 in 0.5
  // seconds.
  back_->setPosition(backPlace.x + 400, backPlace.y);
  engine::Action* frontMove = front_->runAction(engine::moveTo(0.4, kFrontPlace));
  engine::Action* backMove = back_->runAction(engine::moveTo(0.5, backPlace));
  if (frontMove) frontMove->setTag(kMoveTag);
  if (backMove) backMove->setTag(kMoveTag);
}

void CreateRole::nameChangeHandler() {
  auto random = [this](int lo, int hi) { return randomIntOf(ctx(), lo, hi); };
  nameBox_->setText(LoginWidgets::of(ctx()).names().randomRoleName(job_, random));
}

void CreateRole::create() {
  std::string typed = name();
  // An empty name ends here without an event or a message. Otherwise job 3 is sent with sex 2, and
  // jobs 1 and 2 with sex 1.
  if (typed.empty()) return;
  LoginController::getInstance(ctx()).eventDispatcher.fire(LoginEventType::REQUEST_10003,
                                                           NewRoleAsk{job_, jobSex(job_), typed});
}

}  // namespace client
