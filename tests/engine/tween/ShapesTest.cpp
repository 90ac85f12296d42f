/*
 * Checks the motions that do more than run from one value to another: punches, shakes, jumps,
 * curved paths and scale changes that add up. Some tests look straight at the points of an
 * OffsetTrack or CatmullRomPath, others run the tween on an object and sample its transform frame
 * by frame. A recurring rule is that the object ends exactly on its start or target, so repeated
 * effects leave no drift behind. Shakes draw on the shared Random state, so a repeatable one needs
 * a seed first.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/OffsetTrack.h"

using namespace engine;

using Shapes = TweenFixture;

TEST_F(Shapes, PunchSwingsOutAndReturnsExactlyToTheStart) {
    struct Case {
        int vibrato;
        float elasticity;
    };
    for (const Case& c : {Case{0, 0.0f}, Case{10, 1.0f}, Case{5, 0.5f}, Case{30, 2.0f}}) {
        SCOPED_TRACE(std::to_string(c.vibrato) + "/" + std::to_string(c.elasticity));
        Tween::KillAll();
        GameObject* go = GameObject::Create("punched");
        Transform& t = go->transform();
        t.localScale = {2, 2, 1};
        Tween::PunchScale(t, {0.6f, 0.6f, 0}, 0.5f, c.vibrato, c.elasticity);
        float peak = 0.0f;
        float low = 10.0f;
        // Sixteen frames cover the whole 0.5 seconds, so the last sample is the finished state
        // that is compared below.
        for (int i = 0; i < 16; ++i) {
            Run(dt);
            peak = std::max(peak, t.localScale.x);
            low = std::min(low, t.localScale.x);
        }
        // Whatever the vibrato and elasticity, the first swing goes to the full punch: 2 + 0.6 =
        // 2.6. The tolerance is there because frames may fall beside the exact peak.
        EXPECT_NEAR(peak, 2.6f, 0.05f);
        if (c.elasticity == 0.0f) {
            EXPECT_GE(low, 2.0f);  // never swings past the start
        } else if (c.vibrato >= 10) {
            EXPECT_LT(low, 2.0f);
        }
        // Compared exactly: even a tiny remainder would add up when an object is punched again and
        // again.
        EXPECT_EQ(t.localScale, (Vector3{2, 2, 1}));
        EXPECT_EQ(Tween::ActiveCount(), 0);
    }
}

TEST_F(Shapes, PunchTrackDecays) {
    const OffsetTrack track = OffsetTrack::Punch({1, 0, 0}, 1.0f, 4, 1.0f);
    const auto& p = track.points();
    // Four swings in one second, with a point at rest before and after them, make six.
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p.front(), Vector3::zero());
    EXPECT_EQ(p.back(), Vector3::zero());
    // Only the swings are compared. The loop starts at the second one and leaves out the final
    // zero, whose product with its neighbour could not be negative.
    for (std::size_t i = 2; i + 1 < p.size(); ++i) {
        EXPECT_LT(std::fabs(p[i].x), std::fabs(p[i - 1].x));
        EXPECT_LT(p[i].x * p[i - 1].x, 0.0f);  // alternating sides
    }
}

TEST_F(Shapes, ShakeStaysWithinStrengthSnapsAndComesToRest) {
    struct Case {
        float randomness;
        bool snapping;
        bool fadeOut;
        ShakeRandomness mode;
    };
    const Case cases[] = {{90.0f, false, true, ShakeRandomness::full},
                          {90.0f, true, false, ShakeRandomness::harmonic},
                          {0.0f, true, false, ShakeRandomness::full}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.randomness);
        Tween::KillAll();
        GameObject* go = GameObject::Create("shaken");
        Transform& t = go->transform();
        // Whole numbers, so a snapped offset must leave the position whole as well.
        t.localPosition = {3, 4, 0};
        Tween::ShakePosition(t, 0.5f, 20.0f, 10, c.randomness, c.snapping, c.fadeOut, c.mode);
        bool moved = false;
        for (int i = 0; i < 15; ++i) {
            Run(dt);
            const Vector3 off = t.localPosition - Vector3{3, 4, 0};
            // Full strength on both axes gives a length of 20 * sqrt(2). The extra 1 covers
            // snapping, which can move each axis by up to 0.5.
            EXPECT_LE(off.magnitude(), 20.0f * std::sqrt(2.0f) + 1.0f);
            EXPECT_EQ(off.z, 0.0f);
            if (c.snapping) {
                EXPECT_EQ(t.localPosition.x, std::round(t.localPosition.x));
                EXPECT_EQ(t.localPosition.y, std::round(t.localPosition.y));
            }
            // Without this a shake that never moved would pass the limits above.
            moved |= off.magnitude() > 5.0f;
        }
        EXPECT_TRUE(moved);
        // The sixteenth frame ends the shake. Even with fadeOut off, the object must land exactly
        // where it started.
        Run(dt);
        EXPECT_EQ(t.localPosition, (Vector3{3, 4, 0}));
    }
}

TEST_F(Shapes, ShakeWithoutRandomnessSwingsStraightBackAndForthAndRepeatsForASeed) {
    auto swings = [] {
        // Seeding inside the lambda gives both calls the same random numbers, so the last check
        // can compare the two tracks exactly.
        Random::InitState(7);
        return OffsetTrack::ShakePosition({1, 1, 0}, 1.0f, 4, 0.0f, false, ShakeRandomness::full).points();
    };
    const auto p = swings();
    ASSERT_EQ(p.size(), 6u);
    // With no randomness the swings only change sign, so each equals the one two before it and the
    // first two cancel out.
    for (std::size_t i = 3; i + 1 < p.size(); ++i) ExpectNear(p[i], p[i - 2], 1e-4f);
    ExpectNear(p[1] + p[2], {0, 0, 0}, 1e-4f);
    EXPECT_EQ(swings(), p);
}

TEST_F(Shapes, JumpArcsAndLands) {
    GameObject* go = GameObject::Create("jumper");
    Transform& t = go->transform();
    t.SetPosition({0, 1, 0});
    Tween::Jump(t, {2, 1, 0}, 2.0f, 1, 0.5f).SetEase(Ease::linear);
    Run(0.25f);
    // Halfway, x is 1 of 2, and y is the ground height 1 plus the jump height 2.
    ExpectNear(t.position(), {1, 3, 0});  // top of the arc, half way along
    Run(0.25f);
    ExpectNear(t.position(), {2, 1, 0});

    Tween::Jump(t, {6, 1, 0}, 1.0f, 2, 1.0f).SetEase(Ease::linear);
    Run(0.5f);
    ExpectNear(t.position(), {4, 1, 0});  // touches down between the two jumps
    Run(0.25f);
    // Two jumps share the 4 units and the one second, so each covers 2 units in 0.5 seconds. At
    // 0.75 the second is at its top: x = 5 and y = 1 + 1.
    ExpectNear(t.position(), {5, 2, 0});
    Run(0.25f);
    ExpectNear(t.position(), {6, 1, 0});
}

TEST_F(Shapes, PathPassesThroughEveryWaypointAtAnEvenSpeed) {
    const CatmullRomPath path({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {4, 0, 0}}, 10);
    // Every waypoint is on the curve.
    for (int seg = 0; seg < 3; ++seg) ExpectNear(path.SegmentPoint(seg, 0.0f), path.points()[seg]);
    // Four points make three segments, so the last point can only be reached as the end of segment
    // 2.
    ExpectNear(path.SegmentPoint(2, 1.0f), {4, 0, 0});
    // Equal steps of t cover roughly equal distances.
    float shortest = 1e9f;
    float longest = 0.0f;
    Vector3 prev = path.Evaluate(0.0f);
    for (int i = 1; i <= 50; ++i) {
        const Vector3 p = path.Evaluate(i / 50.0f);
        const float d = Vector3::Distance(prev, p);
        shortest = std::min(shortest, d);
        longest = std::max(longest, d);
        prev = p;
    }
    // The segments differ in length, so giving each an equal share of t would make the steps
    // uneven. The ratio stays near 1 only if t is measured along the curve.
    EXPECT_LT(longest / shortest, 1.15f);
    // The straight line from first to last point is 4 long, and the detour over (1, 1, 0) has to
    // make the curve longer.
    EXPECT_GT(path.length(), 4.0f);

    GameObject* go = GameObject::Create("icon");
    Transform& t = go->transform();
    float closest = 1e9f;
    // The list leaves out the starting point: the path begins where the object stands, here the
    // origin.
    Tween::Path(t, {{1, 1, 0}, {2, 0, 0}, {4, 0, 0}}, 1.0f).SetEase(Ease::linear).OnUpdate([&] {
        closest = std::min(closest, Vector3::Distance(t.position(), {1, 1, 0}));
    });
    Run(1.0f);
    EXPECT_LT(closest, 0.1f);
    EXPECT_EQ(t.position(), (Vector3{4, 0, 0}));
}

TEST_F(Shapes, APathReadInAnyOrderGivesWhatAFreshPathGives) {
    // A tween reads its path forward; a reading that jumps back, repeats or skips ahead
    // must still give the bits a path read for the first time gives.
    const std::vector<std::vector<Vector3>> shapes = {
        {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {4, 0, 0}},
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {3, 2, 0}},  // a repeated point: a run of equal lengths
        {{2, 2, 0}, {2, 2, 0}},                        // no length at all
    };
    // The order is deliberate: 0.02 is read twice, 0.1 follows 0.9, and 0.0 is followed by 0.45,
    // so anything remembered from the last reading would be wrong for the next.
    const float readings[] = {0.01f, 0.02f, 0.02f, 0.3f,  0.31f, 0.9f, 0.1f, 0.5f, 0.0f,
                              0.45f, 1.0f,  0.99f, 0.05f, 0.6f,  0.6f, 0.7f, 0.2f, 0.999f};
    for (const auto& points : shapes) {
        const CatmullRomPath path(points, 10);
        for (const float t : readings) {
            SCOPED_TRACE(t);
            const Vector3 got = path.Evaluate(t);
            // A new path is built for each reading, so its answer cannot depend on earlier ones,
            // while the shared path has been through the whole order so far.
            const Vector3 fresh = CatmullRomPath(points, 10).Evaluate(t);
            EXPECT_EQ(got.x, fresh.x);
            EXPECT_EQ(got.y, fresh.y);
            EXPECT_EQ(got.z, fresh.z);
        }
    }
}

TEST_F(Shapes, BlendedScaleAddsToOtherChanges) {
    GameObject* go = GameObject::Create("frame");
    Transform& t = go->transform();
    // Two overlapping punch-like pulses and a plain change made meanwhile all sum up.
    Tween::BlendScaleBy(t, {0.25f, 0.25f, 0.25f}, 0.125f).SetEase(Ease::linear).SetLoops(2, LoopType::yoyo);
    Run(0.0625f);
    Tween::BlendScaleBy(t, {0.25f, 0.25f, 0.25f}, 0.125f).SetEase(Ease::linear).SetLoops(2, LoopType::yoyo);
    // The first pulse is now at its peak of 0.25 and the second is halfway at 0.125, so each axis
    // stands at 1.375 before the direct change adds 1 to x.
    Run(0.0625f);
    t.localScale.x += 1.0f;
    ExpectNear(t.localScale, {2.375f, 1.375f, 1.375f});
    Run(0.5f);
    // Both pulses have taken back just what they added. A tween that wrote a remembered start
    // value would have wiped out the 1 added to x.
    ExpectNear(t.localScale, {2, 1, 1});
}
