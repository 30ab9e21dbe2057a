/*
 * Has each window holder call Report in its constructor body, after its in-class initialisers have
 * bound the nodes.
 */
#include "battle/view/hud/battle_gui.h"

namespace battle {

GUI::GUI(Node& root) : View(root) { gathering_.Report(); }
BackGUI::BackGUI(Node& root) : View(root) { gathering_.Report(); }
MenuGUI::MenuGUI(Node& root) : View(root) { gathering_.Report(); }
InfoGUI::InfoGUI(Node& root) : View(root) { gathering_.Report(); }

}  // namespace battle
