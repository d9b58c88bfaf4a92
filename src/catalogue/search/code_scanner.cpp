/*
 * Moves a scanner between filming, waiting for a picture and closed. While it films, a timer asks
 * for frames; the first code found closes it and is then announced.
 */
#include "catalogue/search/code_scanner.h"

#include "platform/barcode/barcode_reader.h"
#include "platform/literals.h"

namespace vendora {

namespace {

constexpr auto kFrameInterval = 250ms;

} // namespace

void CodeScanner::open()
{
    setState(m_platform.capture.hasCamera() ? Filming : AwaitingPicture);
}

void CodeScanner::close()
{
    setState(Closed);
}

void CodeScanner::readFrame(const QImage& frame)
{
    // A frame asked for earlier may arrive after filming has ended.
    if (m_state == Filming) {
        read(frame);
    }
}

void CodeScanner::giveUpCamera()
{
    if (m_state == Filming) {
        setState(AwaitingPicture);
    }
}

void CodeScanner::pickPicture()
{
    m_platform.capture.pickPicture(this, [this](const QString& path) {
        // The user may have closed the scanner while choosing.
        if (m_state != Closed && !read(QImage(path))) {
            setState(PictureUnreadable);
        }
    });
}

void CodeScanner::setState(State state)
{
    m_state = state;
    m_frameTimer.reset();
    if (state == Filming) {
        m_frameTimer = m_platform.scheduler.every(kFrameInterval, [this] { emit frameWanted(); });
    }
    emit stateChanged();
}

bool CodeScanner::read(const QImage& picture)
{
    const std::optional<QString> text = readBarcode(picture);
    if (text) {
        // Closing first lets a receiver of `codeRead` open the scanner again without having that
        // undone.
        close();
        emit codeRead(*text);
    }
    return text.has_value();
}

} // namespace vendora
