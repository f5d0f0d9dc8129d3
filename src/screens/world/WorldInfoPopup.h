#pragma once

#include "screens/world/WorldFiguresPopup.h"

struct WorldInfo;

/// The world in play in numbers, with a piece of advice that is drawn anew at each showing.
class WorldInfoPopup : public WorldFiguresPopup {
public:
    static constexpr int AdviceCount = 6;

    void Bind(engine::Fields& fields) override;
    void OnChangeLanguage(AppRes::Language language) override;

    void ShowWorldInfo(UIView* parent, const WorldInfo& info, OnViewEvent onClose);
    int IndexAdvice() const { return m_IndexAdvice; }

private:
    void ShowAdvice();

    engine::Handle<UIText> lblAdvice;
    int m_IndexAdvice = 0;
};
