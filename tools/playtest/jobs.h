#pragma once

#include <functional>

/// Runs `task(0)` to `task(count - 1)`, shared out among processes, since an engine is the only one in its process.
/// True when every task answered true.
bool ShareOut(int count, int jobs, const std::function<bool(int)>& task);
