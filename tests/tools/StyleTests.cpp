/*
 * Bakes small JSON nodes with the content templates and compares the error they raise, or its
 * absence, with what is expected. Complaint takes a node through Expand, Baked, BakeWords and
 * CheckScene and turns a DataError from one of them into its text.
 */
#include "engine/scene/Assembly.h"
#include "engine/scene/Runtime.h"
#include "tools/content/Styles.h"
#include "tools/content/TextColumns.h"

#include <gmock/gmock.h>

using engine::Value;

namespace {

class SceneData : public testing::Test {
protected:
    SceneData() { styles.Load(SOURCE_DIR "/content/templates"); }

    /// What the bake says against the node; nothing when it is sound.
    std::string Complaint(const char* json) const {
        // The first stage to throw ends the run, so a node with two slips tells of one. Exceptions
        // other than DataError pass through and fail the test.
        try {
            Value baked = styles.Expand("node", Value::Parse(json)).Baked();
            textcolumns::BakeWords(baked);
            engine::Assembly::CheckScene("S", Value::Array{baked});
            return "";
        } catch (const engine::DataError& error) {
            return error.what();
        }
    }

    // Declared ahead of styles, so it is built before them and outlives them.
    engine::Runtime runtime;
    Styles styles;
};

TEST_F(SceneData, WithASlipIsRefusedNamingThePlace) {
    // S/ in a complaint shows that CheckScene spoke, as the name S is given to no other stage.
    const struct {
        const char *node, *complaint;
    } cases[] = {
        {R"({"use": "no/such"})", "node: no such template: no/such"},
        {R"({"children": {"a": {"Imagge": {}}}})", "node: a: Imagge: no such component"},
        {R"({"Image": {"sprit": "icons/quest"}})", "S/node: engine::Image.sprit: no such field"},
        {R"({"Image": {"sprite": "icons/none"}})", "icons/none"},
        {R"({"Image": {}, "colour": "$ink"})", "node: colour: neither a field"},
        {R"({"Image": {"color": "$inkk"}})", "no value for $inkk"},
        {R"({"component": "FadeView"})", "FadeView.imgBackground: not set"},
        // An effect pool without its base would show nothing.
        {R"({"component": "PlayEffector"})", "PlayEffector.m_HitEffectBase: not set"},
        {R"({"component": "HomeEffectCache", "children": {"m_UIRootCanvas": {"Canvas": {}}}})",
         "HomeEffectCache.m_IconMoveEffectBase: not set"},
        {R"({"anchor": "middle"})", "no such anchor: middle"},
        {R"({"children": {"a": {"use": "label/name", "words": "quest.nam_key"}}})",
         "node/a: there is no text column quest.nam_key"},
        {R"({"use": "label/name", "words": ["quest.name_key", "quest.info_key, unbroken"]})",
         "no text column quest.info_key, unbroken"},
    };
    for (const auto& [node, complaint] : cases)
        EXPECT_THAT(Complaint(node), testing::HasSubstr(complaint));
    // The sound counterpart of the FadeView case: with the child in place, nothing is left unset.
    EXPECT_EQ(Complaint(R"({"component": "FadeView", "children": {"imgBackground": {"Image": {"color": "$ink"}}}})"),
              "");
    // The suffix unbreakable is accepted, where unbroken above was taken for part of the column's
    // name.
    EXPECT_EQ(Complaint(R"({"use": "label/name", "words": "quest.name_key, unbreakable"})"), "");
}

TEST_F(SceneData, LetsASubclassTakeOverTheSettingsOfItsBase) {
    const Value baked =
        styles.Expand("node", Value::Parse(R"({"UIView": {"m_WaitHideTransition": 0}, "FadeView": {}})")).Baked();
    // The whole object is compared, so a UIView entry left beside FadeView would fail the test.
    EXPECT_EQ(baked["components"].ToJson(), R"({"FadeView":{"m_WaitHideTransition":0}})");
}

} // namespace
