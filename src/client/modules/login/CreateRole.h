#pragma once
// The role-creation panel: three jobs, a figure that slides in, the job texts,
// a name box of six characters with a random-name button, and the create
// button, which fires REQUEST_10003 of the login controller.

#include <memory>
#include <string>

#include "client/modules/login/LoginPanel.h"
#include "engine/widgets/TextInput.h"

namespace engine {
class Sprite;
}

namespace client {

class RichLabel;

class CreateRole : public LoginPanel {
 public:
  static constexpr const char* kLayout = "login/creatRole.layout";
  static constexpr int kNameLength = 6;
  static constexpr float kFrontScale = 0.7f, kBackScale = 1.8f;
  static constexpr std::uint8_t kBackOpacity = 90;
  static constexpr int kMoveTag = 7301;

  static constexpr ChildRef kTexts{55}, kFigure{79}, kCreate{58}, kPrevious{87}, kNext{86},
      kRandomName{"Button_7"}, kNamePlace{"nameBox"};
  // The job heads, and the light of each, by job 1-3.
  static constexpr ChildRef kHeads[] = {"Image_1", "Image_2", "Image_3"};
  static constexpr ChildRef kLights[] = {"Image_1/lightbox", "Image_2/lightbox", "Image_3/lightbox"};
  static constexpr ChildRef kViewChildren[] = {kTexts,      kFigure,    kCreate,   kPrevious, kNext,
                                               kRandomName, kNamePlace, kHeads[0], kHeads[1], kHeads[2],
                                               kLights[0],  kLights[1], kLights[2]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"CreateRole", kLayouts};

  explicit CreateRole(ClientContext& ctx);

  // The job's name colour and the sex sent for it.
  static int jobColor(int job);
  static int jobSex(int job) { return job == 3 ? 2 : 1; }

  // Changes to `job` (1-3): texts, figure, highlight and a new random name.
  void changeRole(int job);
  void previousJob() { changeRole(job_ == 1 ? 3 : job_ - 1); }
  void nextJob() { changeRole(job_ == 3 ? 1 : job_ + 1); }
  // Draws a new random name into the name box.
  void nameChangeHandler();
  // The create button: sends the creation unless the name box is empty.
  void create();

  int job() const { return job_; }
  std::string name() const { return nameBox_ ? nameBox_->text() : std::string(); }
  engine::EditBox& nameBox() const { return *nameBox_; }
  RichLabel* jobText() const { return jobText_.get(); }
  RichLabel* specialityText() const { return specialityText_.get(); }

 private:
  void wire();
  void setTexts();
  void setFigure();

  int job_ = 1;
  std::shared_ptr<engine::EditBox> nameBox_;
  std::shared_ptr<RichLabel> jobText_, specialityText_;
  std::shared_ptr<engine::Sprite> front_, back_;
};

}  // namespace client
