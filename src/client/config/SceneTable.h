#pragma once
// `Scene`: the hang-up maps keyed by map id, with their names, level ranges and pictures.

#include <map>
#include <optional>
#include <string>

#include "client/config/FileReader.h"

namespace client::config {

struct Scene {
  std::string name;
  int lv_down = 0;
  int lv_up = 0;
  int icon = 0;
  int type = 0;
};

class SceneTable {
 public:
  // Fills the table from config/scene.tsv; false, and empty, when the file is unusable.
  bool load(const FileReader& read);
  std::optional<Scene> find(int mapId) const;
  size_t size() const { return rows_.size(); }
  const std::map<int, Scene>& rows() const { return rows_; }
  // (lv_down + lv_up) / 2, or nothing for a map without a row.
  std::optional<double> meanLevel(int mapId) const;
  // "icon/copy/map_<icon>.jpg", or "" for a map without a row.
  std::string imagePath(int mapId) const;
  // The lowest map id whose lowest level lies above `level`, or nothing.
  std::optional<int> firstMapAbove(int level) const;

 private:
  std::map<int, Scene> rows_;
};

}  // namespace client::config
