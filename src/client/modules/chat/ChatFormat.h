#pragma once
// The markup of chat lines: expression tokens ("/3/") become images, and a
// chat record becomes one rich-text line in one of three forms (the main
// screen's strip and the banner, the chat window, the cross-server popup).
// Every text a player or the server wrote is escaped before it enters markup.

#include <string>
#include <string_view>

#include "client/modules/chat/ChatRecords.h"

namespace client {

struct ChatFormat {
  static constexpr int kFirstExpression = 1;
  static constexpr int kLastExpression = 25;
  static constexpr int kMinutesAfter = 180;
  static constexpr int kHour = 3600;
  static constexpr int kDay = 86400;
  static constexpr int kOuterDomainGap = 1000;

  enum class Form { Strip, Window, Cross };

  // The text with each in-range "/n/" token as its expression image and the stretches between
  // as text segments of palette colour `color`; "" for an empty text.
  static std::string formatExpression(std::string_view text, int color);
  // The image path of expression `number`.
  static std::string expressionImage(int number);
  // The age suffix of a line `age` seconds old ("" up to three minutes).
  static std::string ageSuffix(long long age);
  // The server tag of a cross-server sender seen from `ownServerId`.
  static std::string serverTag(int senderServerId, int ownServerId);
  // A system notice for the banner: the content with black text turned white.
  static std::string noticeLine(const ChatVo& record);
  // One line in `form`; `now` the clock in seconds, `ownServerId` the own role's server.
  static std::string line(const ChatVo& record, Form form, long long now, int ownServerId);
};

}  // namespace client
