/*
 * Runs a top-up from the player's request to the acknowledged receipt. charge checks the offer and
 * builds the order, getPayOrder signs and posts it, onOrderAnswer keeps the order number and
 * notify address, and buy opens the store purchase. onPurchaseResult later takes the store's
 * result, and postReceipt saves the receipt before sending it. The legs share charge_flag,
 * order_sn, notify_url and info, so each must fill its part before the next one starts, and each
 * failing path has to lower charge_flag or further purchases stay blocked.
 */
#include "client/sdk/appstore/StorePurchase.h"

#include <cmath>

#include "client/ClientCfg.h"
#include "client/ContextPlatform.h"
#include "client/core/BuildSettings.h"
#include "client/core/ClientInfo.h"
#include "client/core/display/Display.h"
#include "client/core/ports/RolePort.h"
#include "client/sdk/appstore/AccountSigns.h"
#include "client/sdk/appstore/AppStoreDefaults.h"
#include "client/sdk/appstore/AppStoreEnv.h"
#include "client/sdk/appstore/PendingReceipts.h"
#include "client/sdk/appstore/PublisherPost.h"
#include "client/sdk/appstore/Statistics.h"
#include "client/sdk/appstore/StoreProducts.h"
#include "client/utils/StringUtils.h"
#include "engine/actions/Composites.h"
#include "platform/bridge/BridgeCalls.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/crypto/Digest.h"
#include "platform/http/FormBody.h"
#include "platform/http/HttpClient.h"
#include "support/Console.h"

namespace client::appstore {
namespace {

// Marks the one-shot action on the timer node so that delay can find and replace it.
constexpr int kTimerTag = 9061;
constexpr std::chrono::milliseconds kOrderTimeout{8000};
constexpr const char* kBusy = "订单充值中，请稍后";
constexpr const char* kNoProduct = "暂无此充值档位";
constexpr const char* kNotAcknowledged = "充值失败，请联系GM";

// A text member of `object`, numbers written as text; "" when missing.
std::string textMember(const platform::Json& object, const char* key) {
  if (!object.is_object() || !object.contains(key)) return "";
  const platform::Json& value = object[key];
  if (value.is_string()) return value.get<std::string>();
  // Only integers are converted: 42 becomes "42", while 4.5 falls through to "" and counts as
  // missing.
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  return "";
}

// The order answer's content: a JSON text (or object) with "order_sn" and "notify_url".
platform::Json orderContent(const platform::Json& content) {
  if (content.is_object()) return content;
  if (content.is_string()) {
    // Text that does not parse to an object ends as an empty object, so the caller finds no order
    // number and gives up the order.
    if (auto parsed = platform::parseJson(content.get<std::string>()); parsed && parsed->is_object())
      return *parsed;
  }
  return platform::Json::object();
}

}  // namespace

StorePurchase::~StorePurchase() {
  // The node hangs under the display's top group and its pending action captures this, so it must
  // leave the scene together with this object.
  if (time_node) time_node->removeFromParent();
}

int StorePurchase::game_id() const { return buildOf(env_.ctx).VARNOLT_APPSTORE_TYPE == 2 ? 26 : 8; }

engine::Node& StorePurchase::timeNode() {
  if (!time_node) {
    time_node = engine::Node::create();
    displayOf(env_.ctx).TOP_GROUP().addChild(time_node);
  }
  return *time_node;
}

void StorePurchase::delay(double seconds, std::function<void()> callback) {
  engine::Node& node = timeNode();
  // The old timer is stopped first, so at most one is pending; delay(0, {}) therefore just
  // cancels.
  node.stopActionByTag(kTimerTag);
  if (seconds <= 0) return;
  engine::Action* action =
      node.runAction(engine::sequenceOf(engine::delayTime(seconds), engine::callFunc(std::move(callback))));
  if (action != nullptr) action->setTag(kTimerTag);
}

void StorePurchase::charge(double price, int offerId, std::optional<int> offerType) {
  if (charge_flag) {
    env_.showMsg(kBusy);
    return;
  }
  // The checks down to the role come before charge_flag is raised, so their early returns need not
  // lower it.
  std::optional<std::string> product = storeProductFor(price, offerType);
  if (!product) {
    console::print("AppStore charge: no store product for price " + std::to_string(price));
    env_.showMsg(kNoProduct);
    return;
  }
  std::optional<PayingRole> paying = rolePortOf(env_.ctx).payingRole();
  if (!paying) {
    console::print("AppStore charge: no role record yet");
    return;
  }
  const PayingRole& role = *paying;
  long long now = env_.unixNow();
  // Yuan to fen, so 30 becomes 3000. Rounding matters because 0.29 * 100 lies just under 29 in
  // binary and truncation would give 28.
  long long fen = std::llround(price * 100);
  // The order_id here is made locally from the time and role id. The receipt is later posted under
  // order_sn, the number the order service returns.
  platform::Json order = {{"uid_in_game", role.id},
                          {"user_name_in_game", role.name},
                          {"order_id", platform::md5Hex(std::to_string(now) + std::to_string(role.id))},
                          {"callback_url", env_.settings.payCallbackHost + path::kPayCallback},
                          {"product_name", offerId == 1 ? "月卡" : "钻石"},
                          {"product_id", offerId},
                          {"server_id", cfgOf(env_.ctx).serverIdText()},
                          {"pay_money", fen},
                          {"product_count", 1}};
  // Must be raised before getPayOrder, which lowers it again when there is no HTTP client; the
  // other way round it would stay up.
  charge_flag = true;
  getPayOrder(*product, std::move(order));
}

void StorePurchase::getPayOrder(const std::string& product, platform::Json order) {
  // Serialised once, because the signature has to cover exactly the text that is sent.
  std::string orderText = jsonText(order);
  std::string device = deviceBlock(buildOf(env_.ctx), infoOf(env_.ctx));
  std::string time = std::to_string(env_.unixNow());
  std::string game = std::to_string(game_id());
  const std::string& user = cfgOf(env_.ctx).account_id;
  // pay_sign carries the URL-encoded payment key into the signature only; it is not among the form
  // fields below. Every other signed field is sent, with the same value.
  std::string sign = signOf({{"channel_id", "2050"},
                             {"extra_data", device},
                             {"game_id", game},
                             {"order_data", orderText},
                             {"pay_sign", urlencode(env_.paymentKey()).value_or("")},
                             {"time", time},
                             {"user_id", user}});
  std::string body = platform::FormBody()
                         .add("order_data", orderText)
                         .add("extra_data", device)
                         .add("time", time)
                         .add("channel_id", "2050")
                         .add("game_id", game)
                         .add("user_id", user)
                         .add("sign", sign)
                         .text();
  int attempt = ++attempt_;
  // Capturing this is sound here because postToPublisher checks the adapter's lifetime before it
  // calls back.
  postToPublisher(env_, env_.settings.orderHost + path::kOrder, body, kOrderTimeout,
                  [this, attempt, product, order](const PublisherAnswer& answer) {
                    onOrderAnswer(attempt, product, order, answer);
                  });
  // Lets the player try again if the order service stays silent for 8 seconds, the same span as
  // the request's own timeout.
  delay(kOrderGuardSeconds, [this] { charge_flag = false; });
  // Without a client nothing was posted and no answer will come, so the purchase is released at
  // once instead of after the guard.
  if (httpOf(env_.ctx) == nullptr) charge_flag = false;
}

// Moves from the order leg to the store leg. A refusal shows the service's message, an answer
// without a usable order number and address ends quietly, and a complete one starts the store
// purchase.
void StorePurchase::onOrderAnswer(int attempt, const std::string& product, const platform::Json& order,
                                  const PublisherAnswer& answer) {
  // An answer after its guard ran out (or of an earlier order) starts nothing.
  if (attempt != attempt_ || !charge_flag) return;
  // The guard covers the order leg only. Left running, it would lower charge_flag while the player
  // is still in the store's dialog.
  delay(0, {});
  if (answer.kind == AnswerKind::Refusal) {
    env_.showMsg(answer.msg);
    charge_flag = false;
    return;
  }
  // An unusable answer becomes a null value, from which both members read as "", so it leaves
  // through the check below.
  platform::Json content =
      answer.kind == AnswerKind::Success ? orderContent(answer.content) : platform::Json();
  std::string sn = textMember(content, "order_sn");
  std::string notify = textMember(content, "notify_url");
  if (sn.empty() || notify.empty()) {
    charge_flag = false;
    return;
  }
  // Set before buy, since the store's result is handled with these two values.
  order_sn = sn;
  notify_url = notify;
  buy(product, order);
  // Reads info, which buy has just filled, so it cannot move ahead of that call.
  uploadOrderRecord();
}

void StorePurchase::buy(const std::string& product, platform::Json order) {
  // Filled before the bridge is called, so a result that arrives early already finds its order.
  info = std::move(order);
  charge_flag = true;
  platform::NativeBridge* bridge = bridgeOf(env_.ctx);
  bool started = bridge != nullptr && bridge
                                          ->call(platform::bridge::kIosSdk, platform::bridge::kCharge,
                                                 platform::BridgeArgs{platform::Json{{"pro_info", product}}})
                                          .success;
  // A missing bridge and a failed call are treated alike: the store was not opened, so the flag is
  // released here.
  if (!started) {
    console::print("AppStore charge: the store purchase did not start");
    charge_flag = false;
  }
}

// Describes the current order from info and order_sn. REALMONEY is in fen, so a 6 yuan purchase is
// reported as 600.
void StorePurchase::uploadOrderRecord() {
  uploadStatistics(env_.ctx, env_.settings,
                   {{"PLAYERNAME", info.value("user_name_in_game", "")},
                    {"SERVERID", info.value("server_id", "")},
                    {"PRODUCTNUMBER", info.value("product_count", 1)},
                    {"ROLEID", info.value("uid_in_game", 0)},
                    {"ACTIONTYPE", "ONCHARGEREQUEST"},
                    {"EVENTTAG", "PAY"},
                    {"ORDERID", order_sn},
                    {"PAYMENTMETHOD", "unknown"},
                    {"PRODUCTNAME", info.value("product_name", "")},
                    {"PRODUCT_NAME", info.value("product_name", "")},
                    {"REALMONEY", info.value("pay_money", 0LL)},
                    {"USERID", cfgOf(env_.ctx).account_id}});
}

// Only the exact text "fail" means failure; any other text is taken as the receipt itself.
void StorePurchase::onPurchaseResult(const std::string& result) {
  if (result == "fail") {
    charge_flag = false;
    return;
  }
  // info stays null and order_sn empty until the order service has accepted an order in this run,
  // and without them the receipt has neither an order number nor an address to go to.
  if (!info.is_object() || order_sn.empty()) {
    console::print("AppStore charge: a store receipt arrived with no order in this run");
    charge_flag = false;
    return;
  }
  postReceipt(result);
}

// Reports the payment, signs the receipt form, saves it in a slot and only then posts it. The slot
// is emptied once the notify address acknowledges the receipt.
void StorePurchase::postReceipt(const std::string& receipt) {
  const std::string& user = cfgOf(env_.ctx).account_id;
  std::string fen = std::to_string(info.value("pay_money", 0LL));
  env_.trackingData({{"PayType", "1"},
                     {"currencyType", "CNY"},
                     {"type", 3},
                     {"account", user},
                     {"orderId", order_sn},
                     {"amount", info.value("pay_money", 0LL)}});
  std::string time = std::to_string(env_.unixNow());
  // The key follows the user id directly, with no separator. The time and amount strings are
  // reused in the form, so the signed and sent values agree.
  std::string sign = platform::md5Hex("order_id=" + order_sn + "&pay_money=" + fen + "&time=" + time +
                                      "&user_id=" + user + env_.paymentKey());
  std::string body = platform::FormBody()
                         .add("pay_money", fen)
                         .add("user_id", user)
                         .add("order_id", order_sn)
                         .add("time", time)
                         .add("sign", sign)
                         .add("ios_param", receipt)
                         .text();
  // Saved before the post, so a lost reply or a closed game leaves the receipt for ReceiptMender.
  // The complete signed body is kept, and a later post sends it unchanged.
  PendingReceipt pending{notify_url, body, env_.unixNow()};
  std::string stored = pending.text();
  std::optional<int> slot = receipts_.store(pending);
  // The receipt is still posted below, but there is no saved copy to fall back on.
  if (!slot) console::print("AppStore charge: no free receipt slot for order " + order_sn);
  // Lowered before the reply, so a new purchase may begin and overwrite order_sn; the handler
  // works with its own copy of the number.
  charge_flag = false;
  platform::HttpClient* http = httpOf(env_.ctx);
  if (http == nullptr) return;
  support::LifetimeGuard::Watch alive = env_.life.watch();
  std::string orderId = order_sn;
  http->post(
      notify_url, body, kOrderTimeout, [this, alive, slot, stored, orderId](platform::HttpBody answer) {
        // With no answer the slot stays filled, and mendOrder can post the receipt again.
        if (!alive || !answer) return;
        console::print("AppStore receipt of order " + orderId + ": " +
                       (*answer == kReceiptAcknowledged ? "acknowledged" : "not acknowledged"));
        if (*answer != kReceiptAcknowledged) {
          env_.showMsg(kNotAcknowledged);
          return;
        }
        if (slot) receipts_.clearIf(*slot, stored);
        // Sent only when this first post is acknowledged; receipts that ReceiptMender delivers
        // later produce no such record.
        uploadStatistics(env_.ctx, env_.settings,
                         {{"ACTIONTYPE", "ONCHARGESUCCESS"}, {"EVENTTAG", "PAY"}, {"ORDERID", orderId}});
      });
}

}  // namespace client::appstore
