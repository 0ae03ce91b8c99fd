#include "ui/AnswerBox.h"

#include "ui/Labels.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

namespace ui {

namespace {
constexpr char32_t noCharacter = 0;
constexpr char32_t deleteCode = 127;
// Stands for typed text the filter cannot take as one character; every filter discards it.
constexpr char32_t unknownCharacter = 0xFFFD;

char32_t characterCode(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return drill::keyEnter;
    case Qt::Key_Backspace:
        return drill::keyBackspace;
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty() || (text.size() == 1 && text.at(0).unicode() == deleteCode))
        return noCharacter;
    if (text.size() != 1 || text.at(0).isSurrogate())
        return unknownCharacter;
    return text.at(0).unicode();
}

// The editing shortcuts every text box knows. A paste is not filtered, as no pasted text is.
bool isEditingShortcut(const QKeyEvent& event)
{
    for (const QKeySequence::StandardKey key : { QKeySequence::SelectAll, QKeySequence::Copy,
             QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo })
        if (event.matches(key))
            return true;
    return false;
}
} // namespace

AnswerBox::AnswerBox(QWidget* parent)
    : QLineEdit(parent)
{
    // A disabled box shows a given number or a confirmed answer, so it must read as clearly
    // as an open one rather than in the toolkit's greyed-out style.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    setPalette(palette);
}

void AnswerBox::keyPressEvent(QKeyEvent* event)
{
    const char32_t code = characterCode(*event);
    if (code == noCharacter || !hook_ || isEditingShortcut(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    switch (hook_(code)) {
    case drill::KeyAction::Pass:
        QLineEdit::keyPressEvent(event);
        break;
    case drill::KeyAction::TypeComma: {
        QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
        QLineEdit::keyPressEvent(&comma);
        break;
    }
    case drill::KeyAction::Discard:
        event->accept();
        break;
    }
}

void styleAnswerBox(AnswerBox* box, const BoxStyle& style)
{
    box->setFont(arialFont(style.pointSize));
    box->setAlignment(style.alignment);
    reserveWidthFor(box, style.widestTexts);
    // A line edit would otherwise take the room of some twenty characters.
    box->setFixedWidth(std::max(style.width, box->minimumWidth()));
}

void AnswerBox::inputMethodEvent(QInputMethodEvent* event)
{
    // Characters composed by dead keys or an input method pass the same filter, one by one.
    const QString committed = event->commitString();
    for (const QChar character : committed) {
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        keyPressEvent(&typed);
    }
    event->accept();
}

} // namespace ui
