#pragma once
// A declared event: its id and the type of what it carries. A feature declares
// each event it fires once, beside itself:
//
//   namespace client::GlobalEventType {
//   inline constexpr Event<int> NEW_REDPACKET{1001};            // the packet's type
//   inline constexpr Event<> FIGURE_UPDATE{101};                 // carries nothing
//   inline constexpr Event<TowerUpdate> UPDATE_TOWERINFO{1201};  // several values: one struct
//   }
//
// A handler bound to it takes exactly that type (`const Payload&` or a copy);
// a handler of another type does not compile.

#include <type_traits>

namespace client {

template <class Payload = void>
struct Event {
  using payload_type = Payload;
  int id;
};

namespace event_detail {
// The one parameter type of a handler (a lambda, a function object or a
// function pointer); void for a handler that takes nothing.
template <class F>
struct HandlerParameter : HandlerParameter<decltype(&F::operator())> {};
template <class C, class R, class A>
struct HandlerParameter<R (C::*)(A) const> {
  using type = std::remove_cvref_t<A>;
};
template <class C, class R, class A>
struct HandlerParameter<R (C::*)(A)> {
  using type = std::remove_cvref_t<A>;
};
template <class C, class R>
struct HandlerParameter<R (C::*)() const> {
  using type = void;
};
template <class C, class R>
struct HandlerParameter<R (C::*)()> {
  using type = void;
};
template <class R, class A>
struct HandlerParameter<R (*)(A)> {
  using type = std::remove_cvref_t<A>;
};
template <class R>
struct HandlerParameter<R (*)()> {
  using type = void;
};
}  // namespace event_detail

// `F` handles an event carrying `Payload`: it takes exactly that type.
template <class F, class Payload>
concept HandlerOf = std::is_same_v<typename event_detail::HandlerParameter<std::decay_t<F>>::type, Payload>;

}  // namespace client
