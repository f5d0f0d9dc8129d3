/*
 * Follows objects and components through their lives: loading, activation, cloning, destruction
 * and scene changes. Probe components append each step to one shared log, and tests compare that
 * text to prove the order of calls. Work that is put off to a later point of the frame happens
 * only when a test calls Step, so the expectations before and after a step differ on purpose.
 */
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/platform/Resources.h"
#include "engine/scene/CloneRing.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Shared by all probes and tests, so it has to be emptied before the part that a test wants to
// watch.
std::string s_Log;

// The protected destructor prevents deletion through the interface: a holder of IMark does not own
// the component.
struct IMark {
    virtual int Mark() const = 0;

protected:
    ~IMark() = default;
};

/// Writes its steps to the log.
class Probe : public Component, public IMark {
public:
    Handle<Object> inside, outside;
    // Refers to a component through an interface, although the JSON names just an object.
    Handle<IMark> marked;
    int number = 0;
    std::function<void()> onUpdate = [] {};

    void Bind(Fields& fields) override {
        BIND(number);
        BIND_OPTIONAL(inside, outside, marked);
    }
    int Mark() const override { return number; }

private:
    void Log(const char* step) const { s_Log += GetObject().Name() + "." + step + " "; }
    void OnCreated() override { Log("created"); }
    void OnEnabled() override { Log("enabled"); }
    void OnFirstActive() override { Log("first"); }
    void OnDisabled() override { Log("disabled"); }
    void OnDestroyed() override { Log("destroyed"); }
    void OnUpdate() override { onUpdate(); }
};
// Makes the component known by name, as the JSON below uses "Probe" for it.
REGISTER_COMPONENT(Probe);

class Objects : public testing::Test {
protected:
    // Registers the JSON as a scene and loads it. The load finishes in the next step and not in
    // the call, and the log is emptied first so that it holds the steps of this load.
    Object& Load(const std::string& name, const std::string& json) {
        resources::Override("Scenes/" + name, json);
        TakeLog();
        const scenes::Operation load = scenes::Load(name);
        EXPECT_FALSE(load.IsDone());
        runtime.Step();
        EXPECT_TRUE(load.IsDone());
        return *scenes::Find(name);
    }

    static std::string TakeLog() { return std::exchange(s_Log, {}); }

    Runtime runtime;
};

TEST_F(Objects, AreAllCreatedAtOnceButStartOnlyWhenActive) {
    Object& scene = Load("S", R"([{"name": "a", "components": {"Probe": {}},
                                   "children": [{"name": "b", "active": false, "components": {"Probe": {}}}]}])");
    // Children are created before their parents. The inactive b is created as well, but neither
    // enabled nor started.
    EXPECT_EQ(TakeLog(), "b.created a.created a.enabled a.first ");

    scene.Find("b")->SetActive(true);
    EXPECT_EQ(TakeLog(), "b.enabled ");
    // b is switched off before a step has passed, so its "first" is missing here and comes only
    // after the next activation. That of a is not repeated.
    scene.Find("a")->SetActive(false);
    runtime.Step();
    EXPECT_EQ(TakeLog(), "a.disabled b.disabled ");
    scene.Find("a")->SetActive(true);
    runtime.Step();
    EXPECT_EQ(TakeLog(), "a.enabled b.enabled b.first ");
}

TEST_F(Objects, GoAtTheEndOfTheFrameAndEmptyTheirHandles) {
    Object& object = Object::Create("a");
    const Handle<Probe> probe = &object.Add<Probe>();
    const Callback<> callback(probe.Get(), [] { ADD_FAILURE() << "outlived its owner"; });
    probe->onUpdate = [&] {
        object.Destroy();
        // Destroy only marks the object, so the handle stays valid for the rest of this update.
        EXPECT_TRUE(probe);
    };
    TakeLog();
    runtime.Step();
    EXPECT_EQ(TakeLog(), "a.first a.disabled a.destroyed ");
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Mark(), std::runtime_error);
    // Its owner is gone, so the call must do nothing.
    callback();
}

TEST_F(Objects, InARingAreHandedOutInTurnAndAnEmptyRingHandsOutNothing) {
    Object& holder = Object::Create("holder");
    Probe& original = Object::Create("original", &holder).Add<Probe>();
    CloneRing<Probe> ring;
    for (const auto& [base, count] : {std::pair<Probe*, int>{nullptr, 3}, {&original, 0}}) {
        ring.Fill(base, holder, count);
        // Asked twice, because an empty ring also has to survive moving on to its next turn.
        EXPECT_EQ(ring.Next(), nullptr);
        EXPECT_EQ(ring.Next(), nullptr);
    }

    ring.Fill(&original, holder, 3, {0, 0, -3});
    EXPECT_FALSE(original.GetObject().IsActive());
    std::vector<Probe*> turns;
    // Four turns in a ring of three, so the last one returns to the first copy.
    for (int i = 0; i < 4; ++i)
        turns.push_back(ring.Next());
    EXPECT_EQ(turns[3], turns[0]);
    EXPECT_NE(turns[1], turns[0]);
    for (Probe* copy : turns) {
        EXPECT_FALSE(copy->GetObject().IsActive());
        EXPECT_EQ(copy->GetObject().LocalPosition(), Vec3(0, 0, -3));
        EXPECT_EQ(copy->GetObject().Parent(), &holder);
    }

    // A copy destroyed by others is skipped in its turn; a new fill drops the copies left.
    turns[1]->GetObject().Destroy();
    runtime.Step();
    // After four turns it is the turn of the second copy, which no longer exists: the ring answers
    // null once and then goes on.
    EXPECT_EQ(ring.Next(), nullptr);
    EXPECT_EQ(ring.Next(), turns[2]);
    const Handle<Probe> kept = turns[2];
    ring.Fill(&original, holder, 1);
    runtime.Step();
    EXPECT_FALSE(kept);
    // The original and the single new copy.
    EXPECT_EQ(holder.Children().size(), 2u);
}

TEST_F(Objects, ClonesRemapReferencesInsideAndKeepThoseOutside) {
    Object& scene = Load("S", R"([{"name": "far"}, {"name": "row", "active": false,
        "components": {"Probe": {"outside": "far", "marked": "inside"}},
        "children": [{"name": "inside", "components": {"Probe": {"number": 7}}}]}])");
    Probe& copy = Clone(*scene.Find("row")->Get<Probe>(), &scene);
    EXPECT_FALSE(copy.GetObject().IsActive());
    // The JSON gives no value for this field, so it was filled with the child of the same name. In
    // the clone it must point to the clone's own child.
    EXPECT_EQ(copy.inside, copy.GetObject().Children()[0]);
    EXPECT_EQ(copy.outside, scene.Find("far"));
    EXPECT_EQ(copy.marked->Mark(), 7);
    copy.inside->Get<Probe>()->number = 8;
    // The original's child still has 7, so 8 proves that the interface handle was remapped as
    // well.
    EXPECT_EQ(copy.marked->Mark(), 8);
}

TEST_F(Objects, MadeDuringALoadOutliveTheOldScene) {
    Load("Old", "[]");
    Object& old = Object::Create("old");
    const Handle<Object> kept = &Object::Create("kept", &Object::Create("root"));
    // Keeping a child keeps its parent too, as the last line of the test confirms.
    kept->KeepAcrossScenes();
    const Handle<Object> gone = &old;
    Load("New", "[]");
    // Made after the load of "New", while "Old" is still active. It must not go when "Old" is
    // unloaded.
    const Handle<Object> made = &Object::Create("made");
    EXPECT_EQ(scenes::ActiveName(), "Old");

    scenes::Unload("Old");
    runtime.Step();
    EXPECT_FALSE(gone);
    EXPECT_TRUE(made);
    EXPECT_EQ(kept->Parent()->Name(), "root");
}

TEST_F(Objects, AnErrorEndsOnlyItsOwnHandler) {
    int calls = 0;
    Probe& first = Object::Create("a").Add<Probe>();
    first.onUpdate = [] { throw std::runtime_error("boom"); };
    Object::Create("b").Add<Probe>().onUpdate = [&] { ++calls; };
    runtime.Step();

    Event<int> event;
    event.Add(&first, [&] {
        // Clearing the event while it is raised must not stop the handlers of this round.
        event.Clear();
        throw std::runtime_error("bang");
    });
    event.Add(&first, [&](int more) { calls += more; });
    event.Raise(10);
    // One from the update of b and 10 from the second handler, although both came after an error.
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(errors::Take(), (std::vector<std::string>{"boom", "bang"}));
}

TEST_F(Objects, UnderAMirroredParentTurnTheOtherWay) {
    Object& parent = Object::Create("parent");
    Object& child = Object::Create("child", &parent);
    parent.SetLocalAngle(10);
    parent.SetLocalScale({-1, 1, 1});
    child.SetLocalAngle(30);
    // The mirrored parent reverses the child's turn: 10 - 30 = -20. Setting 50 in the world then
    // needs 10 - 50 = -40 locally.
    EXPECT_NEAR(child.Angle(), -20, 1e-3);
    child.SetAngle(50);
    EXPECT_NEAR(child.LocalAngle(), -40, 1e-3);

    child.SetPosition({3, 4, 0});
    // The second argument keeps the place in the world, and without a parent that is also the
    // local position.
    child.SetParent(nullptr, true);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(3, 4, 0)), 1e-4);
}

TEST_F(Objects, StretchAtOnceEvenWhileInactive) {
    Object& parent = Object::Create("parent");
    parent.SetActive(false);
    Object& child = Object::Create("child", &parent);
    child.SetAnchors({0, 1}, {1, 1});
    child.SetOffsets({10, -20}, {-30, 0});
    parent.SetSize({200, 100});
    // The width is 200 - 10 - 30 = 160. Both vertical anchors lie on the top edge, so the offsets
    // alone give the height of 20. Measured from the parent's middle, the child spans -90 to 70
    // and 30 to 50, with its centre at -10, 40.
    EXPECT_EQ(child.Size(), Vec2(160, 20));
    EXPECT_EQ(child.LocalPosition(), Vec3(-10, 40, 0));
}

} // namespace
