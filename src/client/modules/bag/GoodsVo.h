#pragma once
// One owned item as the client holds it: the wire record's fields, its
// properties by kind and its rune sockets. Each reading makes a new record;
// every list that holds the item shares it (`GoodsPtr`), and a newer record
// for the same item replaces it rather than updating it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/modules/bag/BagRecords.h"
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
};

// One rune socket.
struct GoodsRune {
  int pos = 0;
  int state = 0;    // 2 open, any other value locked
  int type_id = 0;  // the stone in the socket, 0 for none
  int type = 0;     // the property code the stone gives
  int value = 0;

  bool isOpen() const { return state == 2; }
};

struct GoodsVo : GoodsRecord {
  static constexpr int kOpenRuneState = 2;

  // Kind -> the entries of that kind in message order; a kind without entries has no list.
  std::map<int, std::vector<GoodsProp>> prop_array;
  // The sockets in message order (socket n at index n - 1).
  std::vector<GoodsRune> rune_array;

  // Copies of the catalogue row that screens write onto a record they show (not on the wire).
  int type = 0;
  int subtype = 0;
  int lv = 0;
  std::string name;

  GoodsVo() = default;
  explicit GoodsVo(GoodsRecord record);

  // Reads one record from where `reader` stands; nothing when the body is shorter than the record.
  static std::shared_ptr<GoodsVo> readFmt(platform::MessageReader& reader);
  // The entries of `kind`, or nullptr when the item has none.
  const std::vector<GoodsProp>* propsOf(int kind) const;
  // The key that requests send.
  GoodsKey key() const { return GoodsKey{id, server_id, plat_id}; }
};

using GoodsPtr = std::shared_ptr<GoodsVo>;

// A shared record of `record`.
GoodsPtr makeGoods(GoodsRecord record);

}  // namespace client
