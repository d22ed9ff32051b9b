/*
 * Builds readers that can both hand over a whole file and compare one with given bytes;
 * folderReader supplies the path rule and locatingReader joins the two operations around it.
 */
#include "client/config/FileReader.h"

#include "support/WholeFile.h"

namespace client::config {

FileReader folderReader(std::string rootDirectory) {
  auto locate =
      [root = std::move(rootDirectory)](const std::string& relativePath) -> std::optional<std::string> {
    // Refuses ".." anywhere, even within a name such as "a..b"; reading and comparing then both
    // answer nothing.
    if (relativePath.find("..") != std::string::npos) return std::nullopt;
    return root + "/" + relativePath;
  };
  auto read = [locate](const std::string& relativePath) -> std::optional<std::string> {
    auto path = locate(relativePath);
    return path ? support::readWholeFile(*path) : std::nullopt;
  };
  return locatingReader(read, locate);
}

FileReader locatingReader(FileReader::Read read,
                          std::function<std::optional<std::string>(const std::string& relativePath)> locate) {
  auto holds = [read, locate](const std::string& relativePath,
                              std::string_view bytes) -> std::optional<bool> {
    // Once a path is found its comparison is final, with no second try through `read`.
    if (auto path = locate(relativePath)) return support::fileHolds(*path, bytes);
    auto text = read(relativePath);
    if (!text) return std::nullopt;
    return *text == bytes;
  };
  return FileReader(std::move(read), std::move(holds));
}

}  // namespace client::config
