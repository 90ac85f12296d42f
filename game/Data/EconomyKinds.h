#pragma once
// Registers the kinds of the equippables, random boxes and missions with engine::AssetKinds
// under the class names their files carry in "kind".
void RegisterEconomyKinds();
