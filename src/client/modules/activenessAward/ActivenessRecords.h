#pragma once
// The daily activeness: the state (34001) and the claim of a box (34002),
// declared once for the client, the devserver and the tests.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {

struct ActivenessRequest {
  static constexpr platform::MessageIds ids{34001};
  template <class V>
  void visit(V&) {}
};
PLATFORM_RECORD(ActivenessRequest);

// A daily task: its id picks the go action; isCompleted 1 finished.
struct ActivenessTargetVo {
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

// A reward box: the points it needs, its gift item; status 0 not enough points, 1 taken, 2 can be claimed.
struct ActivenessAwardVo {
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
  static constexpr platform::MessageIds ids{34001};
  std::int32_t ownAwardValue = 0;
  std::vector<ActivenessTargetVo> targets;
  std::vector<ActivenessAwardVo> boxes;
  template <class V>
  void visit(V& v) {
    v("ownAwardValue", ownAwardValue);
    v("targets", targets);
    v("boxes", boxes);
  }
};
PLATFORM_RECORD(ActivenessRecord);

// The box claimed, named by the points it needs.
struct ActivenessAwardRequest {
  static constexpr platform::MessageIds ids{34002};
  std::int16_t value = 0;
  template <class V>
  void visit(V& v) {
    v("value", value);
  }
};
PLATFORM_RECORD(ActivenessAwardRequest);

struct ActivenessAwardAnswer {
  static constexpr platform::MessageIds ids{34002};
  std::int8_t result = 0;
  template <class V>
  void visit(V& v) {
    v("result", result);
  }
};
PLATFORM_RECORD(ActivenessAwardAnswer);

}  // namespace client
