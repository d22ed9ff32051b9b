#pragma once
// The addresses of the publisher's services that start-up asks: the version
// and package hosts per build type, the review-check host and the notice host.
// Each host list is tried from its first entry. Hosts carry the scheme and no
// trailing '/' ("http://127.0.0.1:8080").

#include <string>
#include <vector>

namespace client {

struct VersionUrl {
  std::vector<std::string> getVersionType{"http://127.0.0.1:8080"};
  std::vector<std::string> getVersionTypeFanti{"http://127.0.0.1:8080"};
  std::vector<std::string> getPackageType{"http://127.0.0.1:8080"};
  std::vector<std::string> getPackageTypeFanti{"http://127.0.0.1:8080"};
  std::string reviewHost = "http://127.0.0.1:8080";
  std::string noticeHost = "http://127.0.0.1:8080";

  // The version hosts of `buildType` ("fanti" has its own).
  const std::vector<std::string>& versionHosts(const std::string& buildType) const {
    return buildType == "fanti" ? getVersionTypeFanti : getVersionType;
  }
  // The package hosts of `buildType`.
  const std::vector<std::string>& packageHosts(const std::string& buildType) const {
    return buildType == "fanti" ? getPackageTypeFanti : getPackageType;
  }
  // The version-record address on `host`, up to the record id.
  static std::string getVersion(const std::string& host) { return host + "/Home/Platform/getData?id="; }
  // The package address base on `host`.
  static std::string getPackage(const std::string& host) { return host; }
};

}  // namespace client
