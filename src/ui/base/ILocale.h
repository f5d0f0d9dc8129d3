#pragma once

#include "app/AppRes.h"

/// A view or panel that sets its texts again when the scene's presenter tells it of a new language.
class ILocale {
public:
    virtual void OnChangeLanguage(AppRes::Language language) = 0;

protected:
    ~ILocale() = default;
};
