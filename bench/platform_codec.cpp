// Decoding a stream of typical game messages (frames cut from the stream, then
// every field read), beside a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/net/FrameDecoder.h"
#include "platform/net/MessageReader.h"
#include "platform/net/MessageWriter.h"
#include "platform/net/WireFormat.h"

namespace {

constexpr const char* kRowFormat = "iHhcIs";  // an item row: key, count, level, colour, amount, name

// 2000 messages like a bag list: a result byte and a list of item rows.
std::vector<std::uint8_t> typicalStream() {
  std::vector<std::uint8_t> stream;
  for (int message = 0; message < 2000; ++message) {
    platform::MessageWriter writer(15001);
    std::vector<platform::Fields> rows;
    for (int row = 0; row < 1 + message % 8; ++row) {
      rows.push_back({100000 + row, row * 3, 60 + row, row % 6, 123456789u, "玄铁重剑·破军"});
    }
    writer.writeFmt("c", {1});
    writer.writeList(kRowFormat, rows);
    const std::vector<std::uint8_t> frame = platform::wire::encodeFrame(writer.messageId(), writer.body());
    stream.insert(stream.end(), frame.begin(), frame.end());
  }
  return stream;
}

void BM_DecodeMessageStream(benchmark::State& state) {
  const std::vector<std::uint8_t> stream = typicalStream();
  for (auto _ : state) {
    platform::FrameDecoder decoder;
    decoder.feed(stream);
    std::int64_t sum = 0;
    while (std::optional<platform::Frame> frame = decoder.next()) {
      platform::MessageReader reader(frame->messageId, frame->body);
      sum += reader.readInt8();
      for (const platform::Fields& row : reader.readList(kRowFormat)) sum += row[0].asInt();
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_DecodeMessageStream);

void BM_DecodeMessageStreamTypedReads(benchmark::State& state) {
  const std::vector<std::uint8_t> stream = typicalStream();
  for (auto _ : state) {
    platform::FrameDecoder decoder;
    decoder.feed(stream);
    std::int64_t sum = 0;
    while (std::optional<platform::Frame> frame = decoder.next()) {
      platform::MessageReader reader(frame->messageId, frame->body);
      sum += reader.readInt8();
      for (int row = reader.readInt16(); row > 0; --row) {
        sum += reader.readInt32() + reader.readUInt16() + reader.readInt16() + reader.readInt8();
        sum += reader.readUInt32();
        sum += static_cast<std::int64_t>(reader.readText().size());
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_DecodeMessageStreamTypedReads);

void BM_CopySameBytes(benchmark::State& state) {
  const std::vector<std::uint8_t> stream = typicalStream();
  std::vector<std::uint8_t> copy(stream.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), stream.data(), stream.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_CopySameBytes);

}  // namespace
