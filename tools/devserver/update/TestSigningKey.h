#pragma once
// The devserver's test signing key. Its private half is here for everyone to
// read, so no shipped client trusts it: the client's settings hold the
// publisher's release key. A local run and the tests hand its public half to
// the client (the devserver prints it in its ready line).

namespace devserver {

inline constexpr const char* kTestSigningSeedHex =
    "43362b176ffd897e45b8c9e4ddb4bad3b2b6704864e9d362bacba79214e01530";
// The public half of kTestSigningSeedHex.
inline constexpr const char* kTestPublicKeyHex =
    "78f970b83f88d01eeacbab55cd43591f297d79c3080f59b5ba5ac38bad7ce93f";

}  // namespace devserver
