/*
 * Ties each unit name to the table object that reads its files and remembers which units were
 * attempted. loadAll passes the listed names one by one to loadUnit, where a chain of comparisons
 * picks the table. The set of recorded names decides whether a later call does any work.
 */
#include "client/config/Config.h"

#include "support/Console.h"

namespace client::config {

const std::vector<std::string_view>& Config::unitNames() {
  // A name added here also needs a branch in loadUnit, or loadAll answers false for it.
  static const std::vector<std::string_view> kUnits = {
      "config_goods", "config_goods_gods", "config_buff",     "config_mon",       "config_scene",
      "config_hell",  "config_skill",      "config_gemstone", "config_god_equip", "config_sheng",
      "config_gift",  "config_guild",      "config_vip",      "config_name"};
  return kUnits;
}

bool Config::loadUnit(std::string_view unit, const FileReader& read) {
  if (isLoaded(unit)) return true;
  bool ok;
  if (unit == "config_goods") {
    ok = goods_.load(read);
  } else if (unit == "config_goods_gods") {
    ok = godEquipProp_.load(read);
  } else if (unit == "config_buff") {
    ok = buff_.load(read);
  } else if (unit == "config_mon") {
    ok = mon_.load(read);
  } else if (unit == "config_scene") {
    ok = scene_.load(read);
  } else if (unit == "config_hell") {
    ok = hell_.load(read);
  } else if (unit == "config_skill") {
    ok = skill_.load(read);
  } else if (unit == "config_gemstone") {
    ok = gemstone_.load(read);
  } else if (unit == "config_god_equip") {
    ok = godGoods_.load(read);
  } else if (unit == "config_sheng") {
    ok = sheng_.load(read);
  } else if (unit == "config_gift") {
    ok = gift_.load(read);
  } else if (unit == "config_guild") {
    ok = guildBuild_.load(read);
  } else if (unit == "config_vip") {
    ok = vip_.load(read);
  } else if (unit == "config_name") {
    ok = names_.load(read);
  } else {
    console::print("config: unknown data unit " + std::string(unit));
    return false;
  }
  // A unit is filled once: a failed one stays empty rather than being tried again with other files.
  loaded_.emplace(unit);
  return ok;
}

bool Config::loadAll(const FileReader& read) {
  bool ok = true;
  // loadUnit stands left of && so that it runs even after an earlier unit failed; swapped, the
  // first failure would skip all later units.
  for (std::string_view unit : unitNames()) ok = loadUnit(unit, read) && ok;
  return ok;
}

// Also true for a unit whose load failed, since loadUnit records the name whatever the table
// answered.
bool Config::isLoaded(std::string_view unit) const { return loaded_.find(unit) != loaded_.end(); }

}  // namespace client::config
