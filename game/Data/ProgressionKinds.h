#pragma once
// Registers the kinds of the player stats, enemy objects, bosses and challenges with
// engine::AssetKinds under the class names their files carry in "kind".
void RegisterProgressionKinds();
