// The idle loop of the hubs and the camp.
#include "game/ui/idle_loop.h"

#include "engine/action/actions.h"
#include "game/app/design.h"

namespace pasture {

// Queues one full round of animations, then runs a timed action that calls this function again
// through `startIdling`. The next round begins with `play` when the time is up, whatever is left
// in the queue.
void IdleAnimation(Skeleton& character, const IdleHabits& habits) {
    character.play(habits.blink);
    character.queue({habits.idle, habits.idle});
    for (const int look : {0, 2, 1, 3}) {
        character.queue({habits.looks[look], habits.blink, habits.idle});
    }
    character.stopAllActions();
    character.run(delay(habits.IdleFactor * 23), startIdling(character, habits));
}

Action startIdling(Skeleton& character, const IdleHabits& habits) {
    // `habits` is copied into the action, but the character is held by reference and must outlive
    // it.
    return call([&character, habits] { IdleAnimation(character, habits); });
}

} // namespace pasture
