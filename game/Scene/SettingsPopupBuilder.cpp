/*
 * Builds the settings popup inside a shared shell: a table drives one card per setting, each with
 * a caption, a SettingsCell and a toggle button bound to that cell. An extra card for the save
 * file appears only when a callback is given. Rows are placed by a running y, so the window height
 * has to follow their number.
 */
#include "game/Scene/SettingsPopupBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Kit/PopupShell.h"
#include "game/Kit/UIFactory.h"
#include "game/Kit/UISprites.h"
#include "game/UI/Settings/SettingsCell.h"
#include "game/UI/Settings/SettingsPopup.h"

using namespace popupshell;

GameObject* SettingsPopupBuilder::Build(Transform* canvas, const std::function<void()>& saveFileMenu) {
    // One more row's height for the save file row.
    Shell s =
        MakeShell(canvas, "SettingsPopup", "SETTINGS", {kWindowWidth, saveFileMenu ? 1180.0f : 1000.0f});
    AddPopup<SettingsPopup>(s);
    const struct {
        GameSettings::SettingsType type;
        const char* caption;
    } rows[] = {{GameSettings::SettingsType::music, "MUSIC"},
                {GameSettings::SettingsType::sfx, "SOUND"},
                {GameSettings::SettingsType::haptics, "VIBRATION"},
                {GameSettings::SettingsType::notification, "NOTIFICATIONS"}};
    // Rows step down by 180, a 150-high card plus a gap of 30: the four settings sit at -90, -270,
    // -450 and -630, the save file row at -810. The extra 180 of window height matches that one
    // step.
    float y = -90;
    for (const auto& row : rows) {
        RectTransform* line = UIFactory::Box(std::string("Setting_") + row.caption, s.body, {0.5f, 1},
                                             {kListWidth, 150}, {0, y});
        UIFactory::AddImage(line, kCard, UISprites::RoundedBox());
        UIFactory::Label("Caption", &line->transform(), {0, 0.5f}, {600, 100}, {340, 0}, row.caption, 48,
                         Color::white(), TextAnchor::middleLeft);
        auto* cell = line->gameObject()->AddComponent<SettingsCell>();
        cell->settingsType = row.type;
        // The lambda copies the cell pointer, so each button drives its own row; cell and button
        // hang on the same line object.
        engine::Button* toggle =
            UIFactory::Button("Toggle", &line->transform(), {1, 0.5f}, {110, 110}, {-100, 0}, Color::white(),
                              "", 10, [cell] { cell->SettingsButton(); });
        // The cell gets the tick's object, which exists only after the button it sits on.
        cell->toggleCheck = UIFactory::Picture("Check", &toggle->transform(), {0.5f, 0.5f}, {90, 90}, {},
                                               Color::white(), UISprites::Tick())
                                ->gameObject();
        y -= 180;
    }
    if (saveFileMenu) {
        RectTransform* line =
            UIFactory::Box("Setting_SaveFile", s.body, {0.5f, 1}, {kListWidth, 150}, {0, y});
        UIFactory::AddImage(line, kCard, UISprites::RoundedBox());
        UIFactory::Label("Caption", &line->transform(), {0, 0.5f}, {600, 100}, {340, 0}, "SAVE FILE", 48,
                         Color::white(), TextAnchor::middleLeft);
        UIFactory::Button("SaveFileButton", &line->transform(), {1, 0.5f}, {220, 110}, {-150, 0}, kBlue,
                          "OPEN", 40, saveFileMenu);
    }
    return Finish(s);
}
