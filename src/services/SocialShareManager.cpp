#include "services/SocialShareManager.h"

#include "app/AppManager.h"
#include "data/AppModel.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "services/clients/Clients.h"

namespace {

bool ReplaceFile(const std::string& from, const std::string& to) {
    try {
        engine::Platform::Current().files->Remove(to);
        engine::Platform::Current().files->Rename(from, to);
        return true;
    } catch (const engine::FileError&) {
        return false;
    }
}

engine::Routine WaitForCapture(std::string message, std::string link, engine::Callback<> onDone) {
    const std::string path = AppModel::DataPath() + SocialShareManager::FileName;
    // Under another name at first, so that the sheet never gets half a picture.
    const std::string unfinished = path + ".part";

    struct Capture : engine::Tracked {
        std::optional<bool> isWritten;
    } capture;
    engine::Renderer::RequestScreenshot(unfinished, {&capture, [&](bool written) { capture.isWritten = written; }});
    const double deadline = engine::RealTime() + SocialShareManager::CaptureTimeout;
    co_await engine::Until([&] { return capture.isWritten || engine::RealTime() >= deadline; });

    if (capture.isWritten.value_or(false) && ReplaceFile(unfinished, path)) {
        Clients::ShareSheet().Share(message, link, path);
        onDone();
    }
}

} // namespace

void SocialShareManager::ShareScreen(std::string message, std::string link, engine::Callback<> onDone) {
    m_Capture.Stop();
    m_Capture =
        AppManager::Instance().StartRoutine(WaitForCapture(std::move(message), std::move(link), std::move(onDone)));
}
