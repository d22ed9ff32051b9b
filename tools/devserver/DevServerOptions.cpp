/*
 * Reads the devserver's flags from left to right into a set of defaults and gives up, with a
 * console line, at the first one it cannot use.
 */
#include "tools/devserver/DevServerOptions.h"

#include <charconv>

#include "support/Console.h"

namespace devserver {
namespace {

std::optional<int> parsePort(const std::string& text) {
  int port = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  // The whole text must be the number, so 80x fails as 70000 does; 0 passes and means a free port.
  if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535)
    return std::nullopt;
  return port;
}

}  // namespace

std::optional<DevServerOptions> DevServerOptions::parse(const std::vector<std::string>& arguments) {
  DevServerOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    if (flag == "--offer-update") {
      options.offerUpdate = true;
      continue;
    }
    if (flag == "--game-port" || flag == "--http-port") {
      // A flag at the end of the line has no value and is refused like a bad port.
      std::optional<int> port = i + 1 < arguments.size() ? parsePort(arguments[i + 1]) : std::nullopt;
      if (!port) {
        console::print("devserver: " + flag + " needs a port from 1 to 65535 (0: a free one)");
        return std::nullopt;
      }
      (flag == "--game-port" ? options.gamePort : options.httpPort) = *port;
      ++i;
      continue;
    }
    console::print("devserver: unknown flag " + flag +
                   " (flags: --game-port N, --http-port N, --offer-update)");
    return std::nullopt;
  }
  return options;
}

}  // namespace devserver
