#pragma once
// One panel of the login view: shown and hidden by the view's switcher.

#include "client/base/ScreenBase.h"

namespace client {

class LoginPanel : public ScreenBase {
 public:
  using ScreenBase::ScreenBase;
};

}  // namespace client
