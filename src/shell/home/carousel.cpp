/*
 * Keeps the page on show within the highlights and turns it by a repeating timer, going back to
 * the first after the last.
 */
#include "shell/home/carousel.h"

#include "platform/literals.h"

#include <algorithm>

namespace vendora {

void Carousel::setPages(std::vector<Feature> highlights)
{
    m_pages.setFeatures(std::move(highlights));
    // Fewer pages may have come: with 3 instead of 5, page 4 becomes 2.
    turnTo(m_currentPage);
}

void Carousel::play()
{
    m_timer = m_scheduler.every(
        4s, [this] { turnTo(m_currentPage + 1 < m_pages.rowCount() ? m_currentPage + 1 : 0); });
}

void Carousel::settle(double position)
{
    turnTo(qRound(position));
    play();
}

void Carousel::turnTo(int page)
{
    // Without pages the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    page = std::clamp(page, 0, std::max(0, m_pages.rowCount() - 1));
    if (std::exchange(m_currentPage, page) != page) {
        emit currentPageChanged();
    }
}

} // namespace vendora
