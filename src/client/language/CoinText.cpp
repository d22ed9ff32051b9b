/*
 * Gives gold coins and diamonds one shared shortening rule; the two differ only in the amount from
 * which it applies.
 */
#include "client/language/CoinText.h"

#include "client/language/NumberText.h"

namespace client {

namespace {
constexpr std::int64_t kTenThousand = 10000;
}

std::string largeAmountText(std::int64_t amount, std::int64_t shortFrom, std::string_view tenThousandWord) {
  if (amount < shortFrom) return numberText(amount);
  // Whole division drops the remainder: 123456789 gold coins become 12345 and the word.
  std::string text = numberText(amount / kTenThousand);
  text += tenThousandWord;
  return text;
}

std::string goldCoinText(std::int64_t coins, std::string_view tenThousandWord) {
  return largeAmountText(coins, kGoldCoinShortFrom, tenThousandWord);
}

std::string diamondText(std::int64_t diamonds, std::string_view tenThousandWord) {
  return largeAmountText(diamonds, kDiamondShortFrom, tenThousandWord);
}

}  // namespace client
