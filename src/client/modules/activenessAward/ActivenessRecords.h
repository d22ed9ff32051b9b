#pragma once
// The activeness state (34001), declared once for the client, the devserver and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

struct ActivenessTargetRow {
  std::int8_t id = 0;
  std::string name;
  std::int8_t totalCount = 0;
  std::int8_t completedCount = 0;
  std::int16_t award = 0;
  std::int8_t isCompleted = 0;
  template <class V>
  void visit(V& v) {
    v("id", id);
    v("name", name);
    v("totalCount", totalCount);
    v("completedCount", completedCount);
    v("award", award);
    v("isCompleted", isCompleted);
  }
};

// status 2: the box can be claimed
struct ActivenessBoxRow {
  std::int16_t value = 0;
  std::int32_t awardID = 0;
  std::int8_t status = 0;
  template <class V>
  void visit(V& v) {
    v("value", value);
    v("awardID", awardID);
    v("status", status);
  }
};

struct ActivenessRecord {
  std::int32_t ownAwardValue = 0;
  std::vector<ActivenessTargetRow> targets;
  std::vector<ActivenessBoxRow> boxes;
  template <class V>
  void visit(V& v) {
    v("ownAwardValue", ownAwardValue);
    v("targets", targets);
    v("boxes", boxes);
  }
};
PLATFORM_RECORD(ActivenessRecord);

}  // namespace client
