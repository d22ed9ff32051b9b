// The client binary against the devserver, driven by a script along the login
// road: pick a server, type an account, log in, create a role and watch the
// loading bar; the devserver sees the login messages in their order.

#include <filesystem>
#include <sstream>
#include <string>

#include "e2e/DevserverRun.h"
#include "engine/render/PixelImage.h"

namespace {

namespace fs = std::filesystem;

class LoginEndToEndTest : public e2e::DevserverRun {
 protected:
  LoginEndToEndTest() : DevserverRun("login_e2e", "KEEP_LOGIN_E2E") {}
};

TEST_F(LoginEndToEndTest, PickServerLogInCreateRoleAndLoad) {
  int port = startDevserver(30000);
  ASSERT_GT(port, 0) << "the devserver did not start";
  fs::path res = resourcesFor(port);
  const std::string screen = "UI_GROUP/loginView/";
  std::ostringstream script;
  script << "wait 5\n"
         << "screenshot serverlist.png\n"
         << "tap " << screen << "main/selectServer\n"
         << "wait 0.5\n"
         << "tap " << screen << "serverList/list/innerContainer/rows/server_2/button\n"
         << "wait 0.5\n"
         << "type " << screen << "main/accountInput 端到端\n"
         << "tap " << screen << "main/login\n"
         << "wait 4\n"
         << "tap alertDialog/box/confirm\n"  // the first-open tip of a new account
         << "wait 0.5\n"
         << "screenshot creatrole.png\n"
         << "tap UI_GROUP/creatRole/create\n"
         << "wait 0.5\n"
         << "screenshot loading.png\n"
         << "wait 4\n"
         << "quit\n";
  int status = runClient(res, script.str());
  ASSERT_TRUE(WIFEXITED(status));
  std::string log = output();
  ASSERT_EQ(WEXITSTATUS(status), 0) << log;

  stopDevserver();
  std::string served = read(dir / "devserver.txt");
  std::size_t at = 0;
  for (const char* id :
       {"received 10000", "received 10003", "received 10004", "received 13001", "received 15001"}) {
    std::size_t found = served.find(id, at);
    ASSERT_NE(found, std::string::npos) << id << " missing or out of order:\n"
                                        << served << "\nclient:\n"
                                        << log;
    at = found;
  }
  EXPECT_NE(log.find("GameState create..."), std::string::npos) << log;
  EXPECT_EQ(log.find("端到端"), std::string::npos) << "the account reached the console";
  for (const char* shot : {"serverlist.png", "creatrole.png", "loading.png"}) {
    auto image = engine::loadPixelImage((dir / shot).string());
    ASSERT_TRUE(image) << shot;
    EXPECT_EQ(image->width, 640);
    EXPECT_EQ(image->height, 1136);
  }
}

}  // namespace
