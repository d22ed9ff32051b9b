/*
 * Writes name and count into a label the caller owns, overwriting text and colour, so it can be
 * called again on every update.
 */
#include "client/modules/element/ElementShards.h"

#include <string>

#include "client/modules/element/ElementWords.h"
#include "client/utils/ColorUtils.h"
#include "engine/widgets/Label.h"

namespace client {

void showShards(engine::Label& label, int type, int count) {
  label.setString(std::string(ElementType::shardName(type)) + " " + std::to_string(count));
  label.setTextColor(ColorUtils::engineColor(ElementType::color(type)));
}

}  // namespace client
