#pragma once

#include <QString>

namespace vendora {

struct CommercialDocument;
struct MyApp;

struct DocumentNames {
    QString filename; ///< on the device; it comes from outside
    QString title;
};

/// The names of a commercial document. That of a link document takes the extension that its link
/// file in the data directory ends with, or else that of its remote file.
DocumentNames namesOf(const MyApp& myapp, const CommercialDocument& document);

/// The folder of the downloaded documents.
QString documentsFolder(const MyApp& myapp);

} // namespace vendora
