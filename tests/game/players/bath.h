// Plays any of the nine baths, going by the icons and the rings.
#pragma once

#include "tests/support/play.h"

namespace pasture::test {

// By any part of the file's name.
[[nodiscard]] Query named(const std::string& part);
[[nodiscard]] Query bathAnimal();
[[nodiscard]] Query bathIcons();
[[nodiscard]] Query armedBathIcon();
// The close button of a close-up that is at least partly open.
[[nodiscard]] Query closeUpButton();
[[nodiscard]] Query livingGerms();
inline constexpr const char* zoomCutterFile = "Phase2_BathView_Nail_Cut_View_Nail_Cutter_open.png";
inline constexpr const char* longZoomNailFile = "Phase2_CatBathView_Nail_Cut_View_Nail_1_full.png";

// Where the finger works a tool that rides above it, for the tool to meet a ring at `ring`.
[[nodiscard]] Rect aroundRing(Vec2 ring);

// Waits for the opening to end.
void awaitBath(Play& play);
// Puts the finger down on the armed icon, and gives that icon's file.
std::string pickBathTool(Play& play);
// Works the tool in hand over the animal, or round the ring, until `enough` says so. The finger stays down.
void workBathTool(Play& play, const std::function<bool()>& enough);
// Picks the armed tool and works it until it leaves the hand. The finger stays down.
void useBathTool(Play& play);
void cutZoomNail(Play& play);
// Cuts the nails or taps the germs, if a close-up is open.
void playBathCloseUp(Play& play);

// Does what the bath asks for next: one tool with its close-up, or the shower on the wall.
void playBathStep(Play& play);
// Plays until icon `tool`, counted from 1, is armed.
void playBathUpTo(Play& play, int tool);
// From wherever the bath has got to.
void finishBath(Play& play, const std::function<void()>& afterEachStep = {});
void playBath(Play& play);

} // namespace pasture::test
