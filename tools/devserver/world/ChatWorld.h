#pragma once
// The chat feature's part of the demo world: the channels every connection
// shares. World lines need level 30, cross-server lines level 80 and 100
// diamonds; guild lines reach the members of the sender's guild only.

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "client/modules/chat/ChatRecords.h"

namespace devserver {

struct DemoRole;

struct ChatWorld {
  static constexpr int kWorldLevel = 30;
  static constexpr int kCrossLevel = 80;
  static constexpr int kCrossPrice = 100;
  static constexpr std::size_t kKept = 60;

  std::mutex mutex;
  std::deque<client::ChatVo> lines;  // world and guild, oldest first
  std::deque<client::ChatVo> cross;
  // Guild of each guild line (parallel to `lines`; 0 for a world line).
  std::deque<int> guildOfLine;

  ChatWorld();
  // Why `role` may not speak on `type` ("" when it may), given its diamonds and whether it has a guild.
  static std::string refusal(const DemoRole& role, int type, bool inGuild);
  // The line `role` says on `type` at `now`.
  static client::ChatVo lineOf(const DemoRole& role, int type, const std::string& text, std::int32_t now);
  void keep(const client::ChatVo& line, int guildId);
  // The world lines and the guild lines of `guildId`, oldest first.
  client::ChatHistoryAnswer history(int guildId) const;
};

}  // namespace devserver
