#pragma once
// Large amounts of gold coins and diamonds: from a threshold on they are shown
// as whole ten-thousands followed by the word for ten thousand (other_lang's
// mainViewContent1, "万"); below it in full.

#include <cstdint>
#include <string>
#include <string_view>

namespace client {

inline constexpr std::int64_t kGoldCoinShortFrom = 100000000;
inline constexpr std::int64_t kDiamondShortFrom = 10000000;

// floor(amount / 10000) and `tenThousandWord` when amount >= shortFrom, else the amount in full.
std::string largeAmountText(std::int64_t amount, std::int64_t shortFrom, std::string_view tenThousandWord);
// Gold coins: 99999999 in full, 100000000 as "10000万".
std::string goldCoinText(std::int64_t coins, std::string_view tenThousandWord);
// Diamonds: 9999999 in full, 10000000 as "1000万".
std::string diamondText(std::int64_t diamonds, std::string_view tenThousandWord);

}  // namespace client
