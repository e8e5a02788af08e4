#include <string>
#include <vector>

#include "codec_fixture.h"
#include "image/codecs.h"

namespace kt::test {
namespace {

class BookOrderTest : public CodecTest {
protected:
    static constexpr std::string_view kEmpty{"\0    ", 5};

    BookOrderTest() {
        for (std::size_t i = 0; i < kBookSize; ++i) {
            Book()[i].Number = static_cast<std::int16_t>(i);
            Book()[i].CallId = kEmpty;
            Book()[i].Name = std::string_view("\0", 1);
        }
    }
    BookTable& Book() { return app.model.gBook(); }
    // Names tell the entries apart. A short call ID is stored as the book dialog stores it:
    // followed by a NUL.
    void Set(std::size_t i, std::string_view callId, std::string_view name) {
        std::string id(callId);
        if (id.size() < 5) id.push_back('\0');
        Book()[i].CallId = id;
        Book()[i].Name = name;
    }
    std::vector<std::string> NamesFrom(std::size_t first, std::size_t count) {
        std::vector<std::string> names;
        for (std::size_t i = first; i < first + count; ++i) names.push_back(Book()[i].Name.Trimmed());
        return names;
    }
};

TEST_F(BookOrderTest, EmptyBookKeepsItsOrderAndIsNumbered) {
    for (std::size_t i = 0; i < kBookSize; ++i) {
        Book()[i].Number = 7;
        Book()[i].Name = std::to_string(i);
    }
    ASSERT_TRUE(SortBookData(app));
    for (std::size_t i = 0; i < kBookSize; ++i) {
        EXPECT_EQ(Book()[i].Number, i);
        EXPECT_EQ(Book()[i].Name.Trimmed(), std::to_string(i));
    }
}

TEST_F(BookOrderTest, CallIdsCompareAsHexadecimalKeys) {
    Set(10, "9", "NINE");
    Set(20, "99999", "N99999");
    Set(30, "10", "TEN");
    Set(40, "5", "FIVE");
    Set(50, "12", "TWELVE");
    Set(60, "     ", "BLANKS");      // AAAAA: after the numbers, before the empty entries
    Set(70, "1 2", "INNER");         // 1A2BB
    ASSERT_TRUE(SortBookData(app));
    EXPECT_EQ(NamesFrom(0, 8), (std::vector<std::string>{"TEN", "TWELVE", "INNER", "FIVE",
                                                         "N99999", "NINE", "BLANKS", ""}));
}

TEST_F(BookOrderTest, EqualKeysLandWhereTheExchangeSortPutsThem) {
    // Two empty entries ahead of a numbered one: the numbered one comes first, and the two
    // empty ones end up exchanged.
    Set(0, kEmpty, "FIRST");
    Set(1, kEmpty, "SECOND");
    Set(2, "42", "NUMBER");
    ASSERT_TRUE(SortBookData(app));
    EXPECT_EQ(NamesFrom(0, 3), (std::vector<std::string>{"NUMBER", "SECOND", "FIRST"}));
    for (std::size_t i = 0; i < kBookSize; ++i) EXPECT_EQ(Book()[i].Number, i);
}

TEST_F(BookOrderTest, EmptyEntriesAreShuffledByTheSort) {
    // With one numbered entry at the end, every exchange moves an empty entry: the order of
    // the empties is the exchange sort's own.
    for (std::size_t i = 0; i < kBookSize; ++i) Book()[i].Name = std::to_string(i);
    Set(99, "1", "ONE");
    ASSERT_TRUE(SortBookData(app));
    EXPECT_EQ(Book()[0].Name.Trimmed(), "ONE");
    EXPECT_EQ(Book()[1].Name.Trimmed(), "1");
    EXPECT_EQ(Book()[98].Name.Trimmed(), "98");
    EXPECT_EQ(Book()[99].Name.Trimmed(), "0");
}

TEST_F(BookOrderTest, SortingASortedBookChangesNothing) {
    Set(0, "1", "A");
    Set(1, "2", "B");
    ASSERT_TRUE(SortBookData(app));
    const BookTable before = Book();
    ASSERT_TRUE(SortBookData(app));
    EXPECT_EQ(Book()[0].Name.Trimmed(), before[0].Name.Trimmed());
    for (std::size_t i = 0; i < kBookSize; ++i) EXPECT_EQ(Book()[i].CallId, before[i].CallId);
}

TEST_F(BookOrderTest, KeyThatIsNotHexadecimalLeavesTheBookAlone) {
    Set(3, "9", "NINE");
    Set(4, "1-2", "BAD");
    Book()[4].Number = -3;
    EXPECT_FALSE(SortBookData(app));
    EXPECT_EQ(Book()[3].Name.Trimmed(), "NINE");
    EXPECT_EQ(Book()[4].Number, -3);

    Set(4, "ab", "LOWER");  // hexadecimal in either case
    EXPECT_TRUE(SortBookData(app));
}

}  // namespace
}  // namespace kt::test
