#pragma once

#include "platform/time/scheduler.h"
#include "shell/home/feature_model.h"

namespace vendora {

/// The highlights, and which of them is on show.
class Carousel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the home screen")
    Q_PROPERTY(vendora::FeatureModel* pages READ pages CONSTANT)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)

public:
    explicit Carousel(Scheduler& scheduler) : m_scheduler(scheduler) {}

    FeatureModel* pages() { return &m_pages; }
    int currentPage() const { return m_currentPage; }
    void setPages(std::vector<Feature> highlights);

    /// Turns a page every few seconds, counted from now.
    void play();
    /// A finger is on it: no page turns until `play` or `settle`.
    Q_INVOKABLE void hold() { m_timer.reset(); }
    /// A swipe has ended at `position`, in pages: takes the nearest one and plays on.
    Q_INVOKABLE void settle(double position);

signals:
    void currentPageChanged();

private:
    void turnTo(int page);

    Scheduler& m_scheduler;
    FeatureModel m_pages;
    int m_currentPage = 0;
    std::unique_ptr<Timer> m_timer;
};

} // namespace vendora
