/*
 * Builds the JSON object a payment starts with by walking the channel's field list. A marked field
 * with a single value takes the number path, which hands values without a numeric form on to the
 * text path; other fields are built as text and joined with commas. Nothing is kept between calls,
 * so each order is worked out afresh from the row and the order passed in.
 */
#include "client/sdk/channels/IosPayRecord.h"

#include <charconv>
#include <cmath>

#include "client/language/NumberText.h"
#include "client/sdk/SDKWords.h"
#include "client/sdk/channels/OfferNames.h"

namespace client {
namespace {

std::string valueText(PayValue value, const PayOrder& order) {
  switch (value) {
    case PayValue::Price:
      return numberText(order.price);
    case PayValue::OfferId:
      return std::to_string(order.offerId);
    case PayValue::ProductName:
      return offerName(order.price, order.offerId);
    case PayValue::CustomInfo:
      // The month card sends its bare name here, without the role and server that other offers
      // carry.
      if (order.offerId == kMonthCardOffer) return SDKWords[4];
      return offerDescription(order.role.name, order.serverName, order.price, order.offerId);
    case PayValue::RoleId:
      return std::to_string(order.role.id);
    case PayValue::AccountId:
      return order.accountId;
    case PayValue::ServerId:
      return order.serverId;
    case PayValue::Time:
      return std::to_string(order.unixTime);
    case PayValue::Uid:
      return order.uid;
    case PayValue::ChannelId:
      return std::to_string(order.channelId);
  }
  return "";
}

// A whole number as an integer, any other as a floating-point number.
platform::Json numberOf(double value) {
  // The bound keeps the cast within the range of long long: 6.0 becomes the integer 6, 6.5 stays
  // as it is, and an infinite value passes the first test but fails the second.
  if (std::trunc(value) == value && std::fabs(value) < 1e15) return static_cast<long long>(value);
  return value;
}

platform::Json valueNumber(PayValue value, const PayOrder& order) {
  switch (value) {
    case PayValue::Price:
      return numberOf(order.price);
    case PayValue::OfferId:
      return order.offerId;
    case PayValue::ServerId: {
      long long id = 0;
      const std::string& text = order.serverId;
      // Parsing stops at the first character that is no digit, so the end has to be compared too;
      // otherwise "12a" would go out as 12.
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
      // A server id that is no number goes as the text it is.
      if (error != std::errc() || end != text.data() + text.size()) return text;
      return id;
    }
    default:
      return valueText(value, order);
  }
}

}  // namespace

platform::Json iosPayRecord(const IosChannel& channel, const PayOrder& order) {
  platform::Json record = platform::Json::object();
  for (const PayField& field : channel.payRecord) {
    // The number mark counts only for a field with exactly one value; with several, the values are
    // joined as text even if marked.
    if (field.number && field.values.size() == 1) {
      record[field.name] = valueNumber(field.values.front(), order);
      continue;
    }
    std::string joined;
    for (std::size_t i = 0; i < field.values.size(); ++i) {
      // Offer id 2 and role id 15 give "2,15"; a field without values gives an empty text.
      if (i > 0) joined += ',';
      joined += valueText(field.values[i], order);
    }
    record[field.name] = joined;
  }
  return record;
}

}  // namespace client
