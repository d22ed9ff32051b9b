#pragma once
// The shard line the study and exchange pages share: the shard name of an element, a blank and the
// shards held, in the element's colour.

namespace engine {
class Label;
}

namespace client {

void showShards(engine::Label& label, int type, int count);

}  // namespace client
