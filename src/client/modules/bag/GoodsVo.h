#pragma once
// One owned item as the client holds it: the wire record's fields (its rune
// sockets are the record's rows) and its properties grouped by kind. Each
// reading makes a new record; every list that holds the item shares it
// (`GoodsPtr`), and a newer record for the same item replaces it rather than
// updating it.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "client/modules/bag/GoodsRecord.h"
#include "platform/net/MessageReader.h"

namespace client {

// One property entry of an item. Kinds 4 and 5 (god and god-light properties) hold a percentage:
// the wire's tenths divided by 10.
struct GoodsProp {
  int type = 0;  // the property code
  double value = 0;
  int a = 0;     // kind 3: palette colour of the line; kind 5: 1 active
  int b = 0;     // kind 3: slot of the line (the wash lock position); kind 5: the activating level
  int lock = 0;  // a wash result's line: 1 when it was locked
  int kind = 0;  // 1 main, 2 second, 3 washed, 4 god, 5 god light
};

// One rune socket: the record's row (`isOpen` for state 2).
using GoodsRune = GoodsRuneRow;

struct GoodsVo : GoodsRecord {
  static constexpr int kOpenRuneState = 2;

  // Every property, by ascending kind; the entries of one kind stay in message order. One
  // flat list, so that a long item list costs one allocation per item for its properties.
  std::vector<GoodsProp> prop_list;

  // Copies of the catalogue row that screens write onto a record they show (not on the wire).
  int type = 0;
  int subtype = 0;
  int lv = 0;
  std::string name;

  GoodsVo() = default;
  explicit GoodsVo(GoodsRecord record);

  // Reads one record from where `reader` stands; nothing when the body is shorter than the record.
  static std::shared_ptr<GoodsVo> readFmt(platform::MessageReader& reader);
  // The entries of `kind` in message order (empty when the item has none).
  std::span<const GoodsProp> propsOf(int kind) const;
  // The key that requests send.
  GoodsKey key() const { return GoodsKey{id, server_id, plat_id}; }
};

using GoodsPtr = std::shared_ptr<GoodsVo>;

// A shared record of `record`.
GoodsPtr makeGoods(GoodsRecord record);

}  // namespace client
