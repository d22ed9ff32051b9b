#pragma once
// The console: the client's only log. Every layer prints through here, one
// line at a time; tests capture the lines instead of reading standard output.

#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// Prints one line (a newline is added) to the current sink. Thread-safe.
void print(std::string_view line);

// While alive, every printed line is also kept here (and, when `echo` is
// false, no longer reaches standard output). Captures nest; the innermost wins.
class Capture {
 public:
  explicit Capture(bool echo = false);
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  std::vector<std::string> lines() const;
  // True when some captured line contains `needle`.
  bool contains(std::string_view needle) const;
  // How many captured lines contain `needle`.
  int count(std::string_view needle) const;
  void clear();

 private:
  friend void print(std::string_view line);
  void add(std::string_view line);
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  bool echo_;
  Capture* outer_;
};

// Remembers the causes already reported, so an error that repeats every frame
// (a missing image, a failing request) reaches the console once. Owned by
// whoever reports; nothing is kept in static storage.
class OncePerCause {
 public:
  // Prints `line` unless `cause` was reported before; returns true when printed.
  bool print(std::string_view cause, std::string_view line);
  void forget();

 private:
  std::mutex mutex_;
  std::set<std::string, std::less<>> seen_;
};

}  // namespace console
