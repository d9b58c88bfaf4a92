#pragma once

#include "catalogue/media/media_files.h"
#include "platform/services/system_services.h"

namespace vendora {

/// The e-mail that shares an article: its description, its sheet's `text` when that says more, and
/// the JPEG and PNG pictures among `files`.
MailDraft shareMail(const QString& nomEmpresa, const QString& description, const QString& text,
                    const std::vector<MediaFile>& files);

} // namespace vendora
