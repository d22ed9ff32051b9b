#pragma once
// The shared widgets the features make (the item dialog, the top-up prompt, the
// help page, the first-open tips, the settings dialog) as the context holds
// them: made ahead of the game controller when the binary installs them,
// dropped when the search paths change before the game starts, taken down
// with the context. The features install theirs (client/modules/SharedWidgets.h).

namespace client {

class FeatureWidgets {
 public:
  virtual ~FeatureWidgets() = default;
  // Makes every widget not made yet.
  virtual void makeAll() = 0;
  // Forgets every widget made (they hold the layouts and text tables of the paths before).
  virtual void dropAll() = 0;
};

}  // namespace client
