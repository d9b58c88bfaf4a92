#pragma once

#include "core/myapp.h"

namespace vendora {

/// Runs `work`, which blocks, once the busy box has been drawn, and takes the box down after it.
/// The work is done even when the screen that asked for it has gone.
inline void whileBusy(MyApp& myapp, Scheduler::Action work)
{
    myapp.ui.showBusy();
    myapp.platform.scheduler.after(100ms, &myapp.lifetime, [&myapp, work = std::move(work)] {
        work();
        myapp.ui.hideBusy(200ms);
    });
}

} // namespace vendora
