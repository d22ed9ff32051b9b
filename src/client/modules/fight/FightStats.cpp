/*
 * Derives the hourly estimates from the map's middle level and the win rate by closed formulas,
 * then fills them into the fight_lang texts in display order.
 */
#include "client/modules/fight/FightStats.h"

#include <cmath>

#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"

namespace client {

// With r = 100 and a rate of 50, a fight takes 1 + 15 = 16 seconds and an hour brings 515000
// experience and 20000 coins.
FightStats computeFightStats(const FightStatsInput& in, const TextTables& texts) {
  auto t = [&](const char* key) { return std::string(texts.text("fight_lang", key).value_or("")); };
  FightStats s;
  const double r = in.rad_level;
  s.seconds = static_cast<int>(std::floor(r / 100)) + 15;
  s.expPerHour = static_cast<std::int64_t>(std::floor((r * r * r + 2 * r * r + 10000) * in.rate / 100));
  s.coinsPerHour = static_cast<std::int64_t>(std::floor((3 * r * r + 10000) * in.rate / 100));
  // Guards the division below; without experience timeText stays empty.
  if (s.expPerHour > 0) {
    // Needing 772500 at 515000 an hour gives 5400 seconds, so 1 hour and 30 minutes. Below one
    // hour the minutes stand alone.
    const auto seconds = static_cast<std::int64_t>(
        std::floor(static_cast<double>(in.need) / static_cast<double>(s.expPerHour) * 3600));
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = (seconds - 3600 * hours) / 60;
    if (hours >= 1) s.timeText = std::to_string(hours) + "小时";
    s.timeText += std::to_string(minutes) + "分钟";
  }
  // From level 15 on the number grows with the map: r = 4000 gives 8 + 2 = 10.
  std::string drop = fillText(t("content26"), in.level < 15 ? 8 : 8 + static_cast<int>(std::floor(r / 2000)));
  if (in.level < 15) drop += " x 2";
  s.texts = {t("content16"),
             fillText(t("content22"), 3600 / s.seconds),
             t("content17"),
             fillText(t("content23"), in.rate),
             t("content18"),
             fillText(t("content24"), s.expPerHour),
             t("content19"),
             fillText(t("content25"), s.seconds),
             t("content20"),
             drop,
             t("content21"),
             fillText(t("content27"), s.coinsPerHour),
             s.timeText.empty() ? fillText(t("content28"), in.nextLevel, in.need, "")
                                : fillText(t("content28"), in.nextLevel, in.need, s.timeText)};
  return s;
}

}  // namespace client
