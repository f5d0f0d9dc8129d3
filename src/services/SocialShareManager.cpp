/*
 * Takes a screenshot, writes it to a file and opens the share sheet with it. The work runs as a
 * routine, since the picture arrives later through a callback.
 */
#include "services/SocialShareManager.h"

#include "app/AppManager.h"
#include "app/FileUtil.h"
#include "data/AppModel.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "services/clients/Clients.h"

namespace {

// Texts are taken by value because the routine outlives the call that started it.
engine::Routine WaitForCapture(std::string message, std::string link, engine::Callback<> onDone) {
    struct Capture : engine::Tracked {
        std::string png;
    } capture;
    engine::Renderer::RequestScreenshot({&capture, [&](const std::string& png) { capture.png = png; }});
    const double deadline = engine::RealTime() + SocialShareManager::CaptureTimeout;
    // Ends with the picture or at the deadline: a request made at second 100 gives up at 105.
    co_await engine::Until([&] { return !capture.png.empty() || engine::RealTime() >= deadline; });
    if (capture.png.empty())
        co_return;

    const std::string path = AppModel::DataPath() + SocialShareManager::FileName;
    try {
        // The file is replaced in one step, so the sheet never gets half a picture.
        FileUtil::Write(path, capture.png);
    } catch (const engine::FileError&) {
        co_return;
    }
    Clients::ShareSheet().Share(message, link, path);
    onDone();
}

} // namespace

void SocialShareManager::ShareScreen(std::string message, std::string link, engine::Callback<> onDone) {
    // Stops the former share first, as both would write the same file.
    m_Capture.Stop();
    m_Capture =
        AppManager::Instance().StartRoutine(WaitForCapture(std::move(message), std::move(link), std::move(onDone)));
}
