/*
 * Checks the order in which renderers are drawn, the separation of edited materials, line width
 * along a line, and the life of particles. The fixture resets the scene around each test, so the
 * visible list holds only what that test made. The particle tests set the system up stopped, then
 * drive it by hand with Emit and Simulate; two of them compare it step by step, with exact
 * equality, against a second system or a simple model.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {
class DrawTest : public ::testing::Test {
protected:
    void SetUp() override { Scene::Reset(); }
    void TearDown() override { Scene::Reset(); }
    SpriteRenderer* Sprite(const char* name, int order, Transform* parent = nullptr) {
        auto* r = GameObject::Create(name, parent)->AddComponent<SpriteRenderer>();
        r->sortingOrder = order;
        return r;
    }
};
}  // namespace

TEST_F(DrawTest, GroupSortsItsMembersAsOneUnit) {
    SpriteRenderer* back = Sprite("back", 0);
    GameObject* creature = GameObject::Create("creature");
    creature->AddComponent<SortingGroup>()->sortingOrder = 5;
    // High own orders stay inside the group's slot.
    SpriteRenderer* body = Sprite("body", 100, &creature->transform());
    SpriteRenderer* eyes = Sprite("eyes", 101, &creature->transform());
    SpriteRenderer* front = Sprite("front", 10);
    SpriteRenderer* hidden = Sprite("hidden", 3);
    hidden->SetEnabled(false);

    std::vector<Renderer*> expected{back, body, eyes, front};
    EXPECT_EQ(Renderer::VisibleInOrder(), expected);

    // Going from 5 to 20 takes the group past front's 10. Both members move together and keep
    // their own order, 100 before 101.
    creature->GetComponent<SortingGroup>()->sortingOrder = 20;
    expected = {back, front, body, eyes};
    EXPECT_EQ(Renderer::VisibleInOrder(), expected);
}

TEST_F(DrawTest, EditedMaterialIsNotSharedAnyMore) {
    auto shared = Material::Create();
    SpriteRenderer* a = Sprite("a", 0);
    SpriteRenderer* b = Sprite("b", 0);
    a->material = b->material = shared;
    // EditMaterial gives this renderer a material of its own before the change, so the fill phase
    // of 1 does not reach b.
    a->EditMaterial().SetFloat(Material::FillPhase, 1);
    EXPECT_FLOAT_EQ(a->material->fillPhase(), 1);
    EXPECT_FLOAT_EQ(b->material->fillPhase(), 0);
    // This writes to the material directly, without EditMaterial, and a no longer sees it because
    // it was split off above.
    b->material->EnableKeyword(Material::EnableShiftingKeyword);
    EXPECT_TRUE(b->material->shifting());
    EXPECT_FALSE(a->material->shifting());
}

TEST_F(DrawTest, ParticlesLiveTheirLifetimeAndFadeOverIt) {
    auto* ps = GameObject::Create("sparks")->AddComponent<ParticleSystem>();
    ps->Stop(true);
    ps->startLifetime = 1;
    ps->startSpeed = 2;
    ps->spreadAngle = 0;
    ps->direction = {1, 0, 0};
    ps->maxParticles = 3;
    ps->colorOverLifetime = Gradient::Between(Color::white(), Color{1, 1, 1, 0});
    ps->Emit(5);
    ASSERT_EQ(ps->particleCount(), 3);  // capped

    ps->Simulate(0.5f);
    const auto& p = ps->particles()[0];
    // Speed 2 for 0.5 s moves it 1 along x, and half of its life of 1 s leaves half the alpha. The
    // next half second brings the age to the full lifetime, and the particle is gone.
    EXPECT_NEAR(p.position.x, 1, 1e-4f);
    EXPECT_NEAR(ps->ColorOf(p).a, 0.5f, 1e-4f);
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);

    // Rate emission while playing, nothing after stopping.
    ps->maxParticles = 100;
    ps->rateOverTime = 10;
    ps->Play();
    ps->Simulate(0.35f);
    // 10 per second for 0.35 s is 3.5, and only whole particles are emitted. After Stop they live
    // on: 0.3 s more keeps them below their lifetime of 1 s.
    EXPECT_EQ(ps->particleCount(), 3);
    ps->Stop();
    ps->Simulate(0.3f);
    EXPECT_EQ(ps->particleCount(), 3);
}

TEST_F(DrawTest, EachEmissionHeadsWhereTheDirectionPointsThen) {
    // The direction is turned between emissions, one component at a time, back and forth, and
    // to nothing (which means straight up): every particle leaves at the angle its own
    // emission's direction makes in the plane.
    auto* ps = GameObject::Create("turning")->AddComponent<ParticleSystem>();
    ps->Stop(true);
    ps->startSpeed = 2;
    ps->spreadAngle = 0;
    const Vector3 turns[] = {{1, 0, 0}, {1, 0, 0},  {1, 1, 0},  {1, -1, 0},    {-1, -1, 0}, {0, 0, 0},
                             {0, 0, 1}, {0, 0, -1}, {0, -3, 0}, {0, -0.0f, 0}, {1, 0, 0}};
    for (const Vector3& d : turns) {
        ps->direction = d;
        ps->Emit(1);
    }
    const auto& p = ps->particles();
    ASSERT_EQ(p.size(), std::size(turns));
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector3 d = turns[i].sqrMagnitude() > 0 ? turns[i].normalized() : Vector3{0, 1, 0};
        // Only x and y set the angle. For (1, -1, 0) it is -45 degrees, so the velocity is about
        // (1.41, -1.41). A direction straight along z has neither, atan2(0, 0) gives 0, and the
        // particle heads along +x at full speed.
        const float angle = std::atan2(d.y, d.x);
        EXPECT_NEAR(p[i].velocity.x, 2 * std::cos(angle), 1e-5f) << "emission " << i;
        EXPECT_NEAR(p[i].velocity.y, 2 * std::sin(angle), 1e-5f) << "emission " << i;
    }
}

TEST_F(DrawTest, LineWidthAndColourFollowTheLength) {
    auto* line = GameObject::Create("beam")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}});
    line->widthCurve = AnimationCurve({{0, 1}, {1, 0}});
    line->widthMultiplier = 2;
    std::vector<float> f = line->Fractions();
    ASSERT_EQ(f.size(), 3u);
    // Fractions measure length, not point index: the segments are 1 and 3 long, so the middle
    // point lies at 1 / 4. The curve gives 0.75 there, times 2 is 1.5.
    EXPECT_NEAR(f[1], 0.25f, 1e-5f);
    EXPECT_NEAR(line->WidthAt(f[1]), 1.5f, 1e-5f);
    line->useWorldSpace = false;
    line->transform().localPosition = {0, 2, 0};
    // With useWorldSpace off, the points are relative to the transform, so (4, 0, 0) is raised by
    // its y of 2.
    EXPECT_EQ(line->WorldPositions()[2], (Vector3{4, 2, 0}));
}

TEST_F(DrawTest, ParticlesReadRarelyAreWhereParticlesReadEveryStepAre) {
    // Two identical systems on one random stream would draw different numbers: each gets
    // the same seed before each step instead.
    auto make = [](const char* name) {
        auto* ps = GameObject::Create(name)->AddComponent<ParticleSystem>();
        ps->Stop(true);
        ps->startLifetime = 0.5f;
        ps->startSpeed = 3;
        ps->shapeRadius = 0.2f;
        ps->gravity = {0, -9, 0};
        ps->rateOverTime = 37;
        ps->maxParticles = 1000;
        ps->Play();
        return ps;
    };
    ParticleSystem* every = make("every");
    ParticleSystem* rarely = make("rarely");
    const float steps[] = {1 / 60.0f, 1 / 30.0f, 0.0f, 0.07f, 1 / 60.0f};
    for (int i = 0; i < 200; ++i) {
        const float dt = steps[i % 5];
        // Falls between the reads at steps 69 and 92, so the rarely read system has to move its
        // particles with the old gravity up to step 89 and with the new one from step 90.
        if (i == 90) every->gravity = rarely->gravity = {1, 2, 0};
        if (i == 120) {
            for (ParticleSystem* ps : {every, rarely}) {
                // Emit draws random numbers too, so each system gets the seed again just before
                // its own call.
                Random::InitState(7);
                ps->Emit(4);
            }
        }
        Random::InitState(static_cast<std::uint64_t>(i));
        every->Simulate(dt);
        Random::InitState(static_cast<std::uint64_t>(i));
        rarely->Simulate(dt);
        const auto& a = every->particles();
        // The count is compared at every step, without asking the second system for its particles,
        // so it has to be right between reads as well.
        ASSERT_EQ(every->particleCount(), rarely->particleCount()) << "step " << i;
        if (i % 23 != 0 && i != 199) continue;  // the other one is read now and then
        const auto& b = rarely->particles();
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t k = 0; k < a.size(); ++k) {
            ASSERT_EQ(a[k].position.x, b[k].position.x) << "step " << i << " particle " << k;
            ASSERT_EQ(a[k].position.y, b[k].position.y) << "step " << i << " particle " << k;
            ASSERT_EQ(a[k].velocity.y, b[k].velocity.y) << "step " << i << " particle " << k;
            ASSERT_EQ(a[k].age, b[k].age);
        }
    }
    EXPECT_GT(every->particleCount(), 5);

    // A particle starts moving in the step after the one that emitted it.
    every->shapeRadius = 0;
    // With radius 0 a new particle is born at the origin. At 37 per second this step emits at
    // least three, and the last of them must still be there afterwards.
    every->Simulate(0.1f);  // older particles still fly: the step has motion to hand out
    ASSERT_GT(every->particleCount(), 4);
    EXPECT_EQ(every->particles().back().position, Vector3::zero());
    // No new particle may take the last place now, so back() is the same one as before and shows
    // its first motion.
    every->rateOverTime = 0;
    every->Simulate(0.01f);
    EXPECT_NE(every->particles().back().position, Vector3::zero());
}

TEST_F(DrawTest, ParticlesDieAtTheEndOfTheirOwnLifeInAnyOrder) {
    // Lives of different lengths, emitted in batches: the oldest need not die first, and a
    // big batch dies at once. What is left must be the survivors, in the order they came.
    struct Kept {
        float lifetime;
        float age;
    };
    std::vector<Kept> model;
    auto* ps = GameObject::Create("mixed")->AddComponent<ParticleSystem>();
    ps->Stop(true);  // only what the loop emits
    ps->maxParticles = 10000;
    const float lives[] = {0.3f, 0.05f, 1.0f, 0.2f, 0.3f};
    const int batches[] = {1, 40, 3, 70, 2};
    const float steps[] = {1 / 60.0f, 1 / 30.0f, 0.0f, 0.07f};
    for (int i = 0; i < 400; ++i) {
        // Emission ends at step 294. The steps after it add up to about 3 s, well over the longest
        // life of 1 s, so nothing is left at the end.
        if (i % 7 == 0 && i < 300) {
            const int k = (i / 7) % 5;
            ps->startLifetime = lives[k];
            // At step 7, for example, 40 particles with a life of 0.05 s meet a step of 0.07 s and
            // die in the very step that follows their emission.
            ps->Emit(batches[k]);
            for (int n = 0; n < batches[k]; ++n) model.push_back({lives[k], 0.0f});
        }
        const float dt = steps[i % 4];
        ps->Simulate(dt);
        // The model adds the same float steps in the same order as the system, which is what
        // allows the ages to be compared for exact equality. A particle whose age equals its
        // lifetime counts as dead, and erase_if keeps the order of the rest.
        for (Kept& m : model) m.age += dt;
        std::erase_if(model, [](const Kept& m) { return m.age >= m.lifetime; });
        ASSERT_EQ(ps->particleCount(), static_cast<int>(model.size())) << "step " << i;
        ASSERT_EQ(ps->isAlive(), !model.empty()) << "step " << i;
        if (i % 5 != 0) continue;  // read now and then, so dead ones may wait between reads
        const auto& live = ps->particles();
        ASSERT_EQ(live.size(), model.size()) << "step " << i;
        for (std::size_t k = 0; k < live.size(); ++k) {
            ASSERT_EQ(live[k].lifetime, model[k].lifetime) << "step " << i << " particle " << k;
            ASSERT_EQ(live[k].age, model[k].age) << "step " << i << " particle " << k;
        }
    }
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isAlive());
}
