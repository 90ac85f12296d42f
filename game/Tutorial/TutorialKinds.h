#pragma once
// Registers the tutorial phase kinds with engine::AssetKinds under the class names their
// files carry in "kind", and tells the configuration how to read its list of phases. Added
// to the design's kinds (AddDesignKinds) by the composition, as the data knows no phase.
void RegisterTutorialKinds();
