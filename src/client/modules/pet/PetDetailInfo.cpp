/*
 * Forwards entering and leaving to the role sheet it owns, and fills that sheet with lines built
 * from a pet; a null pet leaves the lines already shown as they are.
 */
#include "client/modules/pet/PetDetailInfo.h"

#include "client/language/TextTables.h"
#include "client/modules/figure/DetailInfo.h"
#include "client/modules/pet/PetDetailLines.h"

namespace client {

PetDetailInfo::PetDetailInfo(ClientContext& ctx) : ctx_(ctx), sheet_(std::make_unique<DetailInfo>(ctx)) {}

PetDetailInfo::~PetDetailInfo() = default;

void PetDetailInfo::onEnter() { sheet_->onEnter(); }
void PetDetailInfo::onExit() { sheet_->onExit(); }

void PetDetailInfo::initInfo(const PetVo* pet) {
  if (pet == nullptr) return;
  sheet_->showLines(petDetailLines(*pet, LevelWords::from(textsOf(ctx_))));
}

}  // namespace client
