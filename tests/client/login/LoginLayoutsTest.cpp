/*
 * Loads the login layouts from the source resource folder and checks that the nodes looked up by
 * path exist, so a renamed or retagged node fails here and not on a screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/layout/LayoutLoader.h"
#include "engine/resources/FileResources.h"
#include "engine/text/TextMetrics.h"

namespace client {
namespace {

struct LayoutCase {
  const char* path;
  std::vector<std::string> lookedUp;  // paths the screens find ("#tag" steps for tags)
};

TEST(LoginLayouts, LoadWithEveryChildCodeLooksUp) {
  // A path is followed step by step from the root: "#21/#57/#58" needs tag 58 under tag 57 under
  // tag 21.
  const LayoutCase cases[] = {
      {"login/loginView.layout",
       {"#20", "#19", "#21", "#21/#30", "#21/#22", "#21/#57", "#21/#57/#58", "#33", "#33/#45", "#33/current",
        "#21/tabs", "#21/accountBox"}},
      {"login/serverItem.layout", {"#47", "#47/#48"}},
      {"login/creatRole.layout",
       {"#79", "#55", "#58", "#87", "#86", "Button_7", "nameBox", "Image_1/lightbox", "Image_2/lightbox",
        "Image_3/lightbox"}},
      {"login/selectRole.layout", {"#127"}},
      {"login/selectRoleItem.layout", {"#144", "#146", "#147", "#143"}},
      {"loginNotice/loginNotice.layout", {"Panel_1/ScrollView_2", "Panel_1/Button_3", "Panel_1/Button_4"}},
  };
  engine::FileResources resources({CLIENT_SOURCE_RES_DIR});
  engine::FixedTextMetrics metrics;
  engine::LayoutLoader loader(engine::WidgetContext{resources, metrics});
  for (const LayoutCase& c : cases) {
    engine::LayoutResult layout = loader.load(c.path);
    // Without a root there is nothing to search, so a failed load ends the test; a missing child
    // is only recorded and the loop goes on.
    ASSERT_TRUE(layout.root) << c.path << ": " << layout.error;
    for (const std::string& child : c.lookedUp)
      EXPECT_TRUE(layout.root->findByPath(child)) << c.path << " " << child;
  }
}

}  // namespace
}  // namespace client
