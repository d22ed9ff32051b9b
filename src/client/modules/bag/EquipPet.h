#pragma once
// The pet whose equipment an equipment screen works on: its id (sent with the
// pet's equipment requests) and its job (which careers fit it).

#include <cstdint>

namespace client {

struct EquipPet {
  std::int32_t pet_id = 0;
  int pet_job = 0;
  std::int16_t server_id = 0;  // with pet_id, the key that feeding the pet sends
  std::int16_t plat_id = 0;
};

}  // namespace client
