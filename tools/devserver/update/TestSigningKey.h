#pragma once
// The devserver's test signing key. Its public half is the client's built-in
// default package key, so a client left at its defaults accepts the packages
// of the local devserver and of nobody else who lacks this test key. A real
// publisher signs with its own key and configures the client's public key.

namespace devserver {

inline constexpr const char* kTestSigningSeedHex =
    "43362b176ffd897e45b8c9e4ddb4bad3b2b6704864e9d362bacba79214e01530";

}  // namespace devserver
