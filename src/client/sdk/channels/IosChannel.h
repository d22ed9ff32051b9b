#pragma once
// One iOS channel of the family of adapters over the `Sdk` class: what its
// login hands back, the game-server login message that carries it, how it logs
// out, and the record that starts a payment. The ten channels are rows of
// `iosChannels()`.

#include <vector>

#include "client/sdk/channels/LoginValue.h"

namespace client {

// What the adapter's own `logout` does.
enum class IosLogout {
  SwitchAccount,        // `Sdk` switchAccount; the logout callback does the rest
  SdkLogout,            // `Sdk` logout; the logout callback does the rest
  DropSession,          // no bridge call: the session is dropped and the login reopened
  DropThenSwitch,       // the game logout, `Sdk` switchAccount, the session dropped, the login reopened
  DropThenSwitchClosed  // the session dropped, then `Sdk` switchAccount; the login stays closed
};

// One value of a payment record, or one part of a comma-joined list.
enum class PayValue {
  Price,        // p yuan
  OfferId,      // k
  ProductName,  // "月卡" for the month card, else the diamonds followed by "钻石"
  CustomInfo,   // "月卡" for the month card, else role name, "_", server name, "_", diamonds "钻石"
  RoleId,
  AccountId,
  ServerId,
  Time,  // the device clock in Unix seconds
  Uid,
  ChannelId
};

struct PayField {
  const char* name;
  std::vector<PayValue> values;  // several are joined by commas into one text
  bool number = false;           // a single value sent as a number, not as text
};

struct IosChannel {
  int id;
  const char* name;
  bool fixedChannelId;  // the adapter carries its id; the others read the channel-id build setting
  std::vector<LoginValue> loginValues;  // the login callback's values after the result, in order
  int loginMessage;
  std::vector<LoginValue> messageValues;  // the message's values before the channel id
  IosLogout logout;
  LoginValue clearedOnLogout;  // besides every login value
  bool logoutCallback = true;
  bool logoutReopensLogin = true;
  bool loginConnects = true;  // false: a successful login never connects by itself
  bool userCentre = true;
  std::vector<PayField> payRecord;
  bool chargeShowsDone = false;  // the charge callback shows "充值成功"
};

// The ten channels, 2001 to 2010.
const std::vector<IosChannel>& iosChannels();
// The row of `channelId`; nullptr for an id that is not an iOS channel.
const IosChannel* iosChannel(int channelId);

}  // namespace client
