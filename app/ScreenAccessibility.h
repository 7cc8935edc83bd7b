#pragma once

// The accessible interfaces of our own that the screens need where Qt's answer a screen
// reader wrongly: fields that take secrets, and the entries of the menu bar and its menus.
//
// Call once, before the first window is shown, in every program that shows the screens.
void installScreenAccessibility();
