/*
 * Checks the language tables in the source tree's res folder against what the screens expect of
 * them, then the loading logic on its own. The ShippedTextTables tests load every real file
 * through resourceTextReader and compare keys, sample texts, gaps, filter numbers and page layout
 * with the lists written here. The last two tests need no files: one hands TextTables a reader
 * that answers from memory and counts its calls, the other checks which tables a unit loads. A
 * change to a shipped text or key therefore has to be matched in this file.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ResourceTextReader.h"
#include "client/language/CoinText.h"
#include "client/language/RebirthLevelText.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTableNames.h"
#include "client/language/TextTables.h"
#include "support/Console.h"

namespace client {
namespace {

// GoogleTest builds a new fixture object for every test, so each one starts with its own freshly
// loaded tables and cannot be affected by another.
class ShippedTextTables : public ::testing::Test {
 protected:
  // loadAll must hand back an empty result for the load to count as complete. The fatal assertion
  // matters: when SetUp fails that way, GoogleTest skips the test body, so the lookups below do
  // not run on half-loaded tables.
  void SetUp() override { ASSERT_TRUE(texts.loadAll(testing::resourceTextReader()).empty()); }
  TextTables texts;
};

// Every table and every key that the screens read.
const std::map<std::string, std::vector<std::string>> kKeysRead = {
    {"activity_lang",
     {"result",         "content1",          "content2",       "content3",       "act1_text1",
      "act1_content1",  "act2_text1",        "act4_title",     "act4_text2",     "act4_text1",
      "act4_content1",  "act7_title",        "act7_text2",     "act7_text1",     "act7_content1",
      "act9_title",     "act9_text2",        "act9_text1",     "act9_content1",  "act15_content1",
      "act16_content1", "act12_text1",       "act12_text2",    "act2_text2",     "act2_text4",
      "act2_text5",     "act2_text6",        "act2_text7",     "act2_text8",     "act_bigRoll_text1",
      "act13_text1",    "act13_text2",       "act14_text2",    "act14_text3",    "act14_text4",
      "act14_tips2",    "act14_tips3",       "act14_tips1",    "act14_tips1_1",  "act_show_title1",
      "act_show_text1", "act_show_title2",   "act_show_text3", "act_show_text2", "act_show_tips",
      "act14_text1",    "act_show_content1", "onLineResult"}},
    {"arena_lang",
     {"content1", "content2", "content3", "content4", "content5", "content6", "content7", "error",
      "shop_error"}},
    {"bag_lang", {"result",          "saleContent1",     "saleContent2",
                  "saleContent3",    "saleColor",        "saleContent4",
                  "getContent",      "getContent1",      "getContent2",
                  "changeEquip1",    "bagMaxUp",         "goodsUseTitle",
                  "goodsUseContent", "goodsUseContent2", "goodsUseContent3",
                  "godEatContent1",  "godEatContent2",   "godEatContent3",
                  "godPassContent2", "godPassContent3",  "equipSelectContent",
                  "equipSelectType"}},
    {"battle_lang",
     {"content1",  "content2",  "content3",  "content4",  "content17", "content15",  "content5",
      "content8",  "content7",  "content10", "content6",  "content9",  "content16",  "content14",
      "content12", "content19", "content11", "content13", "content18", "title_name", "error"}},
    {"chat_lang", {"content1", "content2", "content3", "content4", "content5", "content6"}},
    {"copy_lang",
     {"content1", "content2", "content3", "content4", "content5", "content7", "content11", "content9",
      "content12", "content13", "content14", "content15", "content16", "content17", "content18", "error",
      "sweep_error"}},
    {"dailyGift_lang", {"content", "godContent", "result"}},
    {"equipFire_lang",
     {"result", "content1", "content1_1", "content1_2", "content1_3", "newContent", "isFireContent",
      "isFireContent2", "content2", "content3", "content4", "content5", "content6", "content7",
      "specialContent1", "specialContent2"}},
    {"fight_lang",
     {"content73", "content0",  "content1",  "content2",   "content39", "content32", "content35", "content33",
      "content10", "content9",  "content12", "content3",   "content4",  "content14", "content71", "content72",
      "content13", "content76", "content15", "content6",   "content7",  "content8",  "content11", "content79",
      "content74", "content75", "content77", "content31",  "content36", "content30", "content37", "content38",
      "content16", "content22", "content17", "content23",  "content18", "content24", "content19", "content25",
      "content20", "content26", "content21", "content27",  "content52", "content53", "content54", "content55",
      "content56", "content57", "content58", "content59",  "content60", "content61", "content62", "content64",
      "content65", "content66", "content67", "content68",  "content70", "content44", "content42", "content80",
      "content48", "content47", "content78", "resultList", "content28"}},
    {"figure_lang",
     {"content1", "content9", "content2", "content10", "content3", "content11", "content4", "content12",
      "content5", "content13", "content6", "content14", "content7", "content15", "content8"}},
    {"gem_lang",
     {"ErrorCode", "ErrorCode2", "content1", "content2", "content3", "content4", "content5", "content6",
      "content7"}},
    {"goodsInfo_lang",
     {"content1", "content3", "content4", "content6", "strength2", "strength3", "strength4", "addStone1"}},
    {"goodsTips_lang", {"content1", "content2", "content3", "content4", "content5"}},
    {"guild_lang",
     {"result",
      "content1_1",
      "content1_2",
      "content2_1",
      "content2_2",
      "content3",
      "content3_1",
      "content3_2",
      "content4",
      "content18",
      "guildMainContent",
      "content19",
      "content20",
      "content21",
      "peopleContent",
      "content12",
      "content11",
      "content13",
      "operateContent",
      "operateContent1",
      "setContent",
      "content14_1",
      "content14_2",
      "buildContent1",
      "buildContent2",
      "buildContent3_1",
      "buildContent3_2",
      "content5",
      "content6",
      "content7",
      "content16",
      "content17",
      "content15",
      "shopContent1_1",
      "shopContent1_2",
      "shopContent1_3",
      "shopContent2_1",
      "shopContent2_2",
      "shopContent2_3",
      "content9",
      "shopContent1",
      "skillContent1",
      "skillContent1_1",
      "skillContent2",
      "skillContent3_1",
      "skillContent3_2",
      "skillContent5_1",
      "skillContent5_2",
      "skillContent5_3",
      "skillContent4",
      "bossContent",
      "bossContent2",
      "bossContent1",
      "bossFight",
      "title_name",
      "guildTeamFightContent1_1",
      "guildTeamFightContent5",
      "guildTeamFightContent5_1",
      "guildTeamFightContent4",
      "guildTeamFightContent2_1",
      "guildTeamFightContent7",
      "guildTeamFightContent8",
      "guildTeamFightContent8_1",
      "guildTeamFightContent2",
      "guildTeamFightContent3",
      "guildTeamFightContent3_1"}},
    {"help_lang", {"helpContent"}},
    {"login_lang", {"content1", "content2", "content3", "content5", "job", "server_state"}},
    {"magicJewel_lang", {"result", "content", "content2"}},
    {"mail_lang", {"content3", "content4", "content5", "result"}},
    {"other_lang",
     {"mainViewContent1", "otherContent1",  "otherContent2",   "otherContent3",   "otherContent4",
      "otherContent5",    "washContent",    "washContent1",    "washContent2",    "washContent3",
      "jobType",          "levelContent1",  "levelContent1_2", "levelContent1_3", "levelContent1_4",
      "levelContent2",    "levelContent3",  "levelContent4",   "timeContent1",    "giftContent1",
      "giftContent2",     "firstOpenTitle", "giftResult",      "firstOpen"}},
    {"pet_lang", {"result",        "content",       "txt1",          "txt2",          "jobType",
                  "content2",      "content3",      "content4",      "educate2",      "educate3",
                  "educate4",      "educate5",      "educate6",      "upgrade",       "tips1",
                  "tips3",         "skillContent1", "skillContent2", "skillContent6", "skillContent3",
                  "skillContent4", "skillContent7", "skillContent5", "skillContent8", "skillContent9"}},
    {"rank_lang", {"mainContent2", "mainItemContent1", "mainItemContent2", "moreContent1", "moreContent2"}},
    {"refine_lang", {"content1", "content2", "content3", "content6", "content8"}},
    {"role_lang", {"jobType"}},
    {"rune_lang",
     {"error", "content1", "content2", "content3", "content4", "content5", "content6", "content7", "content8",
      "content9", "content10"}},
    {"shop_lang", {"content1", "content2", "content3", "content4", "error"}},
    {"skill_lang", {"result",    "content1",  "content2",  "content3",  "content4",  "content5",  "content6",
                    "content7",  "content8",  "content10", "content11", "content12", "content13", "content14",
                    "content16", "content17", "content18", "content19", "content20", "content21", "content22",
                    "content23", "content24", "content25", "content26", "content27", "content28"}},
    {"title_lang", {"content1", "content2", "content3", "content8", "content9", "error", "name"}},
    {"turnLife_lang", {"result", "content1", "lucky"}},
    {"vip_lang",
     {"content0", "content2", "content1", "content3", "content4", "content5", "content6", "content7",
      "content12", "content13", "content14", "content15", "content16", "content17", "content18", "content19",
      "content21", "content22", "content23"}},
    {"worldBoss_lang",
     {"result", "content1", "content2", "content3", "content7", "content4", "content6", "content5",
      "content8", "content9", "tips1", "tips2", "tips3", "tips4", "tips5"}},
};

// Ties kKeysRead to the program's own list of table names. A table added to or dropped from one
// side alone fails here, as does a listed key that is gone from its JSON file. Extra keys in a
// file are not noticed.
TEST_F(ShippedTextTables, EveryTableLoadsWithEveryKeyTheScreensRead) {
  // The loop walks textTableNames only, so on its own it would miss a table that stands in
  // kKeysRead but not there. Equal sizes close that gap.
  ASSERT_EQ(kKeysRead.size(), textTableNames().size());
  for (const TextTableName& name : textTableNames()) {
    const TextTable* table = texts.table(name.table);
    // Fatal, because the pointer is used below; the key check further down is not, so one run
    // lists every key missing from a table.
    ASSERT_NE(table, nullptr) << name.table;
    auto expected = kKeysRead.find(std::string(name.table));
    ASSERT_NE(expected, kKeysRead.end()) << name.table;
    for (const std::string& key : expected->second) EXPECT_TRUE(table->has(key)) << name.table << "." << key;
  }
}

// Marks a sample that is looked up without an index. It has to stay apart from real indexes, and 0
// is one of those: title_lang has a sample at error 0.
constexpr int kText = -1000;
// One expected text and where to find it. The table and key are printed with a failure, along with
// the index, so a broken sample can be found without counting through the list.
struct Sample {
  const char* table;
  const char* key;
  int index;  // kText for a plain text
  const char* text;
};
// Samples come from every table in kKeysRead except help_lang, whose content pages have a test of
// their own below. Leading and trailing spaces, doubled spaces and full-width signs belong to the
// expected text, as in the skillContent7 sample, so an editor must not tidy them. Literals split
// over several lines join without a break, which is why a markup tag may be cut in the middle.
const Sample kSamples[] = {
    {"activity_lang", "result", 16, "已经全部收获"},
    {"activity_lang", "onLineResult", 3, "已经被领取完了"},
    {"activity_lang", "act9_text2", kText, "当前VIP等级： "},
    {"activity_lang", "act14_text1", kText,
     "[fontColor=ffff00 fontSize=26]再充值[/fontColor][fontColor=00ff00 "
     "fontSize=26]%s[/fontColor][fontColor=ffff00 fontSize=26]钻石即可开启拆红包[/fontColor]"},
    {"arena_lang", "shop_error", 2, "荣誉值不足"},
    {"arena_lang", "content5", kText, " 荣誉"},
    {"bag_lang", "result", 15, "上一张月卡的剩余时间还有5天以上，暂时不能使用月卡"},
    {"bag_lang", "saleContent2", kText, "获得金钱 %s"},
    {"bag_lang", "equipSelectContent", 17, "所有装备*%s"},
    {"battle_lang", "error", 3, "你不是队长"},
    {"battle_lang", "content11", kText, "团队总战力：%s"},
    {"chat_lang", "content6", kText, "[外域%s服]"},
    {"copy_lang", "sweep_error", 4, "您不是VIP，不能扫荡"},
    {"copy_lang", "content17", kText,
     "[fontColor=ffffff]战斗胜利，[/fontColor][fontColor=00ff00]经验＋%s[/fontColor][fontColor=ffffff]，[/"
     "fontColor][fontColor=ffff00]金币＋%s[/fontColor]"},
    {"dailyGift_lang", "result", 4, "没有可领取的boss礼包"},
    {"dailyGift_lang", "content", 3, "序號禮包"},
    {"equipFire_lang", "result", 24, "装备等级超过人物20级，不能装备"},
    {"equipFire_lang", "content4", kText, "打造所需要熔炼值：%s(当前拥有：%s)"},
    {"fight_lang", "resultList", 2, "钻石不足"},
    {"fight_lang", "content33", kText, " 普通攻击 "},
    {"fight_lang", "content80", kText,
     "[fontColor=c204c9 fontSize=20]，当前胜率[/fontColor][fontColor=00ff00 "
     "fontSize=20]%s％[/fontColor][fontColor=c204c9 fontSize=20]，胜率越高奖励越高[/fontColor]"},
    {"fight_lang", "content28", kText, "人物升级至%s 需经验 %s，约需要 %s"},
    {"figure_lang", "content12", kText, "坚韧："},
    {"gem_lang", "ErrorCode", 7, "宝石等级已达上限"},
    {"gem_lang", "ErrorCode2", 4, "未知错误"},
    {"gem_lang", "content7", kText, "消耗%s："},
    {"goodsInfo_lang", "content3", kText, "职业: %s"},
    {"goodsTips_lang", "content4", kText, "(全身强化+%s)[%s]"},
    {"goodsTips_lang", "content5", 1, "未激活"},
    {"guild_lang", "result", 42, "退出帮派需要24小时后才能加入其他帮派"},
    {"guild_lang", "operateContent1", 3, "确认要要任命玩家 %s 为%s吗？"},
    {"guild_lang", "guildTeamFightContent3_1", kText,
     "[fontColor=ffffff fontSize=22]您的帮派与[/fontColor][fontColor=ff0000 "
     "fontSize=22]%s[/fontColor][fontColor=ffffff "
     "fontSize=22]帮派的对战已经开启，是否马上进入战场？[/fontColor]"},
    {"guild_lang", "content3_1", kText, "输入的帮派名不符合"},
    {"login_lang", "content1", kText, "获取人物信息中..."},
    {"login_lang", "server_state", 9, "（计划开服）"},
    {"magicJewel_lang", "result", 4, "物品不能吞噬"},
    {"magicJewel_lang", "content", 7, "是否使用%s钻石和消耗%s个法宝精魄培养%s次？"},
    {"mail_lang", "result", 1, "成功"},
    {"mail_lang", "content5", 3, "荣誉值*%s "},
    {"other_lang", "giftResult", 8, "同类卡号已使用 "},
    {"other_lang", "otherContent3", kText, "等级已满，转生后可继续提升"},
    {"other_lang", "firstOpenTitle", 6, "技能介绍"},
    {"pet_lang", "result", 17, "不能穿戴超过战魂等级20级的装备"},
    {"pet_lang", "skillContent7", kText, "       学习新技能有概率遗忘已经学会的技能          "},
    {"pet_lang", "educate3", 3, "是否使用%s钻石进行一次白金培养？"},
    {"rank_lang", "mainItemContent1", 5, "竞技之王：%s"},
    {"rank_lang", "moreContent2", 7, "全服等级前20名"},
    {"refine_lang", "content8", kText, "%s +%d(精炼增加)"},
    {"role_lang", "jobType", 3, "妖姬"},
    {"rune_lang", "error", 10, "请先开启前一个孔"},
    {"rune_lang", "content3", kText,
     "[fontColor=ffffff]是否使用 [/fontColor]%s[fontColor=ffffff]，开启第 [/fontColor]%s[fontColor=ffffff] "
     "个符石孔？[/fontColor]"},
    {"shop_lang", "error", 5, "今天可购买次数已达上限"},
    {"shop_lang", "content3", kText, "%s倍暴击 金币＋%s"},
    {"skill_lang", "result", 4, "等级错误"},
    {"skill_lang", "content13", kText, "合  成"},
    {"title_lang", "error", 0, "佩戴失败"},
    {"title_lang", "name", 10, "荣耀之帮"},
    {"title_lang", "content3", kText, "我的称号已达成：%s个（未达成：%s个）"},
    {"turnLife_lang", "result", 4, "转生等级已达上限"},
    {"turnLife_lang", "lucky", 12, "天命值每天24:00清零，建议一次性完成升级，以免造成天命值损失  "},
    {"turnLife_lang", "lucky", 17, " 直接升级"},
    {"vip_lang", "content22", kText,
     "[fontColor=ffffff]每天可领取[/fontColor][fontColor=00ff00]VIP[/fontColor]%s[fontColor=ffffff]礼包[/"
     "fontColor]"},
    {"vip_lang", "content0", kText, "充值相应金额可获得对应的钻石，充值比例1:200！"},
    {"worldBoss_lang", "result", 5, "这一轮攻击已经拥有了额外的攻击伤害"},
    {"worldBoss_lang", "content9", 2, "每天两场  16:00  21:00"},
};

TEST_F(ShippedTextTables, TextsReadByteForByte) {
  for (const Sample& s : kSamples) {
    // Plain and indexed texts are separate lookups: text finds nothing for a key that holds
    // numbered entries, and entry finds nothing for a plain one. The wrong choice of index in a
    // sample thus shows up as a missing text.
    std::optional<std::string_view> text =
        s.index == kText ? texts.text(s.table, s.key) : texts.entry(s.table, s.key, s.index);
    // Stops before an empty optional is dereferenced. The comparison after it is not fatal, so
    // several differing texts can be reported in one run.
    ASSERT_TRUE(text) << s.table << "." << s.key << "[" << s.index << "]";
    EXPECT_EQ(*text, s.text) << s.table << "." << s.key << "[" << s.index << "]";
  }
}

// Covers codes for which the shipped files hold no text. Callers get an empty string there, so
// adding an entry for one of these codes means changing this test as well.
TEST_F(ShippedTextTables, ResultsWithoutAnEntryAreEmpty) {
  // This entry does exist and shows that the lookup works; its trailing space is part of the text.
  // The lines that follow ask for gaps, some right beside an existing entry: the activity result
  // 16 is in kSamples, while 17 has none.
  EXPECT_EQ(texts.result("other_lang", "giftResult", 4), "卡号过期 ");
  EXPECT_EQ(texts.result("activity_lang", "result", 10), "");
  EXPECT_EQ(texts.result("activity_lang", "result", 17), "");
  EXPECT_EQ(texts.result("equipFire_lang", "result", 33), "");
  EXPECT_EQ(texts.result("fight_lang", "resultList", 1), "");
  EXPECT_EQ(texts.result("arena_lang", "shop_error", 3), "");
  EXPECT_EQ(texts.label("login_lang", "server_state", 10), "");
  EXPECT_EQ(texts.label("other_lang", "jobType", 0), "");
  // A missing plain text is an empty optional, which a caller can tell from a text that is present
  // but empty. The result lookup after it gives an empty string even when the whole table is
  // unknown.
  EXPECT_EQ(texts.text("bag_lang", "noSuchKey"), std::nullopt);
  EXPECT_EQ(texts.result("noSuch_lang", "result", 0), "");
}

// Two entries of bag_lang have to agree: equipSelectContent holds the label of a filter button and
// equipSelectType the number it filters by. If one is reordered without the other, a button picks
// a different kind of equipment than it names.
TEST_F(ShippedTextTables, FilterButtonsPickTheSlotTheirLabelsName) {
  const std::pair<int, const char*> slotOf[] = {
      {1, "主手武器*%s"}, {2, "副手武器*%s"}, {3, "项链*%s"}, {4, "戒指*%s"}, {5, "手部*%s"},
      {6, "头部*%s"},     {7, "胸部*%s"},     {8, "腰部*%s"}, {9, "腿部*%s"}, {10, "脚部*%s"}};
  for (int button = 1; button <= 10; ++button) {
    // The expected label is found through the slot number and not through the button number, so
    // the buttons may stand in another order than the slots. Slots count from 1 and the array from
    // 0: slot 3 reads slotOf[2], the necklace.
    int slot = static_cast<int>(*texts.number("bag_lang", "equipSelectType", button));
    EXPECT_EQ(texts.label("bag_lang", "equipSelectContent", button), slotOf[slot - 1].second) << button;
  }
  // These six buttons carry the numbers 0 to 5, so button 11 gives 0 and button 16 gives 5. Their
  // values overlap the slot numbers above, which means the number alone does not tell which group
  // a button belongs to.
  for (int button = 11; button <= 16; ++button)
    EXPECT_EQ(texts.number("bag_lang", "equipSelectType", button), button - 11);
  // The label of button 17 stands for all equipment, so it has no number to filter by. The absence
  // is meaningful, and reading it as 0 would make it the same as button 11.
  EXPECT_EQ(texts.number("bag_lang", "equipSelectType", 17), std::nullopt);
}

// Joins the real templates with the formatting helpers, so a shipped text that lost a placeholder
// or a unit word is caught even where its key still exists.
TEST_F(ShippedTextTables, FillsAsTheScreensDo) {
  EXPECT_EQ(fillText(*texts.text("refine_lang", "content2"), 5), "主属性+5%");
  // Two placeholders are filled in order, by a number and by a text. The percent sign inside the
  // second filler comes through as it is, since fillers are not read as templates.
  EXPECT_EQ(fillText(*texts.text("worldBoss_lang", "tips2"), 20, "10%"),
            "消耗20钻石，进行强力攻击吗？攻击将增加10%伤害。");
  // There is no job 9, so label gives an empty text and the line ends after the colon and space.
  // The filler is present though empty, unlike a missing one, which would be reported.
  EXPECT_EQ(fillText(*texts.text("goodsInfo_lang", "content3"), texts.label("other_lang", "jobType", 9)),
            "职业: ");
  std::string tenThousand(*texts.text("other_lang", "mainViewContent1"));
  // 100000000 is the first amount to be shortened: divided by 10000 it leaves 10000, followed by
  // the unit word just read from the table.
  EXPECT_EQ(goldCoinText(100000000, tenThousand), "10000万");
  // Here the words come from the loaded tables and not from a default RebirthWords, yet the result
  // has to be the same as in the RebirthLevelText test.
  EXPECT_EQ(levelText(3, 45, rebirthWords(texts)), "3转45级");
  EXPECT_EQ(fillText(*texts.text("battle_lang", "content12"), *texts.text("battle_lang", "content19")),
            "神秘组织的队伍");
}

// Guards the layout of the guide and help pages: how many there are, how their lines are built,
// and which sizes and colors they use.
TEST_F(ShippedTextTables, ContentPagesKeepTheirForm) {
  const ContentPage* guide = texts.content("other_lang", "firstOpen", 1);
  ASSERT_NE(guide, nullptr);
  ASSERT_EQ(guide->size(), 5u);
  EXPECT_EQ(guide->front().front().fontSize, 26);
  EXPECT_EQ(guide->front().front().color, 6);
  for (int id = 1; id <= 7; ++id) EXPECT_NE(texts.content("other_lang", "firstOpen", id), nullptr) << id;
  // Sections are numbered from 1 to 23 without a gap, and the null check for 24 further down fixes
  // the end. A new help section means raising both numbers.
  for (int id = 1; id <= 23; ++id) {
    const ContentPage* section = texts.content("help_lang", "helpContent", id);
    ASSERT_NE(section, nullptr) << id;
    // A section needs a heading and at least one line below it. The check is fatal because the
    // following lines read the front of the section.
    ASSERT_GE(section->size(), 2u) << id;
    // The expected line borrows its text from the section itself, so the comparison is about form:
    // exactly one segment, size 26, color 2.
    EXPECT_EQ(section->front(), (ContentLine{{section->front()[0].text, 26, 2}})) << id;
    for (std::size_t line = 1; line < section->size(); ++line) {
      // The bullet is required on the first segment of a line only, as later segments continue the
      // same line in another color or wording. The size of 24 holds for every segment.
      EXPECT_TRUE((*section)[line].front().text.starts_with("●")) << id << ":" << line;
      for (const ContentSegment& segment : (*section)[line]) EXPECT_EQ(segment.fontSize, 24);
    }
  }
  EXPECT_EQ(texts.content("help_lang", "helpContent", 1)->front().front().text, "技能说明");
  EXPECT_EQ(texts.content("help_lang", "helpContent", 24), nullptr);
  const std::vector<std::string>* job = texts.group("login_lang", "job", 3);
  ASSERT_NE(job, nullptr);
  // Each job holds a list of texts, and index 1 is the second of them. at throws if the list is
  // shorter, which fails the test.
  EXPECT_EQ(job->at(1), "强控制，高恢复，拥有超强的群体控制和攻击");
}

TEST(TextTables, LoadsEachTableOnceAndReportsWhatIsMissing) {
  int reads = 0;
  // Stands in for the file service with three outcomes: one valid table, one file that is not
  // JSON, and nothing for any other path. The return type is spelled out because the branches
  // return different types, which a lambda cannot deduce.
  TextFileReader reader = [&reads](const std::string& path) -> std::optional<std::string> {
    ++reads;
    if (path == "language/bag_lang.json") return R"({"result": {"0": "失败"}})";
    if (path == "language/goodsInfo_lang.json") return "not json";
    return std::nullopt;
  };
  // Capturing starts before the loads so that the reports they print can be searched afterwards.
  console::Capture capture;
  TextTables texts;
  EXPECT_TRUE(texts.load("bag_lang", reader));
  EXPECT_TRUE(texts.load("bag_lang", reader));
  // The second load succeeded without asking the reader again, so a table already held is not read
  // twice.
  EXPECT_EQ(reads, 1);
  // BagController needs bag_lang, goodsInfo_lang and goodsTips_lang. The first is held already,
  // the second is malformed and the third is not found, so the whole answer is false. Both
  // failures are reported below, which shows that loading goes on after the first one, and
  // bag_lang stays usable.
  EXPECT_FALSE(texts.loadFor("BagController", reader));
  EXPECT_TRUE(texts.has("bag_lang"));
  EXPECT_FALSE(texts.has("goodsInfo_lang"));
  EXPECT_TRUE(capture.contains("goodsInfo_lang is not a JSON object"));
  EXPECT_TRUE(capture.contains("language/goodsTips_lang.json not found"));
  // A default-constructed reader has nothing to read with; load has to answer false for it.
  EXPECT_FALSE(texts.load("rune_lang", TextFileReader()));
}

TEST(TextTableNames, NameTheUnitsThatLoadThem) {
  // The vectors are compared in order, so the sequence of the names counts as well as their
  // presence.
  EXPECT_EQ(textTablesLoadedBy("BagController"),
            (std::vector<std::string_view>{"bag_lang", "goodsInfo_lang", "goodsTips_lang"}));
  EXPECT_EQ(textTablesLoadedBy("PeakArenaController"), (std::vector<std::string_view>{"arena_lang"}));
  // The same path is what the in-memory reader above matches on, relative to the resource folder.
  EXPECT_EQ(textTablePath("bag_lang"), "language/bag_lang.json");
}

}  // namespace
}  // namespace client
