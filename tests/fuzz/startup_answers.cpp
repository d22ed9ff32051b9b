// The publisher's answers at start-up (version record, server list, notice):
// any bytes read as a record or as nothing, and what is read keeps its promises.
// The first byte picks the reader (0 version record, 1 server list, 2 notice,
// by its value modulo 3); the rest is the answer's body.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "client/startup/DownloadProgress.h"
#include "client/startup/ServerListReader.h"
#include "client/startup/VersionRecordReader.h"

namespace {

void checkVersionRecord(std::string_view body) {
  if (auto record = client::readVersionRecord(body)) {
    client::DownloadProgress progress;
    double pending = 0;
    for (const client::PackageEntry& entry : record->res_version) {
      if (!(entry.version >= 0 && entry.version <= client::kMaxResVersion)) std::abort();
      if (!std::isfinite(entry.size) || entry.size < 0) std::abort();
      pending += entry.size;
    }
    progress.startRun(pending);
    for (const client::PackageEntry& entry : record->res_version) {
      progress.startPackage(entry.size);
      for (int percent : {0, 37, 100}) progress.report(percent, percent);
      if (!std::isfinite(progress.percent()) || progress.percent() < 0 || progress.percent() > 100 ||
          progress.dl_speed() < 0)
        std::abort();
    }
  }
}

void checkServerList(std::string_view body) {
  if (auto servers = client::readServerList(body)) {
    for (std::size_t i = 1; i < servers->size(); ++i) {
      if ((*servers)[i - 1].idNumber() < (*servers)[i].idNumber()) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
      checkVersionRecord(body);
      break;
    case 1:
      checkServerList(body);
      break;
    default:
      client::readNotice(body);
  }
  return 0;
}
