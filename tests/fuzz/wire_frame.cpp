// Cuts arbitrary stream bytes into frames, in chunks whose sizes come from the
// input, and reads each frame's body as a mix of fields. Only the first frame
// of an input prints its overrun line: building one for every frame of a
// stream of broken frames tells nothing more and costs a good part of the run.
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/net/FrameDecoder.h"
#include "platform/net/MessageReader.h"
#include "platform/net/WireFormat.h"
#include "support/Console.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static console::Capture quiet;
  quiet.clear();
  if (size == 0) return 0;
  const std::size_t chunk = 1 + data[0] % 64;
  std::span<const std::uint8_t> stream(data + 1, size - 1);
  platform::FrameDecoder decoder;
  bool first = true;
  while (!stream.empty()) {
    const std::size_t take = std::min(chunk, stream.size());
    decoder.feed(stream.first(take));
    stream = stream.subspan(take);
    while (std::optional<platform::Frame> frame = decoder.next()) {
      assert(frame->body.size() <= platform::wire::kMaxBodyBytes);
      assert(frame->messageId >= 0);
      platform::MessageReader reader(frame->messageId, frame->body);
      if (!first) reader.quiet();
      first = false;
      reader.readFmt("hIs");
      reader.readList("cs");
      assert(reader.consumed() <= reader.size());
    }
    if (decoder.broken()) break;
  }
  return 0;
}
