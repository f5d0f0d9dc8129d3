#pragma once

#include "screens/party/CharacterButton.h"
#include "ui/base/UIBasePopup.h"

class UIAlphaPanel;
class UIScrollRect;
namespace engine {
class ParticleEmitter;
}

/// Picks two characters of one kind and rarity to merge: first the one who stays, then the one who is used up. From the
/// decision to the end of the result display it takes no input.
class CharaMergePopup : public UIBasePopup {
public:
    static constexpr float TimeFade = 0.5f;
    static constexpr float TimeMergedShow = 1.0f;

    void Bind(engine::Fields& fields) override;

    /// `characters` must be ordered so that those who can merge stand together.
    void ShowMerge(UIView* parent, const CharaStatusList& characters, engine::Callback<> onClose);
    /// Shows the result, calls `onComplete`, and then offers the new list.
    void SetMergedCharacters(const CharaStatus& merged, CharaStatusList characters, engine::Callback<> onComplete);

    /// With the uids of the main and the sub character. The listener calls `SetMergedCharacters`, or throws.
    engine::Callback<int64_t, int64_t> onMerge;

protected:
    void OnFirstActive() override;
    void OnPrepare() override;

private:
    void SetMergeCharacters(const CharaStatusList& characters, bool isRefreshScroll);
    void OnSelect(CharacterButton& button);
    void SetSelectedMainChara(CharacterButton* button);
    void SetSelectedSubChara(CharacterButton* button);
    bool IsValidSubChara(const CharaStatus& status) const;
    void CheckMergeable();
    void OnDecide();

    engine::Handle<IconPanel> pnlMainChara, pnlSubChara, pnlMerged;
    engine::Handle<CharacterButton> btnCharaBase;
    engine::Handle<UIScrollRect> scrCharas;
    engine::Handle<engine::Text> lblNoMerge;
    engine::Handle<engine::ParticleEmitter> starEffect;
    engine::Handle<UIAlphaPanel> pnlResult;
    engine::Handle<UISoundButton> btnDecide, btnClose;

    RowList<CharacterButton> m_CharaButtonList;
    engine::Handle<CharacterButton> m_SelectedMain, m_SelectedSub;
};
