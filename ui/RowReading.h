#pragma once

#include <QString>

#include <span>

namespace ui {

// One piece of a task row as the screen shows it, for a screen reader's reading of the row.
struct ShownPiece {
    enum class Kind {
        Text, // a label or a fixed text between the controls
        Box, // an answer box that shows a given number or a confirmed answer
        OpenBox, // the answer box that takes the pupil's typing
    };
    QString text;
    Kind kind = Kind::Text;
    bool hidden = false;
};

// A row as a screen reader reads it: its pieces left to right with their blanks folded, hidden
// and empty pieces left out. An empty or open box reads as "?", so that the open box's name
// stays put while the pupil types. Fraction bars are read without blanks: "3/4". Signs are read
// as words, "plus" and "minus", and a negative number as "minus 12"; the screen is unchanged.
QString readRow(std::span<const ShownPiece> pieces);

// The accessible name of an answer box: "Aufgabe n: ", the reading of its row (n counts from 1),
// then ", " and the box's role where it has one ("Zähler").
QString answerBoxName(int row, const QString& reading, const QString& role);

} // namespace ui
