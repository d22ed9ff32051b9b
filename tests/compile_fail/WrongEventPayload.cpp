// Compiled by the compile-fail test: binding a handler of another type than
// the event's payload must not compile. With RIGHT_PAYLOAD defined the same
// binding takes the declared type and compiles, so the failure is the type's.
#include <string>

#include "client/core/event/EventSystem.h"

namespace {
constexpr client::Event<int> kCountEvent{42};
}  // namespace

void bindWithWrongPayload(client::EventSystem& events, client::EventBindings& owner) {
#ifdef RIGHT_PAYLOAD
  owner += events.bind(kCountEvent, [](int count) { (void)count; });
#else
  owner += events.bind(kCountEvent, [](const std::string& text) { (void)text; });
#endif
}
