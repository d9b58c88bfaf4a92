#pragma once

#include <QtGlobal>

namespace vendora {

/// The peak of a process's resident memory, in bytes: this process's unless `pid` is given. 0
/// where the system does not tell it.
qint64 peakMemory(qint64 pid = 0);

/// Starts this process's peak of resident memory again from what it holds now.
void resetPeakMemory();

} // namespace vendora
