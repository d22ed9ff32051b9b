#pragma once
// Cuts a byte stream into message frames. A frame whose length is below the
// id's four bytes, whose id is out of range or whose body is over the limit
// breaks the stream for good: the owner closes the connection.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct Frame {
  int messageId = 0;
  std::vector<std::uint8_t> body;
};

// A frame read in place: `body` points into the decoder's buffer.
struct FrameView {
  int messageId = 0;
  std::span<const std::uint8_t> body;
};

class FrameDecoder {
 public:
  // Appends arrived bytes (ignored once the stream is broken).
  void feed(std::span<const std::uint8_t> bytes);
  // The next complete frame; nothing when none is complete or the stream is broken.
  std::optional<Frame> next();
  // The same without a copy; the view is valid until the next feed.
  std::optional<FrameView> nextView();
  // Feeds arrived bytes and hands every frame now complete to `onFrame`,
  // oldest first; false when the stream is broken.
  template <typename OnFrame>
  bool feedAndTake(std::span<const std::uint8_t> bytes, OnFrame&& onFrame) {
    feed(bytes);
    while (std::optional<Frame> frame = next()) onFrame(std::move(*frame));
    return !broken();
  }

  bool broken() const { return !error_.empty(); }
  // Why the stream broke; empty while it is sound.
  const std::string& error() const { return error_; }
  // Bytes of an unfinished frame (non-zero when the stream ends inside a frame).
  std::size_t pending() const { return buffer_.size() - start_; }

 private:
  void compact();

  std::vector<std::uint8_t> buffer_;
  std::size_t start_ = 0;
  std::string error_;
};

}  // namespace platform
