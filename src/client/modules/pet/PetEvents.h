#pragma once
// The events of the pet controller's own dispatcher (`petDispatcher`); their ids
// are local to it.

#include <map>
#include <utility>

#include "client/core/event/Event.h"
#include "client/modules/pet/PetVo.h"

namespace client::PetEventType {

// A pet already known came again (22000): the new record.
inline constexpr Event<PetVo> PET_VO_UPDATE{200};
inline constexpr Event<> PET_LIST{201};
inline constexpr Event<> PET_EQUIP{203};
// An education's candidates: property index -> {new value, flag}.
inline constexpr Event<std::map<int, std::pair<int, int>>> PET_EDUCATED{204};
inline constexpr Event<> PET_EDUCATED_CONFIRM{205};
inline constexpr Event<> PET_SKILL_LEARN{206};
inline constexpr Event<PetAutoVo> PET_AUTO_EDUCATED{207};
inline constexpr Event<PetStarRecord> PET_START_INFO{208};
inline constexpr Event<> PET_START_BACK{209};

}  // namespace client::PetEventType
