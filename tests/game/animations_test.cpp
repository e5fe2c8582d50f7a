/*
 * Plays small levels with strings of keys and checks, flip by flip, how the player and the blocks
 * move, from the walk-in to death and the celebration. The tests look at the last response: its
 * timeline of sounds, waits and flips, and the things drawn last in its frames. Positions are in
 * pixels, 16 to a cell. In the string given to `animation`, each character is the strip's frame
 * for one flip, and the position starts at the given point and grows by the given step.
 */
#include "tests/game/game.h"

namespace {

using testing::IsEmpty;

TEST(Moves, EachShowsItsStripAPixelAtATimeAndThenStands) {
    struct Case {
        const char* key;
        Lines frames;
        const char* standing;
    };
    const std::vector<Case> cases{
        {"R", animation("wright", "0120120120120120", 112, 80, 1), "still0 at 128,80"},
        {"L", animation("wleft", "0120120120120120", 112, 80, -1), "still0 at 96,80"},
        {"U", animation("jumping", "01234444444443210", 112, 80, 0, -1), "still0 at 112,64"},
        {"D", animation("jumping", "01234444444443210", 112, 80, 0, 1), "still0 at 112,96"},
    };
    // Bound by value, because the standing frame is appended: 16 moving frames and that one make
    // 17 flips.
    for (auto [key, frames, standing] : cases) {
        // He starts at 80,32, and two steps right and three down bring him to 112,80, where each
        // way is open.
        const Response move = play(hall(10, 10), std::string("RRDDD") + key).last();
        frames.emplace_back(standing);
        EXPECT_EQ(move.timeline, std::to_string(frames.size()) + " flips");
        EXPECT_EQ(move.tops(0, frames.size()), frames);
    }
}

TEST(Moves, APushedRowLeadsThePlayerByAPixel) {
    const std::string rows = level_of({"+    $ *", "# $ $  #"});
    const auto red_at = [](int x) { return "blockred at " + std::to_string(x) + ",112"; };
    for (const int way : {1, -1}) {
        const Response push = play(rows, way > 0 ? "RRDR" : "RRDL").last();
        EXPECT_EQ(push.timeline, "scrape2 at 0.5, 17 flips");
        EXPECT_EQ(push.tops(0, 16),
                  animation(way > 0 ? "pright" : "pleft", "0123401234012340", 144, 112, way));
        EXPECT_EQ(push.tops(16, 1), Lines{"still0 at " + std::to_string(144 + 16 * way) + ",112"});
        // On the first flip he is still drawn at 144 while the blocks have moved by 1; from flip
        // 16 on they rest at a shift of 16. Both reds of the row move, whichever of them he
        // pushes.
        for (int flip = 1; const Frame& frame : push.frames) {
            const int shift = way * std::min(flip++, 16);
            EXPECT_EQ(frame.all("blockred"), (Lines{red_at(128 + shift), red_at(160 + shift)}));
            EXPECT_EQ(frame.all("blockyellow"), Lines{"blockyellow at 176,96"});
        }
    }
}

TEST(Moves, AWalkShiftsNoBlocks) {
    // The step from 128 to 144 ends right beside the block at 160, which must stay.
    const Response walk = play(level_of({"+  $ *"}), "R").last();
    EXPECT_EQ(walk.frames.at(12).all("blockyellow"), Lines{"blockyellow at 160,112"});
}

TEST(WalkIn, CrossesTheCorridorAtHalfTheStripsPaceAndThenTheGateShuts) {
    const Response start = play(level_of({"#          *", "+          #"})).last();
    // 13 times 6 flips and 3 more make 81, for x from 0 to 80. Each strip frame lasts two flips
    // here, against one in an ordinary walk.
    EXPECT_EQ(start.tops(0, 81), animation("wright", times(13, "001122") + "001", 0, 112, 1));
    EXPECT_THAT(start.frames.at(80).all("gate"), IsEmpty());
    EXPECT_EQ(start.frames.at(81).top(2), (Lines{"gate at 64,112", "still0 at 80,112"}));
}

TEST(WalkIn, IsShortOrAbsentInAWideMaze) {
    // A maze of 21 open cells starts him at x 0, so one walking frame and the standing one make 2
    // flips. With 22 he starts at -16, and only the standing frame is left.
    EXPECT_EQ(play(hall(21)).last().timeline, "warning at 0.5, wait 1000, 2 flips, slam2 at 0.5");
    EXPECT_EQ(play(hall(22)).last().timeline, "warning at 0.5, wait 1000, flip, slam2 at 0.5");
}

TEST(WalkIn, GoesBehindABlockInTheDoorwayAndThenStandsBeforeIt) {
    const Response start = play(level_of({"+$ *"})).last();
    EXPECT_EQ(start.frames.at(144).top(2), (Lines{"wright 0 at 144,112", "blockyellow at 144,112"}));
    EXPECT_EQ(start.frames.at(145).top(2), (Lines{"blockyellow at 144,112", "still0 at 144,112"}));
}

TEST(Death, RunsThroughItsStripWithTheLifeAlreadyTaken) {
    const Response death = play(hall(10, 2), "DRE").last();
    EXPECT_EQ(death.tops(0, 13), animation("death", "0123456789abc", 96, 112));
    EXPECT_EQ(death.frames.front().texts(), "Level: 1 Lives: 8 Test");
}

TEST(Death, TheLastLeavesHimUnderTheMessage) {
    const Frame over = play(hall(10), times(9, "E")).last().frames.at(13);
    // The 11 letters of 16 pixels are 176 wide and start at (320 - 176) / 2 = 72; the white box
    // reaches 2 pixels further on each side.
    EXPECT_EQ(over.top(4), (Lines{"death 12 at 80,112", "180x20 #ffffff at 70,110", "176x16 #0 at 72,112",
                                  "'You're Dead' at 72,112"}));
    EXPECT_EQ(over.texts(), "Level: 1 Lives: 0 Test You're Dead");
}

/// The frames of the first level's celebration, after the walk that reaches its exit.
Response celebration(int width, int levels) {
    Response response = play(times(levels, hall(width)), times(width - 1, "R")).last();
    // The response begins with the 17 flips of the last step, 16 walking and one standing.
    response.frames.erase(response.frames.begin(), response.frames.begin() + 17);
    return response;
}

TEST(Celebration, RunsOutAtAPixelAndAHalfAndLands) {
    struct Case {
        int width;
        int exit_x;
        std::size_t frames;
        const char* landing;
    };
    // He runs until he has reached 304: 224 + 54 * 1.5 = 305, and 208 + 64 * 1.5 = 304. From 304
    // itself one frame is still run, and 305.5 is cut to 305.
    for (const auto& [width, exit_x, frames, landing] :
         {Case{10, 224, 54, "jumping 0 at 305,112"}, Case{8, 208, 64, "jumping 0 at 304,112"},
          Case{20, 304, 1, "jumping 0 at 305,112"}}) {
        const Response escape = celebration(width, 2);
        EXPECT_EQ(escape.tops(0, frames),
                  animation("wright", times(11, "001122").substr(0, frames), exit_x, 112, 1.5));
        EXPECT_EQ(escape.tops(frames, 1), Lines{landing});
    }
}

TEST(Celebration, JumpsThreeTimesUnderTheCheerAndFiveAtTheEnd) {
    const auto jumps_under = [](const Lines& box, const Response& escape) {
        Lines player;
        for (const Frame& frame : escape.frames) {
            // The box, its inside and the text are the last three things drawn, so the fourth from
            // the end is the player.
            if (frame.drawn.size() < 4 || frame.top(3) != box) continue;
            player.push_back(frame.top(4).front());
            EXPECT_THAT(frame.texts(), testing::StartsWith("Level: 1 Lives: 9"));
        }
        return player;
    };
    const std::string jump = "00112233444433221100";
    lot = 0;
    EXPECT_EQ(jumps_under({"116x20 #ffffff at 102,110", "112x16 #0 at 104,112", "'Hurray!' at 104,112"},
                          celebration(10, 2)),
              animation("jumping", times(3, jump), 304, 112));
    EXPECT_EQ(jumps_under({"244x20 #ffffff at 38,110", "240x16 #0 at 40,112", "'You are free!!!' at 40,112"},
                          celebration(10, 1)),
              animation("jumping", times(5, jump), 304, 112));
}

TEST(Celebration, TheLotChoosesTheCheer) {
    Lines cheers;
    // At this width frame 0 is the run and frame 1 the landing, so frame 2 is the first with a
    // cheer.
    for (lot = 1; lot <= 6; ++lot) cheers.push_back(celebration(20, 2).tops(2, 1).front());
    EXPECT_EQ(cheers, (Lines{"'Hurrah!' at 104,112", "'Yes!' at 128,112", "'Great!' at 112,112",
                             "'Yee-hah!' at 96,112", "'Yay!' at 128,112", "'Yay!' at 128,112"}));
}

}  // namespace
