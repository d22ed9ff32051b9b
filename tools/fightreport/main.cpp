// Writes the seed corpus of the fight-report fuzz target: one file per sample
// report, a byte choosing a shown or hidden screen, then the body of a 20001
// answer. Usage: fight_corpus <folder>.

#include <fstream>
#include <iostream>

#include "tools/fightreport/FightReportWriter.h"
#include "tools/fightreport/SampleReports.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fight_corpus <folder>\n";
    return 2;
  }
  char shown = 1;
  for (const auto& [name, report] : fightreport::corpusReports()) {
    const platform::MessageWriter message = fightreport::reportMessage(report);
    std::ofstream out(std::string(argv[1]) + "/" + name, std::ios::binary);
    out.put(shown);
    shown = static_cast<char>(1 - shown);
    out.write(reinterpret_cast<const char*>(message.body().data()),
              static_cast<std::streamsize>(message.body().size()));
  }
  return 0;
}
