#pragma once

// A seam for tests of the writers' failure paths; not part of the core's surface.

#include <functional>

namespace velmor::file_write_fault {

enum class Step { Create, Write, Sync, Close, Rename };

// Returns the system error number (errno; on Windows a GetLastError code) with which a step of
// ReplaceFileContent fails, or 0 to let it run.
using Hook = std::function<int(Step)>;

// Installs `hook` (an empty one removes it). Not thread-safe: tests set it around one call.
void Set(Hook hook);
int InjectedAt(Step step);

}  // namespace velmor::file_write_fault
