// What measuring text costs with the FreeType measurer the client uses, against
// SDL_ttf's own sizing of the same font, alternating in the same stretch of
// time: every text of the text tables at the three sizes most labels use, and
// opening the font then measuring one label (what a start-up pays first).

#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "bench/Baseline.h"
#include "engine/text/FreeTypeTextMetrics.h"
#include "engine/text/TtfFontCache.h"
#include "engine/text/TtfTextMetrics.h"
#include "support/WholeFile.h"

namespace {

void collectTexts(const nlohmann::json& value, std::vector<std::string>& texts) {
  if (value.is_string()) texts.push_back(value.get<std::string>());
  if (value.is_structured()) {
    for (const auto& item : value) collectTexts(item, texts);
  }
}

std::vector<std::string> tableTexts() {
  std::vector<std::string> texts;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(CLIENT_SOURCE_RES_DIR) + "/language")) {
    if (entry.path().extension() != ".json") continue;
    if (auto bytes = support::readWholeFile(entry.path().string()))
      collectTexts(nlohmann::json::parse(*bytes), texts);
  }
  return texts;
}

constexpr float kSizes[] = {20, 22, 24};

void BM_MeasureTableTexts(benchmark::State& state) {
  const std::vector<std::string> texts = tableTexts();
  engine::TtfFontCache fonts(engine::kDefaultFontPath);
  engine::TtfTextMetrics sdlTtf(fonts);
  auto measurer = engine::FreeTypeTextMetrics::open(engine::kDefaultFontPath);
  if (measurer == nullptr || !fonts.systemFontLoads()) {
    state.SkipWithError("the default font does not open");
    return;
  }
  auto measureAll = [&texts](const engine::TextMetrics& metrics) {
    float total = 0;
    for (float size : kSizes) {
      for (const std::string& text : texts) total += metrics.width(text, size);
    }
    benchmark::DoNotOptimize(total);
  };
  bench::runAlternating(
      state, 1, [&] { measureAll(sdlTtf); }, 1, 1.0, [&] { measureAll(*measurer); });
  state.counters["texts"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_MeasureTableTexts)->Unit(benchmark::kMillisecond);

void BM_OpenFontAndMeasureALabel(benchmark::State& state) {
  auto openAndMeasure = [](auto makeMetrics) {
    auto metrics = makeMetrics();
    benchmark::DoNotOptimize(metrics->width("账号登录", 22) + metrics->lineHeight(22));
  };
  bench::runAlternating(
      state, 1,
      [&] {
        engine::TtfFontCache fonts(engine::kDefaultFontPath);
        openAndMeasure([&] { return std::make_unique<engine::TtfTextMetrics>(fonts); });
      },
      1, 1.0, [&] { openAndMeasure([] { return engine::makeTextMetrics(engine::kDefaultFontPath); }); });
}
BENCHMARK(BM_OpenFontAndMeasureALabel)->Unit(benchmark::kMicrosecond);

}  // namespace
