#include "engine/widget/LayoutQueue.h"

#include "engine/core/Errors.h"

#include <utility>

namespace engine::layout {
namespace {

/// Layouts that keep resizing one another go on in the next frame instead of hanging this one.
constexpr int MaxRounds = 16;

std::vector<Callback<>> s_Requests;

} // namespace

void Request(Callback<> work) {
    s_Requests.push_back(std::move(work));
}

void Flush() {
    for (int round = 0; round < MaxRounds && !s_Requests.empty(); ++round) {
        for (const auto& work : std::exchange(s_Requests, {}))
            Guarded(work);
    }
}

void Reset() {
    s_Requests.clear();
}

} // namespace engine::layout
