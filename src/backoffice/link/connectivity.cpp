#include "backoffice/link/connectivity.h"

#include "core/myapp.h"

namespace vendora {

bool CheckInternet(MyApp& myapp)
{
    // The screen stands still meanwhile, so a dead network is given up on early.
    return myapp.http.answers({.url = QUrl(myapp.settings.urlCheckInternet), .timeout = 10s});
}

} // namespace vendora
