/*
 * Bakes the game's content into its shared folder in one fixed order and, when a test folder is
 * given, the test scenes into a folder of their own. Scenes come last because checking them looks
 * up what earlier steps wrote.
 */
#include "tools/content/Bake.h"

#include "engine/platform/Resources.h"

void BakeSettings(Baker& baker) {
    const Baker::Path file = baker.Source() / "settings.yaml";
    baker.Job("settings", {file}, [&](Baker::Output& output) { output.Write("Settings", ReadYaml(file).ToJson()); });
}

void Bake(const Baker::Path& source, const Baker::Path& tests) {
    Baker baker(source, engine::resources::SharedFolder("coinmarch"));
    BakeSettings(baker);
    BakeTables(baker);
    BakeServerSetting(baker);
    BakeFonts(baker);
    BakeShaders(baker);
    BakePages(baker);
    BakeArt(baker);
    BakeAnimation(baker);
    BakeTexts(baker);
    BakeSounds(baker);

    BakeScenes(baker, source);
    baker.Sweep();

    if (!tests.empty()) {
        const std::string target = engine::resources::SharedFolder("coinmarch-tests");
        engine::resources::AddFolder(target);
        Baker testBaker(tests, target);
        // Test scenes still take styles from the game's source.
        BakeScenes(testBaker, source);
        testBaker.Sweep();
    }
}
