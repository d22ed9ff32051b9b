#pragma once
// The settings store: boolean, integer, float and text values by key.
// Values set are seen at once by gets; they reach lasting storage at flush().

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // Each get returns `fallback` when the key is not stored. A number stored as
  // one numeric kind reads as another (true is 1); text never reads as a number.
  virtual bool getBool(std::string_view key, bool fallback = false) const = 0;
  virtual std::int64_t getInt(std::string_view key, std::int64_t fallback = 0) const = 0;
  virtual double getFloat(std::string_view key, double fallback = 0.0) const = 0;
  // A stored number does not read as text either: `fallback` is returned.
  virtual std::string getText(std::string_view key, std::string_view fallback = {}) const = 0;
  // True when `key` holds a value of any kind.
  virtual bool has(std::string_view key) const = 0;

  virtual void setBool(std::string_view key, bool value) = 0;
  virtual void setInt(std::string_view key, std::int64_t value) = 0;
  virtual void setFloat(std::string_view key, double value) = 0;
  virtual void setText(std::string_view key, std::string_view value) = 0;
  // Removes `key`; a later get returns its fallback.
  virtual void remove(std::string_view key) = 0;

  // Writes every change since the last flush as one atomic step; false when
  // that failed (the changes stay pending and the next flush tries again). A
  // flushed change outlives the process however it ends; it outlives a failure
  // of the machine itself once sync() or closing the store has put it on disk.
  virtual bool flush() = 0;
  // Puts every flushed change on disk (for what must outlive a power cut, such as
  // a purchase not yet confirmed); false when that failed.
  virtual bool sync() = 0;
};

}  // namespace platform
