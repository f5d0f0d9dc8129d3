#pragma once

#include "engine/core/Callback.h"

#include <string>
#include <vector>

struct AnalyticsEvent;

/// Base of the local clients that take the place of outside services. Nothing they are told leaves the machine.
class StandIn : public engine::Tracked {
public:
    /// The latest calls, oldest first, such as "Load rewarded npa=1".
    std::vector<std::string> calls;

protected:
    void Record(std::string call);
    void Record(const std::string& call, bool flag) { Record(call + (flag ? " true" : " false")); }
    /// Like a real client, a stand-in never answers within the call, and answers also while game time stands still.
    void Later(std::function<void()> answer);

    /// "tower lv=3"; texts are in single quotes.
    static std::string Describe(const AnalyticsEvent& event);
};
