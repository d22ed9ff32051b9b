// Loads every data and text table once, from the files, in a process of its own,
// and prints the microseconds that took: what a fresh start of the client pays for
// them (first touches of the code, the heap and the built-in splits included).
#include <chrono>
#include <cstdio>

#include "client/config/Config.h"
#include "client/language/TextTables.h"

int main() {
  const auto start = std::chrono::steady_clock::now();
  const client::config::FileReader read = client::config::folderReader(CLIENT_SOURCE_RES_DIR);
  client::config::Config config;
  client::TextTables texts;
  const bool dataLoaded = config.loadAll(read);
  const bool textsLoaded = texts.loadAll(read).empty();
  const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
  std::printf("%.1f\n", took.count());
  return dataLoaded && textsLoaded ? 0 : 1;
}
