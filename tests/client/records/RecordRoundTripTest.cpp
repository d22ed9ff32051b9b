// Every message record the features declare reads back from its own writer,
// field for field, with nothing left over. A record joins the list with one
// PLATFORM_RECORD line beside its declaration; a record of a record header
// that is neither listed nor a row of another record of its header fails the
// last test.

// Before anything includes platform/net/Record.h: the record lines list their records here.
#define PLATFORM_LIST_RECORDS

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/net/Record.h"

namespace client {
namespace {

// Gives every field a value of its own (both signs, near the type's limits,
// texts of several bytes) and every list two rows.
class SampleFiller {
 public:
  template <platform::WireInteger T>
  void operator()(const char*, T& value) {
    ++seed_;
    const bool low = seed_ % 2 == 0 && std::numeric_limits<T>::is_signed;
    value = low ? static_cast<T>(std::numeric_limits<T>::min() + seed_)
                : static_cast<T>(std::numeric_limits<T>::max() - seed_);
  }
  void operator()(const char*, std::string& value) { value = "字段" + std::to_string(++seed_); }
  template <platform::Record Row>
  void operator()(const char*, std::vector<Row>& rows) {
    rows.resize(2);
    for (Row& row : rows) row.visit(*this);
  }
  template <class Element, std::size_t N>
  void operator()(const char* name, std::array<Element, N>& elements) {
    for (Element& element : elements) (*this)(name, element);
  }
  template <platform::Record Nested>
  void operator()(const char*, Nested& nested) {
    nested.visit(*this);
  }

 private:
  int seed_ = 0;
};

// Writes a record filled with samples, reads it back and compares the fields.
template <platform::Record T>
void readsBackWhatItWrote() {
  T sent{};
  SampleFiller filler;
  sent.visit(filler);
  platform::MessageWriter writer = platform::recordMessage(1, sent);
  ASSERT_TRUE(writer.ok());
  platform::MessageReader reader(1, writer.body());
  T got{};
  ASSERT_TRUE(platform::readRecord(reader, got));
  EXPECT_EQ(reader.remaining(), 0u);
  EXPECT_EQ(platform::recordFields(got), platform::recordFields(sent));
}

struct ListedRecord {
  std::string type;  // as the record line names it
  void (*roundTrip)();
};

void PrintTo(const ListedRecord& record, std::ostream* out) { *out << record.type; }

std::vector<ListedRecord>& listedRecords() {
  static std::vector<ListedRecord> records;
  return records;
}

}  // namespace
}  // namespace client

template <platform::Record T>
bool platform::listRecord(const char* type) {
  client::listedRecords().push_back({type, &client::readsBackWhatItWrote<T>});
  return true;
}

// Every record header under src/client (made by the build).
#include "AllRecordHeaders.h"

namespace client {
namespace {

class RecordRoundTripTest : public ::testing::TestWithParam<ListedRecord> {};

TEST_P(RecordRoundTripTest, ReadsBackWhatItWrote) { GetParam().roundTrip(); }

std::string testName(const ::testing::TestParamInfo<ListedRecord>& info) {
  std::string name = info.param.type;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Listed, RecordRoundTripTest, ::testing::ValuesIn(listedRecords()), testName);

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct DeclaredRecord {
  std::string name;
  std::string body;
};

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Whether `text` holds `word` as a whole name.
bool namesWord(const std::string& text, const std::string& word) {
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const bool before = at > 0 && isNameChar(text[at - 1]);
    const bool after = at + word.size() < text.size() && isNameChar(text[at + word.size()]);
    if (!before && !after) return true;
  }
  return false;
}

// The structs in `header` that declare their fields (a visit member), with their text.
std::vector<DeclaredRecord> recordsDeclaredIn(const std::string& header) {
  std::vector<DeclaredRecord> records;
  for (std::size_t start = header.find("struct "); start != std::string::npos;
       start = header.find("struct ", start + 1)) {
    std::size_t at = start + 7;
    const std::size_t nameEnd =
        std::find_if_not(header.begin() + static_cast<std::ptrdiff_t>(at), header.end(), isNameChar) -
        header.begin();
    std::size_t open = header.find_first_not_of(" \n", nameEnd);
    if (open != std::string::npos && header[open] == ':') open = header.find_first_of("{;", open);  // a base
    if (nameEnd == at || open == std::string::npos || header[open] != '{') continue;  // a declaration only
    std::string name = header.substr(at, nameEnd - at);
    at = open + 1;
    for (int depth = 1; at < header.size() && depth > 0; ++at)
      depth += header[at] == '{' ? 1 : header[at] == '}' ? -1 : 0;
    std::string body = header.substr(start, at - start);
    if (body.find(" visit(") != std::string::npos) records.push_back({std::move(name), std::move(body)});
  }
  return records;
}

TEST(RecordTableTest, EveryRecordOfARecordHeaderIsInTheTable) {
  const std::filesystem::path root = std::filesystem::path(CLIENT_SOURCE_RES_DIR).parent_path();
  std::string listed;
  for (const ListedRecord& record : listedRecords()) listed += record.type + "\n";
  const std::filesystem::path clientSources = root / "src" / "client";
  std::vector<std::string> missing;
  int headers = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(clientSources)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with("Records.h") && !name.ends_with("Record.h")) continue;
    ++headers;
    const std::vector<DeclaredRecord> records = recordsDeclaredIn(fileText(entry.path()));
    for (const DeclaredRecord& record : records) {
      // A row or part of another record of the header is read and written with it.
      const bool part = std::any_of(records.begin(), records.end(), [&](const DeclaredRecord& other) {
        return other.name != record.name && namesWord(other.body, record.name);
      });
      if (!part && !namesWord(listed, record.name)) missing.push_back(record.name + " (" + name + ")");
    }
  }
  EXPECT_GT(headers, 10);
  EXPECT_TRUE(missing.empty()) << "records with no PLATFORM_RECORD line: "
                               << ::testing::PrintToString(missing);
}

}  // namespace
}  // namespace client
