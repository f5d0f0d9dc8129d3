#include "engine/scene/Assembly.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "tools/content/Bake.h"
#include "tools/content/Styles.h"
#include "tools/content/TextColumns.h"

using engine::Value;

namespace {

/// Collects the faults of all files, so that one bake shows them all.
class Faults {
public:
    template <class Work>
    void Try(const Baker::Path& file, Work work) {
        try {
            work();
        } catch (const engine::DataError& error) {
            m_Lines += "\n" + file.string() + ": " + error.what();
        }
    }

    void ThrowIfAny() const {
        if (!m_Lines.empty())
            throw ContentError("bad scene data:" + m_Lines);
    }

private:
    std::string m_Lines;
};

/// Those in lower case are styles, which exist only where they are used.
bool IsRunTimeTemplate(const std::string& name) {
    return std::isupper(static_cast<unsigned char>(name[0])) != 0;
}

void BakeAll(const Baker::Path& source, const Baker::Path& styleSource, Baker::Output& output) {
    Styles styles;
    styles.Load(styleSource / "templates");
    if (source != styleSource)
        styles.Load(source / "templates");

    Faults faults;
    std::vector<std::pair<std::string, Baker::Path>> templates;
    for (const auto& [name, authored] : styles.All()) {
        if (!IsRunTimeTemplate(name) || !authored.file.string().starts_with(source.string()))
            continue;
        faults.Try(authored.file, [&] {
            Value baked = styles.Expand(name.substr(name.rfind('/') + 1), authored.node).Baked();
            textcolumns::BakeWords(baked);
            output.Write("Templates/" + name, baked.ToJson());
            templates.emplace_back(name, authored.file);
        });
    }

    // Putting everything together once, without running any of it, proves that all fields and references bind.
    const engine::Runtime runtime;
    for (const auto& [name, file] : templates)
        faults.Try(file, [&] { engine::templates::Find(name); });
    for (const Baker::Path& file : FilesBelow(source / "scenes", ".yaml")) {
        faults.Try(file, [&] {
            const std::string name = GroupName(source / "scenes", file);
            const Value authored = ReadYaml(file);
            Value roots = Value::Array();
            for (const auto& [rootName, root] : authored.AsMap()) {
                roots.AsArray().push_back(styles.Expand(rootName, root).Baked());
                textcolumns::BakeWords(roots.AsArray().back());
            }
            engine::Assembly::CheckScene(name, roots);
            output.Write("Scenes/" + name, roots.ToJson());
        });
    }
    faults.ThrowIfAny();
}

} // namespace

void BakeScenes(Baker& baker, const Baker::Path& styleSource) {
    // Scenes name sprites, clips and components, so any change of content or code may break one.
    std::vector<Baker::Path> inputs{Baker::Program()};
    for (const Baker::Path& folder : {baker.Source(), styleSource}) {
        for (const char* extension : {".yaml", ".svg"})
            std::ranges::copy(FilesBelow(folder, extension), std::back_inserter(inputs));
    }
    baker.Job("scenes", inputs, [&](Baker::Output& output) { BakeAll(baker.Source(), styleSource, output); });
}
