/*
 * Holds the differences between the iOS channels as data, so that IosChannelSDK needs no code per
 * channel. makeTable fills the rows once; iosChannels hands out the whole table and iosChannel
 * finds a row by id. A row's value lists are ordered: loginValues must follow the SDK callback,
 * messageValues the game server's message and payRecord lists the joined text.
 */
#include "client/sdk/channels/IosChannel.h"

namespace client {
namespace {

using enum LoginValue;
using P = PayValue;

// The payment record of 2002 and 2005, which differ only in `role_id`.
std::vector<PayField> storeRecord(std::vector<PayValue> roleId) {
  // `true` marks a field sent as a number; the rest go out as text. roleId is moved in, as it is
  // not needed afterwards.
  return {{"price", {P::Price}, true},        {"product_id", {P::OfferId}, true},
          {"product_name", {P::ProductName}}, {"custom_info", {P::CustomInfo}},
          {"role_id", std::move(roleId)},     {"zone_id", {P::ServerId}, true}};
}

std::vector<IosChannel> makeTable() {
  std::vector<IosChannel> rows;
  // The braces fill the members by position: id, name, fixed-id flag, login values, message
  // number, message values, logout kind and the extra value to clear. A new member placed among
  // these in IosChannel would shift every row.
  IosChannel xy{
      2001,      "XYIOSSDK", true, {account_id, uid, token}, 10102, {uid, token}, IosLogout::SwitchAccount,
      account_id};
  xy.payRecord = {
      {"price", {P::Price}}, {"extra", {P::RoleId, P::ChannelId, P::OfferId}}, {"server_id", {P::ServerId}}};
  xy.chargeShowsDone = true;
  rows.push_back(xy);

  // With the fixed-id flag false, the adapter reports the channel id from the build settings
  // instead of 2002.
  IosChannel as{2002, "AsIOSSDK", false, {sid}, 10103, {sid}, IosLogout::SwitchAccount, sid};
  as.payRecord = storeRecord({P::AccountId, P::RoleId, P::OfferId});
  rows.push_back(as);

  IosChannel hm{2003, "HMIOSSDK", true, {uid, session_id}, 10106, {session_id}, IosLogout::DropSession, sid};
  // DropSession finishes the logout without the SDK, so this row registers no logout callback.
  hm.logoutCallback = false;
  // A successful login only stores its values here; connecting is left to another caller.
  hm.loginConnects = false;
  hm.userCentre = false;
  hm.payRecord = {{"price", {P::Price}},
                  {"product_id", {P::OfferId}},
                  {"private", {P::Uid, P::RoleId, P::ServerId, P::OfferId}},
                  {"appuser_id", {P::Uid}}};
  hm.chargeShowsDone = true;
  rows.push_back(hm);

  // The callback brings sid before uid, while the message sends uid before sid, so the two lists
  // must not be merged.
  IosChannel iiapple{2004,       "IIappleIOSSDK",          false, {sid, uid}, 10105,
                     {uid, sid}, IosLogout::SwitchAccount, sid};
  iiapple.payRecord = {{"price", {P::Price}, true},
                       {"product_name", {P::ProductName}},
                       {"custom_info", {P::AccountId, P::RoleId, P::ServerId, P::OfferId}}};
  rows.push_back(iiapple);

  IosChannel pp{2005, "PpIOSSDK", false, {sid}, 10108, {sid}, IosLogout::DropThenSwitch, sid};
  pp.payRecord = storeRecord({P::RoleId, P::RoleId, P::OfferId});
  rows.push_back(pp);

  IosChannel itools{2006,        "ITOOLSIOSSDK",           true,      {account_id, uid, sessionId}, 10110,
                    {sessionId}, IosLogout::SwitchAccount, account_id};
  // The clock value is the last part of `extra`: role 7, server 12, offer 3 at 1700000000 gives
  // "7,12,3,1700000000".
  itools.payRecord = {{"price", {P::Price}},
                      {"product_name", {P::ProductName}},
                      {"extra", {P::RoleId, P::ServerId, P::OfferId, P::Time}}};
  itools.chargeShowsDone = true;
  rows.push_back(itools);

  IosChannel nd{2007,
                "NDIOSSDK",
                true,
                {account_id, uid, sessionId},
                10104,
                {uid, sessionId},
                IosLogout::DropThenSwitchClosed,
                account_id};
  // Goes with DropThenSwitchClosed: the account switch can still end in onLogout, which would
  // otherwise reopen the login.
  nd.logoutReopensLogin = false;
  nd.payRecord = {{"price", {P::Price}},
                  {"server_id", {P::ServerId}},
                  {"product_name", {P::ProductName}},
                  {"product_id", {P::OfferId}},
                  {"pay_desc", {P::ServerId, P::RoleId, P::ChannelId, P::Time}}};
  nd.chargeShowsDone = true;
  rows.push_back(nd);

  // A one-value login: the sid from the callback is also the one value sent before the channel id.
  IosChannel ky{2008, "KyIOSSDK", false, {sid}, 10109, {sid}, IosLogout::SwitchAccount, sid};
  ky.payRecord = {{"price", {P::Price}},
                  {"product_id", {P::OfferId}, true},
                  {"product_name", {P::ProductName}},
                  {"custom_info", {P::AccountId, P::RoleId, P::ServerId, P::OfferId, P::Time}},
                  {"role_id", {P::AccountId}}};
  rows.push_back(ky);

  IosChannel tb{
      2009,      "TBIOSSDK", true, {account_id, uid, sessionId}, 10107, {sessionId}, IosLogout::SwitchAccount,
      account_id};
  tb.payRecord = {{"price", {P::Price}}, {"extra", {P::AccountId, P::RoleId, P::ServerId, P::OfferId}}};
  tb.chargeShowsDone = true;
  rows.push_back(tb);

  // This login brings no account_id, yet a logout clears that one too, through clearedOnLogout.
  IosChannel le{2010, "LEIOSSDK", true, {uid, token}, 10111, {uid, token}, IosLogout::SdkLogout, account_id};
  le.payRecord = {{"price", {P::Price}},
                  {"orderName", {P::ProductName}},
                  {"orderDesc", {P::ProductName}},
                  {"userParam", {P::Uid, P::ServerId, P::RoleId, P::ChannelId, P::OfferId, P::Time}}};
  le.chargeShowsDone = true;
  rows.push_back(le);
  return rows;
}

}  // namespace

const std::vector<IosChannel>& iosChannels() {
  // Built on first use and constant afterwards, so references and pointers to rows stay valid.
  // IosChannelSDK and ChannelPoseBridge keep such references.
  static const std::vector<IosChannel> table = makeTable();
  return table;
}

// A plain scan, which is enough for a table this small. Callers must test for nullptr: 2050, for
// one, has no row.
const IosChannel* iosChannel(int channelId) {
  for (const IosChannel& row : iosChannels()) {
    if (row.id == channelId) return &row;
  }
  return nullptr;
}

}  // namespace client
