/*
 * Ties the attribute keys used in data to the int members of Goods, and expands the line-break
 * marks in descriptions. Reading and writing share one lookup, so both accept exactly the same
 * keys.
 */
#include "client/config/Goods.h"

namespace client::config {

namespace {

// The member that holds the attribute named `key`, or nullptr.
int Goods::*attributeMember(std::string_view key) {
  struct Entry {
    std::string_view key;
    int Goods::*member;
  };
  // A new base attribute needs an entry here as well as a member: without one setAttribute refuses
  // the key, and GoodsTable::load then rejects the file.
  static constexpr Entry kAttributes[] = {
      {"att", &Goods::att},       {"hit", &Goods::hit},       {"def", &Goods::def},
      {"ten", &Goods::ten},       {"def_p", &Goods::def_p},   {"def_m", &Goods::def_m},
      {"hp_lim", &Goods::hp_lim}, {"mp_lim", &Goods::mp_lim}, {"crit", &Goods::crit},
      {"dodge", &Goods::dodge},   {"forza", &Goods::forza},   {"wit", &Goods::wit},
      {"agile", &Goods::agile},   {"thew", &Goods::thew},     {"hp", &Goods::hp},
      {"mp", &Goods::mp},
  };
  for (const Entry& entry : kAttributes) {
    if (entry.key == key) return entry.member;
  }
  return nullptr;
}

}  // namespace

int Goods::attribute(std::string_view key) const {
  int Goods::*member = attributeMember(key);
  return member ? this->*member : 0;
}

bool Goods::setAttribute(std::string_view key, int value) {
  int Goods::*member = attributeMember(key);
  if (!member) return false;
  this->*member = value;
  return true;
}

std::string withLineBreaks(std::string_view desc) {
  std::string text;
  text.reserve(desc.size());
  for (size_t i = 0; i < desc.size();) {
    // compare shortens the range at the end of the text, so a cut-off "[n" is copied as it stands.
    if (desc.compare(i, 3, "[n]") == 0) {
      text += '\n';
      i += 3;
    } else {
      text += desc[i++];
    }
  }
  return text;
}

}  // namespace client::config
