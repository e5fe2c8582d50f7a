/*
 * Scripted runs check the order of the game's phases, its muting and the order in which it tests
 * the buttons. Most expectations compare a press's timeline or the last frame shown. Response 0 is
 * the start-up, and `play` puts an Enter in front, so its letters start at response 2.
 */
#include "platform/buttons.h"
#include "tests/game/game.h"
#include "tests/support/scratch.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

const Lines title_screen{"title at 0,0"};
// Each level is two cells wide, so one step right escapes.
const std::string two_levels = hall(2, 1, "One") + hall(2, 1, "Two");
// It ends with a comma and a space so that what follows a death can be appended.
const std::string dying = "crunch at 0.5, " + times(13, "flip, wait 80, ");

TEST(Phases, TheLogoLeadsToTheTitleWhichWaitsForEnter) {
    // `run_game` is used because `play` would press Enter first. The other keys do nothing here,
    // not even the mute: the warning still sounds at 0.5.
    const Game game = run_game(hall(10), taps("RTSME"));
    const Response& start = game.responses.front();
    EXPECT_EQ(start.timeline, "60 a second, flip, wait 3000, flip");
    EXPECT_EQ(start.frames.at(0).all(""), Lines{"plovglass at 0,0"});
    EXPECT_EQ(start.frames.at(1).all(""), title_screen);
    EXPECT_EQ(game.last().timeline, "warning at 0.5, wait 1000, 82 flips, slam2 at 0.5");
    EXPECT_EQ(game.outcome.exit_code, 0);
    EXPECT_EQ(game.outcome.err, "");
}

TEST(Phases, AnEscapeLeadsToTheNextLevelAndTheLastToTheTitle) {
    const Game game = play(two_levels, "RR");
    EXPECT_EQ(game.responses[2].timeline, "174 flips, wait 1000, wait 1000, 146 flips, slam2 at 0.5");
    EXPECT_EQ(game.responses[2].frames.back().texts(), "Level: 2 Lives: 9 Two");
    EXPECT_EQ(game.last().timeline, "214 flips, wait 1000, wait 1000, wait 2000, flip");
    EXPECT_EQ(game.screen().all(""), title_screen);
}

TEST(Phases, OnlyTheLastCellOfTheExitRowEscapes) {
    // Down reaches the exit row in its first cell, and up and right reach the last cell of the
    // other row. Neither escapes; only the final jump down does.
    const Game game = play(level_of({"+  #", "#  *"}), "DURD");
    EXPECT_EQ(game.responses[2].timeline, "18 flips");
    EXPECT_EQ(game.responses[4].timeline, "17 flips");
    EXPECT_THAT(game.last().timeline, EndsWith("wait 2000, flip"));
}

TEST(Phases, ALevelOneCellWideIsEscapedAtOnce) {
    EXPECT_THAT(play(hall(1)).last().timeline, EndsWith("wait 2000, flip"));
}

TEST(Phases, GivingUpCostsALifeAndRestoresTheRows) {
    const Game game = play(level_of({"+ $  *"}), "RE");
    EXPECT_EQ(game.last().timeline, dying + "wait 1000, 130 flips, slam2 at 0.5");
    EXPECT_EQ(game.screen().texts(), "Level: 1 Lives: 8 Test");
    // The yellow block is back beside the player, although the first press had pushed it on.
    EXPECT_EQ(game.screen().tiles(7, 7), Lines{".......|@y.........."});
}

TEST(Phases, TheNinthDeathEndsTheGameAndTheNextStartsAfresh) {
    // The skip to level 2 comes first, so that "Level: 1" at the end proves a fresh start. The
    // nine deaths are responses 3 to 11.
    const Game game = play(two_levels, "S" + times(9, "E") + "E");
    const Response& last_death = game.responses[11];
    EXPECT_EQ(last_death.timeline, dying + "flip, wait 5000, flip");
    EXPECT_EQ(last_death.frames.back().all(""), title_screen);
    EXPECT_EQ(game.screen().texts(), "Level: 1 Lives: 9 One");
}

TEST(Phases, BothShiftsSkipAnyLevelButTheLast) {
    const Script one_shift{{.buttons = {key::left_shift}}, {.buttons = {key::right_shift}}};
    EXPECT_EQ(run_game(two_levels, taps("E") + one_shift).screen().texts(), "Level: 1 Lives: 9 One");

    const Game game = play(two_levels, "SS");
    EXPECT_EQ(game.responses[2].timeline, "146 flips, slam2 at 0.5");
    EXPECT_EQ(game.last().timeline, "");
    EXPECT_EQ(game.screen().texts(), "Level: 2 Lives: 9 Two");
}

TEST(Phases, EveryNewGameReadsTheFileAgain) {
    const Press edit{.beforehand = [] { write_file(level_file, hall(4, 1, "Edited")); }};
    const Game game = run_game(two_levels, taps("E") + Script{edit} + taps("ETE"));
    // Giving up restarts the level from the store, so the edited file shows only after Tab and a
    // new Enter.
    EXPECT_EQ(game.responses[3].frames.back().texts(), "Level: 1 Lives: 8 One");
    EXPECT_EQ(game.responses[4].timeline, "flip");
    EXPECT_EQ(game.screen().texts(), "Level: 1 Lives: 9 Edited");
}

TEST(Volume, MutingLastsUntilItIsUndoneOrANewGameStarts) {
    // The muting survives a death, page up undoes it, and a new game restores the sound only after
    // its warning.
    const Game game = play(level_of({"+ $   *"}), "MRENRMTE");
    EXPECT_EQ(game.responses[3].timeline, "scrape2 at 0, 17 flips");
    EXPECT_THAT(game.responses[4].timeline, AllOf(StartsWith("crunch at 0,"), EndsWith("slam2 at 0")));
    EXPECT_EQ(game.responses[6].timeline, "scrape2 at 0.5, 17 flips");
    EXPECT_THAT(game.last().timeline, AllOf(StartsWith("warning at 0,"), EndsWith("slam2 at 0.5")));
}

TEST(Buttons, AHeldButtonPushesUntilTheRowIsFull) {
    // The block has three free cells ahead, so there are three pushes and 51 flips. The 999 flips
    // are never used up; the script moves on once the game idles. The exit is in the other row, so
    // he cannot escape.
    const Game game = run_game(level_of({"+ $   #", "#     *"}),
                               taps("E") + Script{{.buttons = {key::right}, .flips = 999}});
    EXPECT_EQ(game.last().timeline, times(2, "scrape2 at 0.5, 17 flips, ") + "scrape2 at 0.5, 17 flips");
}

TEST(Buttons, OnePassMakesEveryMoveInItsOrder) {
    // A walk takes 17 flips and a jump 18, so the four moves take 70 and start at frames 0, 17, 34
    // and 52.
    const Press all_four{.buttons = {key::left, key::right, key::up, key::down}, .flips = 4 * 17 + 2};
    const Game walks = run_game(hall(4, 3), taps("EDR") + Script{all_four});
    std::string strips;
    for (const std::size_t frame : {0U, 17U, 34U, 52U}) strips += walks.last().tops(frame, 1).front() + "; ";
    EXPECT_EQ(strips, "wleft 0 at 144,112; wright 0 at 128,112; jumping 0 at 144,112; jumping 0 at 144,96; ");

    const Press both{.buttons = {key::left, key::right}, .flips = 2 * 17};
    // Walking tries left first, but pushing tries right first. The push right also draws the block
    // behind along, so it is next to him for the push left.
    const Game pushes = run_game(level_of({"+     *", "# $ $ #"}), taps("ERRD") + Script{both});
    EXPECT_EQ(pushes.last().tops(0, 1), Lines{"pright 0 at 144,112"});
    EXPECT_EQ(pushes.last().tops(17, 1), Lines{"pleft 0 at 160,112"});
}

TEST(Buttons, AMoveHandsOverToTheNextTestNotTheFirst) {
    // `at_once` swaps the buttons on the walk's last flip, while the game is still in the middle
    // of its pass. Left is free too, but its test has already gone by, so the jump comes first.
    const Script right_then_two{{.buttons = {key::right}, .flips = 17},
                                {.buttons = {key::left, key::down}, .at_once = true}};
    EXPECT_EQ(run_game(hall(4, 2), taps("E") + right_then_two).last().tops(0, 1),
              Lines{"jumping 0 at 144,96"});
}

TEST(Buttons, SkipComesBeforeGiveUpAndGiveUpBeforeTab) {
    const Press all{.buttons = {key::left_shift, key::right_shift, key::enter, key::tab}};
    // The first press skips to level 2. The second cannot skip the last level, so Enter costs a
    // life before Tab is looked at.
    const Game game = run_game(two_levels, taps("E") + Script{all, all});
    EXPECT_EQ(game.screen().texts(), "Level: 2 Lives: 8 Two");
}

TEST(Buttons, NothingWaitsForARelease) {
    // The start takes 82 flips, so Enter is still down when play begins and gives up at once.
    const Game game = run_game(hall(10), {{.buttons = {key::enter}, .flips = 83}});
    EXPECT_THAT(game.last().timeline, HasSubstr("82 flips, slam2 at 0.5, crunch"));
}

}  // namespace
