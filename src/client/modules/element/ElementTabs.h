#pragma once
// The element screen's tab bars name their tabs "tab1", "tab2", … so that a script can find them.

namespace client {

class CustomTabbar;

void nameTabs(CustomTabbar& tabs);

}  // namespace client
