/*
 * Turns the command line into an AppOptions, or into an error text at the first argument it cannot
 * accept. Two tables map flag names to the fields they fill, one for flags with a value and one
 * for switches; --seconds and the application's own flags are handled after them. The built-in
 * names are tried first, so an extra flag cannot replace one. Combinations that exclude each other
 * are checked once all arguments are read.
 */
#include "engine/app/AppOptions.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

std::optional<double> secondsValue(const std::string& text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number, so "5s" fails. The finite check is needed because from_chars
  // also accepts "inf" and "nan".
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
      value < 0) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::string appUsage() {
  return "flags: --headless | --offscreen | --script FILE | --seconds N | --record FILE | --realtime |"
         " --data-dir DIR | --res-dir DIR | --font FILE | --art-crosses";
}

std::variant<AppOptions, std::string> parseAppOptions(const std::vector<std::string>& args,
                                                      const std::set<std::string>& extraFlags) {
  AppOptions options;
  std::map<std::string, std::string*> valued = {{"--script", &options.script},
                                                {"--record", &options.record},
                                                {"--data-dir", &options.dataDir},
                                                {"--res-dir", &options.resDir},
                                                {"--font", &options.font}};
  std::map<std::string, bool*> switches = {{"--headless", &options.headless},
                                           {"--offscreen", &options.offscreen},
                                           {"--realtime", &options.realtime},
                                           {"--art-crosses", &options.artCrosses}};
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i];
    std::optional<std::string> inlineValue;
    // Splits at the first '=' only: "--script=a=b" gives the value "a=b".
    if (std::size_t eq = flag.find('='); eq != std::string::npos && flag.rfind("--", 0) == 0) {
      inlineValue = flag.substr(eq + 1);
      flag = flag.substr(0, eq);
    }
    auto takeValue = [&]() -> std::optional<std::string> {
      if (inlineValue) return inlineValue;
      if (i + 1 >= args.size()) return std::nullopt;
      // Moves the loop's own index on, so the value is not read again as a flag.
      return args[++i];
    };
    // A switch written with a value, such as "--headless=1", does not match here and ends as an
    // unknown flag unless the application declares that name.
    if (auto s = switches.find(flag); s != switches.end() && !inlineValue) {
      *s->second = true;
    } else if (auto v = valued.find(flag); v != valued.end()) {
      auto value = takeValue();
      if (!value || value->empty()) return flag + " needs a value";
      *v->second = *value;
    } else if (flag == "--seconds") {
      auto value = takeValue();
      auto seconds = value ? secondsValue(*value) : std::nullopt;
      if (!seconds) return "--seconds needs a number of seconds";
      options.seconds = seconds;
    } else if (extraFlags.count(flag) != 0) {
      // Declared without a trailing '=', the flag is a switch: it never takes the next argument,
      // though a value written after '=' is kept.
      options.extra[flag] = inlineValue.value_or("");
    } else if (extraFlags.count(flag + "=") != 0) {
      // Declared as "--name=", the flag must have a value, which may be empty when written inline.
      auto value = takeValue();
      if (!value) return flag + " needs a value";
      options.extra[flag] = *value;
    } else {
      return "unknown flag " + args[i];
    }
  }
  if (options.headless && options.offscreen) return "--headless and --offscreen exclude each other";
  if (!options.record.empty() && (options.headless || options.offscreen)) return "--record needs a window";
  return options;
}

}  // namespace engine
