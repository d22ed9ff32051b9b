#pragma once
// An AlertService that only records what it was asked to show, so the core
// runs (and tests observe and answer the dialogs) without the dialog widget.

#include <string>
#include <vector>

#include "client/core/ports/AlertService.h"

namespace client {

class RecordingAlerts : public AlertService {
 public:
  void showAlert(AlertRequest request) override { shown_.push_back(std::move(request)); }
  const std::vector<AlertRequest>& shown() const { return shown_; }
  // Presses confirm on the last dialog shown (and forgets it); false when none is open.
  bool confirmLast() {
    if (shown_.empty()) return false;
    AlertRequest last = std::move(shown_.back());
    shown_.pop_back();
    if (last.onConfirm) last.onConfirm();
    return true;
  }
  void clear() { shown_.clear(); }

 private:
  std::vector<AlertRequest> shown_;
};

class ClientContext;
// The context's built-in recorder, or nullptr once another alert service was installed.
RecordingAlerts* recordedAlertsOf(ClientContext& ctx);
}  // namespace client
