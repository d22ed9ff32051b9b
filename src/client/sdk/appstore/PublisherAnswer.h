#pragma once
// An answer of the publisher's account and order services: a JSON object with
// `ret`, `msg` and `content`. Only a `ret` that is present, numeric (a number
// or a text holding one) and not 0 is a success; `ret` 0 is a refusal whose
// `msg` the player sees; anything else is no usable answer.

#include <optional>
#include <string>

#include "platform/Json.h"

namespace client::appstore {

enum class AnswerKind { Success, Refusal, Unusable };

struct PublisherAnswer {
  AnswerKind kind = AnswerKind::Unusable;
  std::optional<double> ret;  // when numeric
  std::string msg;            // text of `msg` ("" when missing or not text)
  platform::Json content;     // null when missing

  // Reads an answer body; a body that is missing or not a JSON object is unusable.
  static PublisherAnswer read(const std::optional<std::string>& body);
  // `content` when it is a non-empty text.
  std::optional<std::string> contentText() const;
  // What may reach the console: the kind, `ret` and `msg`, never `content`.
  std::string logLine() const;
};

}  // namespace client::appstore
