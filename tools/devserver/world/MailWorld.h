#pragma once
// The mail feature's part of the demo world: each role's mails, made when its
// list is first asked: a reward mail, a notice and a revenge mail.

#include <map>
#include <mutex>
#include <vector>

#include "client/modules/mail/MailRecords.h"

namespace devserver {

struct MailWorld {
  std::mutex mutex;
  std::map<int, std::vector<client::MailVo>> mails;  // by role id
  int nextMailId = 1;

  // The mails of `roleId` (the first three made on first use).
  std::vector<client::MailVo>& of(int roleId);
  // Removes the mail; false when the role has no such mail (or, for deleting, it still holds rewards).
  bool remove(int roleId, int mailId, bool collecting, client::MailVo* removed = nullptr);
};

}  // namespace devserver
