/*
 * Tests how first-open tips are chosen, shown and remembered. Without a role a tip is a dialog in
 * the alert, and the fact that it was shown lives only in the unit; with a role it slides in
 * through the tip view and is also written to the settings under a key of tip id and role. Making
 * a second unit on the same settings stands for a restart, which tells the two kinds of memory
 * apart.
 */
#include "client/common/WidgetFixture.h"
#include "client/modules/default/NewPlayerSetting.h"
#include "client/utils/ColorUtils.h"

namespace client {
namespace {

// Tip 1 has a title; tip 3 has a line of three segments; tip 7 has no title.
constexpr const char* kOtherLang = R"({
  "firstOpenTitle": {"1": "游戏说明", "3": "熔炼"},
  "firstOpen": {
    "1": [{"text": "欢迎", "size": 24, "color": 2}],
    "2": [{"text": "挂机", "size": 24, "color": 1}],
    "3": [[{"text": "红", "size": 22, "color": 6}, {"text": "绿", "size": 22, "color": 2},
           {"text": "蓝", "size": 22, "color": 3}]],
    "5": [{"text": "地图", "size": 24, "color": 1}],
    "7": [{"text": "主界面", "size": 24, "color": 1}]
  }
})";

class NewPlayerSettingTest : public testing::WidgetFixture {
 protected:
  NewPlayerSettingTest() {
    // The loader ignores the table name it is given and answers with the text above.
    texts.load("other_lang", [](const std::string&) { return std::optional<std::string>(kOtherLang); });
  }
  // A fresh unit, as at the start of a run (the store survives, the run's memory does not).
  NewPlayerSetting fresh() {
    // The role is read through a lambda on each use, so a test can change `role` after the unit is
    // made and the unit follows.
    return NewPlayerSetting({build, texts, settings, [this] { return role; },
                             [this]() -> Alert& { return alert; }, [this]() -> AlertView& { return tip; }});
  }
  // Hides the root directly, so that a later isOpen shows whether the tip was opened again.
  void closeTip() { tip.root().setVisible(false); }

  BuildSettings build;
  TextTables texts;
  std::string role = "0";
  Alert alert{layouts, *scene, audio};
  AlertView tip{layouts, tools, *scene};
};

TEST_F(NewPlayerSettingTest, TipKeyIsTheIdFollowedByTheRoleKey) {
  NewPlayerSetting unit = fresh();
  role = "1234_5001";
  EXPECT_EQ(unit.tipKey(2), "21234_5001");
  role = "";
  // An empty role counts as "0", so tip 2 gives "20".
  EXPECT_EQ(unit.tipKey(2), "20");
}

TEST_F(NewPlayerSettingTest, WithoutARoleTheTipIsAConfirmOnlyDialogRememberedForTheRunOnly) {
  NewPlayerSetting unit = fresh();
  unit.firstOpenHandler(1);
  ASSERT_TRUE(alert.isShowing());
  EXPECT_EQ(alert.titleText().text(), "游戏说明");
  EXPECT_FALSE(alert.cancelButton().isVisible());
  EXPECT_EQ(alert.rich_list()[0]->labelString(), ColorUtils::formatRichText(2, "欢迎", 24));
  EXPECT_FALSE(tip.isOpen());
  // Key "10" is tip 1 with role "0". It must stay out of the settings, or the restarted unit below
  // would not show the dialog again.
  EXPECT_FALSE(settings.getBool("10", false));
  advance(0.2);
  tap(centreOf(alert.confirmButton()));
  EXPECT_FALSE(alert.isShowing());

  unit.firstOpenHandler(1);  // another account without a role, same run
  EXPECT_FALSE(alert.isShowing());

  NewPlayerSetting restarted = fresh();
  restarted.firstOpenHandler(1);
  EXPECT_TRUE(alert.isShowing());
}

TEST_F(NewPlayerSettingTest, WithARoleTheTipSlidesInOncePerRoleAndDevice) {
  role = "1234_5001";
  NewPlayerSetting unit = fresh();
  unit.firstOpenHandler(3);
  ASSERT_TRUE(tip.isOpen());
  EXPECT_FALSE(alert.isShowing());
  // Tip 3 and role 1234_5001 join to 31234_5001, which is found both in the settings and in the
  // unit's own memory.
  EXPECT_TRUE(settings.getBool("31234_5001", false));
  EXPECT_TRUE(unit.shownThisRun("31234_5001"));
  closeTip();
  unit.firstOpenHandler(3);
  EXPECT_FALSE(tip.isOpen());

  NewPlayerSetting restarted = fresh();
  // The new unit has nothing in memory, so only the stored key can keep the tip shut.
  restarted.firstOpenHandler(3);
  EXPECT_FALSE(tip.isOpen());

  role = "77_5001";  // a second role on the same device
  restarted.firstOpenHandler(3);
  EXPECT_TRUE(tip.isOpen());
}

TEST_F(NewPlayerSettingTest, ALineOfSeveralSegmentsIsOneTextOfTheirPartsInOrder) {
  role = "1234_5001";
  fresh().firstOpenHandler(3);
  ASSERT_EQ(tip.rich_list().size(), 1u);
  // Three segments make one label, not three: their formatted texts are joined in table order,
  // each with its own colour.
  EXPECT_EQ(tip.rich_list()[0]->labelString(), ColorUtils::formatRichText(6, "红", 22) +
                                                   ColorUtils::formatRichText(2, "绿", 22) +
                                                   ColorUtils::formatRichText(3, "蓝", 22));
}

TEST_F(NewPlayerSettingTest, ReviewModeShowsOnlyTheFirstTip) {
  build.VARNOLT_EXAMINE = true;
  role = "1234_5001";
  NewPlayerSetting unit = fresh();
  for (int id : {2, 5, 7}) {
    unit.firstOpenHandler(id);
    EXPECT_FALSE(tip.isOpen()) << id;
    // A tip held back must not be recorded either, otherwise it would count as seen once
    // VARNOLT_EXAMINE is off.
    EXPECT_FALSE(settings.getBool(unit.tipKey(id), false)) << id;
  }
  unit.firstOpenHandler(1);
  EXPECT_TRUE(tip.isOpen());
}

TEST_F(NewPlayerSettingTest, ATipWithoutEntriesShowsNoLinesUnderTheDefaultTitle) {
  NewPlayerSetting unit = fresh();
  // Tip 6 appears in neither table, so both the title and the lines have to fall back.
  unit.firstOpenHandler(6);
  ASSERT_TRUE(alert.isShowing());
  EXPECT_EQ(alert.titleText().text(), "提 示");
  // Either no label at all or a first label without text counts as showing no lines.
  EXPECT_TRUE(alert.rich_list().empty() || alert.rich_list()[0]->labelString().empty());
}

}  // namespace
}  // namespace client
