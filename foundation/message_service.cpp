// The message routines and their one-window rule.

#include "foundation/message_service.h"

#include "foundation/language_texts.h"
#include "foundation/message_layout.h"
#include "foundation/text_params.h"

namespace brenkolt::foundation {

namespace {

// Puts each message through one sequence: take the single window slot, fill a request with padded
// text, colours and beep, then hand it to the virtual function that shows it. When the slot is
// taken the message is dropped, not queued; a question then answers false and a note simply
// returns. Questions, OK notes and timed notes hold the slot for one call, while a persistent note
// keeps it from its showing call to its hiding call. Settings are asked for at each use, so a
// changed colour or beep applies from the next message.
bool isTimed(MessageWindowKind kind)
{
    return kind == MessageWindowKind::TimedNote || kind == MessageWindowKind::TimedNoteQuiet
        || kind == MessageWindowKind::TimedNoteAt;
}

// Frees the window slot however the window code leaves, so that an error while
// showing one message does not silence every later one.
class SlotGuard {
public:
    // Does not take the slot itself: build it only after tryOpen has succeeded for the same kind,
    // or its end would free a slot that another call holds.
    SlotGuard(MessageWindowState& state, MessageWindowKind kind) : m_state(state), m_kind(kind) {}
    ~SlotGuard() { m_state.close(m_kind); }
    SlotGuard(const SlotGuard&) = delete;
    SlotGuard& operator=(const SlotGuard&) = delete;

private:
    MessageWindowState& m_state;
    MessageWindowKind m_kind;
};

// Tells the modal hook of the window's opening and, however it ends, closing.
class ModalGuard {
public:
    // The hook may be empty, in which case both calls are skipped. If the opening call throws, the
    // destructor does not run and no closing call follows.
    explicit ModalGuard(const std::function<void(bool)>& hook) : m_hook(hook)
    {
        if (m_hook)
            m_hook(true);
    }
    ~ModalGuard()
    {
        if (m_hook)
            m_hook(false);
    }
    ModalGuard(const ModalGuard&) = delete;
    ModalGuard& operator=(const ModalGuard&) = delete;

private:
    // A reference, not a copy, so the function object must outlive the guard.
    const std::function<void(bool)>& m_hook;
};

} // namespace

bool MessageWindowState::tryOpen(MessageWindowKind kind)
{
    // None marks the free slot and so cannot be requested. A second message of the kind already
    // open is refused like any other, and nothing has been changed by then.
    if (kind == MessageWindowKind::None || m_open != MessageWindowKind::None)
        return false;
    if (isTimed(kind) && m_timedNoteBusy)
        return false;
    m_open = kind;
    if (isTimed(kind))
        m_timedNoteBusy = true;
    // ShowTimedNoteAt does not count as showing: MidiOutputReady may still warn.
    if (kind == MessageWindowKind::TimedNote || kind == MessageWindowKind::TimedNoteQuiet)
        m_timedNoteShowing = true;
    return true;
}

void MessageWindowState::close(MessageWindowKind kind)
{
    // A close for a kind that does not hold the slot does nothing, so a late or repeated close
    // cannot free another message's slot.
    if (m_open != kind)
        return;
    m_open = MessageWindowKind::None;
    if (isTimed(kind)) {
        m_timedNoteBusy = false;
        m_timedNoteShowing = false;
    }
}

MessageService::MessageService(platform::Clock& clock) : m_clock(clock) {}

MessageService::~MessageService() = default;

void MessageService::setSettingsProvider(std::function<MessageSettings()> provider)
{
    // An empty function is accepted and brings back the built-in defaults, because settings()
    // tests it at each call.
    m_settingsProvider = std::move(provider);
}

MessageSettings MessageService::settings() const
{
    return m_settingsProvider ? m_settingsProvider() : MessageSettings{};
}

bool MessageService::AskYesNo(QWidget* Owner, const QString& Text, quint32 BackColour,
                              quint32 FontColour)
{
    if (!m_state.tryOpen(MessageWindowKind::Question))
        return false;
    // Built only after the refusal test, so a dropped question leaves the open window's slot
    // alone.
    SlotGuard guard(m_state, MessageWindowKind::Question);
    MessageRequest request;
    request.kind = MessageWindowKind::Question;
    request.routine = QStringLiteral("AskYesNo");
    request.owner = Owner;
    request.text = Text;
    request.prepared = prepareQuestionText(Text);
    request.backColour = BackColour;
    request.fontColour = FontColour;
    request.beep = settings().beep;
    // Declared after the slot guard and therefore destroyed first: the hook hears false while the
    // slot is still taken, and a message sent from inside the hook is dropped. The request is
    // complete by now, so an error while preparing it never reaches the hook.
    const ModalGuard modal(m_modalHook);
    return runQuestion(request);
}

// Common body of ShowOkNote, ShowNote and ShowAlert. They differ in colours and in the routine
// name, which tells the window code which of them was called, as the kind is OkNote for all three.
void MessageService::okNote(const QString& routine, QWidget* owner, const QString& text,
                            quint32 backColour, quint32 fontColour)
{
    if (!m_state.tryOpen(MessageWindowKind::OkNote))
        return;
    SlotGuard guard(m_state, MessageWindowKind::OkNote);
    MessageRequest request;
    request.kind = MessageWindowKind::OkNote;
    request.routine = routine;
    request.owner = owner;
    request.text = text;
    request.prepared = prepareNoteText(text);
    request.backColour = backColour;
    request.fontColour = fontColour;
    request.beep = settings().beep;
    const ModalGuard modal(m_modalHook);
    runOkNote(request);
}

void MessageService::ShowOkNote(QWidget* Owner, const QString& Text, quint32 BackColour,
                                quint32 FontColour)
{
    okNote(QStringLiteral("ShowOkNote"), Owner, Text, BackColour, FontColour);
}

void MessageService::ShowNote(QWidget* Owner, const QString& Text)
{
    okNote(QStringLiteral("ShowNote"), Owner, Text, settings().ColorInfoBackgr, kColourBlack);
}

void MessageService::ShowAlert(QWidget* Owner, const QString& Text)
{
    // One copy serves both colours, so background and font come from the same state of the
    // settings.
    const MessageSettings s = settings();
    okNote(QStringLiteral("ShowAlert"), Owner, Text, s.ColorWarningBackgr, s.ColorWarningFont);
}

// Common body of the three timed routines. Unlike questions and OK notes it does not call the
// modal hook.
void MessageService::timedNote(MessageWindowKind kind, QWidget* owner, QWidget* anchor,
                               const QString& text, quint32 backColour, quint32 fontColour,
                               int ms)
{
    if (!m_state.tryOpen(kind))
        return;
    // Held for the whole of runTimedNote, including its wait, so messages arriving while the note
    // is up are dropped.
    SlotGuard guard(m_state, kind);
    MessageRequest request;
    request.kind = kind;
    // Any kind other than the first two gets the last name, so callers must pass one of the three
    // timed kinds.
    request.routine = kind == MessageWindowKind::TimedNote ? QStringLiteral("ShowTimedNote")
        : kind == MessageWindowKind::TimedNoteQuiet        ? QStringLiteral("ShowTimedNoteQuiet")
                                                           : QStringLiteral("ShowTimedNoteAt");
    request.owner = owner;
    request.anchor = anchor;
    request.text = text;
    request.prepared = prepareMessageText(kind, text);
    request.backColour = backColour;
    request.fontColour = fontColour;
    request.ms = ms;
    request.beep = kind != MessageWindowKind::TimedNoteQuiet && settings().beep;
    runTimedNote(request);
}

void MessageService::ShowTimedNote(QWidget* Owner, const QString& Text, quint32 BackColour,
                                   quint32 FontColour, int Ms, QWidget* Anchor)
{
    timedNote(MessageWindowKind::TimedNote, Owner, Anchor ? Anchor : Owner, Text, BackColour,
              FontColour, Ms);
}

void MessageService::ShowTimedNoteQuiet(QWidget* Owner, const QString& Text, quint32 BackColour,
                                        quint32 FontColour, int Ms)
{
    timedNote(MessageWindowKind::TimedNoteQuiet, Owner, Owner, Text, BackColour, FontColour, Ms);
}

void MessageService::ShowTimedNoteAt(const QString& Text, quint32 BackColour, quint32 FontColour,
                                     QWidget* Form, int Ms)
{
    timedNote(MessageWindowKind::TimedNoteAt, Form, Form, Text, BackColour, FontColour, Ms);
}

// The slot outlives the call that shows the note, so each successful show needs a later call with
// Show false; until then other messages are refused. A second show does not replace the text of
// the open note. When hiding, the text and colours are ignored.
void MessageService::ShowPersistentNote(QWidget* Owner, const QString& Text, quint32 BackColour,
                                        quint32 FontColour, bool Show)
{
    if (!Show) {
        // Only the persistent note itself is closed here; another open window
        // belongs to its own routine.
        if (m_state.openKind() != MessageWindowKind::PersistentNote)
            return;
        // The slot was taken by the earlier showing call; the guard here only gives it back, even
        // if closing the window throws.
        SlotGuard guard(m_state, MessageWindowKind::PersistentNote);
        closePersistentNote();
        return;
    }
    if (!m_state.tryOpen(MessageWindowKind::PersistentNote))
        return;
    MessageRequest request;
    request.kind = MessageWindowKind::PersistentNote;
    request.routine = QStringLiteral("ShowPersistentNote");
    request.owner = Owner;
    request.text = Text;
    request.prepared = prepareOffsetText(Text);
    request.backColour = BackColour;
    request.fontColour = FontColour;
    request.beep = settings().beep;
    // No guard here, since it would free the slot on success too. Only a failed opening releases
    // it, and the error still reaches the caller.
    try {
        openPersistentNote(request);
    } catch (...) {
        m_state.close(MessageWindowKind::PersistentNote);
        throw;
    }
}

QString MessageService::messageText(const UserMessage& message) const
{
    if (m_texts)
        return m_texts->messageText(message);
    return InsertTextParams(message.key, message.p1, message.p2, message.p3);
}

bool MessageService::show(QWidget* owner, const UserMessage& message, int timedMs)
{
    // Nothing to show counts as success, so callers can pass on a result without testing it first.
    if (message.isEmpty())
        return true;
    const QString text = messageText(message);
    const MessageSettings s = settings();
    switch (message.kind) {
    case UserMessage::Kind::Alert:
        ShowAlert(owner, text);
        break;
    case UserMessage::Kind::Note:
        ShowNote(owner, text);
        break;
    case UserMessage::Kind::TimedNote:
        ShowTimedNote(owner, text, s.ColorInfoBackgr, kColourBlack, timedMs);
        break;
    case UserMessage::Kind::Question:
        return AskYesNo(owner, text, s.ColorQuestionBack, kColourBlack);
    }
    // True here means only that no question was declined: a note dropped because another window is
    // open also ends here.
    return true;
}

void MessageService::WaitMs(int Ms)
{
    foundation::WaitMs(Ms, m_clock);
}

} // namespace brenkolt::foundation
