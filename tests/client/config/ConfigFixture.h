#pragma once
// The shipped data set, loaded once per test from the source tree's res/.

#include <gtest/gtest.h>

#include "client/config/Config.h"

namespace client::config {

inline FileReader shippedData() { return folderReader(CLIENT_SOURCE_RES_DIR); }

class ShippedData : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(config.loadAll(shippedData())); }
  Config config;
};

}  // namespace client::config
