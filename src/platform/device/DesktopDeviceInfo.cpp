/*
 * Gathers the device information once, in the constructor: an id kept in the writable folder, and
 * the machine and system names from uname. A stored id is reused if it has the expected form, so
 * it stays the same between runs while its file survives.
 */
#include "platform/device/DesktopDeviceInfo.h"

#include <sys/utsname.h>

#include <algorithm>

#include "platform/crypto/Digest.h"
#include "support/Console.h"

namespace platform {

namespace {

// Accepts just the form toHex gives 16 bytes, so a file cut short or holding uppercase digits
// counts as no id and a new one is made.
bool isDeviceId(const std::string& text) {
  return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::string loadOrMakeId(FileUtils& files, SecureRandom& random) {
  std::string path = files.writablePath() + DesktopDeviceInfo::kDeviceIdFile;
  if (auto stored = files.readFile(path)) {
    // Drops the line end written after the id; without one, the search gives npos and the whole
    // text is kept.
    std::string id = stored->substr(0, stored->find_first_of("\r\n"));
    if (isDeviceId(id)) return id;
  }
  auto bytes = random.bytes(16);
  // If the generator fails, the id stays empty and nothing is written, so the next start tries
  // again.
  if (!bytes) return {};
  std::string id = toHex(*bytes);
  // Not waited for on the disk: a crash before it is synced at worst makes a new id next time.
  if (!files.writeFileSyncedLater(path, id + "\n")) console::print("device: cannot store the device id");
  // Returned even when storing failed: this run still has an id.
  return id;
}

}  // namespace

DesktopDeviceInfo::DesktopDeviceInfo(FileUtils& files, SecureRandom& random) {
  info_.platform = "other";
  info_.deviceId = loadOrMakeId(files, random);
  utsname names{};
  if (uname(&names) == 0) {
    info_.name = names.nodename;
    info_.model = names.machine;
    info_.systemName = names.sysname;
    info_.systemVersion = names.release;
  }
}

}  // namespace platform
