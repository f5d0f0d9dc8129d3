/*
 * Runs a change of scene as a coroutine behind an overlay scene. Load admits one request at a time
 * and keeps its routine in m_LoadCoroutine, which IsLoading reads. WaitForLoading covers the
 * screen, loads the new scene beside the old one, starts its presenter and polls it until it is
 * done, then unloads the old scene. On failure WaitForAbort unloads the new scene instead. Both
 * uncover the screen and clear the handle before they call out.
 */
#include "app/SceneLoader.h"

namespace scenes = engine::scenes;

namespace {

engine::Routine WaitFor(scenes::Operation operation) {
    co_await engine::Until([operation] { return operation.IsDone(); });
}

// Looked up afresh on each call, because the overlay scene comes and goes. Null while it is not
// loaded.
ISceneFade* Fade() {
    const engine::Object* scene = scenes::Find(ISceneFade::SceneName);
    return scene ? scene->GetInChildren<ISceneFade>() : nullptr;
}

engine::Routine WaitForFadeIn() {
    co_await WaitFor(scenes::Load(ISceneFade::SceneName, scenes::Role::Overlay));
    co_await engine::Until([] { return Fade() && !Fade()->IsFadeIn(); });
}

engine::Routine WaitForFadeOut() {
    // Uses the overlay without a null check, so WaitForFadeIn must have finished before.
    Fade()->StartFadeOut();
    co_await engine::Until([] { return !Fade()->IsFadeOut(); });
    co_await WaitFor(scenes::Unload(ISceneFade::SceneName));
}

} // namespace

bool SceneLoader::Load(std::string sceneName, OnLoadFailure onFailure) {
    // The empty parameter makes WaitForLoading call OnPrepare instead of OnPrepareWith.
    return Load(std::move(sceneName), {}, std::move(onFailure));
}

bool SceneLoader::Load(std::string sceneName, std::any param, OnLoadFailure onFailure) {
    if (sceneName.empty() || IsLoading())
        return false;
    SceneLoader& loader = Instance();
    loader.m_LoadCoroutine =
        loader.StartRoutine(loader.WaitForLoading(std::move(sceneName), std::move(param), std::move(onFailure)));
    return true;
}

void SceneLoader::SetActivePresenter(engine::Handle<IScenePresenter> presenter) {
    // A null presenter is ignored and the current one stays.
    if (presenter)
        m_ActivePresenter = std::move(presenter);
}

engine::Routine SceneLoader::WaitForLoading(std::string sceneName, std::any param, OnLoadFailure onFailure) {
    // Has to be read before SetActive changes the active scene, or the wrong scene would be
    // unloaded at the end.
    const std::string lastScene = scenes::ActiveName();
    co_await WaitForFadeIn();
    co_await WaitFor(scenes::Load(sceneName));

    const engine::Object* scene = scenes::Find(sceneName);
    IScenePresenter* next = scene ? scene->GetInChildren<IScenePresenter>() : nullptr;
    // A scene without a presenter counts as a failed load.
    if (!next)
        co_return co_await WaitForAbort(sceneName, onFailure);
    const engine::Handle<IScenePresenter> presenter(next, scene->Token());

    co_await engine::NextFrame();
    // An error here would otherwise leave the screen covered for good.
    const bool started = engine::Guarded([&] {
        param.has_value() ? presenter->OnPrepareWith(param) : presenter->OnPrepare();
        presenter->OnStart();
    });
    do {
        // Failure is checked before progress is shown, on each pass. The loop runs at least once,
        // so an error during the start is caught here too.
        if (!started || presenter->IsLoadFailure())
            co_return co_await WaitForAbort(sceneName, onFailure);
        Fade()->OnProgress(presenter->LoadProgress());
        co_await engine::NextFrame();
    } while (presenter->LoadProgress() < 1);

    // The new scene takes over before the old one is unloaded, so there is an active scene
    // throughout.
    scenes::SetActive(sceneName);
    m_ActivePresenter = presenter;
    co_await WaitFor(scenes::Unload(lastScene));
    co_await WaitForFadeOut();
    // Cleared before OnReady, so that OnReady can already ask for the next scene without being
    // refused.
    m_LoadCoroutine = {};
    presenter->OnReady();
}

engine::Routine SceneLoader::WaitForAbort(std::string sceneName, OnLoadFailure onFailure) {
    // The active scene and presenter have not been changed at this point, so removing the new
    // scene is enough to return to the old one.
    co_await WaitFor(scenes::Unload(sceneName));
    co_await WaitForFadeOut();
    m_LoadCoroutine = {};
    onFailure();
}
