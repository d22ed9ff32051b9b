/*
 * Numbers the tabs from 1 in bar order, so the bar must already hold them.
 */
#include "client/modules/element/ElementTabs.h"

#include <string>

#include "client/common/CustomTabbar.h"

namespace client {

void nameTabs(CustomTabbar& tabs) {
  for (std::size_t i = 0; i < tabs.tab_list().size(); ++i)
    tabs.tab_list()[i]->setName("tab" + std::to_string(i + 1));
}

}  // namespace client
