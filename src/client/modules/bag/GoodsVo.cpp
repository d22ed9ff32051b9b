#include "client/modules/bag/GoodsVo.h"

#include <array>
#include <cstdint>
#include <utility>

#include "platform/net/Record.h"

namespace client {
namespace {

constexpr int kGodPropKind = 4;
constexpr int kGodLightPropKind = 5;

}  // namespace

GoodsVo::GoodsVo(GoodsRecord record) : GoodsRecord(std::move(record)) {
  // Each kind's list is sized once: a long bag list is read without regrowing them.
  std::array<std::uint16_t, 256> counts{};  // by the kind's byte; a list holds at most 32,767 rows
  for (const GoodsPropRow& row : props) ++counts[static_cast<std::uint8_t>(row.kind)];
  for (const GoodsPropRow& row : props) {
    std::uint16_t& count = counts[static_cast<std::uint8_t>(row.kind)];
    if (count == 0) continue;
    prop_array[row.kind].reserve(count);
    count = 0;
  }
  for (const GoodsPropRow& row : props) {
    double value = row.value;
    if (row.kind == kGodPropKind || row.kind == kGodLightPropKind) value /= 10;
    prop_array[row.kind].push_back(GoodsProp{row.type, value, row.a, row.b});
  }
  rune_array.reserve(runes.size());
  for (const GoodsRuneRow& row : runes)
    rune_array.push_back(GoodsRune{row.pos, row.state, row.type_id, row.type, row.value});
}

std::shared_ptr<GoodsVo> GoodsVo::readFmt(platform::MessageReader& reader) {
  GoodsRecord record;
  if (!platform::readRecord(reader, record)) return nullptr;
  return makeGoods(std::move(record));
}

const std::vector<GoodsProp>* GoodsVo::propsOf(int kind) const {
  auto found = prop_array.find(kind);
  return found == prop_array.end() ? nullptr : &found->second;
}

GoodsPtr makeGoods(GoodsRecord record) { return std::make_shared<GoodsVo>(std::move(record)); }

}  // namespace client
