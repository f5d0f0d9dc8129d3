/*
 * Reads the `Settings` resource into one shared value when `Store` is initialised. `Get` and
 * `Override` both work on that value, so an override shows in later calls of `Get` but not in
 * texts already handed out.
 */
#include "app/BuildSettings.h"

#include "app/SingletonBase.h"
#include "engine/core/Value.h"
#include "engine/platform/Resources.h"

namespace {

struct Store : SingletonBase<Store> {
    engine::Value settings;

    void OnInit() override {
        const auto json = engine::resources::Read("Settings");
        if (!json)
            throw std::runtime_error("the baked content is missing");
        settings = engine::Value::Parse(*json);
    }
};

} // namespace

std::string BuildSettings::Get(std::string_view name) {
    const engine::Value* setting = Store::Instance().settings.Find(name);
    if (!setting)
        throw std::runtime_error("no such setting: " + std::string(name));
    return setting->AsString();
}

void BuildSettings::Override(std::string_view name, std::string value) {
    Store::Instance().settings.Set(name, std::move(value));
}
