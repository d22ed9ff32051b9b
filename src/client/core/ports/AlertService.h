#pragma once
// How the core asks the player a question or tells an error that needs an
// answer: the confirmation dialog. The shared dialog widget implements it;
// until it is installed the context keeps the requests in a RecordingAlerts.

#include <functional>
#include <optional>
#include <string>

namespace client {

struct AlertRequest {
  std::string text;
  std::string title = "提  示";
  bool confirmOnly = true;                 // only the confirm button
  std::function<void()> onConfirm;         // run when the confirm button is pressed
  std::function<void()> onCancel;          // run when the cancel button is pressed
  int countdown = 0;                       // whole seconds; above 0 the dialog counts down, then confirms
  std::optional<std::string> cancelTitle;  // the buttons' own titles when given
  std::optional<std::string> confirmTitle;
};

class AlertService {
 public:
  virtual ~AlertService() = default;
  // Shows the dialog; its buttons run the request's callbacks.
  virtual void showAlert(AlertRequest request) = 0;
};

class ClientContext;
// What the context's confirmation requests show through.
AlertService& alertsOf(ClientContext& ctx);
}  // namespace client
