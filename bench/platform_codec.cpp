// Decoding a stream of typical game messages (frames cut from the stream, then
// every field read), each against a plain copy of the same bytes measured in
// rounds alternating with it (20 decodes, then 20 copies): `ratio` is the
// decode speed as a share of the copy's.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "bench/Baseline.h"
#include "platform/net/FrameDecoder.h"
#include "platform/net/MessageReader.h"
#include "platform/net/MessageWriter.h"
#include "platform/net/Record.h"
#include "platform/net/WireFormat.h"

namespace {

constexpr const char* kRowFormat = "iHhcIs";  // an item row: key, count, level, colour, amount, name

// 2000 messages like a bag list: a result byte and a list of item rows.
const std::vector<std::uint8_t>& typicalStream() {
  static const std::vector<std::uint8_t> stream = [] {
    std::vector<std::uint8_t> bytes;
    for (int message = 0; message < 2000; ++message) {
      platform::MessageWriter writer(15001);
      std::vector<platform::Fields> rows;
      for (int row = 0; row < 1 + message % 8; ++row) {
        rows.push_back({100000 + row, row * 3, 60 + row, row % 6, 123456789u, "玄铁重剑·破军"});
      }
      writer.writeFmt("c", {1});
      writer.writeList(kRowFormat, rows);
      const std::vector<std::uint8_t> frame = platform::wire::encodeFrame(writer.messageId(), writer.body());
      bytes.insert(bytes.end(), frame.begin(), frame.end());
    }
    return bytes;
  }();
  return stream;
}

// Copies the stream's bytes once: the baseline of every decoding benchmark.
void copyStream(std::vector<std::uint8_t>& copy) {
  const std::vector<std::uint8_t>& stream = typicalStream();
  copy.resize(stream.size());
  std::memcpy(copy.data(), stream.data(), stream.size());
  benchmark::ClobberMemory();
}

// Runs the benchmark loop over `decode`, with the copy timed in the same stretch of time.
template <class Decode>
void againstTheCopy(benchmark::State& state, Decode&& decode) {
  std::vector<std::uint8_t> copy;
  constexpr int kRound = 20;
  bench::runAlternating(
      state, kRound, [&] { copyStream(copy); }, kRound, 1.0, decode);
}

double copySeconds() {
  static const double seconds = [] {
    std::vector<std::uint8_t> copy;
    return bench::secondsPerCall([&] { copyStream(copy); }, 2000);
  }();
  return seconds;
}

// An item row as a feature's message record holds it, read field by field.
struct ItemRow {
  std::int32_t key = 0;
  std::uint16_t count = 0;
  std::int16_t level = 0;
  std::int8_t colour = 0;
  std::uint32_t amount = 0;
  std::string_view name;

  void read(platform::MessageReader& in) {
    key = in.readInt32();
    count = in.readUInt16();
    level = in.readInt16();
    colour = in.readInt8();
    amount = in.readUInt32();
    name = in.readTextView();
  }
};

// The same row and message as records declare them (platform/net/Record.h); the
// text either kept in a string of the record's own or, as a handler that reads,
// uses and drops its record can declare it, viewed in the message body.
template <class Text>
struct ItemRecord {
  std::int32_t key = 0;
  std::uint16_t count = 0;
  std::int16_t level = 0;
  std::int8_t colour = 0;
  std::uint32_t amount = 0;
  Text name;
  template <class V>
  void visit(V& v) {
    v("key", key);
    v("count", count);
    v("level", level);
    v("colour", colour);
    v("amount", amount);
    v("name", name);
  }
};

template <class Text>
struct BagRecord {
  std::int8_t result = 0;
  std::vector<ItemRecord<Text>> items;
  template <class V>
  void visit(V& v) {
    v("result", result);
    v("items", items);
  }
};

// Cuts every frame and hands a reader of each to `readMessage`.
template <class ReadMessage>
std::int64_t decodeStream(ReadMessage&& readMessage) {
  platform::FrameDecoder decoder;
  std::int64_t sum = 0;
  decoder.takeViews(typicalStream(), [&](const platform::FrameView& frame) {
    platform::MessageReader reader(frame.messageId, frame.body);
    sum += readMessage(reader);
  });
  return sum;
}

void reportBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(typicalStream().size()));
}

// Rows as generic field lists (one vector per row, one string per text).
void BM_DecodeStreamAsFieldLists(benchmark::State& state) {
  againstTheCopy(state, [] {
    benchmark::DoNotOptimize(decodeStream([](platform::MessageReader& reader) {
      std::int64_t sum = reader.readInt8();
      for (const platform::Fields& row : reader.readList(kRowFormat)) sum += row[0].asInt();
      return sum;
    }));
  });
  reportBytes(state);
}
BENCHMARK(BM_DecodeStreamAsFieldLists);

// Rows filled into a reused vector of typed records: no allocation per field or row.
void BM_DecodeStreamIntoRecords(benchmark::State& state) {
  std::vector<ItemRow> rows;
  againstTheCopy(state, [&] {
    benchmark::DoNotOptimize(decodeStream([&](platform::MessageReader& reader) {
      std::int64_t sum = reader.readInt8();
      rows.resize(reader.readCount());
      for (ItemRow& row : rows) row.read(reader);
      for (const ItemRow& row : rows) sum += row.key + static_cast<std::int64_t>(row.name.size());
      return sum;
    }));
  });
  reportBytes(state);
}
BENCHMARK(BM_DecodeStreamIntoRecords);

// Every message read whole into one record kept across messages (its rows and
// texts keep their storage), as a controller's handler reads its message.
template <class Text>
void decodeWithRecords(benchmark::State& state) {
  BagRecord<Text> bag;
  againstTheCopy(state, [&] {
    benchmark::DoNotOptimize(decodeStream([&](platform::MessageReader& reader) {
      if (!platform::readRecord(reader, bag)) return std::int64_t{0};
      std::int64_t sum = bag.result;
      for (const ItemRecord<Text>& item : bag.items)
        sum += item.key + static_cast<std::int64_t>(item.name.size());
      return sum;
    }));
  });
  reportBytes(state);
}

// Texts copied into the kept strings.
void BM_DecodeStreamWithRecords(benchmark::State& state) { decodeWithRecords<std::string>(state); }
BENCHMARK(BM_DecodeStreamWithRecords);

// Texts viewed in the message body: no row or text storage survives from one
// message to the next, and none is needed.
void BM_DecodeStreamWithViewRecords(benchmark::State& state) { decodeWithRecords<std::string_view>(state); }
BENCHMARK(BM_DecodeStreamWithViewRecords);

void BM_CopySameBytes(benchmark::State& state) {
  std::vector<std::uint8_t> copy;
  bench::runAgainst(state, copySeconds(), [&] { copyStream(copy); });
  reportBytes(state);
}
BENCHMARK(BM_CopySameBytes);

}  // namespace
