#pragma once
// Every activity the server can name by id (0 to 20, and 99): what it is, the
// panel that shows it, the messages that panel trades, how it is opened by
// id and from a row of the activity list, and the badge key the main screen
// hangs on its icon.

#include <array>
#include <string_view>

namespace client {

// How `openActivityById` opens an activity.
enum class ActivityOpener {
  None,           // opened by id: nothing (row panels, ids without a panel)
  Panel,          // a panel the controller keeps, one for the run
  CrossLimit,     // the merged-server limited purchase
  CrossCarnival,  // the merged-server carnival
  CrossTitles,    // the title holders window of the titles feature
};

// What a tap on a row of the activity list does.
enum class RowOpener {
  Nothing,     // ids without a panel
  ById,        // openActivityById(id)
  RowPanel,    // a panel the row itself keeps
  NeverListed  // the server's entry is never listed
};

struct ActivityEntry {
  int id = 0;
  std::string_view name;
  std::string_view panel;  // the panel class; "" for ids without one
  std::array<int, 4> messages{};
  ActivityOpener opener = ActivityOpener::None;
  RowOpener row = RowOpener::Nothing;
  std::string_view badge;  // the main-screen icon's badge key, "" for none
};

// The entry of activity `id`, or nullptr for an id the catalogue does not know.
const ActivityEntry* activityEntry(int id);

}  // namespace client
