#include "app/HeadlessRun.h"

#include "game/Scene/HeadlessSession.h"

int RunHeadless(const HeadlessOptions& options, std::ostream& out) {
    HeadlessSessionOptions session;
    session.seconds = options.seconds;
    session.fps = options.fps;
    session.seed = options.seed;
    session.scene.contentDir = options.contentDir;
    session.scene.autoplay = options.autoplay;
    session.scene.tutorial = options.tutorial;
    session.scene.headless = true;
    session.scene.offsetMinutes = options.offsetMinutes;
    out << RunHeadlessSession(session).dump() << std::endl;
    return 0;
}
