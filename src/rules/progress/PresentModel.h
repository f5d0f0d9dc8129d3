#pragma once

#include "app/SingletonBase.h"
#include "rules/progress/PresentInfo.h"

#include <optional>
#include <vector>

/// Presents that the server setting distributes. Each is received once, however often it is distributed.
class PresentModel : public SingletonBase<PresentModel> {
public:
    /// Registers the presents being distributed now as waiting.
    void CheckPresent();
    std::optional<PresentInfo> GetPresentMaster(int presentId) const;
    /// The waiting ones, then the received ones, latest first.
    std::vector<PresentInfo> GetPresentInfos() const;
    bool CanObtain() const;

    /// Grants a present whatever its state. What is returned describes it as it was before.
    std::optional<PresentInfo> ObtainPresent(int presentId);
    void ObtainPresent(const PresentInfo& presentInfo);
    std::vector<PresentInfo> ObtainAllPresents();
};
