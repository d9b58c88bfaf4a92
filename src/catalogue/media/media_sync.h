#pragma once

#include <QObject>

#include <functional>

namespace vendora {

struct MyApp;

/// Brings the article's image folder up to date by its manifest, in the background. `done` runs
/// once every download has ended, however it ended, unless `owner` has gone by then; the downloads
/// go on without it.
void syncArticleMedia(MyApp& myapp, const QString& article, QObject* owner,
                      std::function<void()> done);

} // namespace vendora
