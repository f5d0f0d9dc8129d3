#include "services/standin/StandIn.h"

#include "engine/platform/Workers.h"
#include "services/clients/IAnalytics.h"

namespace {

constexpr size_t KeptCalls = 256;

} // namespace

void StandIn::Record(std::string call) {
    // At 256 entries the oldest makes room, so the record never grows beyond that.
    if (calls.size() == KeptCalls)
        calls.erase(calls.begin());
    calls.push_back(std::move(call));
}

void StandIn::Later(std::function<void()> answer) {
    engine::workers::Post(engine::Callback<>(this, std::move(answer)));
}

std::string StandIn::Describe(const AnalyticsEvent& event) {
    std::string text = event.name;
    for (const auto& [name, value] : event.parameters) {
        // Null when the value is a text, which makes the `std::get` below certain to succeed.
        const int* number = std::get_if<int>(&value);
        text += " " + name + "=" + (number ? std::to_string(*number) : "'" + std::get<std::string>(value) + "'");
    }
    return text;
}
