/*
 * Checks that misuse of the scene from within its own callbacks stops the program with a telling
 * message. Each case runs as a death test, in a child process, so its crash and its half-changed
 * scene never reach the next case.
 */
#include "CoreFixture.h"

using namespace engine;

// Each of these would otherwise free objects a walk still holds, or write outside a list.
class AssertTest : public CoreTest {
protected:
    void SetUp() override {
#if defined(NDEBUG) && !defined(BEAMCALLER_ASSERTS)
        // Without assertions the misuse would simply run on, so the test is skipped, and this also
        // returns before the setup below.
        GTEST_SKIP() << "assertions are compiled out of this build";
#endif
        CoreTest::SetUp();
        // Runs each child from a fresh start of the test program instead of a bare fork.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

TEST_F(AssertTest, ProgrammerErrorsStopWithWhereAndWhat) {
    struct Case {
        const char* name;
        std::function<void()> error;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"reset inside a frame",
         [] {
             GameObject::Create("a")->AddComponent<Probe>("a")->onUpdate = [](Probe*) { Scene::Reset(); };
             Scene::Frame(0.1f);
         },
         "Scene::Reset called from inside a frame"},
        {"load from its own builder", [] { Scene::Load([] { Scene::Load(nullptr); }); },
         "scene loaded from inside its own builder"},
        {"load from OnDestroy",
         [] {
             auto* go = GameObject::Create("a");
             go->AddComponent<Probe>("a")->onDestroy = [](Probe*) { Scene::Load(nullptr); };
             GameObject::Destroy(go);
             Scene::Reset();
         },
         "scene loaded from OnDisable/OnDestroy"},
    };
    for (const Case& c : cases) EXPECT_DEATH(c.error(), c.says) << c.name;
}
