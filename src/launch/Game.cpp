#include "launch/Game.h"

#include "app/AppManager.h"
#include "app/SingletonBase.h"
#include "rules/GameRules.h"
#include "services/PlatformServices.h"
#include "ui/base/UIShaderUpdater.h"

Game::Game(const std::string& bootScene) : m_Runtime(std::make_unique<engine::Runtime>()) {
    InstallGameRules();
    PlatformServices::Install();

    const engine::Object* cameras = engine::templates::Find("Prefabs/App/cameras");
    if (!cameras)
        throw std::runtime_error("the baked content is missing");
    cameras->Clone(nullptr);
    AppManager::Instance().onFrame = engine::Callback<>::Unowned(UIShaderUpdater::UpdateUIShader);
    engine::scenes::Load(bootScene);
}

Game::~Game() {
    // Scenes and worker jobs use the models to their very end.
    m_Runtime.reset();
    Singletons::Reset();
}
