#pragma once
// The publisher's service settings of the App Store edition as built: the
// application id, the hosts of the account, order, statistics and payment
// callback services, and the signing keys. The devserver checks signs with the
// same defaults. Every value can be replaced through the settings store (the
// keys below); the keys are never printed.

namespace client::appstore {

inline constexpr const char* kDefaultAppId = "100000026";
inline constexpr const char* kDefaultAccountHost = "http://127.0.0.1:8080";
inline constexpr const char* kDefaultOrderHost = "http://127.0.0.1:8080";
inline constexpr const char* kDefaultStatisticsHost = "http://127.0.0.1:8080";
inline constexpr const char* kDefaultPayCallbackHost = "http://127.0.0.1:8080";
inline constexpr const char* kDefaultAccountKey = "3c5f0e2a9b7d41c68e1f2a4b6d8c0e97";
inline constexpr const char* kDefaultPaymentKey = "8a1d4f7c2e5b9036d1c4a7f0e3b6d925";
inline constexpr const char* kDefaultAltPaymentKey = "e7b2c9a4d1f6038b5c2e9f4a7d0b3c61";

// Settings-store keys (text) that override the defaults.
inline constexpr const char* kAppIdSetting = "appstore_app_id";
inline constexpr const char* kAccountHostSetting = "appstore_account_host";
inline constexpr const char* kOrderHostSetting = "appstore_order_host";
inline constexpr const char* kStatisticsHostSetting = "appstore_statistics_host";
inline constexpr const char* kPayCallbackHostSetting = "appstore_pay_callback_host";
inline constexpr const char* kAccountKeySetting = "appstore_account_key";
inline constexpr const char* kPaymentKeySetting = "appstore_pay_key";
inline constexpr const char* kAltPaymentKeySetting = "appstore_pay_key_alt";

// The service paths (entries 1 to 9 of the adapter's address table) and the callback path.
namespace path {
inline constexpr const char* kQuickRegister = "/user/quickRegV2";
inline constexpr const char* kRegister = "/user/userRegV2";
inline constexpr const char* kAuthorize = "/oauth/authorize";
inline constexpr const char* kChangePassword = "/user/userChangePwd";
inline constexpr const char* kSendCode = "/user/sendCode";
inline constexpr const char* kBindPhone = "/user/bindTel";
inline constexpr const char* kResetPassword = "/user/changeUserInfo";
inline constexpr const char* kOrder = "/pay/orderApi";
inline constexpr const char* kStatistics = "/data/getTjData";
inline constexpr const char* kPayCallback = "/rpc_pay.php";
}  // namespace path

// The answer that acknowledges a store receipt.
inline constexpr const char* kReceiptAcknowledged = "success";

}  // namespace client::appstore
