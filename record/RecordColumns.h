#pragma once

// What the round engine, which writes the score record, and the score log's readers, which take
// it apart, must agree on beyond the labels: the widths of the record's columns and the highest
// level a record carries. It sits here, apart from both, so that neither library needs the other.
namespace record {

// The level a round reaches by completing its last page, the highest a record can carry.
inline constexpr int finalLevel = 8;

// The widths of the record's columns, the same in every window: a number is written with as many
// blanks before it as fill its column, and with none when it is wider.
struct RecordColumns {
    static constexpr int gapAfterDate = 8;
    static constexpr int time = 10; // minutes and seconds
    static constexpr int rightAnswers = 10;
    static constexpr int errors = 8;
};

} // namespace record
