// beamcaller-design validate [--content DIR]: checks the design data, one line per fault.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "game/Data/ArtChecks.h"
#include "game/Data/DesignKinds.h"
#include "game/Data/DesignValidator.h"
#include "tools/Command.h"

namespace {

// Sets up the validate subcommand and returns the function that does the checking, to be run once
// the arguments are parsed. Fault lines and warnings go to stdout, the closing verdict to stderr.
const tools::RegisterCommand registerValidate{{
    "validate",
    "Check the design data: every file readable, references resolved, the rules of each asset kept",
    [](CLI::App& app) -> std::function<int()> {
        // Parsing writes into this string after the setup lambda has returned, so the returned
        // function shares ownership to keep it alive.
        auto content = std::make_shared<std::string>(BEAMCALLER_CONTENT_DIR);
        app.add_option("--content", *content, "content folder holding GameDesign.json and MyResources/")
            ->capture_default_str();
        return [content]() {
            RegisterDesignKinds();
            auto db = engine::AssetDatabase::Load(*content);
            engine::AssetErrors faults = DesignValidator::Validate(*db);
            CheckArt(*db, DesignArtFolder(*content), faults);
            for (const auto& f : faults) std::printf("%s\n", f.ToString().c_str());
            // Warnings never change the exit code: data with warnings but no faults still returns
            // 0.
            for (const auto& w : DesignValidator::Warnings(*db))
                std::printf("warning: %s\n", w.ToString().c_str());
            if (faults.empty()) {
                // The root is counted on top of the resources: 12 resources and a root print 13.
                std::fprintf(stderr, "design data is valid (%zu assets)\n",
                             db->resources().size() + (db->root() ? 1 : 0));
                return 0;
            }
            std::fprintf(stderr, "%zu fault%s in the design data\n", faults.size(),
                         faults.size() == 1 ? "" : "s");
            // 1 means faults were found; main returns 2 for bad arguments or an exception.
            return 1;
        };
    },
}};

}  // namespace
