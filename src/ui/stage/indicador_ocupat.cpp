/*
 * Raises and lowers the busy box at once or after a delay; a hide calls off a pending show, and a
 * show that takes effect calls off a pending hide.
 */
#include "ui/stage/indicador_ocupat.h"

namespace vendora {

void IndicadorOcupat::show(const QString& text, Scheduler::Duration delay)
{
    if (delay.count() > 0) {
        m_delayedShow = m_scheduler.once(delay, [this, text] { putUp(text); });
    } else {
        putUp(text);
    }
}

void IndicadorOcupat::hide(Scheduler::Duration delay)
{
    m_delayedShow.reset();
    if (delay.count() > 0) {
        m_delayedHide = m_scheduler.once(delay, [this] { takeDown(); });
    } else {
        takeDown();
    }
}

void IndicadorOcupat::putUp(const QString& text)
{
    // A box that is up keeps its text unless a hide is pending.
    if (m_up && !m_delayedHide) {
        return;
    }
    m_delayedHide.reset();
    m_up = true;
    m_text = text;
    emit changed();
}

void IndicadorOcupat::takeDown()
{
    m_delayedHide.reset();
    if (std::exchange(m_up, false)) {
        emit changed();
    }
}

} // namespace vendora
