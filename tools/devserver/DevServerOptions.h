#pragma once
// The devserver's command line.

#include <optional>
#include <string>
#include <vector>

namespace devserver {

struct DevServerOptions {
  int gamePort = 7001;
  int httpPort = 8080;
  bool offerUpdate = false;

  // Nothing (and a console line) for an unknown flag or a bad port.
  static std::optional<DevServerOptions> parse(const std::vector<std::string>& arguments);
};

}  // namespace devserver
