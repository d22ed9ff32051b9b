#pragma once
// A text-file reader over the source tree's res/ folder, as the client's file
// service would give one.

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "client/language/TextTables.h"

namespace client::testing {

inline TextFileReader resourceTextReader() {
  return [](const std::string& relativePath) -> std::optional<std::string> {
    std::ifstream in(std::string(CLIENT_SOURCE_RES_DIR) + "/" + relativePath, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
}

}  // namespace client::testing
