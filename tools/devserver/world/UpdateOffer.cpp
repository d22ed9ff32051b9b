/*
 * Builds a two-file zip in memory, signs it and registers three answers on the peer HTTP server:
 * the zip, its version number and its signature. All three share one base path ending in the
 * folder name that the returned entry carries as `url`. The answers are registered only once
 * signing has succeeded, so a failed offer leaves the server as it was.
 */
#include "tools/devserver/world/UpdateOffer.h"

#include <chrono>
#include <string>

#include "support/Console.h"
#include "tools/devserver/update/SignedPackage.h"
#include "tools/devserver/update/TestSigningKey.h"
#include "tools/peers/http/HttpServices.h"

namespace devserver {
namespace {

// The same number stands as plain text in kFolder and in the note's wording, so the three change
// together.
constexpr int kOfferedVersion = 10001;
constexpr const char* kFolder = "devserver-10001";

std::vector<PackageFile> offeredFiles() {
  // Some bulk, so that the progress screen has something to count.
  std::string filler;
  // Each line is 23 bytes of UTF-8 plus its digits, which comes to 548890 bytes in all.
  for (int line = 0; line < 20000; ++line) filler += "更新包演示数据 " + std::to_string(line) + "\n";
  return {{"temp/res/update/devserver-note.txt", "本地演示服务器的更新包已应用 (10001)\n"},
          {"temp/res/update/filler.txt", filler}};
}

}  // namespace

std::optional<platform::Json> offerUpdate(peers::HttpServices& http) {
  std::string package = storedZip(offeredFiles());
  // The signature covers exactly the bytes served below, so the package must not change after
  // this.
  std::optional<std::string> signature = signatureFile(package, kTestSigningSeedHex);
  if (!signature) {
    console::print("devserver: cannot sign the update package");
    return std::nullopt;
  }
  const std::string base = std::string(peers::paths::kResource) + "brin/" + kFolder + "/";
  peers::HttpAnswer zip = peers::HttpAnswer::ok(package, "application/zip");
  zip.delay = std::chrono::milliseconds(1000);  // the version screen first
  zip.pace = std::chrono::milliseconds(3000);   // then slow enough to watch the speed and size lines count
  http.answer(base + peers::paths::kUpdatePackage, zip);
  http.answer(base + peers::paths::kPackageVersion,
              peers::HttpAnswer::ok(std::to_string(kOfferedVersion), "text/plain"));
  http.answer(base + "update-package.sig", peers::HttpAnswer::ok(*signature, "text/plain"));
  double sizeKb = static_cast<double>(package.size()) / 1024.0;
  console::print("devserver: offering update package " + std::to_string(kOfferedVersion) + " (" +
                 std::to_string(package.size()) + " bytes)");
  return platform::Json{{"version", kOfferedVersion}, {"pass", 0}, {"size", sizeKb}, {"url", kFolder}};
}

}  // namespace devserver
