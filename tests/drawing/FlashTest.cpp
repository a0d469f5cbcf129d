// The flash animation: its frames, its end, its timer and the rhythm of its sound.
#include "drawing/DrawingFixture.h"
#include "drawing/basDrawBoard.h"
#include "vocabulary/basCommon.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
using Ops = std::vector<DrawOp>;

struct Course {
    int steps = 0;               // the step that set AnimationDone
    std::vector<Ops> frames;     // what each step drew
    std::vector<int> soundSteps; // the steps on which a sound played
    std::vector<std::string> soundPaths;
};

constexpr int kStepLimit = 100;
} // namespace

class FlashTest : public DrawingTest {
protected:
    // Starts the animation and runs it step by step as the flash timer would, until it says
    // it is done.
    Course RunAnimation() {
        AnimationDone = true;
        flashTimer.SetEnabled(true);
        flashTimer.SetInterval(0);
        StartFlash();
        EXPECT_FALSE(AnimationDone);
        EXPECT_TRUE(flashTimer.Ticking());
        EXPECT_EQ(flashTimer.Interval(), 200);

        Course course;
        while (!AnimationDone && course.steps < kStepLimit) {
            EXPECT_TRUE(flashTimer.Ticking()) << "step " << course.steps + 1;
            surface.ops.clear();
            const std::size_t soundsBefore = services.sound.played.size();
            FlashCells(board, surface);
            ++course.steps;
            course.frames.push_back(surface.ops);
            for (std::size_t i = soundsBefore; i < services.sound.played.size(); ++i) {
                course.soundSteps.push_back(course.steps);
                course.soundPaths.push_back(services.sound.played[i]);
            }
        }
        EXPECT_TRUE(AnimationDone);
        EXPECT_FALSE(flashTimer.Enabled());
        return course;
    }

    // A block of colour 2 at (3, 5) with `count` flash steps.
    void FlashingBlock(int16_t count) {
        PutBlock(3, 5, 2);
        board.Cells(3, 5).FlashCount = count;
    }
};

TEST_F(FlashTest, CourseOfOneAnimationByItsLargestCount) {
    const std::string own = Block(3, 5, 2);
    const std::string flash = Block(3, 5, 6);
    struct Case {
        int16_t count;
        std::vector<std::string> frames;
        int doneStep;
        std::vector<std::size_t> possibleSounds;
    };
    const std::vector<Case> cases = {
        {10, {own, flash, own, flash, own, flash, own, flash, own, flash}, 10, {4, 5}},
        {3, {flash, own, flash}, 3, {1}},
        {0, {}, 1, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("largest count " + std::to_string(c.count));
        FlashingBlock(c.count);
        const Course course = RunAnimation();

        EXPECT_EQ(course.steps, c.doneStep);
        std::vector<std::string> frames;
        for (const Ops& step : course.frames) {
            frames.insert(frames.end(), step.begin(), step.end());
        }
        EXPECT_EQ(frames, c.frames);
        // The step that ends the animation draws nothing more and plays nothing.
        if (c.count > 0) {
            EXPECT_EQ(course.frames.back(), Ops{flash});
        }
        EXPECT_NE(
            std::find(c.possibleSounds.begin(), c.possibleSounds.end(), course.soundSteps.size()),
            c.possibleSounds.end());
        for (std::size_t i = 1; i < course.soundSteps.size(); ++i) {
            EXPECT_EQ(course.soundSteps[i] - course.soundSteps[i - 1], 2);
        }
        if (!course.soundSteps.empty()) {
            EXPECT_LT(course.soundSteps.back(), course.steps);
        }
        EXPECT_EQ(board.Cells(3, 5).FlashCount, 0);
    }
}

TEST_F(FlashTest, SoundParityCarriesOverFromOneAnimationToTheNextWithSoundsOffToo) {
    FlashingBlock(10);
    const Course first = RunAnimation();
    ASSERT_FALSE(first.soundSteps.empty());
    for (const std::string& path : first.soundPaths) {
        EXPECT_EQ(path, services.folder + "/sound2.wav");
    }

    // Nine counted steps flip the parity: the next animation sounds on the other steps.
    FlashingBlock(10);
    const Course second = RunAnimation();
    EXPECT_EQ(first.soundSteps.size() + second.soundSteps.size(), 9U);
    EXPECT_NE(first.soundSteps.front() % 2, second.soundSteps.front() % 2);

    // Silent steps still count: after a silent animation the sound falls on the steps of
    // the one before it, not on those of the first.
    Sound = 0;
    FlashingBlock(10);
    EXPECT_TRUE(RunAnimation().soundSteps.empty());
    Sound = 1;
    FlashingBlock(10);
    EXPECT_EQ(RunAnimation().soundSteps, second.soundSteps);
}

TEST_F(FlashTest, CellsFlashByTheirOwnCountsUntilTheLargestRunsOut) {
    PutBlock(1, 1, 4);
    board.Cells(1, 1).FlashCount = 1;
    PutBlock(3, 5, 2);
    board.Cells(3, 5).FlashCount = 4;
    PutBlock(2, 2, 5); // not flashing
    board.Cells(2, 2).Marked = true;
    board.Cells(2, 2).Changed = true;
    const Cell before = board.Cells(2, 2);

    const Course course = RunAnimation();

    EXPECT_EQ(course.steps, 4);
    const std::vector<Ops> expected = {
        {Block(1, 1, 6), Block(3, 5, 2)},
        {Block(3, 5, 6)},
        {Block(3, 5, 2)},
        {Block(3, 5, 6)},
    };
    EXPECT_EQ(course.frames, expected);
    const Cell& after = board.Cells(2, 2);
    EXPECT_EQ(after.FlashCount, before.FlashCount);
    EXPECT_EQ(after.Marked, before.Marked);
    EXPECT_EQ(after.Changed, before.Changed);
}

TEST_F(FlashTest, FlashingChangesNoCellFieldButItsCount) {
    board.GameType = 1;
    SetWord(7, 1, "Brot");
    PutBlock(4, 9, 3, 7, 1, "Brot");
    Cell& cell = board.Cells(4, 9);
    cell.Article = "das";
    cell.Marked = true;
    cell.Changed = false;
    cell.FlashCount = 10;
    const Cell before = cell;

    RunAnimation();

    EXPECT_EQ(cell.FlashCount, 0);
    EXPECT_EQ(cell.Colour, before.Colour);
    EXPECT_EQ(cell.WordIndex, before.WordIndex);
    EXPECT_EQ(cell.Lang, before.Lang);
    EXPECT_EQ(cell.Text, before.Text);
    EXPECT_EQ(cell.Article, before.Article);
    EXPECT_EQ(cell.IsEmpty, before.IsEmpty);
    EXPECT_EQ(cell.Marked, before.Marked);
    EXPECT_EQ(cell.Changed, before.Changed);
}

TEST_F(FlashTest, FlashingBlocksKeepTheirTextsByTheGameType) {
    SetWord(1, 2, "tree");
    struct Case {
        int16_t gameType;
        std::string cellText;
        Ops frame;
    };
    // (3, 5): centre 310, 144; four characters of 10 pixels and 13 high.
    const std::vector<Case> cases = {
        {1, "", {Block(3, 5, 6), "print 290,137.5 tree"}},     // the cell's own word
        {1, "Baum", {Block(3, 5, 6), "print 290,137.5 Baum"}}, // the cell's text
        {2, "Haus", {Block(3, 5, 6), "print 290,137.5 Haus"}},
        {3, "Haus", {Block(3, 5, 6)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("game type " + std::to_string(c.gameType) + " text '" + c.cellText + "'");
        board.GameType = c.gameType;
        PutBlock(3, 5, 2, 1, 2, c.cellText);
        board.Cells(3, 5).FlashCount = 1;
        const Course course = RunAnimation();
        ASSERT_EQ(course.frames.size(), 1U);
        EXPECT_EQ(course.frames[0], c.frame);
    }
}
