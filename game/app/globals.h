// The state that outlives a scene. Only the rendering thread touches it; launching gives it its first values.
#pragma once

#include <array>

namespace pasture {

// Where the child is: activity 1 to 28, its chapter, and the hub that the chapter bar sits on.
inline int RunningPhase;
inline int Running_Level;
inline int LevelScreen_NO;
// The chapter bar's arrow that was tapped: 1 previous, 2 next.
inline int PrevSelected;
// Chapter bars built since the title screen.
inline int EnterLevelScreen;

// The animal of a scene that serves several.
inline int WhichCharacter;
inline int bathviewCharacter;
inline int bathview2character;
inline int FoodViewNumber;

// Which scene of a number that has two is running: 2 the first, 1 the second, 0 never chosen.
inline int runTemp13;
inline int runTemp18;
inline int runTemp20;
inline int runTemp21;
inline int runTemp22;
inline int runTemp23;
inline int runTemp24;
inline int runTemp25;
inline int runTemp26;

// The sound switches: 1 on, 0 off.
inline int music;
inline int vocal;
// The title screen repeats the tap that led to it, which its set-up would otherwise cut off.
inline bool soundEnable;

// The running activity's popup is open. Each scene has its own flag; opening an activity clears them all.
inline bool Is_PopupOpen;
inline bool is_Baindaid_pop;
inline std::array<bool, 50> popupopen;

inline bool isMultiLanguagePopupOpen;
inline bool isMainScreen;
// The camp fire has been lit once, so the farm map shows it burning.
inline bool isPlayFireView;
// A frozen activity is waiting for the share sheet to close.
inline bool Share_is;

// The height that the banner leaves to the scene, in per cent.
inline float ScalePixels;
inline bool IsScaleWithAnimation;
// Lifts the large burst and a few other things, in points.
inline float I5_Height;
inline int LanguageID;

void resetGlobals();
void clearPopupFlags();

} // namespace pasture
