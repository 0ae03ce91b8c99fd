#include "ui/AnswerBox.h"

#include "ui/Labels.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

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

// The editing shortcuts every text box knows; a paste goes through the hook instead.
bool isEditingShortcut(const QKeyEvent& event)
{
    for (const QKeySequence::StandardKey key : { QKeySequence::SelectAll, QKeySequence::Copy,
             QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo })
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
    // Dropped text would pass the hook by; pasting it serves as well.
    setAcceptDrops(false);
}

void AnswerBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteThroughHook(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    // What the box said about a paste holds until the pupil edits on.
    if (!accessibleDescription().isEmpty())
        setAccessibleDescription({});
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

// Line breaks and other control characters never reach the hook: a pasted line end would
// otherwise confirm the answer. The text that passes goes in as one edit, one step to undo.
void AnswerBox::pasteThroughHook(const QString& pasted)
{
    if (!hook_ || isReadOnly()) {
        insert(pasted);
        return;
    }
    QString taken;
    for (const QChar character : pasted) {
        if (character.unicode() < u' ' || character.unicode() == deleteCode)
            continue;
        const char32_t code = character.isSurrogate() ? unknownCharacter : character.unicode();
        switch (hook_(code)) {
        case drill::KeyAction::Pass:
            taken += character;
            break;
        case drill::KeyAction::TypeComma:
            taken += QLatin1Char(',');
            break;
        case drill::KeyAction::Discard:
            break;
        }
    }
    insert(taken);
    if (taken == pasted)
        setAccessibleDescription({});
    else if (taken.isEmpty())
        setAccessibleDescription(QStringLiteral("Einfügen geändert: nichts eingefügt"));
    else
        setAccessibleDescription(QStringLiteral("Einfügen geändert: %1 eingefügt").arg(taken));
}

void AnswerBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's paste is the entry that triggers the line edit's own paste, connected in one of
    // the two ways, depending on the version of Qt.
    for (QAction* entry : menu->actions())
        if (disconnect(entry, &QAction::triggered, this, &QLineEdit::paste)
            || disconnect(entry, SIGNAL(triggered()), this, SLOT(paste())))
            connect(entry, &QAction::triggered, this,
                [this] { pasteThroughHook(QGuiApplication::clipboard()->text()); });
    menu->popup(event->globalPos());
}

// The middle button pastes the X11 selection.
void AnswerBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        pasteThroughHook(QGuiApplication::clipboard()->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void styleAnswerBox(AnswerBox* box, const BoxStyle& style)
{
    box->setFont(sansFont(style.pointSize));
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
