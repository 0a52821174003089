// The ten animal doctor scenes, played by touches.
#include "tests/game/players/doctor.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace pasture::test {
namespace {

using enum Remedy;

// Heard once for each step that succeeds, so the tests count it to learn how many hurts have been
// treated.
constexpr const char* sparkle = "dress up sparkle.mp3";
constexpr const char* popupBoard = "Bandaid_pop_Panel.png";
// A plain search for this file also finds arrows that are hidden, while onScreen(arrow) leaves
// those out. The tests use the difference to tell an arrow in the tool from one lying in its
// place.
constexpr const char* arrow = "IN_Arrow.png";

// What one doctor scene must do from its opening to its finish. The finish has to be the last
// entry of lines, because the cure test reads lines.back() before each treatment to make sure that
// the scene has not ended early.
struct Visit {
    const char* name;
    const char* scene;
    // Holds each of the five remedies once. The scene finishes only when all five are done, so a
    // remedy left out here would leave the test without its finish.
    RemedyOrder order;
    // One for each arrow, nostril, graze and wound, and one each for the medicine and the injection.
    int steps;
    // Each is heard once: the opening lines, every tool's prompt, the cry at the injection and, last, the
    // finish.
    std::vector<std::string> lines;
};

// GoogleTest finds this by argument-dependent lookup and takes the test's name from it. The name
// must therefore be unique in the table and made of letters, digits or underscores.
void PrintTo(const Visit& visit, std::ostream* out) {
    *out << visit.name;
}

// The lines are file names, to be matched as they stand: the space before the extension and the
// odd spellings belong to them. Steps are added up by hurt. The cow's 9 are two nostrils, the
// medicine, the injection and five grazes and wounds together.
std::vector<Visit> visits() {
    // Shared by injuredPig and pigCare, which play the same nine recordings but differ in scene,
    // order and number of steps.
    const std::vector<std::string> pigLines{"A AA LOOK AT THE PIG HE IS HURT .mp3",
                                            "DO IT VERY CAREFULLY .mp3",
                                            "TIME FOR THE MEDICINE .mp3",
                                            "OH THE PIG NEEDS AN INJECTION .mp3",
                                            "PUT ON THE BANDAGE .mp3",
                                            "OINT MENT FOR THE WOUNDS .mp3",
                                            "AHH .mp3",
                                            "I AM SURE THE BANDAGE WILL HELP THE PIG .mp3",
                                            "AHA THE PIG WILL PERFECTLY OK NOW .mp3"};
    // The orders are spread so that each remedy gets its turn at both ends. The first five
    // patients begin with five different remedies and also end with five different ones, so the
    // finish is reached from each tool. Keep that spread when changing an order.
    return {
        {"sheep",
         "activity 2",
         {MedicineOrSyrup, Bandage, PluckerOrTissue, Cream, Injection},
         10,
         {"A AW THE SHEEP IS IN TROUBLE LET'S HELP THE SHEEP.mp3", "AWW REMOVE THE ARROW .mp3",
          "GIVE MEDICINE TO THE SHEEP .mp3", "THE SHEEP NEEDS AN INJECTION .mp3",
          "LET'S PUT ON A BANDAGE .mp3", "APPLY AN ANTISEPTIC SOLUTION .mp3", "GOOD JOB.mp3",
          "THANK YOU FOR BEING SO KIND .mp3"}},
        {"injuredPig",
         "activity 11",
         {Cream, Injection, MedicineOrSyrup, PluckerOrTissue, Bandage},
         13,
         pigLines},
        {"rooster",
         "activity 13 1",
         {Injection, Cream, Bandage, PluckerOrTissue, MedicineOrSyrup},
         10,
         {"AW THE ROOSTER IS IN BAD SHAPE .mp3", "LET'S HELP THE ROOSTER .mp3", "AWW REMOVE THE ARROW .mp3",
          "IT;S TIME TO GIVE SOME MEDICINE .mp3", "TIME PUT THE INJECTION .mp3", "PUT ON THE BANDADE.mp3",
          "APPLY SOME ANTISEPTIC CREAM .mp3", "AWW TERRIBLY PAINFUL .mp3", "THE ROOSTER IS OK NOW .mp3"}},
        {"donkey",
         "activity 15",
         {Bandage, MedicineOrSyrup, Cream, Injection, PluckerOrTissue},
         11,
         {"OH HO LOOK AT THE POOR DONKEY .mp3", "TIME TO HELP THE DONKEY .mp3",
          "REMOVE ALL THE ARROWS CAREFULLY.mp3", "TIME TO GIVE THE MEDICINE .mp3",
          "AN INJECTION FOR DONKEY .mp3", "PUT BANDADE ON THE WOUND .mp3", "LET'S APPLY THE OINTMENT .mp3",
          "GOOD JOB.mp3", "THE DONKEY IS PERFECTLY OK NOW .mp3"}},
        {"hen",
         "activity 19",
         {PluckerOrTissue, MedicineOrSyrup, Injection, Bandage, Cream},
         13,
         {"AHA LOOK AT THE HEN .mp3", "HE NEEDS OUR HELP .mp3", "REMOVE ALL THE ARROWS .mp3",
          "GIVE MEDICINE .mp3", "TIME FOR THE INJECTION .mp3", "PUT ON THE BANDAGE .mp3",
          "APPLY SOME ANTISEPTIC CREAM .mp3", "AWW TERRIBLY PAINFUL .mp3",
          "THE HEN IS PERFECTLY OK NOW .mp3"}},
        // The cream has no prompt.
        {"cow",
         "activity 21 1",
         {MedicineOrSyrup, Bandage, Injection, Cream, PluckerOrTissue},
         9,
         {"THE COW NEEDS OUR HELP .mp3", "CLEAN THE NOSE .mp3", "IT;S TIME TO GIVE SOME MEDICINE .mp3",
          "TIME PUT THE INJECTION .mp3", "PUT BANDADE ON THE WOUND .mp3", "AHH .mp3", "pour.mp3",
          "THANKS FOR ALL THE HELP THE COW IS OK NOW .mp3"}},
        {"pigCare",
         "activity 23 1",
         {Bandage, PluckerOrTissue, Cream, MedicineOrSyrup, Injection},
         12,
         pigLines},
        {"cat",
         "activity 25 1",
         {PluckerOrTissue, Cream, Bandage, Injection, MedicineOrSyrup},
         8,
         {"OH HO THE POOR KITTY NEEDS OUR HELP .mp3", "CLEAN THE NOSE .mp3",
          "PUT THE ANTISEPTIC SOLUTION ON THE WOUNDS .mp3", "TIME PUT THE INJECTION .mp3",
          "COVER IT WITH THE BANDADE .mp3", "IT;S TIME TO GIVE SOME MEDICINE .mp3", "AHH .mp3",
          "syrup sip.mp3", "HAA THE KITTY IS SO PERFECT NOW .mp3"}},
        {"rabbit",
         "activity 26 1",
         {Injection, PluckerOrTissue, MedicineOrSyrup, Cream, Bandage},
         11,
         {"OH THE RABBIT BUNNY HAS HURT HIMSELF.mp3", "REMOVE ALL THE ARROWS .mp3", "GIVE MEDICINE .mp3",
          "INJECTION TIME .mp3", "PUT ON THE BANDADE.mp3", "APPLY THE ANTISEPTIC SOLUTION .mp3",
          "AWW TERRIBLY PAINFUL .mp3", "THE BUNNY IS OK NOW .mp3"}},
        {"ostrich",
         "activity 28",
         {Cream, Bandage, Injection, MedicineOrSyrup, PluckerOrTissue},
         11,
         {"OH HO LOOK AT THE OSTRICH.mp3", "THE OSTRICH NEEDS OUR HELP.mp3", "REMOVE ALL THE ARROWS .mp3",
          "GIVE MEDICINE TO OSTRICH .mp3", "INJECTION TIME .mp3", "PUT ON THE BANDADE.mp3",
          "APPLY THE ANTISEPTIC SOLUTION .mp3", "AWW TERRIBLY PAINFUL .mp3",
          "YES THE OSTRICH IS PERFECTLY OK NOW .mp3"}},
    };
}

// Joins the touch helpers of Play with a Doctor that knows the tools. The plain tests use it
// directly and name their scenes themselves; EachPatient adds the table of visits.
class Surgery : public Play {
protected:
    // The arrival has to follow the opening. A test that needs something to happen between the
    // two, such as a banner, calls both itself.
    void visit(const std::string& scene) {
        open(scene);
        doctor.arrive();
    }

    // bringToRing leaves the finger down, and it is the release over the graze that opens the
    // popup. A failed assertion here returns from this helper only, so the test that called it
    // still runs on.
    void openPopup() {
        ASSERT_TRUE(doctor.bringToRing(Bandage));
        up();
        wait(1);
        ASSERT_TRUE(sees(popupBoard));
    }

    // Counts the hurts that still wait for a remedy by picking its tool and reading the rings
    // while it is held. Zero means either that the work is done or that the tool could not be
    // picked. The wait after the release lets the tool go back before the next touch.
    [[nodiscard]] std::size_t ringsOf(Remedy remedy) {
        down(doctor.iconOf(remedy));
        const std::size_t count = doctor.rings().size();
        up();
        wait(0.7F);
        return count;
    }

    // Plays through this very fixture. The Play base is built before the members, so it can
    // already be handed over here.
    Doctor doctor{*this};
};

// Runs each TEST_P below once for each visit: two tests and ten patients make twenty runs.
class EachPatient : public Surgery, public testing::WithParamInterface<Visit> {};

// Treats the patient in the order given by its visit, then checks the finish, the sounds and what
// is left in sight. The sounds are counted only at the end, so nothing in between may forget the
// events.
TEST_P(EachPatient, IsCuredByTheFifthTask) {
    doctor.shots = GetParam().name;
    visit(GetParam().scene);
    // Found by its extension, since the file's name differs from animal to animal.
    const Query patient{"the patient", [](const TreeNode& node) { return node.file.ends_with(".json"); }};
    // Compared exactly at the end, so whatever the animal does while it is treated has to bring it
    // back to the same spot.
    const Vec2 standing = find(patient).at;
    for (const Remedy remedy : GetParam().order) {
        // Asked before each remedy, the last time with four done, so a finish that comes one task
        // too soon is caught.
        EXPECT_FALSE(heard(GetParam().lines.back()));
        doctor.treat(remedy);
    }
    waitToHear(largeBurstSound, 2);
    // Not all patients end with a next button. Without one, the way out is the home button, which
    // must then stand clear of the gear by more than 30.
    if (sees(nextButton)) {
        EXPECT_TRUE(nextButtonPulses());
    } else {
        EXPECT_GT(distance(find(homeButton).at, find(gearButton).at), 30);
    }
    // Gives the closing line time to be heard and the animal time to settle before both are
    // checked.
    wait(3);
    look(doctor.shots + "-end");
    EXPECT_EQ(find(patient).at, standing) << "the patient has moved";

    // Exactly one, so that a prompt left out fails as well as a prompt repeated when its tool is
    // picked again.
    for (const std::string& line : GetParam().lines) {
        EXPECT_EQ(countHeard(line), 1) << line;
    }
    EXPECT_EQ(countHeard(sparkle), GetParam().steps);
    // Asks what is in sight, so a treated hurt may remain in the tree as long as it is hidden. The
    // last query goes by prefix and covers all the files whose names begin that way.
    for (const Query& hurt :
         {Query(arrow), Query("IN_Bump_injection.png"), Query("Join_Cream.png"), byPrefix("Bandaid_use_")}) {
        EXPECT_FALSE(sees(hurt)) << hurt.description;
    }
    expectNothingMissing();
    saveScript();
}

// The back key has two possible meanings here, closing the popup or leaving the scene, and only
// the first may happen. The grazes are counted before the popup opens and again after it has gone,
// since a graze counts as treated only once a design has been chosen.
TEST_P(EachPatient, BackKeyClosesThePopupAndLeavesTheGrazeOpen) {
    visit(GetParam().scene);
    const std::string before = scene();
    const std::size_t grazes = ringsOf(Bandage);
    openPopup();
    back();
    wait(2);
    EXPECT_EQ(scene(), before);
    EXPECT_FALSE(sees(popupBoard));
    EXPECT_EQ(ringsOf(Bandage), grazes);
}

// The names come from PrintTo, which gives tests such as
// Doctor/EachPatient.IsCuredByTheFifthTask/sheep and lets one patient be run alone.
INSTANTIATE_TEST_SUITE_P(Doctor, EachPatient, testing::ValuesIn(visits()), testing::PrintToStringParamName());

// Takes each arrow in turn and lets it go without laying it down. A patient with no arrows passes
// through the inner loop without a check.
TEST_F(Surgery, EachRingTakesTheArrowUnderItAndLettingGoPutsItBack) {
    for (const Visit& patient : visits()) {
        SCOPED_TRACE(patient.name);
        visit(patient.scene);
        const std::vector<TreeNode> arrows = findAll(arrow);
        for (std::size_t index = 0; index < arrows.size(); ++index) {
            down(doctor.iconOf(PluckerOrTissue));
            // The rings are read afresh for each pick, and the one nearest to the arrow is chosen,
            // so the test does not depend on rings and arrows coming in the same order.
            const Vec2 ring = std::ranges::min(doctor.rings(), {},
                                               [&](Vec2 point) { return distance(point, arrows[index].at); });
            // The nearest ring could still be far away, so a small box around it must also touch
            // the arrow.
            EXPECT_TRUE(arrows[index].box.meets(Rect::around(ring, {8, 8}))) << "arrow " << index;
            move(doctor.fingerFor(PluckerOrTissue, ring));
            // The arrow in the patient is hidden while the tool carries it. Searching again by
            // index works because hidden nodes are still found and keep their order.
            EXPECT_FALSE(findAll(arrow)[index].shown) << "arrow " << index;
            up();
            wait(0.7F);
            // All the arrows must be visible again before the next one is tried; a lost one would
            // also spoil the rings of the later rounds.
            EXPECT_EQ(findAll(onScreen(arrow)).size(), arrows.size());
            EXPECT_FALSE(sees("Tray_Hand.png"));
        }
    }
}

// The arrow goes from the donkey to the plate in two moves with no wait between them, and the
// finger stays down so that the rings can still be read. Three belong to the arrows not yet drawn;
// a fourth would be the one on the plate.
TEST_F(Surgery, AnArrowLaidInAHurryLeavesNoRingOnThePlate) {
    visit("activity 15");
    down(doctor.iconOf(PluckerOrTissue));
    move(doctor.fingerFor(PluckerOrTissue, doctor.rings().front()));
    move(doctor.fingerFor(PluckerOrTissue, design(921, 151)));
    ASSERT_TRUE(heard("Arrow put in plate.mp3"));
    wait(1);
    EXPECT_EQ(doctor.rings().size(), 3U);
}

// The finger is aimed so that the cream lands halfway between two wounds, within reach of both.
// One of the two must keep its ring: none left would mean that a single touch had treated both.
TEST_F(Surgery, CreamBetweenTwoWoundsTreatsOnlyOne) {
    visit("activity 28");
    down(doctor.iconOf(Cream));
    // Reading with at() makes the test fail cleanly if the scene ever has fewer than two wounds.
    const std::vector<Vec2> wounds = doctor.rings();
    move(doctor.fingerFor(Cream, (wounds.at(0) + wounds.at(1)) / 2));
    up();
    waitToHear(sparkle, 4);
    EXPECT_EQ(ringsOf(Cream), 1U);
}

// Both nostrils are rubbed from a point midway between them, so they gather their rubbing
// together. Only one may be finished by one touch.
TEST_F(Surgery, RubbingBothNostrilsAtOnceLeavesARingOnTheSecond) {
    visit("activity 21 1");
    down(doctor.iconOf(PluckerOrTissue));
    const std::vector<Vec2> nostrils = doctor.rings();
    const Vec2 between = doctor.fingerFor(PluckerOrTissue, (nostrils.at(0) + nostrils.at(1)) / 2);
    // A nostril takes 52: these 51 are one short and must stay silent, and the single one that
    // follows completes it.
    scrub(between, 51);
    EXPECT_FALSE(heard(sparkle));
    scrub(between, 1);
    up();
    EXPECT_EQ(countHeard(sparkle), 1);
    EXPECT_EQ(find("Cow_Nose-Dirt_2.png").opacity, 0);
    EXPECT_EQ(doctor.rings().size(), 1U);

    // One more stroke is enough for the second nostril, where the first took 52, so the rubbing it
    // has already had must be kept.
    drag(doctor.iconOf(PluckerOrTissue), between, 1);
    EXPECT_EQ(countHeard(sparkle), 2);
    EXPECT_EQ(ringsOf(PluckerOrTissue), 0U);
}

// Once the syrup is poured the spoon has to be fed before another tool can be used, which shows
// here as no rings for the cream. A short pull of 20 to the left is no feeding, so the spoon must
// return exactly to its rest.
TEST_F(Surgery, AFullSpoonLocksTheOtherToolsAndBeckonsUntilItIsFed) {
    visit("activity 25 1");
    doctor.pourSyrup();
    EXPECT_EQ(ringsOf(Cream), 0U);
    const Vec2 rest = find("Spoon.png").at;
    drag(rest, rest + Vec2{-20, 0});
    EXPECT_EQ(find("Spoon.png").at, rest);

    // Taken again before it has begun to beckon.
    down(rest);
    // The spoon feeds at a point set off from the finger. Subtracting (-46, 20) puts the finger 46
    // to the right of the ring and 20 below it, in design units.
    move(doctor.rings().at(0) - DesignPoint{-46, 20});
    up();
    ASSERT_TRUE(heard("syrup sip.mp3"));
    // Waits out the beckoning that was already due when the spoon was taken; feeding must have
    // called it off.
    EXPECT_FALSE(waitUntil([&] { return sees(hand); }, 4));
}

// The syrup is left as the last task, so the scene's finish depends on the spoon emptying. Picking
// a tool in that short time must neither stop the finish nor leave the tool lying over the next
// button.
TEST_F(Surgery, AToolPickedWhileTheSpoonEmptiesNeitherLosesTheTaskNorHidesNext) {
    visit("activity 25 1");
    for (const Remedy remedy : {PluckerOrTissue, Injection, Bandage, Cream}) {
        doctor.treat(remedy);
    }
    doctor.pourSyrup();
    doctor.feedSpoon();
    // The finger is not lifted again, so the tube has to be put away by the finish itself.
    down(doctor.iconOf(Cream));
    slide(design(400, 600));
    waitToHear(largeBurstSound, 3);
    EXPECT_TRUE(sees(nextButton));
    EXPECT_FALSE(sees("tube.png"));
}

// The first finger holds an arrow while a second one taps the cream. The second must be ignored,
// heard as no cream prompt and seen as just one arrow missing. Cancelling the first touch must
// then undo the pick as a release would.
TEST_F(Surgery, ASecondFingerOrACancelledTouchStrandsNoArrow) {
    visit("activity 19");
    const std::size_t arrows = findAll(onScreen(arrow)).size();
    ASSERT_TRUE(doctor.bringToRing(PluckerOrTissue));
    const Vec2 cream = doctor.iconOf(Cream);
    // The last number names the finger. The touches are sent as raw commands because down() and
    // up() take no finger.
    const std::string secondFinger = std::to_string(cream.x) + " " + std::to_string(cream.y) + " 1";
    command("down " + secondFinger);
    command("up " + secondFinger);
    EXPECT_FALSE(heard("APPLY SOME ANTISEPTIC CREAM .mp3"));
    EXPECT_EQ(findAll(onScreen(arrow)).size(), arrows - 1);

    // A cancelled touch brings no release, so the arrow, the tool panel and the next button have
    // to be restored on this path too.
    command("cancel");
    EXPECT_EQ(findAll(onScreen(arrow)).size(), arrows);
    EXPECT_TRUE(sees("IN_Tool_Panel_1.png"));
    EXPECT_TRUE(sees(nextButton));
}

// The banner shrinks the picture after the scene is built but before the doctor arrives, which is
// why visit() is not used here.
TEST_F(Surgery, RingsStayOnTheirHurtsWhenABannerComesAsTheSceneOpens) {
    open("activity 15");
    command("banner 79");
    doctor.arrive();
    // Proves that the banner has really squeezed the scene. Without it the rings would fit their
    // wounds anyway and the test would show nothing.
    ASSERT_LT(tree().scaleY, 1);
    down(doctor.iconOf(Cream));
    const std::vector<TreeNode> wounds = findAll(onScreen("IN_Swelling.png"));
    const std::vector<Vec2> rings = doctor.rings();
    // The pairs below are made by index, so the two lists must be equally long and come in the
    // same order.
    ASSERT_EQ(rings.size(), wounds.size());
    for (std::size_t index = 0; index < rings.size(); ++index) {
        EXPECT_LT(distance(rings[index], wounds[index].centre()), 3);
    }
}

// Picking a tool and letting it go, or closing the popup without choosing, is not a step, so the
// hand must return after both. After the medicine it must stay away.
TEST_F(Surgery, TheHandComesBackUntilAStepSucceeds) {
    visit("activity 19");
    // The tap hides the hand at once; the result tells whether it is back within two seconds.
    const auto handReturnsAfterAnIdlePick = [&] {
        tap(doctor.iconOf(Cream));
        EXPECT_FALSE(sees(hand));
        return waitUntil([&] { return sees(hand); }, 2);
    };
    EXPECT_TRUE(handReturnsAfterAnIdlePick());
    openPopup();
    tap("Bandaid_pop_Close-Button.png");
    wait(1);
    EXPECT_TRUE(handReturnsAfterAnIdlePick());
    doctor.treat(MedicineOrSyrup);
    EXPECT_FALSE(handReturnsAfterAnIdlePick());
}

// Ends the popup in four ways, two before the prompt is due and two while it is playing. Before it
// is due the prompt must not start at all; while it plays it must be cut short.
TEST_F(Surgery, ThePopupsPromptIsNotHeardOnceThePopupIsDoneWith) {
    constexpr const char* prompt = "SELECT THE PERFECT BANDAGE .mp3";
    struct EarlyEnd {
        const char* name;
        // Done with while the prompt is heard, or else just after the popup has opened, before it is due.
        bool inThePrompt;
        std::function<void()> takeIt;
    };
    const std::vector<EarlyEnd> earlyEnds{
        {"the back key", false, [&] { back(); }},
        {"a design chosen", false, [&] { tap(find("Bandaid_pop_3.png").centre()); }},
        {"the back key in the prompt", true, [&] { back(); }},
        // The popup closes half a second after its button is tapped; the prompt stops at the tap.
        {"the close button in the prompt", true, [&] { tap("Bandaid_pop_Close-Button.png"); }},
    };
    for (const EarlyEnd& end : earlyEnds) {
        SCOPED_TRACE(end.name);
        visit("activity 19");
        ASSERT_TRUE(doctor.bringToRing(Bandage));
        up();
        ASSERT_TRUE(waitToSee(popupBoard, 1));
        if (end.inThePrompt) {
            ASSERT_TRUE(waitToHear(prompt, 1));
            wait(0.3F);
            // Drops the start that was just heard, so that the check below catches only a prompt
            // that begins again.
            forgetEvents();
        } else {
            wait(0.05F);
        }
        const double endedAt = now();
        end.takeIt();
        wait(3);
        EXPECT_FALSE(heard(prompt));
        if (end.inThePrompt) {
            // The stop must come within a tenth of a second of the touch. A prompt that was not
            // stopped gives an empty optional, which fails the match as well.
            EXPECT_THAT(whenStopped(prompt), testing::Optional(testing::Lt(endedAt + 0.1)));
        }
    }
}

// Leaves a scene twice with the popup on its way, first closing and then opening, and plays on
// elsewhere. Whatever the popup still had to do must go with its scene.
TEST_F(Surgery, LeavingAsThePopupOpensOrClosesSpoilsNoLaterScene) {
    visit("activity 28");
    openPopup();
    // The two taps follow each other with no wait, so the scene is left while the popup is still
    // closing.
    tap("Bandaid_pop_Close-Button.png");
    tap(backButton);
    waitForScene("Phase3_girlApplecollect");
    wait(2);
    back();
    waitForScene("Phase03_Mainview");

    visit("activity 2");
    ASSERT_TRUE(doctor.bringToRing(Bandage));
    // The release begins to open the popup, and the back key follows at once, before it is up.
    up();
    back();
    wait(3);
    visit("activity 19");
    // One ring shows that the tools of the next patient can still be picked.
    EXPECT_EQ(ringsOf(Injection), 1U);
}

} // namespace
} // namespace pasture::test
