#pragma once
// Splits a range of independent work items over the global thread pool. Every item is
// computed the same way whichever thread runs it, so results never depend on the split.
#include <functional>

namespace stage {

// Runs fn(begin, end) over [0, count) in chunks of at least minChunk items. The caller
// takes part, so this also works (serially) when the pool is busy or nested.
void parallelFor(int count, int minChunk, const std::function<void(int, int)>& fn);

}  // namespace stage
