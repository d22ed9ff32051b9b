#pragma once
// One panel of the login view: shown and hidden by the view's switcher.

#include "client/base/BaseView.h"

namespace client {

class LoginPanel : public BaseView {
 public:
  using BaseView::BaseView;
};

}  // namespace client
