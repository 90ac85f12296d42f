#pragma once
// A script of timed pointer actions played on the real scene, with pictures taken along the
// way. One action a line; `#` starts a comment:
//   wait SECONDS            let the game run
//   hold TARGET [SECONDS]   press on TARGET (and lift after SECONDS; without, until `release`)
//   release                 lift the pointer
//   tap TARGET              press and lift on the next frame
//   shot FILE.png           save the current frame
//   dump-ui FILE.json       write every text drawn (labels and pictures of lettering) and the state
// TARGET is `field` (the play field), `X,Y` in reference pixels from the top-left corner,
// or the name of an interface object, as written (`UpgradesTab`) or in lower case with
// dashes (`upgrades-tab`); `parent/child` picks a child of a named object. Where several
// share the name, the one a press would reach is meant; a named target is waited for (up to
// 3 seconds) until it shows, nothing lies over it and it holds still, as a player waits for a
// popup to slide in before pressing its button.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct ScriptStep {
    enum class Kind { wait, hold, release, tap, shot, dumpUi };
    Kind kind = Kind::wait;
    std::string target;  // hold, tap
    double seconds = 0;  // wait; hold (0: until release)
    std::string path;    // shot, dump-ui
    int line = 0;
};

class ScreenScript {
public:
    std::string file;
    std::vector<ScriptStep> steps;

    // False with `error` as "FILE:LINE: what is wrong".
    static bool Load(const std::string& file, ScreenScript& out, std::string& error);
    static bool Parse(const std::string& file, const std::string& text, ScreenScript& out,
                      std::string& error);

    struct Target {
        engine::Vector2 at;     // screen pixels, origin bottom-left, as the pointer takes it
        bool reachable = true;  // a press there lands on it, not on something over it
        bool named = false;     // an interface object, not the field or a point
    };
    // Where a target lies now; nothing when no active object has that name.
    static std::optional<Target> Locate(const std::string& target);
    // Before the first frame: the tutorial counts as done, as for a returning player.
    static void SkipTutorial();
    // Every text the frame draws, in drawing order (the world's pictures of lettering, then the
    // interface's labels, front canvases last), and the game state.
    static nlohmann::json DescribeUi();
};

struct ScriptHooks {
    std::function<void()> frame;                                            // one fixed frame of the scene
    std::function<bool(const std::string& path, std::string& error)> shot;  // render and save
    float dt = 1.0f / 60;
};

// Plays the script; 0 when done, 2 on a target that cannot be found (the error names the
// file and the line), 1 when a picture or a dump cannot be written.
int RunScreenScript(const ScreenScript& script, const ScriptHooks& hooks, std::string& error);
