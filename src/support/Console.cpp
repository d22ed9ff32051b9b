/*
 * Sends each printed line to the innermost capture, to standard output, or to both. One global
 * mutex guards the sink and the chain of captures, and each capture has its own for its lines;
 * print() takes the global one first, then the capture's.
 */
#include "support/Console.h"

#include <algorithm>
#include <cstdio>

namespace console {
namespace {
std::mutex g_sinkMutex;
Capture* g_capture = nullptr;
}  // namespace

void print(std::string_view line) {
  std::lock_guard lock(g_sinkMutex);
  bool toStdout = true;
  if (g_capture != nullptr) {
    g_capture->add(line);
    toStdout = g_capture->echo_;
  }
  if (toStdout) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
}

Capture::Capture(bool echo) : echo_(echo) {
  std::lock_guard lock(g_sinkMutex);
  outer_ = g_capture;
  g_capture = this;
}

Capture::~Capture() {
  std::lock_guard lock(g_sinkMutex);
  // Only the innermost capture unhooks itself, so captures must end in the reverse order of their
  // creation.
  if (g_capture == this) g_capture = outer_;
}

void Capture::add(std::string_view line) {
  std::lock_guard lock(mutex_);
  lines_.emplace_back(line);
}

std::vector<std::string> Capture::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

bool Capture::contains(std::string_view needle) const { return count(needle) > 0; }

int Capture::count(std::string_view needle) const {
  std::lock_guard lock(mutex_);
  // Counts lines, not occurrences: a line holding the needle twice adds one.
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) {
    return l.find(needle) != std::string::npos;
  }));
}

void Capture::clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

bool OncePerCause::print(std::string_view cause, std::string_view line) {
  {
    // The cause is marked under the lock, so of two threads reporting it only one prints; the lock
    // is released before the output.
    std::lock_guard lock(mutex_);
    if (seen_.find(cause) != seen_.end()) return false;
    seen_.emplace(cause);
  }
  console::print(line);
  return true;
}

void OncePerCause::forget() {
  std::lock_guard lock(mutex_);
  seen_.clear();
}

}  // namespace console
