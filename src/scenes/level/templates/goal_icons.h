#pragma once

#include <memory>

class CollectIconTable;

namespace looks {

/// A picture for every goal code of the level table.
std::shared_ptr<CollectIconTable> MakeCollectIconTable();

}  // namespace looks
