/*
 * Turns a received item record into the shared client item. The wire rows become one flat property
 * list sorted by kind, which lets a look-up by kind be a binary search returning a view instead of
 * a copy.
 */
#include "client/modules/bag/GoodsVo.h"

#include <algorithm>
#include <utility>

#include "platform/net/Record.h"

namespace client {
namespace {

constexpr int kGodPropKind = 4;
constexpr int kGodLightPropKind = 5;

struct ByKind {
  bool operator()(const GoodsProp& a, const GoodsProp& b) const { return a.kind < b.kind; }
  // These two mixed overloads let equal_range compare an entry with a bare kind, in either
  // argument order.
  bool operator()(const GoodsProp& prop, int kind) const { return prop.kind < kind; }
  bool operator()(int kind, const GoodsProp& prop) const { return kind < prop.kind; }
};

}  // namespace

GoodsVo::GoodsVo(GoodsRecord record) : GoodsRecord(std::move(record)) {
  prop_list.reserve(props.size());
  for (const GoodsPropRow& row : props) {
    double value = row.value;
    // Tenths become a percentage: a wire value of 125 is kept as 12.5.
    if (row.kind == kGodPropKind || row.kind == kGodLightPropKind) value /= 10;
    prop_list.push_back(GoodsProp{row.type, value, row.a, row.b, 0, row.kind});
  }
  // Servers list the kinds in order; entries of one kind keep their message order either way.
  if (!std::is_sorted(prop_list.begin(), prop_list.end(), ByKind{}))
    std::stable_sort(prop_list.begin(), prop_list.end(), ByKind{});
}

std::shared_ptr<GoodsVo> GoodsVo::readFmt(platform::MessageReader& reader) {
  GoodsRecord record;
  if (!platform::readRecord(reader, record)) return nullptr;
  return makeGoods(std::move(record));
}

std::span<const GoodsProp> GoodsVo::propsOf(int kind) const {
  // Needs prop_list sorted by kind. The span points into this item, so it must not outlive the
  // item or a change to the list.
  auto [first, last] = std::equal_range(prop_list.begin(), prop_list.end(), kind, ByKind{});
  return {first, last};
}

GoodsPtr makeGoods(GoodsRecord record) { return std::make_shared<GoodsVo>(std::move(record)); }

}  // namespace client
