#pragma once
// The registry of static game data. The client context owns one: construct it, load the units (all of
// them before the first screen), then only read. Each unit fills its tables once; loading a unit again
// changes nothing. A table whose file is missing or malformed stays empty (one console line).

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "client/config/BuffTable.h"
#include "client/config/FileReader.h"
#include "client/config/GemstoneTables.h"
#include "client/config/GiftTable.h"
#include "client/config/GodEquipPropTable.h"
#include "client/config/GodGoodsTables.h"
#include "client/config/GoodsTable.h"
#include "client/config/GuildBuildTable.h"
#include "client/config/HellTable.h"
#include "client/config/MonTable.h"
#include "client/config/NameTables.h"
#include "client/config/SceneTable.h"
#include "client/config/ShengTable.h"
#include "client/config/SkillTable.h"
#include "client/config/VipTables.h"

namespace client::config {

class Config {
 public:
  // The unit names, in the order loadAll loads them.
  static const std::vector<std::string_view>& unitNames();

  // Loads one unit ("config_goods", "config_vip", …) through `read`; false for an unknown unit or one
  // whose files could not be used. A unit already loaded is left as it is and answers true.
  bool loadUnit(std::string_view unit, const FileReader& read);
  // Loads every unit; false when any failed.
  bool loadAll(const FileReader& read);
  bool isLoaded(std::string_view unit) const;

  const GoodsTable& Goods() const { return goods_; }
  const GodEquipPropTable& GodEquipProp() const { return godEquipProp_; }
  const BuffTable& Buff() const { return buff_; }
  const MonTable& Mon() const { return mon_; }
  const SceneTable& Scene() const { return scene_; }
  const HellTable& Hell() const { return hell_; }
  const SkillTable& Skill() const { return skill_; }
  // `GemstoneData` and `GemstoneUp`.
  const GemstoneTables& Gemstone() const { return gemstone_; }
  // `GodGoods` and `GodGoodsCost`.
  const GodGoodsTables& GodGoods() const { return godGoods_; }
  const ShengTable& Sheng() const { return sheng_; }
  const GiftTable& Gift() const { return gift_; }
  const GuildBuildTable& GuildBuild() const { return guildBuild_; }
  // `Vip`, `VipIntro` and `Vip_MAX`.
  const VipTables& Vip() const { return vip_; }
  int Vip_MAX() const { return vip_.max(); }
  // `NameCommon`, `NameMan` and `NameWoman`.
  const NameTables& Names() const { return names_; }

 private:
  GoodsTable goods_;
  GodEquipPropTable godEquipProp_;
  BuffTable buff_;
  MonTable mon_;
  SceneTable scene_;
  HellTable hell_;
  SkillTable skill_;
  GemstoneTables gemstone_;
  GodGoodsTables godGoods_;
  ShengTable sheng_;
  GiftTable gift_;
  GuildBuildTable guildBuild_;
  VipTables vip_;
  NameTables names_;
  std::set<std::string, std::less<>> loaded_;
};

}  // namespace client::config

namespace client {
class ClientContext;
// The context's static data tables (waiting for a load under way).
config::Config& configOf(ClientContext& ctx);
}  // namespace client
