#pragma once

#include "engine/core/Callback.h"

#include <string>

/// The second advertising network, which loads and shows videos by placement name. It reports on the main thread.
class IVideoAdNetwork {
public:
    enum class ShowResult { Completed, Skipped, Failed };

    /// `onInitialized` never runs if the network cannot start.
    virtual void Initialize(const std::string& gameId, bool isTestMode, engine::Callback<> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsSupported() const = 0;
    virtual void SetMetaData(const std::string& category, const std::string& key, const std::string& value) = 0;
    virtual void Load(const std::string& placement, engine::Callback<bool> onLoaded) = 0;
    virtual void Show(const std::string& placement, engine::Callback<ShowResult> onEnd) = 0;

protected:
    ~IVideoAdNetwork() = default;
};
