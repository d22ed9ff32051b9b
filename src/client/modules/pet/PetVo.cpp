/*
 * Derives a pet's text key once from its three ids, then answers property questions by scanning
 * the record's row arrays, where a missing row reads as zero. The PetUtils functions build on
 * those lookups: the screen lists go through prop, while the potentials are turned into
 * percentages directly from their own rows.
 */
#include "client/modules/pet/PetVo.h"

#include <algorithm>

#include "client/modules/role/RoleUtils.h"

namespace client {

PetVo::PetVo(PetRecord record) : PetRecord(std::move(record)) {
  // The ids are read from the base, which already owns the moved record. A later change to them
  // leaves uid as it was.
  uid = RoleUtils::uniqueId(pet_id, server_id, plat_id);
}

int PetVo::prop(int kind, int index) const {
  int value = 0;  // a later entry of the same property wins
  for (const PetPropRow& row : prop_array)
    if (row.kind == kind && row.index == index) value = row.value;
  return value;
}

bool PetVo::hasBaseProps() const {
  return std::any_of(prop_array.begin(), prop_array.end(),
                     [](const PetPropRow& row) { return row.kind == PetUtils::BASE_PROP; });
}

std::pair<int, int> PetVo::wash(int index) const {
  std::pair<int, int> value{0, 0};
  for (const PetWashRow& row : wash_array)
    if (row.index == index) value = {row.value, row.max};
  return value;
}

double PetVo::ratio(int index) const {
  double value = 0;
  for (const PetRatioRow& row : educate_prop)
    if (row.index == index) value = row.ratio / 100.0;
  return value;
}

int PetVo::educatePrice(int type) const {
  switch (type) {
    case 1:
      return educate1;
    case 2:
      return educate2;
    case 3:
      return educate3;
    case 4:
      return educate4;
    default:
      return 0;
  }
}

namespace PetUtils {

std::string PetPropArr(int index) {
  static const char* const names[] = {"力量", "灵力", "敏捷", "体质", "气血", "魔法值", "攻击",
                                      "防御", "命中", "闪躲", "暴击", "坚韧", "物抗",   "法抗"};
  return index >= 1 && index <= 14 ? names[index - 1] : "";
}

std::optional<std::array<int, 13>> getPropArr(const PetVo& pet) {
  if (!pet.hasBaseProps()) return std::nullopt;
  auto b = [&](int i) { return pet.prop(BASE_PROP, i); };
  auto n = [&](int i) { return pet.prop(NATURAL_PROP, i); };
  // Screen order, not index order: 3 comes before 2, and 12 is left out, hence thirteen values.
  return std::array<int, 13>{b(1),  b(3),  b(2),  b(4), n(7), n(8), n(13),
                             n(14), n(10), n(11), n(9), n(5), n(6)};
}

std::array<int, 14> compairProp(const PetVo& pet) {
  std::array<int, 14> values{};
  // Indexes 1-4 are base values and 5-14 natural ones; index i lands in slot i - 1.
  for (int i = 1; i <= 14; ++i)
    values[static_cast<std::size_t>(i - 1)] = pet.prop(i <= 4 ? BASE_PROP : NATURAL_PROP, i);
  return values;
}

std::vector<PetSpecialProp> getSpecialProp(const PetVo& pet) {
  std::vector<PetSpecialProp> props;
  for (const PetPotentialRow& row : pet.special_array) {
    const long long ceiling = row.pairs.empty() ? 0 : row.pairs.back().bound;
    int percent = 0;
    // A current of 30 under a ceiling of 40 gives 3000 / 40 = 75; fractions are cut off and
    // overshoot stays at 100.
    if (ceiling > 0) percent = static_cast<int>(std::clamp(row.current * 100LL / ceiling, 0LL, 100LL));
    props.push_back({PetPropArr(row.index) + "潜能", percent});
  }
  return props;
}

}  // namespace PetUtils
}  // namespace client
