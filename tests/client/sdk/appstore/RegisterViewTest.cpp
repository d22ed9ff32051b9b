/*
 * Tests the account screen, from the checks on its boxes to the requests it sends and the way it
 * reacts to answers. Boxes are addressed by panel and number: panel 1 logs in, 2 registers, 3
 * changes a password, 4 resets one and 5 binds a phone. A test fills boxes, calls a handler or
 * taps through the director, scripts an answer and advances the clock. The view and the adapter
 * write their messages to one list, so their order can be compared. The view uses the client's
 * context and is dropped before that client.
 */
#include <sys/stat.h>

#include "client/ClientCfg.h"
#include "client/base/ScreenParts.h"
#include "client/core/BuildSettings.h"
#include "client/modules/login/LoginEventType.h"
#include "client/modules/register/CheckRule.h"
#include "client/modules/register/RegisterView.h"
#include "client/sdk/appstore/AccountSigns.h"
#include "client/sdk/appstore/AppStoreDefaults.h"
#include "client/sdk/appstore/AppStoreFixture.h"
#include "client/sdk/appstore/LastAccount.h"
#include "engine/widgets/Label.h"
#include "platform/crypto/Digest.h"
#include "tools/peers/http/FormFields.h"

namespace client::testing {
namespace {

const std::string kHost = appstore::kDefaultAccountHost;

class RegisterViewTest : public AppStoreTest {
 protected:
  RegisterViewTest() { openView(); }
  void openView() {
    view = std::make_unique<RegisterView>(ctx());
    // The hook looks up client when it is called, so after a restart the messages go to the new
    // client's list.
    view->showMsg = [this](const std::string& text) { client->messages.push_back(text); };
  }
  void reopenAfterRestart() {
    // The old view must go first, since restart() destroys the client whose context it was built
    // on.
    view.reset();
    restart();
    openView();
  }
  std::size_t requestsTo(const char* path) { return http.requestsTo(kHost + path).size(); }
  // Touches the centre of the node through the director, so anything lying on top gets the touch
  // first. Calling the handler directly would not show that.
  void tapAt(engine::Node& node) {
    engine::Size size = node.contentSize();
    engine::Vec2 centre = node.convertToWorldSpace({size.width / 2, size.height / 2});
    client->director().touchBegan(centre);
    advance(0.02);
    client->director().touchEnded(centre);
    advance(0.04);
  }
  void TearDown() override {
    // Dropping the view before the base check means that whatever it prints on its way out is
    // searched for secrets too.
    view.reset();
    AppStoreTest::TearDown();
  }
  std::unique_ptr<RegisterView> view;
};

// Both limits are inclusive: twelve letters pass a maximum of 12 and thirteen do not. "账号abcd" has
// 3 + 3 + 4 = 10 bytes in UTF-8, so its length is fine and it fails on its characters.
TEST(CheckRuleTest, LengthInBytesAndOnlyLettersDigitsAndUnderscore) {
  struct Case {
    const char* text;
    std::size_t minimum, maximum;
    bool passes;
  } cases[] = {
      {"abcdefghijkl", 6, 12, true}, {"abcdefghijklm", 6, 12, false},     {"ab cdef", 6, 12, false},
      {"ab-cd12", 6, 12, false},     {"账号abcd", 6, 12, false},          {"abc_12", 6, 12, true},
      {"abcde", 6, 18, false},       {"abcdefghijklmnopqr", 6, 18, true},
  };
  for (const Case& c : cases) EXPECT_EQ(passesAccountRule(c.text, c.minimum, c.maximum), c.passes) << c.text;
}

TEST_F(RegisterViewTest, TheLayoutsHoldEveryChildTheCodeLooksUp) {
  // The view logs a line for a child or layout it cannot find, so a silent console means that the
  // lookups succeeded. The same check is repeated once the advert is loaded.
  EXPECT_FALSE(console.contains("RegisterView: missing"));
  EXPECT_FALSE(console.contains("RegisterView: login/"));
  EXPECT_EQ(view->button(22).titleText(), "登 录");
  auto version = std::dynamic_pointer_cast<engine::Label>(findChild(*view->root(), 20));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->text(), "Ver.1.0.000");
  // Every password box is masked, and only those.
  const std::pair<int, int> passwords[] = {{1, 2}, {2, 2}, {3, 2}, {3, 3}, {3, 4}, {4, 1}};
  for (auto [panel, box] : passwords)
    EXPECT_TRUE(view->box(panel, box).isPasswordMode()) << panel << "/" << box;
  for (auto [panel, box] : {std::pair{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 1}, {5, 2}})
    EXPECT_FALSE(view->box(panel, box).isPasswordMode()) << panel << "/" << box;
  EXPECT_EQ(view->box(4, 3).maxLength(), 8);
  EXPECT_EQ(view->box(5, 3).name(), "bind_box3");
  EXPECT_TRUE(view->panel(1).isVisible());
  EXPECT_FALSE(view->panel(2).isVisible());
  // Boxes are shown and hidden along with their panel, so a box on a closed panel must be hidden
  // too.
  EXPECT_TRUE(view->box(1, 1).isVisible());
  EXPECT_FALSE(view->box(3, 1).isVisible());

  buildOf(ctx()).VARNOLT_EXAMINE = true;
  view->showAd();
  ASSERT_NE(view->advert(), nullptr);
  EXPECT_FALSE(console.contains("RegisterView: login/"));
  for (int tag : {84, 106, 99}) EXPECT_NE(findChild(*view->advert(), tag), nullptr) << tag;
}

TEST_F(RegisterViewTest, RegistrationChecksTheBoxesBeforeAnythingIsSent) {
  view->showPanel(2);
  // Three presses, three reasons to refuse: empty boxes, a hyphen in the name, and a password of
  // five characters where six are needed. The last two share one message.
  view->onRegister();
  view->box(2, 1).setText("ab-cd12");
  view->box(2, 2).setText("secret12");
  view->onRegister();
  view->box(2, 1).setText("abcd12");
  view->box(2, 2).setText("12345");
  view->onRegister();
  EXPECT_EQ(client->messages, (std::vector<std::string>{"账号或密码不能为空", "账号或密码不符合规范!",
                                                        "账号或密码不符合规范!"}));
  EXPECT_EQ(requestsTo(appstore::path::kRegister), 0u);

  view->box(2, 2).setText("123456");
  view->onQuickRegister();  // both boxes filled: registers them, asks for no new account
  EXPECT_EQ(requestsTo(appstore::path::kRegister), 1u);
  EXPECT_EQ(requestsTo(appstore::path::kQuickRegister), 0u);
  // The name is already in the settings although no answer was scripted: it is stored when the
  // request is sent.
  EXPECT_EQ(cfgOf(ctx()).AccountName, "abcd12");
}

TEST_F(RegisterViewTest, QuickRegistrationFillsTheBoxesAndRegistrationReturnsToLogin) {
  view->showPanel(2);
  view->onQuickRegister();
  http.answer(kHost + appstore::path::kQuickRegister, R"({"ret":1,"content":"u123456|p456789"})");
  advance();
  EXPECT_EQ(view->box(2, 1).text(), "u123456");
  EXPECT_EQ(view->box(2, 2).text(), "p456789");
  // The same button now acts differently. The first press found empty boxes and asked for an
  // account, while this one finds them filled and registers that account.
  view->onQuickRegister();
  http.answer(kHost + appstore::path::kRegister, R"({"ret":1})");
  // Long enough for the answer and for the change of panel that follows it. The new account moves
  // to the login boxes, and the registration boxes are emptied.
  advance(0.3);
  EXPECT_EQ(view->index, 1);
  EXPECT_EQ(view->box(2, 1).text(), "");
  EXPECT_EQ(view->box(1, 1).text(), "u123456");
  EXPECT_EQ(view->box(1, 2).text(), "p456789");
  EXPECT_EQ(settings.getText(appstore::LastAccount::kNameKey), "u123456");
}

TEST_F(RegisterViewTest, ASecondSmsPressWithinSixtySecondsSendsNothing) {
  view->showPanel(4);
  // A press without a phone number is refused and does not start the cool-down, since the next
  // press on this panel is sent.
  view->onSmsCode(4);
  EXPECT_EQ(client->messages, std::vector<std::string>{"请输入正确手机号码"});
  view->box(4, 2).setText("13800000000");
  view->box(5, 2).setText("13900000000");
  view->onSmsCode(4);
  view->onSmsCode(4);
  EXPECT_EQ(requestsTo(appstore::path::kSendCode), 1u);
  advance(0.02);
  EXPECT_EQ(view->button(68).titleText(), "获取验证码60");
  view->onSmsCode(5);  // the other panel has its own flag
  EXPECT_EQ(requestsTo(appstore::path::kSendCode), 2u);
  auto sent = http.requestsTo(kHost + appstore::path::kSendCode);
  // The panel decides the purpose of the code: 4 asks for "reset" and 5 for "bind".
  EXPECT_EQ(peers::decodeFormFields(sent[0].body)["type"], "reset");
  EXPECT_EQ(peers::decodeFormFields(sent[1].body)["type"], "bind");

  view->onExit();  // the cool-down runs on while the screen is hidden
  // Together with the 0.02 s above this makes 59.42 s since the code was sent, so the next press
  // is still held back. The 0.6 s further down brings it to 60.02 s, past the limit.
  advance(59.4);
  view->onSmsCode(4);
  EXPECT_EQ(requestsTo(appstore::path::kSendCode), 2u);
  advance(0.6);
  EXPECT_EQ(view->button(68).titleText(), "获取验证码");
  view->onSmsCode(4);
  EXPECT_EQ(requestsTo(appstore::path::kSendCode), 3u);
}

TEST_F(RegisterViewTest, TheLastAccountIsRememberedWithThePasswordProtected) {
  secrets = {"secret1", appstore::md5Code("secret1"), platform::md5Hex("secret1")};
  view->box(1, 1).setText("tester1");
  view->box(1, 2).setText("secret1");
  // The account is stored on the press itself, as no answer to the ticket request is ever scripted
  // here.
  view->onLogin();
  EXPECT_EQ(requestsTo(appstore::path::kAuthorize), 1u);
  EXPECT_EQ(settings.getText("login_account_name"), "tester1");
  std::string stored = settings.getText("login_pass_word");
  EXPECT_FALSE(stored.empty());
  // The stored text must contain neither the password nor one of its two plain digests, because a
  // bare hash could be matched against guesses.
  for (const auto& secret : secrets) EXPECT_EQ(stored.find(secret), std::string::npos);
  struct stat info {};
  ASSERT_EQ(::stat(keyFile.c_str(), &info), 0);
  // The mask drops the file type bits. What remains must be read and write for the owner and
  // nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  reopenAfterRestart();
  EXPECT_EQ(view->box(1, 1).text(), "tester1");
  EXPECT_EQ(view->box(1, 2).text(), "secret1");
  EXPECT_EQ(cfgOf(ctx()).PassWord, "secret1");
  view->onLogin();  // authorises the remembered account without typing
  // The scripted HTTP client outlives the restart, so back() is needed to get the request of the
  // second client.
  auto form = peers::decodeFormFields(http.requestsTo(kHost + appstore::path::kAuthorize).back().body);
  EXPECT_EQ(form["user_name"], "tester1");
  EXPECT_EQ(form["password"], appstore::md5Code("secret1"));
}

TEST_F(RegisterViewTest, AStoredPasswordUnderAnotherKeyOrNameIsNotOpened) {
  store().lastAccount().store("tester1", "secret1");
  // Keeps the good value. With only the name changed the password must not open, which shows that
  // it is tied to the account it was stored for.
  std::string sealed = settings.getText("login_pass_word");
  settings.setText("login_account_name", "tester2");
  reopenAfterRestart();
  EXPECT_EQ(view->box(1, 1).text(), "tester2");
  EXPECT_EQ(view->box(1, 2).text(), "");
  // The right name is put back so that the shortened text is the only reason left for the password
  // to stay closed. The failure shows as an empty box and not as an error.
  settings.setText("login_account_name", "tester1");
  settings.setText("login_pass_word", sealed.substr(0, sealed.size() - 2));
  reopenAfterRestart();
  EXPECT_EQ(view->box(1, 2).text(), "");
}

TEST_F(RegisterViewTest, SwitchingPanelsFillsTheAccountAndShowsTheBoxesAfterTheScaling) {
  view->showPanel(3);  // no current account: boxes stay as they are
  EXPECT_EQ(view->box(3, 1).text(), "");
  // A panel opens at 0.6 of its size and grows to full size, and its boxes stay hidden until that
  // is done.
  EXPECT_FLOAT_EQ(view->panel(3).scale(), 0.6f);
  EXPECT_FALSE(view->box(3, 1).isVisible());
  advance(0.3);
  EXPECT_FLOAT_EQ(view->panel(3).scale(), 1.0f);
  EXPECT_TRUE(view->box(3, 4).isVisible());
  EXPECT_FALSE(view->box(1, 1).isVisible());
  // Asking for the panel that is already open must not start the scaling again, or the scale would
  // be back at 0.6.
  view->showPanel(3);
  EXPECT_FLOAT_EQ(view->panel(3).scale(), 1.0f);

  cfgOf(ctx()).AccountName = "tester1";
  cfgOf(ctx()).PassWord = "secret1";
  // Goes by way of panel 1, because showing panel 3 while it is open would change nothing. Panel 3
  // takes over name and password, panel 5 only the name.
  view->showPanel(1);
  view->showPanel(3);
  EXPECT_EQ(view->box(3, 1).text(), "tester1");
  EXPECT_EQ(view->box(3, 2).text(), "secret1");
  view->showPanel(5);
  EXPECT_EQ(view->box(5, 1).text(), "tester1");
}

TEST_F(RegisterViewTest, PasswordChangeAndBindingCheckTheirBoxes) {
  view->showPanel(3);
  // The first press meets empty boxes, the second new passwords that differ, new111 and new112.
  // Only the third, with matching ones, is sent.
  view->onChangePassword();
  view->box(3, 1).setText("tester1");
  view->box(3, 2).setText("old111");
  view->box(3, 3).setText("new111");
  view->box(3, 4).setText("new112");
  view->onChangePassword();
  EXPECT_EQ(client->messages, (std::vector<std::string>{"请输入完整信息", "两次输入密码不一样"}));
  view->box(3, 4).setText("new111");
  view->onChangePassword();
  http.answer(kHost + appstore::path::kChangePassword, R"({"ret":1})");
  advance(0.3);
  EXPECT_EQ(view->index, 1);
  EXPECT_EQ(view->box(3, 3).text(), "");
  // The login box shows the new password, so the player can log in without typing it again.
  EXPECT_EQ(view->box(1, 2).text(), "new111");

  view->showPanel(5);
  view->box(5, 1).setText("tester1");
  view->box(5, 2).setText("13800000000");
  view->box(5, 3).setText("123456");
  view->onBindPhone();
  http.answer(kHost + appstore::path::kBindPhone, R"({"ret":1})");
  advance(0.3);
  // Asserted first because back() on an empty list is undefined.
  ASSERT_EQ(requestsTo(appstore::path::kBindPhone), 1u);
  auto form = peers::decodeFormFields(http.requestsTo(kHost + appstore::path::kBindPhone).back().body);
  EXPECT_EQ(form["tel_num"], "13800000000");
  EXPECT_EQ(view->index, 1);
  EXPECT_EQ(view->box(5, 2).text(), "");
}

TEST_F(RegisterViewTest, TheAdvertInReviewModeSwallowsTouchesUntilClosed) {
  // The view is built again because it decides about the advert while it opens, and the flag has
  // to be set by then.
  view.reset();
  buildOf(ctx()).VARNOLT_EXAMINE = true;
  openView();
  ASSERT_NE(view->advert(), nullptr);
  view->box(1, 1).setText("tester1");
  view->box(1, 2).setText("secret1");
  // The boxes are filled, so only the advert can hold this tap back. After the tap on node 99 has
  // closed it, the same tap sends the request.
  tapAt(view->button(22));
  EXPECT_EQ(requestsTo(appstore::path::kAuthorize), 0u);
  tapAt(*findChild(*view->advert(), 99));
  EXPECT_EQ(view->advert(), nullptr);
  tapAt(view->button(22));
  EXPECT_EQ(requestsTo(appstore::path::kAuthorize), 1u);
}

}  // namespace
}  // namespace client::testing
