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

#include "platform/net/WireFormat.h"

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
    return takeViews(bytes, [&](const FrameView& view) {
      onFrame(Frame{view.messageId, std::vector<std::uint8_t>(view.body.begin(), view.body.end())});
    });
  }

  // Hands every frame complete after `bytes` arrived to `onFrame` as a view,
  // oldest first; a view is valid only during its call. While nothing is
  // pending the frames are cut straight from `bytes` and only an unfinished
  // tail is kept, so a whole stream is read without copying. False when the
  // stream is broken.
  template <typename OnFrame>
  bool takeViews(std::span<const std::uint8_t> bytes, OnFrame&& onFrame) {
    if (broken()) return false;
    if (pending() == 0) {
      std::size_t at = 0;
      while (std::optional<FrameView> frame = cut(bytes.subspan(at), at)) onFrame(*frame);
      if (broken()) return false;
      bytes = bytes.subspan(at);
    }
    feed(bytes);
    while (std::optional<FrameView> frame = nextView()) onFrame(*frame);
    return !broken();
  }

  bool broken() const { return !error_.empty(); }
  // Why the stream broke; empty while it is sound.
  const std::string& error() const { return error_; }
  // Bytes of an unfinished frame (non-zero when the stream ends inside a frame).
  std::size_t pending() const { return buffer_.size() - start_; }

 private:
  void compact();
  // The frame at the start of `bytes`, if it is complete; `used` grows by its
  // size. Nothing when incomplete, or when it breaks the stream (error_ set).
  // Inline: a stream of small messages pays it once a message.
  std::optional<FrameView> cut(std::span<const std::uint8_t> bytes, std::size_t& used) {
    if (bytes.size() < wire::kLengthBytes) return std::nullopt;
    const std::uint8_t* head = bytes.data();
    const std::uint32_t length = wire::getU32(head);
    if (length < wire::kIdBytes || length - wire::kIdBytes > wire::kMaxBodyBytes) {
      breakStream(length, 0);
      return std::nullopt;
    }
    if (bytes.size() < wire::kLengthBytes + length) return std::nullopt;
    const std::uint32_t id = wire::getU32(head + wire::kLengthBytes);
    if (id > static_cast<std::uint32_t>(wire::kMaxMessageId)) {
      breakStream(length, id);
      return std::nullopt;
    }
    used += wire::kLengthBytes + length;
    return FrameView{static_cast<int>(id), {head + wire::kHeaderBytes, length - wire::kIdBytes}};
  }
  // Sets why the frame of `length` (and `id`, once the length is sound) breaks the stream.
  void breakStream(std::uint32_t length, std::uint32_t id);

  std::vector<std::uint8_t> buffer_;
  std::size_t start_ = 0;
  std::string error_;
};

}  // namespace platform
