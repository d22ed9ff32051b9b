// The devserver's login notice is written in the notice markup, so the
// client's notice window shows its lines (plain text would show nothing).

#include <gtest/gtest.h>

#include "client/modules/loginNotice/NoticeMarkup.h"
#include "tools/devserver/world/LoginNotice.h"

namespace devserver {
namespace {

TEST(LoginNoticeWorldTest, BothNoticeTextsGiveLinesInTheClientsNoticeWindow) {
  const platform::Json notice = loginNotice();
  for (const char* key : {"content1", "content2"}) {
    std::vector<std::string> lines = client::noticeLines(notice.at(key).get<std::string>());
    EXPECT_GE(lines.size(), 2u) << key;
    for (const std::string& line : lines) EXPECT_NE(line.find("[fontColor="), std::string::npos) << line;
  }
  std::vector<std::string> first = client::noticeLines(notice.at("content1").get<std::string>());
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first[0].find("本地演示服务器公告"), std::string::npos) << first[0];
}

}  // namespace
}  // namespace devserver
