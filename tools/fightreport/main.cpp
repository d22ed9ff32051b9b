// Writes the seed corpus of the fight-report fuzz target: one file per sample
// report, a byte choosing a shown or hidden screen, then the body of a 20001
// answer. With --check it writes nothing and fails when a file of the folder
// differs from what it would write.
//   fight_corpus [--check] <folder>

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "tools/fightreport/FightReportWriter.h"
#include "tools/fightreport/SampleReports.h"

namespace {

// The seed file's bytes: the screen byte, then the answer's body.
std::string seedBytes(const client::FightReport& report, char shown) {
  const platform::MessageWriter message = fightreport::reportMessage(report);
  std::string bytes(1, shown);
  bytes.append(reinterpret_cast<const char*>(message.body().data()), message.body().size());
  return bytes;
}

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::string_view(argv[1]) == "--check";
  if (argc != 2 && !check) {
    std::cerr << "usage: fight_corpus [--check] <folder>\n";
    return 2;
  }
  const std::string folder = argv[argc - 1];
  int stale = 0;
  char shown = 1;
  for (const auto& [name, report] : fightreport::corpusReports()) {
    const std::string bytes = seedBytes(report, shown);
    shown = static_cast<char>(1 - shown);
    const std::string path = folder + "/" + name;
    if (!check) {
      std::ofstream(path, std::ios::binary) << bytes;
    } else if (fileBytes(path) != bytes) {
      std::cerr << path << " differs from the report writer's seed (run: fight_corpus " << folder << ")\n";
      ++stale;
    }
  }
  return stale == 0 ? 0 : 1;
}
