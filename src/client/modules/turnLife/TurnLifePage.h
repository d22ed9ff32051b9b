#pragma once
// A page of the rebirth window. Each answer of the rebirth controller goes to
// the page of its own kind only; the others ignore it.

#include "client/base/ScreenBase.h"
#include "client/modules/turnLife/TurnLifeRecords.h"

namespace client {

class TurnLifePage : public ScreenBase {
 public:
  using ScreenBase::ScreenBase;
  virtual void setSoaring(const SoaringRecord&) {}
  virtual void setSoul(const SoulStateRecord&) {}
  virtual void setDestiny(const DestinyRecord&) {}
  virtual void setDestinyResult(int) {}
  virtual void openAddProperty(const PropertyRow&) {}
  virtual void playEff() {}
};

}  // namespace client
