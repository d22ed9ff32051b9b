#pragma once
// Message records: a plain struct that declares its fields once, in wire
// order, through a `visit` member. The one declaration reads, writes and
// prints the message, so the client, the scripted peers and the tests cannot
// disagree about a field:
//
//   struct RoleRecord {
//     std::int32_t id = 0;
//     std::string name;
//     std::vector<PropRow> props;
//     template <class V> void visit(V& v) { v("id", id); v("name", name); v("props", props); }
//   };
//
// The member's type picks its wire letter: int8_t c, int16_t h, int32_t i,
// uint8_t C, uint16_t H, uint32_t I, std::string s; a std::string_view is an s
// read as a view into the message body (no copy: valid only while the handler
// runs, for records that are read, used and dropped). A std::vector of rows is
// a list (16-bit count, then the rows, each itself a record); a std::array of
// integers, texts or rows is that many fields in place, with no count; a member
// that is a record is its fields in place.
//
// A record that is a message's body names its message, so that it is sent and
// bound by its type alone:
//
//   struct RoleRecord {
//     static constexpr platform::MessageIds ids{13001};
//     ...
//   };
//
// A record that serves several messages (one request shape for 64151 and
// 64152) names each; it is then sent and bound with the id spelt out, which
// must be one of them. `recordLetters` derives the record's wire letters from
// its member types ("ihhs", a list written "h[ci]"), which one test holds
// against the letters every message has on the wire.

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/net/FieldValue.h"
#include "platform/net/MessageReader.h"
#include "platform/net/MessageWriter.h"

namespace platform {

namespace record_detail {
struct AnyVisitor {
  template <class Field>
  void operator()(const char*, Field&) {}
};
}  // namespace record_detail

// A type that declares its fields with `visit`.
template <class T>
concept Record = std::is_class_v<T> && requires(T& record, record_detail::AnyVisitor& visitor) {
  record.visit(visitor);
};

// The ids of the messages whose body a record is (at most sixteen).
struct MessageIds {
  std::array<int, 16> list{};
  std::size_t count = 0;
  constexpr MessageIds(std::initializer_list<int> ids) {
    for (int id : ids) {
      if (count < list.size()) list[count++] = id;
    }
  }
  constexpr bool contains(int id) const {
    for (std::size_t i = 0; i < count; ++i) {
      if (list[i] == id) return true;
    }
    return false;
  }
  constexpr int first() const { return list[0]; }
  constexpr const int* begin() const { return list.data(); }
  constexpr const int* end() const { return list.data() + count; }
};

// A record that names the message(s) it is the body of.
template <class T>
concept MessageRecord = Record<T> && requires {
  { T::ids } -> std::convertible_to<MessageIds>;
};
// A message record that is the body of exactly one message: sent and bound by its type.
template <class T>
concept SingleMessageRecord = MessageRecord<T> &&(T::ids.count == 1);
// `Id` is one of the messages of record `T`.
template <class T, int Id>
concept RecordOfMessage = MessageRecord<T> &&(T::ids.contains(Id));

template <class T>
struct IsRecordList : std::false_type {};
template <class Row>
struct IsRecordList<std::vector<Row>> : std::bool_constant<Record<Row>> {};

// The wire letter of an integer member type.
template <class T>
constexpr char integerLetter() {
  if constexpr (std::is_same_v<T, std::int8_t>) return 'c';
  if constexpr (std::is_same_v<T, std::int16_t>) return 'h';
  if constexpr (std::is_same_v<T, std::int32_t>) return 'i';
  if constexpr (std::is_same_v<T, std::uint8_t>) return 'C';
  if constexpr (std::is_same_v<T, std::uint16_t>) return 'H';
  if constexpr (std::is_same_v<T, std::uint32_t>) return 'I';
  return '\0';
}
template <class T>
concept WireInteger = integerLetter<T>()
!= '\0';

// A record flattened to its wire letters and values (a list is its count as
// 'h', then its rows), as console lines, the letter-based writer and tests use it.
struct FlatRecord {
  std::string letters;
  Fields fields;
  // Why the record cannot go on the wire (a list over 32,767 rows); empty when it can.
  std::string error;
};

namespace record_detail {

template <class R>
R& mutableRecord(const R& record) {
  // visit is one template for reading and writing; the flattening visitor only reads.
  return const_cast<R&>(record);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

class Flattener {
 public:
  explicit Flattener(FlatRecord& out) : out_(out) {}
  template <WireInteger T>
  void operator()(const char*, T& value) {
    out_.letters += integerLetter<T>();
    out_.fields.emplace_back(value);
  }
  template <class Text>
  requires std::same_as<Text, std::string> || std::same_as<Text, std::string_view>
  void operator()(const char*, Text& value) {
    out_.letters += 's';
    out_.fields.emplace_back(value);
  }
  template <Record Row>
  void operator()(const char* name, std::vector<Row>& rows) {
    if (rows.size() > 0x7FFF && out_.error.empty())
      out_.error = std::string("list ") + name + " of " + std::to_string(rows.size()) + " rows";
    out_.letters += 'h';
    out_.fields.emplace_back(static_cast<std::int64_t>(rows.size()));
    for (Row& row : rows) row.visit(*this);
  }
  template <class Element, std::size_t N>
  void operator()(const char* name, std::array<Element, N>& elements) {
    for (Element& element : elements) (*this)(name, element);
  }
  template <Record Nested>
  void operator()(const char*, Nested& nested) {
    nested.visit(*this);
  }

 private:
  FlatRecord& out_;
};

class Reader {
 public:
  explicit Reader(MessageReader& reader) : reader_(reader) {}
  // Typed reads straight into the member: no field value in between.
  template <WireInteger T>
  void operator()(const char*, T& value) {
    if constexpr (std::is_same_v<T, std::int8_t>) value = reader_.readInt8();
    if constexpr (std::is_same_v<T, std::int16_t>) value = reader_.readInt16();
    if constexpr (std::is_same_v<T, std::int32_t>) value = reader_.readInt32();
    if constexpr (std::is_same_v<T, std::uint8_t>) value = reader_.readUInt8();
    if constexpr (std::is_same_v<T, std::uint16_t>) value = reader_.readUInt16();
    if constexpr (std::is_same_v<T, std::uint32_t>) value = reader_.readUInt32();
  }
  // Assigned in place: a record read again keeps its texts' storage.
  void operator()(const char*, std::string& value) {
    const std::string_view text = reader_.readTextView();
    value.assign(text.data(), text.size());
  }
  void operator()(const char*, std::string_view& value) { value = reader_.readTextView(); }
  template <Record Row>
  void operator()(const char*, std::vector<Row>& rows) {
    const std::size_t count = reader_.readCount();
    // A row takes at least one byte, so a count the body cannot hold costs
    // no more than the body itself. Rows already there are read over in place.
    rows.resize(std::min(count, reader_.remaining()));
    std::size_t whole = 0;
    for (; whole < rows.size(); ++whole) {
      rows[whole].visit(*this);
      if (reader_.overran()) break;
    }
    // More rows than the body had bytes left at the count: read on until the
    // count or the end of the body (which refuses the record).
    for (; whole < count && !reader_.overran(); ++whole) {
      if (whole == rows.size()) rows.emplace_back();
      rows[whole].visit(*this);
      if (reader_.overran()) break;
    }
    rows.resize(whole);  // a row cut short and the rows after it are dropped
  }
  template <class Element, std::size_t N>
  void operator()(const char* name, std::array<Element, N>& elements) {
    for (Element& element : elements) {
      (*this)(name, element);
      if (reader_.overran()) return;
    }
  }
  template <Record Nested>
  void operator()(const char*, Nested& nested) {
    nested.visit(*this);
  }

 private:
  MessageReader& reader_;
};

// Writes the letters a record's member types give; a list is its count's 'h'
// and its row's letters in brackets, read from a row with default values.
class LetterWriter {
 public:
  explicit LetterWriter(std::string& out) : out_(out) {}
  template <WireInteger T>
  void operator()(const char*, T&) {
    out_ += integerLetter<T>();
  }
  template <class Text>
  requires std::same_as<Text, std::string> || std::same_as<Text, std::string_view>
  void operator()(const char*, Text&) { out_ += 's'; }
  template <Record Row>
  void operator()(const char*, std::vector<Row>& rows) {
    out_ += "h[";
    Row row = rows.empty() ? Row{} : rows.front();
    row.visit(*this);
    out_ += ']';
  }
  template <class Element, std::size_t N>
  void operator()(const char* name, std::array<Element, N>& elements) {
    for (Element& element : elements) (*this)(name, element);
  }
  template <Record Nested>
  void operator()(const char*, Nested& nested) {
    nested.visit(*this);
  }

 private:
  std::string& out_;
};

}  // namespace record_detail

// The wire letters of `record`'s declaration: "ihhs", a list "h[ci]", an
// array of three integers "iii". A record whose fields depend on a value read
// before them (a result code) gives the letters of the values it holds.
template <Record T>
std::string recordLetters(const T& record = T{}) {
  std::string letters;
  record_detail::LetterWriter writer(letters);
  record_detail::mutableRecord(record).visit(writer);
  return letters;
}

// The record's letters and values in wire order.
template <Record T>
FlatRecord flattenRecord(const T& record) {
  FlatRecord flat;
  record_detail::Flattener flattener(flat);
  record_detail::mutableRecord(record).visit(flattener);
  return flat;
}

// The record's values in wire order (for console lines and tests).
template <Record T>
Fields recordFields(const T& record) {
  return flattenRecord(record).fields;
}

// Reads the whole record from where `reader` stands. False when the body is
// shorter than the record (the reader printed its one console line); `record`
// then holds what was read and must not be acted on.
template <Record T>
bool readRecord(MessageReader& reader, T& record) {
  record_detail::Reader visitor(reader);
  record.visit(visitor);
  return !reader.overran();
}

// Appends the record's fields; false (and the message spoilt) when a value
// cannot be encoded (a list over 32,767 rows, a text over 65,535 bytes).
template <Record T>
bool writeRecord(MessageWriter& writer, const T& record) {
  FlatRecord flat = flattenRecord(record);
  if (!flat.error.empty()) return writer.spoil(flat.error);
  return writer.writeFmt(flat.letters, flat.fields);
}

// A whole message holding `record`.
template <Record T>
MessageWriter recordMessage(int messageId, const T& record) {
  MessageWriter writer(messageId);
  writeRecord(writer, record);
  return writer;
}
// The message a single-message record is the body of.
template <SingleMessageRecord T>
MessageWriter recordMessage(const T& record) {
  return recordMessage(T::ids.first(), record);
}
// Message `Id`, one of the record's messages.
template <int Id, MessageRecord T>
requires RecordOfMessage<T, Id> MessageWriter recordMessage(const T& record) {
  return recordMessage(Id, record);
}

}  // namespace platform

// Lists a record for the round-trip test, one line after its declaration, at
// namespace scope:
//
//   PLATFORM_RECORD(RoleRecord);
//   PLATFORM_RECORD_AS(RankAllList, RankListRecord<RankAllVo>);  // a template's use, under a name
//
// A row or part read only inside another record of its header needs no line.
// The test that reads every record back defines PLATFORM_LIST_RECORDS and
// platform::listRecord before it includes the record headers; everywhere else
// the line only checks that the type declares its fields.
#define PLATFORM_RECORD(Name) PLATFORM_RECORD_AS(Name, Name)
#ifdef PLATFORM_LIST_RECORDS
namespace platform {
template <Record T>
bool listRecord(const char* type);
}  // namespace platform
#define PLATFORM_RECORD_AS(Name, ...) \
  inline const bool platformRecordListed_##Name = ::platform::listRecord<__VA_ARGS__>(#__VA_ARGS__)
#else
#define PLATFORM_RECORD_AS(Name, ...) \
  static_assert(::platform::Record<__VA_ARGS__>, #__VA_ARGS__ " declares no fields")
#endif
