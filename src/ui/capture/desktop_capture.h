#pragma once

#include "platform/services/capture_service.h"

namespace vendora {

/// A desktop's camera and file dialog. It lives here because the dialog is drawn with Qt Quick.
class DesktopCapture final : public CaptureService {
public:
    bool hasCamera() const override;
    void pickPicture(QObject* owner, PictureHandler picked) override;
};

} // namespace vendora
