// The language popup, over the title screen or a chapter bar. A pick leads to a fresh title screen.
#pragma once

#include "game/app/scene_layer.h"

namespace engine {
class MenuItem;
}

namespace pasture {

class LanguageSelection : public Screen<LanguageSelection> {
public:
    // `slot` is the owner's pointer to its popup. The popup clears it when it goes, however that happens.
    static void openOver(Layer& owner, LanguageSelection*& slot);

private:
    void init() override;
    void onExit() override;
    MenuItem& addButton(std::string_view file, int tag, Vec2 popupPoint, Vec2 scale, int z = 0);
    void Button_TouchMethod(const MenuItem& button);
    void close();
    void pick(int languageID);
    void navigate();

    LanguageSelection** ownersSlot = nullptr;
};

} // namespace pasture
