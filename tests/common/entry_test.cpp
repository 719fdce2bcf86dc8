/*
 * Types raw keys into a small probe program that accepts one field over and over, and reads back
 * from row 12 how each entry ended. The probe puts the same starting value into the field every
 * time, SEED, 12 or -1.50, so a case does not depend on the one before it. The last test looks at
 * how windows are drawn instead.
 */
#include "support/station.h"

namespace vorkel {
namespace {

using enum Key;

// The held text is the field at its full width, padding included. Down and Tab also report Enter,
// so cases that end with them can leave ended_as at its default.
struct Case {
  Station::Keys keys;
  std::string held;
  Key ended_as = Enter;
  int bells = 0;
};

StationOptions probe(const std::string& kind) { return {{VORKEL_TESTS_DIR "/entry-probe", kind}}; }

// The running count is part of the expected text, so a result left on the screen by the previous
// case cannot pass for the new one. It also fails if a key that should be ignored has ended an
// entry.
void expect_entries(const std::string& kind, const std::vector<Case>& cases,
                    const std::string& term = "xterm") {
  const Books books(Books::Start::Empty);
  Station station(books, {probe(kind).command, {{"TERM", term}}});
  ASSERT_TRUE(station.cursor_at(9, 26));
  int count = 0;
  for (const Case& entry : cases) {
    const int bells_before = station.beeps();
    station.keys(entry.keys);
    ASSERT_TRUE(station.shows(12, 1,
                              std::to_string(++count) + " " +
                                  std::to_string(static_cast<int>(entry.ended_as)) + " [" +
                                  entry.held + "]"));
    EXPECT_EQ(station.beeps() - bells_before, entry.bells) << entry.held;
  }
}

TEST(Entry, EndsOnEveryKeyThatEndsAnEntryAndOnNoOther) {
  // PageUp, an unknown sequence and Ctrl-A neither end the entry nor change it. An octal escape
  // has at most three digits, so "\0337" is Esc followed by 7, read as F7, and "\0330" is Esc and
  // 0, read as F10.
  expect_entries("text", {{{Down}, "SEED  "},
                          {{Tab}, "SEED  "},
                          {{ShiftTab}, "SEED  ", Up},
                          {{"x", Esc}, "x     ", Esc},
                          {{PageUp, "\033[99;7~", "\x01", F10}, "SEED  ", F10},
                          {{ShiftF5}, "SEED  ", ShiftF5},
                          {{"\0337"}, "SEED  ", F7},
                          {{"\0330"}, "SEED  ", F10}});
}

TEST(Entry, KnowsTheKeypadAndTheFunctionKeysWhateverTermClaims) {
  for (const char* term : {"xterm", "linux", "screen", "tmux-256color"}) {
    SCOPED_TRACE(term);
    // The first sequence is the keypad's minus, 1, 9, point, 0, 5 and Enter. In the second case
    // the first two sequences do nothing, and F5 alone ends the entry.
    expect_entries("text",
                   {{{"\033Om\033Oq\033Oy\033On\033Op\033Ou\033OM"}, "-19.05"},
                    {{"\033OE\033O2P\033[[E"}, "SEED  ", F5},
                    {{"\033[28~"}, "SEED  ", ShiftF5},
                    {{"\033[31~"}, "SEED  ", ShiftF5}},
                   term);
  }
}

TEST(Entry, TextIsReplacedByTypingAndEditedInPlace) {
  // A character typed first replaces the whole text, while a cursor key first allows editing.
  // Typing then inserts while there is room, as in SPEED, and overwrites once all six places are
  // full, as in XbcdeY. The ü fills one place although it is two bytes as typed, and the € is
  // ignored.
  expect_entries("text", {{{"Müesli-extra", Enter}, "Müesli"},
                          {{End, "S", Enter}, "SEEDS "},
                          {{Right, "P", Enter}, "SPEED "},
                          {{Delete, Right, Right, Backspace, Enter}, "ED    "},
                          {{"abcdef", Home, "X", End, Left, "Y", Enter}, "XbcdeY"},
                          {{" ", Enter}, "      "},
                          {{"€", Enter}, "SEED  "}});
}

TEST(Entry, DigitsAreStoredRightAligned) {
  // Letters, spaces, signs and digits past the fourth are ignored without a bell, and an entry of
  // nothing else leaves the 12 as it was.
  expect_entries("digits", {{{"3", Enter}, "0003"},
                            {{"a -", Enter}, "0012"},
                            {{"1x23456", Enter}, "1234"},
                            {{"5", Backspace, Enter}, "0000"}});
}

TEST(Entry, AnAmountIsTypedAsItIsWrittenAndWhatItRefusesRingsTheBell) {
  // The field holds five digits before the point and two after it. In 123456.7.8- the bell rings
  // for the 6, for the second point and for the minus, which is accepted only in front. Delete
  // takes the minus off -1.50.
  expect_entries("amount", {{{Enter}, "    -1.50"},
                            {{"1,234.5", Enter}, "  1234.50", Enter, 1},
                            {{"-12", Enter}, "   -12.00"},
                            {{".078", Enter}, "     0.07", Enter, 1},
                            {{"123456.7.8-", Enter}, " 12345.78", Enter, 3},
                            {{"250.00-", Enter}, "   250.00", Enter, 1},
                            {{"-", Enter}, "     0.00"},
                            {{Delete, Enter}, "     1.50"}});
}

TEST(Window, HasItsFrameTitleInteriorAndShadow) {
  const Books books(Books::Start::Empty);
  Station station(books, probe("text"));
  EXPECT_TRUE(station.shows(8, 24, "┌────[ AUTOMATIC CHECKS ]──────┐"));
  EXPECT_TRUE(station.shows(10, 24, "└──────────────────────────────┘"));
  EXPECT_TRUE(station.attribute_at(8, 24, 31));
  // Column 54 is the last inside the frame. The interior has the frame's colour without its bright
  // bit: 31 - 8 = 23.
  EXPECT_TRUE(station.attribute_at(9, 54, 23));

  const Books installed;
  Station list(installed, 'D');  // rows 9 to 20, columns 20 to 67, colour 79
  // The shadow lies one row down and two columns to the right, so it covers columns 68 and 69 from
  // row 10 and row 21 from column 22. The cells tested after these lie just outside it.
  for (const auto& [row, column] : {std::pair{10, 68}, {20, 69}, {21, 22}, {21, 69}}) {
    EXPECT_TRUE(list.attribute_at(row, column, 7));
  }
  for (const auto& [row, column] : {std::pair{9, 68}, {10, 70}, {21, 21}}) {
    EXPECT_TRUE(list.attribute_at(row, column, 0x17));
  }
}

}  // namespace
}  // namespace vorkel
