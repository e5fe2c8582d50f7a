/*
 * Pins down the edge cases of the platform's texts, numbers, random values and arrays. Most checks
 * call the functions directly. Array accesses and sizes that must fail go through run() instead,
 * since they end the program and leave an exit code and printed lines to compare.
 */
#include <climits>
#include <set>

#include "platform/array.h"
#include "platform/number.h"
#include "platform/random.h"
#include "platform/text.h"
#include "tests/platform/engine_fixture.h"

namespace {

TEST(Text, SubstringNeverLeavesTheText) {
    struct Case {
        int start;
        int count;
        String expected;
    };
    // A count of -1 means up to the end. With INT_MAX, start + count would overflow an int, yet
    // the rest of the text is expected. A start before the text gives "", not a shortened piece.
    for (const auto& [start, count, expected] : std::vector<Case>{{1, 2, "bc"},
                                                                  {1, -1, "bcd"},
                                                                  {2, INT_MAX, "cd"},
                                                                  {1, 0, ""},
                                                                  {4, 1, ""},
                                                                  {9, -1, ""},
                                                                  {-1, 2, ""}}) {
        EXPECT_EQ(substring("abcd", start, count), expected) << start << ", " << count;
    }
}

// The two-byte text must differ from "$", which a comparison that stops at the zero byte would
// miss.
TEST(Text, AZeroByteIsAByteLikeAnyOther) { EXPECT_FALSE(string_equal_cstr(String("$\0", 2), "$")); }

TEST(Numbers, AreWrittenAsShortAsTheyCanBe) {
    EXPECT_EQ(number_to_text(0), "0");
    EXPECT_EQ(number_to_text(12), "12");
    EXPECT_EQ(number_to_text(100000), "100000");
    EXPECT_EQ(number_to_text(-0.1f), "-0.1");
}

TEST(Numbers, RandomOnesIncludeBothEnds) {
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(random_below(5));
    // The bound itself is included, so 5 allows six values. If they are equally likely, a thousand
    // draws practically cannot miss one.
    EXPECT_EQ(seen, (std::set{0, 1, 2, 3, 4, 5}));
}

TEST(Arrays, ElementsLieFirstIndexFastestAndAreClearedByDimensioning) {
    NumberArray<2> numbers;
    dim_number_array(numbers, 3, 2);
    // The first dimension has 3 elements, so (2, 1) lies at 2 + 1 * 3 = 5.
    EXPECT_EQ(&numbers(2, 1) - &numbers(0, 0), 5);
    // Fractions are cut off, not rounded: 1.9 becomes 1 and 0.5 becomes 0.
    EXPECT_EQ(&numbers(1.9f, 0.5f), &numbers(1, 0));
    numbers(1, 0) = 7;
    dim_number_array(numbers, 3, 2);
    EXPECT_EQ(numbers(1, 0), 0);
}

using ArrayFailure = EngineTest;

TEST_F(ArrayFailure, EachIndexIsCheckedAgainstItsOwnDimension) {
    StringArray<2> rows;
    dim_string_array(rows, 39, 12);
    // 39 is one past the last index, but as a flat position it would still be inside the 39 * 12
    // elements. Only a check of each dimension notices.
    const Outcome outcome = run([&] { rows(39, 0); });
    EXPECT_EQ(outcome.exit_code, 9);
    EXPECT_EQ(outcome.out, "bounds: [39][12]\naccess: [39][0]\nGLB Error: 9\nexit\n");
    EXPECT_EQ(run([&] { rows(0, 12); }).exit_code, 9);
    EXPECT_EQ(run([&] { rows(-1, 1); }).exit_code, 9);
    EXPECT_EQ(run([] { StringArray<1>()(0); }).exit_code, 9);
}

TEST_F(ArrayFailure, AnImpossibleSizeEndsTheProgramWithStatus7) {
    NumberArray<4> numbers;
    // The product is 2 to the 64th, which wraps to 0 in 64 bits and would pass for an empty array.
    const Outcome outcome = run([&] { dim_number_array(numbers, 65536, 65536, 65536, 65536); });
    EXPECT_EQ(outcome.exit_code, 7);
    EXPECT_EQ(outcome.out, "GLB Error: 7\nexit\n");
}

}  // namespace
