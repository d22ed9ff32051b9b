#pragma once
// `NameCommon` (surnames), `NameMan` (given names of jobs 1 and 2) and `NameWoman` (given names of job 3),
// lists indexed from 1, from which the role-creation screen draws a name.

#include <functional>
#include <string>
#include <vector>

#include "client/config/FileReader.h"

namespace client::config {

// Draws a whole number uniformly from lo to hi, both included.
using RandomInt = std::function<int(int lo, int hi)>;

class NameTables {
 public:
  // Fills the three lists from config/name_common.tsv, name_man.tsv and name_woman.tsv; false, and all
  // empty, when a file is unusable.
  bool load(const FileReader& read);

  const std::vector<std::string>& NameCommon() const { return common_; }
  const std::vector<std::string>& NameMan() const { return man_; }
  const std::vector<std::string>& NameWoman() const { return woman_; }

  // A surname followed directly by a given name (female for job 3, male otherwise); "" when a list is empty.
  std::string randomRoleName(int job, const RandomInt& random) const;

 private:
  std::vector<std::string> common_, man_, woman_;
};

}  // namespace client::config
