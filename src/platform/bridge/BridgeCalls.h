#pragma once
// The native classes, methods and callback slots the client calls by name.

namespace platform::bridge {

// Classes.
inline constexpr const char* kAndroidActivity = "client/AppActivity";
inline constexpr const char* kAndroidActivityBase = "client/AppActivityBase";  // holds getDeviceID
inline constexpr const char* kIosSdk = "Sdk";

// Android activity methods.
inline constexpr const char* kGetChannelID = "getChannelID";      // () -> channel id text
inline constexpr const char* kGetSpecialType = "getSpecialType";  // () -> edition number text
inline constexpr const char* kSetCallBack = "setCallBack";        // slots login, switch, unused, logout
inline constexpr const char* kGameLogin = "gameLogin";
inline constexpr const char* kLogout = "logout";  // also an Sdk method (channel 2010)
inline constexpr const char* kBuy = "buy";
inline constexpr const char* kCharge = "charge";  // also an Sdk method (one record)
inline constexpr const char* kUploadUserInfo = "uploadUserInfo";
inline constexpr const char* kOnLoginRsp = "onLoginRsp";
inline constexpr const char* kOpenWebView = "openWebView";
inline constexpr const char* kGetDeviceID = "getDeviceID";  // on kAndroidActivityBase

// iOS Sdk methods.
inline constexpr const char* kGetChannelId = "getChannelId";      // -> {platform, cid}
inline constexpr const char* kGetVersionType = "getVersionType";  // -> {version, cid, special}
inline constexpr const char* kGetInfo =
    "getInfo";  // -> {name, adId, identifier, udid, screen, systemName, systemVersion, ip}
inline constexpr const char* kSetCallback = "setCallback";  // slots login, logout, charge
inline constexpr const char* kLogin = "login";
inline constexpr const char* kSwitchAccount = "switchAccount";
inline constexpr const char* kShowCenter = "showCenter";
inline constexpr const char* kTrackingData = "trackingData";

// Callback slots.
inline constexpr const char* kLoginSlot = "login";
inline constexpr const char* kSwitchSlot = "switch";
inline constexpr const char* kUnusedSlot = "unused";
inline constexpr const char* kLogoutSlot = "logout";
inline constexpr const char* kChargeSlot = "charge";

}  // namespace platform::bridge
