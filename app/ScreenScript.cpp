/*
 * Turns a text script into steps and plays them by setting the engine's pointer and running frames
 * through the caller's hooks. Parsing rejects whatever can be judged without the scene, so playing
 * is left with targets that cannot be found and files that cannot be written. Before each press
 * the target is located afresh, since objects move between frames. Scripts and dumps measure y
 * downwards from the top while the engine measures it upwards, so y is flipped on the way in and
 * on the way out. Locating a named object and dumping both force a canvas update before measuring.
 */
#include "app/ScreenScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/AutoPlayer/AutoPlayer.h"
#include "game/Data/GameDesignSO.h"
#include "game/Scene/GameScene.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Utility/GameDesign.h"

namespace {
// `upgrades-tab`, `UpgradesTab` and `upgrades_tab` are one name.
std::string Folded(const std::string& name) {
    std::string out;
    // The cast matters: std::tolower is undefined for negative values, which a plain char can hold
    // for bytes above 127.
    for (char c : name)
        if (c != '-' && c != '_' && c != ' ')
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool Seconds(const std::string& text, double& out) {
    try {
        // stod stops at the first character it cannot use, so `1.5s` reads as 1.5 with `used` at 3
        // of 4 and is refused. It also accepts `nan` and `inf`, hence the isfinite test, and
        // throws on text without a number, which becomes false. `out` may have been written even
        // when the result is false.
        std::size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(out) && out >= 0 && out <= 3600;
    } catch (...) {
        return false;
    }
}

// "X,Y" in reference pixels from the top-left corner.
std::optional<engine::Vector2> Point(const std::string& text) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    double x = 0, y = 0;
    // Borrowing Seconds limits each coordinate to 0 to 3600. A missing half is empty text and
    // fails, and so does a second comma, which is left unread in the y half.
    if (!Seconds(text.substr(0, comma), x) || !Seconds(text.substr(comma + 1), y)) return std::nullopt;
    return engine::Vector2{static_cast<float>(x), static_cast<float>(y)};
}

void Collect(engine::GameObject* go, const std::string& folded, std::vector<engine::GameObject*>& out) {
    // An inactive or destroyed object hides its whole subtree from the search, not just itself.
    if (!go->activeInHierarchy() || go->isDestroyed()) return;
    // Locate uses the RectTransform of each match without a null check, so objects lacking one
    // must be kept out here. The search goes on below a match, and parents come before their
    // children in the result.
    if (Folded(go->name) == folded && go->GetComponent<engine::RectTransform>()) out.push_back(go);
    for (int i = 0; i < go->transform().childCount(); ++i)
        Collect(go->transform().GetChild(i)->gameObject(), folded, out);
}

std::vector<engine::GameObject*> Named(const std::vector<engine::GameObject*>& roots,
                                       const std::string& name) {
    std::vector<engine::GameObject*> found;
    const std::string folded = Folded(name);
    for (engine::GameObject* root : roots) Collect(root, folded, found);
    return found;
}

std::vector<engine::GameObject*> Children(engine::GameObject* go) {
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < go->transform().childCount(); ++i)
        out.push_back(go->transform().GetChild(i)->gameObject());
    return out;
}

// A box in screen pixels (origin bottom-left) as the dump writes it, or nothing off screen.
std::optional<nlohmann::json> OnScreen(const std::string& text, const std::string& object, engine::Rect box) {
    // A box that only touches an edge counts as off screen, while one partly inside is reported
    // whole, so x or y may be negative. On a screen 2436 high, a box at y 2300 with height 100 is
    // written with y 2436 - 2300 - 100 = 36.
    const engine::Vector2 screen = engine::Canvas::screenSize;
    if (box.x >= screen.x || box.y >= screen.y || box.x + box.width <= 0 || box.y + box.height <= 0)
        return std::nullopt;
    // Top-left origin, as in the picture.
    return nlohmann::json{{"text", text},
                          {"object", object},
                          {"x", std::lround(box.x)},
                          {"y", std::lround(screen.y - box.y - box.height)},
                          {"width", std::lround(box.width)},
                          {"height", std::lround(box.height)}};
}

// A picture of lettering in the world, where the camera puts it.
std::optional<nlohmann::json> Drawn(engine::SpriteRenderer& sprite, const engine::Camera& camera) {
    if (sprite.caption.empty() || !sprite.sprite || sprite.color.a < 0.02f) return std::nullopt;
    const engine::Bounds2D b = sprite.bounds();
    // Only two opposite corners are projected; the minimum and the absolute difference below keep
    // the box's size positive whichever way round they land.
    const engine::Vector3 lo = camera.WorldToScreenPoint({b.min.x, b.min.y, 0});
    const engine::Vector3 hi = camera.WorldToScreenPoint({b.max.x, b.max.y, 0});
    return OnScreen(
        sprite.caption, sprite.gameObject()->name,
        {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y)});
}

// What the screen shows of a label, or nothing when it draws nothing visible.
std::optional<nlohmann::json> Drawn(engine::Text& text) {
    if (text.text.empty() || text.DrawColor().a < 0.02f) return std::nullopt;
    engine::RectTransform* rect = text.rectTransform();
    if (!rect) return std::nullopt;
    // This is the label's rectangle, not the extent of its letters, so it can be larger than the
    // visible text.
    engine::Rect box = rect->WorldRect();
    engine::Rect clip;
    if (text.ClipRect(clip)) {
        const float x0 = std::max(box.x, clip.x), y0 = std::max(box.y, clip.y);
        const float x1 = std::min(box.x + box.width, clip.x + clip.width);
        const float y1 = std::min(box.y + box.height, clip.y + clip.height);
        // A box from x 0 to 100 under a clip starting at 100 gives x0 = x1 = 100: no area is left,
        // so the label is dropped.
        if (x1 <= x0 || y1 <= y0) return std::nullopt;
    }
    // The clip only decides whether the label is listed; the box written is the unclipped one.
    return OnScreen(text.text, text.gameObject()->name, box);
}
}  // namespace

bool ScreenScript::Load(const std::string& file, ScreenScript& out, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file + ": cannot read the script";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(file, text.str(), out, error);
}

bool ScreenScript::Parse(const std::string& file, const std::string& text, ScreenScript& out,
                         std::string& error) {
    out.file = file;
    // On failure `out` keeps the steps read before the bad line, so the result has to be checked
    // before playing it.
    out.steps.clear();
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines count too, so the number in an error matches the line in the
        // file.
        ++number;
        // The cut is made at the first `#` anywhere in the line, so a target or file name cannot
        // contain one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) {
            error = file + ":" + std::to_string(number) + ": " + why;
            return false;
        };
        ScriptStep step;
        step.line = number;
        const std::string& verb = w[0];
        if (verb == "wait") {
            if (w.size() != 2 || !Seconds(w[1], step.seconds))
                return fail("wait takes seconds (0 to 3600), e.g. `wait 1.5`");
            step.kind = ScriptStep::Kind::wait;
        } else if (verb == "hold") {
            if (w.size() < 2 || w.size() > 3)
                return fail("hold takes a target and optionally seconds, e.g. `hold field 3`");
            // An explicit 0 is refused because 0 in the step already means that the press lasts
            // until a release.
            if (w.size() == 3 && (!Seconds(w[2], step.seconds) || step.seconds <= 0))
                return fail("hold seconds must be a number above 0, not `" + w[2] + "`");
            step.kind = ScriptStep::Kind::hold;
            step.target = w[1];
        } else if (verb == "tap") {
            if (w.size() != 2) return fail("tap takes one target, e.g. `tap upgrades-tab` or `tap 560,1200`");
            step.kind = ScriptStep::Kind::tap;
            step.target = w[1];
        } else if (verb == "release") {
            if (w.size() != 1) return fail("release takes nothing");
            step.kind = ScriptStep::Kind::release;
        } else if (verb == "shot" || verb == "dump-ui") {
            if (w.size() != 2) return fail(verb + " takes one file name");
            step.kind = verb == "shot" ? ScriptStep::Kind::shot : ScriptStep::Kind::dumpUi;
            step.path = w[1];
        } else {
            return fail("unknown action `" + verb + "` (wait, hold, release, tap, shot, dump-ui)");
        }
        if ((step.kind == ScriptStep::Kind::hold || step.kind == ScriptStep::Kind::tap) &&
            step.target.find(',') != std::string::npos) {
            // A comma marks the target as a point. A malformed one must stop here, as Locate would
            // otherwise go on to search for an object of that name.
            auto p = Point(step.target);
            if (!p || p->x > engine::Canvas::screenSize.x || p->y > engine::Canvas::screenSize.y)
                return fail("`" + step.target + "` is not a point X,Y on the 1125x2436 screen");
        }
        out.steps.push_back(step);
    }
    return true;
}

std::optional<ScreenScript::Target> ScreenScript::Locate(const std::string& target) {
    const engine::Vector2 screen = engine::Canvas::screenSize;
    // Tested before any name, so an interface object called `Field` cannot be reached by that name
    // alone.
    if (Folded(target) == "field") return Target{AutoPlayer{}.pointerPosition, true, false};
    // On a screen 2436 high, `560,1200` becomes x 560, y 1236.
    if (auto p = Point(target)) return Target{{p->x, screen.y - p->y}, true, false};

    // A popup opened this frame is laid out only when drawn; its boxes are measured after that.
    engine::Canvas::ForceUpdateCanvases();
    std::vector<engine::GameObject*> scope = engine::Scene::RootObjects();
    std::vector<engine::GameObject*> found;
    std::string rest = target;
    while (true) {
        const auto slash = rest.find('/');
        // Without a slash the substr takes all of `rest`, which is then the last part of the path.
        found = Named(scope, rest.substr(0, slash));
        if (slash == std::string::npos || found.empty()) break;
        rest = rest.substr(slash + 1);
        scope.clear();
        // The next part is searched from the children down, so `a/b` finds a `b` at any depth
        // below `a`, but never `a` itself.
        for (engine::GameObject* go : found)
            for (engine::GameObject* child : Children(go)) scope.push_back(child);
    }
    if (found.empty()) return std::nullopt;
    // Several popups share button names; the one a press would reach is the one meant.
    for (engine::GameObject* go : found) {
        engine::Vector2 at = go->GetComponent<engine::RectTransform>()->WorldRect().center();
        if (engine::EventSystem::Reaches(go, at)) return Target{at, true, true};
    }
    // None can be pressed at its centre, so the first in hierarchy order is returned as
    // unreachable, which lets the player of the script wait for it or warn.
    return Target{found.front()->GetComponent<engine::RectTransform>()->WorldRect().center(), false, true};
}

void ScreenScript::SkipTutorial() {
    TutorialManager* tutorial = TutorialManager::Instance();
    GameDesignSO* config = GameDesign::Config();
    // The phase is set one past the last index of the list. This needs the scene's manager to
    // exist, so it is called after the scene is loaded; without a manager or a config it does
    // nothing.
    if (tutorial && config) tutorial->currentTutorialPhase = static_cast<int>(config->tutorialPhases.size());
}

nlohmann::json ScreenScript::DescribeUi() {
    // Without a main camera the world's lettering is left out, and the interface's labels are
    // still listed.
    nlohmann::json texts = nlohmann::json::array();
    engine::Canvas::ForceUpdateCanvases();
    // The renderer's own walks: the world's pictures of lettering, then every interface layer
    // back to front, every graphic in drawing order.
    if (const engine::Camera* camera = engine::Camera::main())
        for (engine::Renderer* renderer : engine::Renderer::VisibleInOrder())
            if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(renderer))
                if (auto drawn = Drawn(*sprite, *camera)) texts.push_back(std::move(*drawn));
    for (engine::Canvas* canvas : engine::Canvas::RootCanvasesInOrder())
        for (engine::Graphic* graphic : canvas->GraphicsInOrder())
            if (auto* text = dynamic_cast<engine::Text*>(graphic))
                if (auto drawn = Drawn(*text)) texts.push_back(std::move(*drawn));
    return {{"texts", texts}, {"state", DescribeGameState()}};
}

int RunScreenScript(const ScreenScript& script, const ScriptHooks& hooks, std::string& error) {
    const double dt = hooks.dt;
    auto frames = [&](double seconds) {
        // At least one frame runs even for `wait 0`. At 60 frames a second `wait 1.5` runs 90.
        const long n = std::max(1L, std::lround(seconds / dt));
        for (long i = 0; i < n; ++i) hooks.frame();
    };
    const long settleFrames = std::lround(3.0 / dt);
    // `down` and `at` repeat the last state given to the engine, so a lift can happen where the
    // press was made. Each change is followed by a frame, which keeps a lift and the next press in
    // separate frames.
    bool down = false;
    engine::Vector2 at{};
    auto press = [&](bool d, engine::Vector2 p) {
        down = d;
        at = p;
        engine::Input::SetPointer(d, p);
    };
    for (const ScriptStep& step : script.steps) {
        const std::string where = script.file + ":" + std::to_string(step.line) + ": ";
        switch (step.kind) {
            case ScriptStep::Kind::wait:
                frames(step.seconds);
                break;
            case ScriptStep::Kind::release:
                // With nothing held this still runs a frame.
                press(false, at);
                hooks.frame();
                break;
            case ScriptStep::Kind::hold:
            case ScriptStep::Kind::tap: {
                std::optional<ScreenScript::Target> p = ScreenScript::Locate(step.target);
                // Right after a popup opens its buttons are still sliding in, and a button may
                // show a moment late: wait, as a player would, until the one meant is under
                // the finger and at rest.
                for (long waited = 0; waited < settleFrames; ++waited) {
                    // The field and plain points are pressed without waiting. A name must be
                    // reachable at the same spot in two lookups a frame apart: for a button at x
                    // 100, then 60, then 60, the wait ends after the second frame. A name not
                    // found yet keeps the loop going until the time is up.
                    const std::optional<ScreenScript::Target> before = p;
                    if (before && !before->named) break;
                    hooks.frame();
                    p = ScreenScript::Locate(step.target);
                    if (before && p && before->reachable && p->reachable && before->at == p->at) break;
                }
                // Only a name can be missing here, and only after the full wait.
                if (!p) {
                    error = where + "no visible object named `" + step.target + "`";
                    return 2;
                }
                if (!p->reachable)
                    engine::Log::Warning(where + "`" + step.target + "` is covered; pressing where it lies");
                // A fresh press: lift first if something is held.
                if (down) {
                    press(false, at);
                    hooks.frame();
                }
                press(true, p->at);
                hooks.frame();
                // A hold without seconds skips this and leaves the pointer down through the
                // following steps. A tap has 0 seconds, so it lifts after the single frame above;
                // `hold 3` at 60 frames a second stays down for 1 + 180 frames.
                if (step.kind == ScriptStep::Kind::tap || step.seconds > 0) {
                    if (step.seconds > 0) frames(step.seconds);
                    press(false, p->at);
                    hooks.frame();
                }
                break;
            }
            case ScriptStep::Kind::shot:
                if (!hooks.shot(step.path, error)) {
                    // The hook fills `error` with its own reason, and the script's position is put
                    // in front of it.
                    error = where + error;
                    return 1;
                }
                break;
            case ScriptStep::Kind::dumpUi: {
                std::ofstream out(step.path);
                out << ScreenScript::DescribeUi().dump(1) << "\n";
                // A stream that could not be opened ignores the writes and stays failed, so this
                // one test covers opening as well.
                if (!out) {
                    error = where + "cannot write " + step.path;
                    return 1;
                }
                break;
            }
        }
    }
    // The pointer is not lifted at the end, so an open hold is still down when the caller takes
    // its final picture.
    return 0;
}
