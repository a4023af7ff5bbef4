#pragma once
// Reads a timeline data file (.kv3) into the Timeline store.

#include <filesystem>

#include "core/app/platform.h"
#include "core/timeline/timeline.h"

namespace kvt {

// Reads the file into `timeline`, replacing what it held. Failures are
// reported to the user through `boxes` ("errhandler: " and then the detailed
// description); the store then keeps what was read up to the failure.
void loadTimeline(Timeline& timeline, const std::filesystem::path& path, MessageBoxes& boxes);

}  // namespace kvt
