#pragma once
// Registers the tutorial phase kinds with engine::AssetKinds under the class names their
// files carry in "kind".
void RegisterTutorialKinds();
