/*
 * Takes the video's path from the screen's parameters on creation; without parameters the path is
 * that of a default `VideoParameters`.
 */
#include "catalogue/viewer/video_overlay.h"

#include "catalogue/media/media_files.h"

namespace vendora {

void VideoOverlay::onCreate()
{
    m_path = parameters(routes::videoPlayer).value_or(VideoParameters{}).path;
}

QString VideoOverlay::title() const
{
    return videoTitle(source().fileName());
}

QString VideoOverlay::clockText(int milliseconds)
{
    // Negative times count as 0, and minutes run on past an hour: 3600000 gives "60:00".
    const int seconds = std::max(0, milliseconds) / 1000;
    return QString::asprintf("%d:%02d", seconds / 60, seconds % 60);
}

} // namespace vendora
