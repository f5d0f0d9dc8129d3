#pragma once

#include "app/BuildSettings.h"
#include "app/CryptData.h"
#include "data/AppModel.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"
#include "launch/Game.h"
#include "tests/launch/LoopbackServer.h"
#include "tests/support/Finding.h"

#include <gtest/gtest.h>

#include <chrono>

/// The whole game on files in memory, with the real network.
class LaunchTest : public testing::Test, public engine::Tracked {
protected:
    LaunchTest() {
        engine::Platform::Current().http = engine::HttpClient::Native();
        // The real home scene would add its own saves and events; the scenarios play into that one.
        engine::resources::Override("Scenes/Home", engine::resources::Read("Scenes/Next"));
    }

    /// As a new process would, on the same files.
    void Start(const std::string& scene = "Title") {
        game.reset();
        if (server)
            BuildSettings::Override("endpoint", server->Address());
        game.emplace(scene);
        game->Runtime().Step(0);
    }

    /// Makes a new server the game's endpoint.
    void Serve(std::vector<LoopbackServer::Answer> answers) {
        server.emplace(std::move(answers));
        BuildSettings::Override("endpoint", server->Address());
    }

    static std::string Sealed(std::string_view json) { return CryptData::SealBase64(AppModel::NetEncryptKey(), json); }

    void Run(float seconds) { game->Runtime().Run(seconds); }
    void Press(std::string_view path) { ::Press(game->Runtime(), path); }

    /// Runs frames that take no time, so that the network is never too slow for the game.
    void Await(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("waited for the network in vain");
            game->Runtime().Step(0);
        }
    }

    /// Plays until `scene` has taken the place of `from`; false after ten seconds.
    bool Reaches(std::string_view scene, std::string_view from) {
        for (int frame = 0; frame < 600; ++frame, game->Runtime().Step()) {
            if (engine::scenes::Find(scene) && !engine::scenes::Find(from))
                return true;
        }
        return false;
    }

    std::optional<LoopbackServer> server;
    std::optional<Game> game;
};
