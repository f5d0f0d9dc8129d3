/*
 * Creates the payment dialog, fills in the product's title and price and wires both buttons before
 * presenting it, with the caller's callback handed over last.
 */
#include "services/standin/StoreDialog.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(StoreDialog);

void StoreDialog::Open(const IStore::Product& product, engine::Callback<bool> onClose) {
    StoreDialog& dialog = Create<StoreDialog>("storeDialog");
    dialog.lblProduct->SetText(product.title);
    dialog.lblPrice->SetText(product.priceText);
    dialog.HideOnClick(dialog.btnStoreCancel);
    dialog.HideOnClick(dialog.btnStoreBuy, dialog.m_IsAccepted, true);
    dialog.Present(std::move(onClose));
}

void StoreDialog::Bind(engine::Fields& fields) {
    SystemOverlay::Bind(fields);
    BIND(lblProduct, lblPrice, btnStoreBuy, btnStoreCancel);
}
