#pragma once
// A pet's attribute sheet, opened from the pet screen: the role sheet's layout
// and placement, filled with the pet's lines. Display only.

#include <memory>

#include "client/modules/pet/PetVo.h"

namespace client {

class ClientContext;
class DetailInfo;

class PetDetailInfo {
 public:
  explicit PetDetailInfo(ClientContext& ctx);
  ~PetDetailInfo();

  void onEnter();
  void onExit();
  void initInfo(const PetVo* pet);
  DetailInfo& sheet() const { return *sheet_; }

 private:
  ClientContext& ctx_;
  std::unique_ptr<DetailInfo> sheet_;
};

}  // namespace client
