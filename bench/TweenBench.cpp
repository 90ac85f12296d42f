// A busy frame has a few hundred tweens (flying icons, fragment flights, pulses) and every
// skeleton rebuilds its skin and pose; both run every frame, so both should stay cheap.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/tween/Tween.h"

namespace {

void BM_TweenStep(benchmark::State& state) {
    // Starts from no tweens, so one left over from an earlier benchmark does not add to the
    // measured step.
    engine::Tween::KillAll();
    const int count = static_cast<int>(state.range(0));
    // Sized once and never grown: the tweens hold pointers into it, which a reallocation would
    // leave dangling.
    std::vector<float> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        engine::Tween::To(&values[static_cast<std::size_t>(i)], 1.0f, 1.0f)
            .SetEase(engine::Ease::inOutSine)
            .SetLoops(-1, engine::LoopType::yoyo);
    }
    for (auto _ : state) {
        engine::Tween::Step(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    // Ends the tweens while values still exists, since they hold pointers into it.
    engine::Tween::KillAll();
    // Counts every tween of every step as one item, so 10 steps of 100 tweens report 1000.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenStep)->Arg(100)->Arg(1000);

void BM_SkeletonFrame(benchmark::State& state) {
    auto data = std::make_shared<engine::SkeletonData>("bench");
    data->AddBone("root");
    // One chain under the root: b0 hangs on root, b1 on b0, and so on to b39, the last bone.
    for (int i = 0; i < 40; ++i)
        data->AddBone("b" + std::to_string(i), i == 0 ? "root" : "b" + std::to_string(i - 1));
    auto& clip = data->AddAnimation("Idle", 1.0f);
    for (int i = 0; i < 40; i += 2) {
        clip.AddBoneKey("b" + std::to_string(i), {0.0f, {0, 0}, 0.0f});
        clip.AddBoneKey("b" + std::to_string(i), {1.0f, {0, 1}, 10.0f});
    }
    for (const char* name : {"Skin/Wizard", "Facial/Normal"})
        for (int s = 0; s < 20; ++s) data->AddSkin(name).SetAttachment("slot" + std::to_string(s), name);

    engine::SkeletonAnimation anim(data);
    anim.state.SetAnimation(0, "Idle", true);
    for (auto _ : state) {
        // The combined skin is rebuilt inside the loop because that work is part of the frame
        // being measured; moved out, only the pose would be timed.
        engine::Skin skin("skin");
        skin.AddSkin(*data->FindSkin("Skin/Wizard"));
        skin.AddSkin(*data->FindSkin("Facial/Normal"));
        anim.skeleton.SetSkin(std::move(skin));
        anim.Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(anim.skeleton.bones().back().worldX());
    }
}
BENCHMARK(BM_SkeletonFrame);

}  // namespace
