#pragma once
// A pet as the client holds it: the wire record, its text key, and its values
// by property index; and the pet functions every pet screen shares.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "client/modules/pet/PetRecords.h"

namespace client {

struct PetVo : PetRecord {
  std::string uid;

  PetVo() = default;
  explicit PetVo(PetRecord record);
  PetKey key() const { return PetKey{pet_id, server_id, plat_id}; }
  // The value of property `index` of `kind` (1 base, 2 natural); 0 when the record lacks it.
  int prop(int kind, int index) const;
  bool hasBaseProps() const;
  // The educated property `index` as {value, maximum}; {0, 0} when the record lacks it.
  std::pair<int, int> wash(int index) const;
  // The education ratio of `index` (the wire's hundredths divided by 100); 0 when absent.
  double ratio(int index) const;
  // The price of one education of `type` 1-4.
  int educatePrice(int type) const;
};

struct PetSpecialProp {
  std::string name;
  int percent = 0;  // 0-100
};

namespace PetUtils {
inline constexpr int BASE_PROP = 1;
inline constexpr int NATURAL_PROP = 2;
inline constexpr std::array<int, 4> SubtypeNum{1, 2, 7, 9};
// The name of property `index` 1-14; "" outside.
std::string PetPropArr(int index);
// The thirteen values of the pet screen; nothing without base properties.
std::optional<std::array<int, 13>> getPropArr(const PetVo& pet);
// The fourteen values in index order.
std::array<int, 14> compairProp(const PetVo& pet);
// One entry per potential: its name and its share of the ceiling, 0 without pairs or ceiling.
std::vector<PetSpecialProp> getSpecialProp(const PetVo& pet);
}  // namespace PetUtils

}  // namespace client
