#pragma once

#include <QObject>

#include <functional>

namespace vendora {

/// Where the scanner gets its pictures from.
class CaptureService {
public:
    using PictureHandler = std::function<void(const QString& path)>;

    virtual ~CaptureService() = default;

    /// Cheap: it starts no camera and loads no media library.
    virtual bool hasCamera() const = 0;

    /// Lets the user pick a picture file. Nothing is handed on when the user cancels, or when
    /// `owner` has been destroyed by then.
    virtual void pickPicture(QObject* owner, PictureHandler picked) = 0;
};

} // namespace vendora
