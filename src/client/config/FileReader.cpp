#include "client/config/FileReader.h"

#include <fstream>
#include <sstream>

namespace client::config {

FileReader folderReader(std::string rootDirectory) {
  return [root = std::move(rootDirectory)](const std::string& relativePath) -> std::optional<std::string> {
    if (relativePath.find("..") != std::string::npos) return std::nullopt;
    std::ifstream file(root + "/" + relativePath, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
  };
}

}  // namespace client::config
