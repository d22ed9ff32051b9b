/*
 * Exercises the App Store purchase flow against a scripted HTTP side and a scripted native bridge.
 * A charge posts a signed order, a usable answer to it starts the store purchase through the
 * bridge, and the receipt that comes back is saved in a numbered settings slot and posted to the
 * notify address named in the order answer. The slot is emptied only when that address
 * acknowledges the receipt; until then mendOrder can post it again. The tests drive each stage by
 * hand: they script an answer or fire the bridge callback, then call advance so that it takes
 * effect, and the order of those calls matters.
 */
#include "client/ClientCfg.h"
#include "client/core/BuildSettings.h"
#include "client/core/GameContrl.h"
#include "client/modules/role/RoleController.h"
#include "client/sdk/appstore/AccountSigns.h"
#include "client/sdk/appstore/AppStoreDefaults.h"
#include "client/sdk/appstore/AppStoreFixture.h"
#include "client/sdk/appstore/PendingReceipts.h"
#include "client/sdk/appstore/StoreProducts.h"
#include "client/utils/StringUtils.h"
#include "platform/crypto/Digest.h"
#include "tools/peers/http/FormFields.h"

namespace client::testing {
namespace {

const std::string kOrderUrl = std::string(appstore::kDefaultOrderHost) + appstore::path::kOrder;
const std::string kNotify = "http://127.0.0.1:9999/pay/notify";
const std::string kStatsUrl = std::string(appstore::kDefaultStatisticsHost) + appstore::path::kStatistics;

// The content member is itself JSON dumped to text, so the client has to parse twice: first the
// envelope, then the string inside it.
std::string orderAnswer(const std::string& sn) {
  platform::Json content = {{"order_sn", sn}, {"notify_url", kNotify}};
  return platform::Json{{"ret", 1}, {"msg", "ok"}, {"content", content.dump()}}.dump();
}

class StorePurchaseTest : public AppStoreTest {
 protected:
  // The role has to exist before a charge, because its id 735 goes into the order as uid_in_game
  // and into the hashed order_id.
  StorePurchaseTest() { giveRole(); }
  void giveRole() {
    RoleVo role;
    role.id = 735;
    role.name = "张三";
    role.level = 12;
    RoleController::getInstance(ctx()).model.mainRole = role;
    cfgOf(ctx()).server_id = "3";
    client->bridge().answer(platform::bridge::kIosSdk, platform::bridge::kCharge, {true, nullptr});
  }
  std::vector<platform::BridgeCallRecord> storeCharges() {
    return client->bridge().callsOf(platform::bridge::kIosSdk, platform::bridge::kCharge);
  }
  // One whole purchase up to the receipt post (whose answer is left to the test).
  void buyWithReceipt(const std::string& sn, const std::string& receipt, double price = 30) {
    // The order request is already out when charge returns, so its answer can be scripted on the
    // next line without an advance.
    store().charge(price, 3, std::nullopt);
    http.answer(kOrderUrl, orderAnswer(sn));
    advance();
    // The advance above must come first, since it delivers the order answer that starts the store
    // purchase this receipt belongs to. A failed ASSERT leaves only this helper; the calling test
    // runs on.
    ASSERT_TRUE(client->bridge().fire(platform::bridge::kIosSdk, platform::bridge::kChargeSlot, {receipt}));
    advance();
  }
  // Gives an empty map when nothing was sent to the url. Indexing a missing field then yields an
  // empty string, so a test that must tell the two apart checks for emptiness first.
  std::map<std::string, std::string> lastFormTo(const std::string& url) {
    auto sent = http.requestsTo(url);
    return sent.empty() ? std::map<std::string, std::string>{} : peers::decodeFormFields(sent.back().body);
  }
  // Reads the raw stored text; an empty string means that the slot holds no receipt.
  std::string slot(int n) { return settings.getText(appstore::PendingReceipts::keyOf(n)); }
};

// Price 30 leads to two different products depending on the second argument, so price alone isn't
// a key. 6.5 must find nothing rather than be cut down to 6, a price that can be ordered.
TEST(StoreProductsTest, MonthCardsTakeProductZeroAndUnknownPricesHaveNone) {
  EXPECT_EQ(appstore::storeProductFor(30, 2), "com.vn.charge1");
  EXPECT_EQ(appstore::storeProductFor(30, std::nullopt), "com.vn.charge7");
  EXPECT_EQ(appstore::storeProductFor(648, 1), "com.vn.charge6");
  EXPECT_EQ(appstore::storeProductFor(7, std::nullopt), std::nullopt);
  EXPECT_EQ(appstore::storeProductFor(6.5, std::nullopt), std::nullopt);
}

// The purchase stays locked through both waits: first for the order answer, then for the store's
// callback. A press during either one shows a message and sends no further order.
TEST_F(StorePurchaseTest, TheOrderIsSignedAndASecondPressWaits) {
  store().charge(30, 1, 3);
  auto form = lastFormTo(kOrderUrl);
  ASSERT_FALSE(form.empty());
  platform::Json order = platform::Json::parse(form["order_data"]);
  EXPECT_EQ(order["product_name"], "月卡");  // the offer id decides, not the type
  // Money travels in hundredths: a price of 30 becomes 3000.
  EXPECT_EQ(order["pay_money"], 3000);
  EXPECT_EQ(order["uid_in_game"], 735);
  EXPECT_EQ(order["server_id"], "3");
  // The hashed text is the time 1700000000 followed directly by the role id 735, with no
  // separator.
  EXPECT_EQ(order["order_id"], platform::md5Hex("1700000000735"));
  EXPECT_EQ(order["callback_url"], std::string(appstore::kDefaultPayCallbackHost) + "/rpc_pay.php");
  EXPECT_EQ(form["game_id"], "26");
  EXPECT_EQ(form["user_id"], "88001");
  // The signed text lists the fields in alphabetical order, with the key inserted as pay_sign
  // between order_data and time. It is built from the decoded form values, so the signature covers
  // the text before form encoding.
  std::string signText = "channel_id=2050&extra_data=" + form["extra_data"] +
                         "&game_id=26&order_data=" + form["order_data"] +
                         "&pay_sign=" + appstore::kDefaultAltPaymentKey + "&time=1700000000&user_id=88001";
  EXPECT_EQ(form["sign"], platform::md5Hex(signText));
  secrets = {form["sign"], appstore::kDefaultAltPaymentKey, appstore::kDefaultPaymentKey};

  store().charge(30, 1, 3);
  EXPECT_EQ(client->messages, std::vector<std::string>{"订单充值中，请稍后"});
  EXPECT_EQ(http.requestsTo(kOrderUrl).size(), 1u);
  http.answer(kOrderUrl, orderAnswer("SN-1"));
  advance();
  ASSERT_EQ(storeCharges().size(), 1u);
  EXPECT_EQ(storeCharges()[0].args.at(0), (platform::Json{{"pro_info", "com.vn.charge7"}}));
  // The order has been answered by now, but the store has not reported back, so this third press
  // is refused as well: two messages in total, still one order.
  store().charge(30, 1, 3);
  EXPECT_EQ(client->messages.size(), 2u);
  EXPECT_EQ(http.requestsTo(kOrderUrl).size(), 1u);
}

// Edition 1 changes two inputs of the signature, the game id (8 instead of 26) and the key; the
// field order and the time stay the same.
TEST_F(StorePurchaseTest, EditionOneUsesGameEightAndThePaymentKey) {
  // The edition is set before setCallBack and charge, so that both run under it.
  buildOf(ctx()).VARNOLT_APPSTORE_TYPE = 1;
  store().setCallBack();
  store().charge(6, 2, std::nullopt);
  auto form = lastFormTo(kOrderUrl);
  EXPECT_EQ(form["game_id"], "8");
  EXPECT_EQ(form["sign"], platform::md5Hex("channel_id=2050&extra_data=" + form["extra_data"] +
                                           "&game_id=8&order_data=" + form["order_data"] + "&pay_sign=" +
                                           appstore::kDefaultPaymentKey + "&time=1700000000&user_id=88001"));
}

// The five bodies fail at different depths: a refused order, no ret, content without notify_url,
// content that isn't JSON, and a body that isn't JSON at all.
TEST_F(StorePurchaseTest, AnOrderThatIsNotUsableStartsNoStorePurchase) {
  const char* answers[] = {R"({"ret":0,"msg":"订单失败"})", R"({"msg":"ok","content":"{}"})",
                           R"({"ret":1,"content":"{\"order_sn\":\"S\"}"})", R"({"ret":1,"content":"oops"})",
                           "<html>"};
  for (const char* body : answers) {
    SCOPED_TRACE(body);
    store().charge(98, 3, std::nullopt);
    http.answer(kOrderUrl, std::string(body));
    advance();
    // Each bad answer has to release the flag. If one left it set, the next round's charge would
    // be refused with the waiting message, and the message list checked after the loop would
    // differ.
    EXPECT_FALSE(store().purchase().charge_flag);
  }
  EXPECT_TRUE(storeCharges().empty());
  // Only the refusal with ret 0 shows its msg; the four malformed answers free the button
  // silently.
  EXPECT_EQ(client->messages, std::vector<std::string>{"订单失败"});
}

// The product lookup comes before any request: 7 has no product, so no order is posted and the
// flag doesn't stay set.
TEST_F(StorePurchaseTest, APriceWithoutAProductShowsAMessageAndOrdersNothing) {
  store().charge(7, 3, std::nullopt);
  EXPECT_EQ(client->messages, std::vector<std::string>{"暂无此充值档位"});
  EXPECT_TRUE(http.requests().empty());
  EXPECT_FALSE(store().purchase().charge_flag);
}

TEST_F(StorePurchaseTest, TheGuardFreesTheButtonAndALateOrderAnswerIsIgnored) {
  store().charge(30, 3, std::nullopt);
  // With no answer after 8.1 seconds the flag is already released, so the player can press again.
  advance(8.1);
  EXPECT_FALSE(store().purchase().charge_flag);
  // An answer arriving after the release must not open the store, because the player may have
  // started another purchase by then.
  http.answer(kOrderUrl, orderAnswer("SN-LATE"));
  advance();
  EXPECT_TRUE(storeCharges().empty());
}

// The receipt contains +, / and =, which form encoding has to escape; a bare + would be decoded as
// a space and change the receipt.
TEST_F(StorePurchaseTest, TheReceiptReachesTheNotifyAddressIntactAndStaysUntilAcknowledged) {
  secrets = {"ab+c/d="};
  buyWithReceipt("SN-1", "ab+c/d=");
  // The button is free as soon as the receipt has arrived, even though the notify address hasn't
  // answered yet.
  EXPECT_FALSE(store().purchase().charge_flag);
  auto form = lastFormTo(kNotify);
  EXPECT_EQ(form["ios_param"], "ab+c/d=");
  EXPECT_EQ(form["order_id"], "SN-1");
  EXPECT_EQ(form["pay_money"], "3000");
  // This signature differs from the order's: the key is appended to the end without a name or
  // separator, and ios_param is left out of the signed text.
  EXPECT_EQ(form["sign"], platform::md5Hex("order_id=SN-1&pay_money=3000&time=1700000000&user_id=88001" +
                                           std::string(appstore::kDefaultAltPaymentKey)));
  // The receipt is stored before any acknowledgement, so a crash or a lost answer can't lose a
  // paid purchase.
  EXPECT_NE(slot(1), "");
  EXPECT_EQ(settings.syncCount(), 1);  // put on disk, not only flushed
  auto tracking = client->bridge().callsOf(platform::bridge::kIosSdk, platform::bridge::kTrackingData);
  ASSERT_EQ(tracking.size(), 1u);
  EXPECT_EQ(tracking[0].args.at(0)["orderId"], "SN-1");
  EXPECT_EQ(tracking[0].args.at(0)["amount"], 3000);

  // The trailing newline is enough to make this no acknowledgement: the body has to be exactly
  // "success". The player sees the failure message and the slot keeps its receipt.
  http.answer(kNotify, std::string("success\n"));
  advance();
  EXPECT_EQ(client->messages, std::vector<std::string>{"充值失败，请联系GM"});
  EXPECT_NE(slot(1), "");

  // A restart posts it again when the loading bar passes 50 %.
  restart();
  store().mendOrder();
  // The count includes the post made before the restart, so two means exactly one repost.
  ASSERT_EQ(http.requestsTo(kNotify).size(), 2u);
  EXPECT_EQ(lastFormTo(kNotify)["ios_param"], "ab+c/d=");
  std::size_t statistics = http.requestsTo(kStatsUrl).size();
  http.answer(kNotify, std::string("success"));
  advance();
  EXPECT_EQ(slot(1), "");
  EXPECT_TRUE(client->messages.empty());
  EXPECT_EQ(http.requestsTo(kStatsUrl).size(), statistics);  // mendOrder posts no purchase record
}

// Statistics get one record for the order and a second one after the acknowledgement, tied
// together by the same ORDERID.
TEST_F(StorePurchaseTest, AnAcknowledgedPurchaseClearsItsSlotAndPostsThePurchaseRecord) {
  buyWithReceipt("SN-2", "RECEIPT2");
  http.answer(kNotify, std::string("success"));
  advance();
  EXPECT_EQ(slot(1), "");
  auto records = http.requestsTo(kStatsUrl);
  ASSERT_EQ(records.size(), 2u);  // the order record, then the purchase record
  auto order = platform::Json::parse(peers::decodeFormFields(records[0].body)["tj_data"]);
  EXPECT_EQ(order["DATA"]["ACTIONTYPE"], "ONCHARGEREQUEST");
  EXPECT_EQ(order["DATA"]["ORDERID"], "SN-2");
  EXPECT_EQ(order["DATA"]["REALMONEY"], 3000);
  EXPECT_EQ(order["DATA"]["USERID"], "88001");
  auto purchase = platform::Json::parse(peers::decodeFormFields(records[1].body)["tj_data"]);
  // Comparing the whole object also proves that the success record carries no further fields, such
  // as the amount.
  EXPECT_EQ(purchase["DATA"],
            (platform::Json{{"ACTIONTYPE", "ONCHARGESUCCESS"}, {"EVENTTAG", "PAY"}, {"ORDERID", "SN-2"}}));
}

// Each purchase that isn't acknowledged takes the next slot, so SN-1 to SN-6 end up in slots 1 to
// 6 and none overwrites an earlier one.
TEST_F(StorePurchaseTest, SixUnacknowledgedPurchasesLoseNone) {
  for (int i = 1; i <= 6; ++i) {
    buyWithReceipt("SN-" + std::to_string(i), "R" + std::to_string(i));
    http.answer(kNotify, std::string("fail"));
    advance();
  }
  for (int i = 1; i <= 6; ++i) {
    auto receipt = appstore::PendingReceipt::parse(slot(i));
    ASSERT_TRUE(receipt.has_value()) << i;
    EXPECT_EQ(receipt->orderId(), "SN-" + std::to_string(i));
  }
  restart();
  store().mendOrder();
  // Each round gives one acknowledgement and lets it arrive; six rounds are enough to empty the
  // six slots.
  for (int i = 0; i < 6; ++i) {
    http.answer(kNotify, std::string("success"));
    advance();
  }
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(slot(i), "") << i;
}

TEST_F(StorePurchaseTest, AnAcknowledgementClearsOnlyTheReceiptItAcknowledges) {
  buyWithReceipt("SN-A", "RA");
  std::string other = appstore::PendingReceipt{kNotify, "order_id=SN-B", 1700000000}.text();
  // Slot 1 is overwritten while the post of SN-A is still unanswered. The acknowledgement must
  // compare the slot's content with what was posted, because clearing by slot number alone would
  // delete SN-B.
  settings.setText(appstore::PendingReceipts::keyOf(1), other);
  http.answer(kNotify, std::string("success"));
  advance();
  EXPECT_EQ(slot(1), other);
}

TEST_F(StorePurchaseTest, MendOrderDropsReceiptsOlderThanThreeDaysAndPostsTheRest) {
  auto put = [this](int n, const std::string& sn, long long age) {
    settings.setText(appstore::PendingReceipts::keyOf(n),
                     appstore::PendingReceipt{kNotify, "order_id=" + sn, 1700000000 - age}.text());
  };
  // The limit is 3 * 86400 = 259200 seconds and is itself still accepted: a receipt stamped
  // 1699740799 is dropped, one stamped 1699740800 is posted.
  put(1, "OLD", 259201);
  put(2, "EDGE", 259200);
  store().mendOrder();
  EXPECT_EQ(slot(1), "");
  EXPECT_TRUE(console.contains("dropped the expired receipt of order OLD"));
  ASSERT_EQ(http.requestsTo(kNotify).size(), 1u);
  // The stored text is posted as it stands, without being signed or built again.
  EXPECT_EQ(http.requestsTo(kNotify)[0].body, "order_id=EDGE");
}

TEST_F(StorePurchaseTest, AReceiptAloneInSlotThreeIsPostedThreeTimesInOneRun) {
  settings.setText(appstore::PendingReceipts::keyOf(3),
                   appstore::PendingReceipt{kNotify, "order_id=S3", 1700000000}.text());
  settings.setText(appstore::PendingReceipts::keyOf(4), "garbage without separators");
  // A standing answer is needed because the same receipt is posted several times within one
  // mendOrder run. "no" never acknowledges it, so slot 3 stays filled throughout.
  http.answerAlways(kNotify, std::string("no"));
  store().mendOrder();
  advance(0.5);
  EXPECT_EQ(http.requestsTo(kNotify).size(), 3u);
  // A slot that can't be parsed is skipped and left untouched, neither posted nor erased.
  EXPECT_EQ(slot(4), "garbage without separators");
  EXPECT_NE(slot(3), "");
}

TEST_F(StorePurchaseTest, AFailedStorePurchaseFreesTheButton) {
  store().charge(30, 3, std::nullopt);
  http.answer(kOrderUrl, orderAnswer("SN-F"));
  advance();
  EXPECT_TRUE(store().purchase().charge_flag);
  // The store reports failure through the same callback that otherwise carries the receipt, so
  // "fail" must be recognised before the value is saved or posted as one.
  client->bridge().fire(platform::bridge::kIosSdk, platform::bridge::kChargeSlot, {"fail"});
  advance();
  EXPECT_FALSE(store().purchase().charge_flag);
  EXPECT_TRUE(http.requestsTo(kNotify).empty());
  EXPECT_EQ(slot(1), "");
}

TEST_F(StorePurchaseTest, TheStatisticsEnvelopeCarriesTheDevice) {
  // The name holds the characters that separate or escape form fields. Without encoding, the &
  // would end tj_data early and the JSON would no longer parse.
  store().uploadInfo({{"EVENTTAG", "ROLEUPDATE"}, {"NAME", "a&b=c+d%"}});
  auto sent = http.requestsTo(kStatsUrl);
  ASSERT_EQ(sent.size(), 1u);
  // Searching backwards from position 0 can match only at the very start, so this is a test for
  // the prefix.
  EXPECT_EQ(sent[0].body.rfind("tj_data=", 0), 0u);
  auto envelope = platform::Json::parse(peers::decodeFormFields(sent[0].body)["tj_data"]);
  EXPECT_EQ(envelope["DATA"]["NAME"], "a&b=c+d%");
  const platform::Json& device = envelope["DEVICEINFO"];
  EXPECT_EQ(device["DEVICEID"], "AD-1###ID-1###UDID-1");
  EXPECT_EQ(device["SCREENSIZE"], "750x1334");
  EXPECT_EQ(device["CHANNEL"], "appstore");
  EXPECT_EQ(device["TIME"], 1700000000);
  EXPECT_EQ(device["NETWORKSTATUS"], "undefine");
  EXPECT_EQ(device["DEVICENAME"], "iPhone OS");
  EXPECT_EQ(device["IMSI"], "UDID-1");
  EXPECT_EQ(device["APPID"], appstore::kDefaultAppId);
  EXPECT_EQ(device["IPADDRESS"], "10.0.0.7");
  EXPECT_EQ(device["SYSTEMVERSION"], "9.1");
  EXPECT_EQ(device["LOCATION"], "");

  buildOf(ctx()).VARNOLT_SDK_TYPE = "android";
  store().uploadInfo({{"EVENTTAG", "LOGIN"}});
  // The count stays at 1: with the android SDK type, uploadInfo sends nothing.
  EXPECT_EQ(http.requestsTo(kStatsUrl).size(), 1u);
}

}  // namespace
}  // namespace client::testing

namespace client::testing {
namespace {

TEST_F(StorePurchaseTest, TheLoadingBarRepostsThePendingReceiptsAtHalfWay) {
  settings.setText(appstore::PendingReceipts::keyOf(2),
                   appstore::PendingReceipt{kNotify, "order_id=S2", 1700000000}.text());
  gameContrlOf(ctx()).createState("Game_State");
  // The two steps bracket the half-way point of the bar: nothing is posted after 2.3 seconds, and
  // the receipt is out by 2.7 seconds.
  advance(2.3);
  EXPECT_TRUE(http.requestsTo(kNotify).empty());
  advance(0.4);
  EXPECT_EQ(http.requestsTo(kNotify).size(), 1u);
}

}  // namespace
}  // namespace client::testing
