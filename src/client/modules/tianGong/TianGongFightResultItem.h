#pragma once
// A fight row of the sky palace: the two names (with HP percents in the live
// feed), the win and loss pictures and the replay button. In the feed, the
// fight in progress plays a short animation of three steps (one for a quick
// kill) built from the two sides' HP at its start and end; its end asks the
// feed again.

#include <memory>
#include <vector>

#include "client/base/ChildRef.h"
#include "client/modules/tianGong/TianGongFightController.h"
#include "engine/scene/Node.h"

namespace engine {
class ImageView;
class Label;
class Sprite;
}  // namespace engine

namespace client {

class TianGongFightResultItem {
 public:
  static constexpr const char* kLayout = "tianGong/tianGongFightResultItem.layout";
  static constexpr ChildRef kView{"viewBtn"}, kPanel{"panel"}, kName1{"name1Lbl"}, kName2{"name2Lbl"},
      kSign1{"signImg1"}, kSign2{"signImg2"}, kVs{"vsPic"}, kLayer1{"layer1"}, kLayer2{"layer2"},
      kSelect{"select"};
  static constexpr ChildRef kItemChildren[] = {kView,  kPanel, kName1,  kName2,  kSign1,
                                               kSign2, kVs,    kLayer1, kLayer2, kSelect};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kItemChildren}};
  static constexpr ScreenChildren kChildren{"TianGongFightResultItem", kLayouts};
  static constexpr double kStepSeconds = 1;
  static constexpr float kMove = 90;

  // The HP steps of both sides and whether the fight is a quick kill.
  struct Steps {
    bool quickKill = false;
    std::vector<int> side1, side2;
  };
  // A quick kill: the larger loss is at least five times the smaller (a smaller of 0 with a larger above 0).
  static bool isSecKill(int loss1, int loss2);
  // The steps of a pair, drawn from the client's random source as seeded by the caller.
  static Steps getUtilVo(ClientContext& ctx, const TianGongPair& pair);

  TianGongFightResultItem(ClientContext& ctx, engine::Node& container, TianGongResultType type);
  ~TianGongFightResultItem();

  void updateView(const TianGongPair& pair);
  void playEffect();
  void showResultView();
  void onExit();

  engine::Node& node() const { return *node_; }
  engine::Label& name1() const { return *name1_; }
  engine::Label& name2() const { return *name2_; }
  const TianGongPair& fightVo() const { return fightVo_; }
  bool animating() const { return effect_ != nullptr; }
  int index = 0;

 private:
  void step();
  void showSigns(bool shown);

  ClientContext& ctx_;
  TianGongResultType type_;
  engine::NodePtr node_;
  std::shared_ptr<engine::Node> panel_;
  std::shared_ptr<engine::Label> name1_, name2_;
  std::shared_ptr<engine::ImageView> sign1_, sign2_;
  std::shared_ptr<engine::Node> vs_;
  std::shared_ptr<engine::Sprite> effect_;
  TianGongPair fightVo_;
  Steps steps_;
  int started_ = 0;
};

}  // namespace client
