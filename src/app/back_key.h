#pragma once

namespace vendora {

class ScreenManager;
struct MyApp;

/// Android's back key: closes the open overlay, else goes back one screen, else offers to leave.
void answerBackKey(MyApp& myapp, ScreenManager& screens);

} // namespace vendora
