// AccessoryTutorial: the two pages about accessories, shown once: at the first opening of the equip window, or when
// the character scene's accessory button is first pressed.
#pragma once

namespace AccessoryTutorial {

// Opens the pages while the player's flag says they were never shown, and marks them shown at once.
void OpenTutorialWindow();

}  // namespace AccessoryTutorial
