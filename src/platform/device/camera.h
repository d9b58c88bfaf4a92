#pragma once

namespace vendora {

/// Whether this machine has a video input that the user may open.
bool machineHasCamera();

} // namespace vendora
