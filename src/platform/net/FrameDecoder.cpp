/*
 * Turns arriving bytes into frames. Bytes are appended to buffer_, and start_ marks where the
 * unread part begins, so cutting a frame only moves start_ forward. The next feed erases the
 * consumed front. A bad header sets error_, which stops both feeding and cutting.
 */
#include "platform/net/FrameDecoder.h"

#include "platform/net/WireFormat.h"

namespace platform {

void FrameDecoder::feed(std::span<const std::uint8_t> bytes) {
  if (broken()) return;
  compact();
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::optional<Frame> FrameDecoder::next() {
  std::optional<FrameView> view = nextView();
  if (!view) return std::nullopt;
  return Frame{view->messageId, std::vector<std::uint8_t>(view->body.begin(), view->body.end())};
}

std::optional<FrameView> FrameDecoder::nextView() {
  if (broken()) return std::nullopt;
  return cut(std::span(buffer_).subspan(start_), start_);
}

void FrameDecoder::breakStream(std::uint32_t length, std::uint32_t id) {
  // Tested first because the subtraction below is unsigned: a length of 2 would wrap to a huge
  // body size.
  if (length < wire::kIdBytes) {
    error_ = "frame length " + std::to_string(length) + " is shorter than its id";
  } else if (length - wire::kIdBytes > wire::kMaxBodyBytes) {
    error_ = "frame of " + std::to_string(length - wire::kIdBytes) + " bytes is over the limit of " +
             std::to_string(wire::kMaxBodyBytes);
  } else {
    error_ = "message id " + std::to_string(id) + " is out of range";
  }
}

void FrameDecoder::compact() {
  if (start_ == 0) return;
  // Moves the unread bytes to the front, so views handed out earlier no longer match their frames.
  buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
  start_ = 0;
}

}  // namespace platform
