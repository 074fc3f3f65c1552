#pragma once

// The top of the game library: the only place that names every screen.
namespace Game {

// Fills the controller's screen table: each screen number with its screen, and the
// controller's calls into the screen that is showing.
void installScreens();

// The host's start-up entry: the screens, then the application's start (AppEntry::start).
bool start();

}  // namespace Game
