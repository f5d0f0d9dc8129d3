#pragma once

#include "services/clients/IStore.h"
#include "services/standin/SystemOverlay.h"
#include "ui/base/UISoundButton.h"

/// What is shown in place of the store's payment sheet. It says that no money is taken.
class StoreDialog : public SystemOverlay {
public:
    /// `onClose` learns whether the player bought.
    static void Open(const IStore::Product& product, engine::Callback<bool> onClose);

    void Bind(engine::Fields& fields) override;

private:
    engine::Handle<engine::Text> lblProduct;
    engine::Handle<engine::Text> lblPrice;
    engine::Handle<UISoundButton> btnStoreBuy;
    engine::Handle<UISoundButton> btnStoreCancel;
};
