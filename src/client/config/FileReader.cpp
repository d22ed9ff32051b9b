#include "client/config/FileReader.h"

#include "support/WholeFile.h"

namespace client::config {

FileReader folderReader(std::string rootDirectory) {
  return [root = std::move(rootDirectory)](const std::string& relativePath) -> std::optional<std::string> {
    if (relativePath.find("..") != std::string::npos) return std::nullopt;
    return support::readWholeFile(root + "/" + relativePath);
  };
}

}  // namespace client::config
