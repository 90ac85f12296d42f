/*
 * Fills one cell from an equippable's data, treating each widget as optional. Null data leaves the
 * earlier content in place, and a missing grade skips colour and name but still sets the picture.
 */
#include "game/UI/UpgradesPopup/EquippableInfoCell.h"

#include <cctype>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Kit/UISprites.h"

void EquippableInfoCell::Setup(EquippableDataSO* equippableData) {
    if (!equippableData) return;
    GradeDataSO* grade = equippableData->equippableGrade;
    if (frame && grade) frame->color = grade->gradeFrameColor;
    if (equippableImage) equippableImage->sprite = UISprites::Get(equippableData->equippableImage);
    if (equippableGradeText && grade) {
        std::string name = grade->gradeName;
        // The cast to unsigned char is needed because toupper is undefined for most negative
        // values.
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        equippableGradeText->text = name;
    }
}
