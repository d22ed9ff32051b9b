/*
 * Loads the scene rows into a map ordered by id and answers queries from it. The name, level and
 * picture queries go through find, so an unknown id gives an empty result in each of them.
 */
#include "client/config/SceneTable.h"

#include "client/config/DataFile.h"

namespace client::config {

bool SceneTable::load(const FileReader& read) {
  std::map<int, Scene> rows;
  bool ok = loadDataFile(read, "scene.tsv", [&](const TsvTable& table, RowReader& cells) {
    const int id = cells.column("id"), name = cells.column("name"), down = cells.column("lv_down"),
              up = cells.column("lv_up"), icon = cells.column("icon"), type = cells.column("type");
    for (size_t r = 0; r < table.rowCount() && !cells.failed(); ++r) {
      // A repeated id replaces the earlier row.
      rows[cells.integer(r, id)] =
          Scene{std::string(cells.text(r, name)), cells.integer(r, down), cells.integer(r, up),
                cells.integer(r, icon), cells.integer(r, type)};
    }
  });
  // Rows are gathered aside and stored only on success, so a failed reload also drops the rows of
  // an earlier load.
  rows_ = ok ? std::move(rows) : std::map<int, Scene>();
  return ok;
}

std::optional<Scene> SceneTable::find(int mapId) const {
  auto it = rows_.find(mapId);
  if (it == rows_.end()) return std::nullopt;
  return it->second;
}

std::optional<double> SceneTable::meanLevel(int mapId) const {
  auto scene = find(mapId);
  if (!scene) return std::nullopt;
  // Dividing by 2.0 keeps the half: levels 10 and 15 give 12.5.
  return (scene->lv_down + scene->lv_up) / 2.0;
}

std::string SceneTable::imagePath(int mapId) const {
  auto scene = find(mapId);
  return scene ? "icon/copy/map_" + std::to_string(scene->icon) + ".jpg" : std::string();
}

std::optional<int> SceneTable::firstMapAbove(int level) const {
  // The map runs in ascending id, so the first hit is the lowest id, even if a later map has a
  // lower level.
  for (const auto& [id, scene] : rows_) {
    if (scene.lv_down > level) return id;
  }
  return std::nullopt;
}

}  // namespace client::config
