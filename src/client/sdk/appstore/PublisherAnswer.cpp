/*
 * Turns the raw body of a publisher reply into a typed answer and a printable line. An answer
 * starts out unusable and changes kind only after ret has proved numeric, so each early return in
 * read hands back an object the caller can use.
 */
#include "client/sdk/appstore/PublisherAnswer.h"

#include <cstdlib>

#include "client/language/NumberText.h"

namespace client::appstore {
namespace {

std::optional<double> numberIn(const platform::Json& value) {
  if (value.is_number()) return value.get<double>();
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  double parsed = std::strtod(text.c_str(), &end);
  // strtod stops at the first character it cannot use, so "1" passes while "1x" ends early and is
  // refused.
  if (end != text.c_str() + text.size()) return std::nullopt;
  return parsed;
}

}  // namespace

PublisherAnswer PublisherAnswer::read(const std::optional<std::string>& body) {
  PublisherAnswer answer;
  if (!body) return answer;
  // With false as the last argument, malformed text gives a discarded value instead of an
  // exception.
  platform::Json json = platform::Json::parse(*body, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return answer;
  // msg and content are taken before ret is judged, so even an unusable answer can log its msg.
  if (auto msg = json.find("msg"); msg != json.end() && msg->is_string())
    answer.msg = msg->get<std::string>();
  if (auto content = json.find("content"); content != json.end()) answer.content = *content;
  auto ret = json.find("ret");
  if (ret == json.end()) return answer;
  answer.ret = numberIn(*ret);
  if (!answer.ret) return answer;
  answer.kind = *answer.ret == 0 ? AnswerKind::Refusal : AnswerKind::Success;
  return answer;
}

std::optional<std::string> PublisherAnswer::contentText() const {
  if (!content.is_string()) return std::nullopt;
  const std::string& text = content.get_ref<const std::string&>();
  if (text.empty()) return std::nullopt;
  return text;
}

std::string PublisherAnswer::logLine() const {
  // Indexed by the enum's value, so the order here must follow AnswerKind.
  const char* kinds[] = {"success", "refused", "unusable"};
  std::string line = kinds[static_cast<int>(kind)];
  line += " ret=" + (ret ? numberText(*ret) : std::string("none"));
  line += " msg=" + msg;
  return line;
}

}  // namespace client::appstore
