#pragma once
// What the "Delete/Import content" window does besides showing its controls:
// the run over the chosen banks with its progress and "Cancel", the source
// bank and memory of an import, the voice filter and the voice a main-window
// list hands over. The window copies its boxes into the values here and
// renders what comes back.

#include "bank/content_options.h"
#include "bank/content_selection_run.h"
#include "bank/content_source.h"
#include "foundation/user_message.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace brenkolt::foundation {
class EventPump;
}

namespace brenkolt::bank {

class VoiceCatalogue;

// What a run shows while it walks the banks.
class ContentRunView {
public:
    virtual ~ContentRunView() = default;
    virtual void showProgress(int done, int total) = 0;
    virtual void showBankInProcess(const QString& path) = 0;
    // What the run has to say about the bank it is at (a bank too large to
    // process, one that could not be saved), shown before the next bank.
    virtual void showBankMessage(const foundation::UserMessage& message) = 0;
};

// The ids a run walks in their three-digit form ("007", "041"), sorted and
// without duplicates, as the tool's id list holds them.
void AddSetToIdList(QStringList& list, ItemIdSet set);
QStringList BuildDeleteIdList(const ContentGroups& groups);
QStringList BuildImportIdList(const ContentToolOptions& options);
// Any delete group or partial deletion is ticked.
bool AnyDeleteGroupSelected(const ContentGroups& groups);

// The import boxes as a source memory load reads and leaves them.
struct SourceMemoryChoice {
    std::array<bool, 4> parts{}; // Delete/Import content: "Voice R1", "Voice R2", "Voice R3", "Voice Left"
    bool style = false;          // Delete/Import content: "Style  --"
    bool slider = false;         // Delete/Import content: "Slider"
    bool knob = false;           // Delete/Import content: "Knoob"
};

// What the source memory holds, for the boxes the window enables.
struct SourceMemoryOutcome {
    bool sourceMissing = false;           // 20212 was the answer; nothing else holds
    bool moveToNextMemory = false;        // the first memory loaded has no assigned effect
    std::array<bool, 4> partHeld{};       // a ticked part with items; unticked parts are false
    bool styleHeld = false;               // style items (and thus "Effect")
    bool tempoHeld = false;
    bool sliderHeld = false;
    bool knobHeld = false;
    bool positionHeld = false;            // item 164
    bool globalVoiceHeld = false;         // item 10: "Glob. voice set." and "Kbd"
    int keyboardByte = 0;                 // Delete/Import content: "Kbd" value
    foundation::UserMessage message;      // 20211 or 20212 when asked to show it
};

// The source bank a load found.
struct SourceBankInfo {
    bool opened = false;
    QString modelName;    // Delete/Import content: "Process groups of one: … registration."
    int memoryCount = 8;  // the source memory's maximum
    QStringList voiceNames;   // Delete/Import content: the voice choice, sorted
    QStringList voiceNumbers; // the running numbers and voice numbers behind the names
};

class ContentTool {
public:
    explicit ContentTool(const VoiceCatalogue& voices);

    // --- the run
    // "Cancel": the run stops before its next bank.
    void requestCancel() { m_cancelRequested = true; }
    bool cancelRequested() const { return m_cancelRequested; }
    // Opens the log, lists the banks and runs the engine on each until
    // "Cancel"; each bank's own messages go to the view as the run meets
    // them, and what is left to show at the end comes back, 20201 with the
    // log's path last. A refused start gives its one message and runs
    // nothing. The groups a scan found are in foundGroups() afterwards. The
    // pump runs before each bank, so that "Cancel" can reach the run.
    QList<foundation::UserMessage> ProcessBankSelection(ContentRun run, const ContentToolOptions& options,
                                                        const QString& target, bool includeForeign,
                                                        const QString& logFolder, ContentRunView& view,
                                                        foundation::EventPump& pump);
    const ContentGroups& foundGroups() const { return m_found; }
    const QStringList& bankFiles() const { return m_files; }
    // The refusal of an import whose part filter names a ticked part while no
    // voice is chosen: 20211 with "R1 (Filter)" …; empty when it may run.
    static foundation::UserMessage importFilterCheck(const ContentToolOptions& options);

    // --- the source
    SourceBankInfo LoadSourceBank(const QString& path);
    const QString& sourceFile() const { return m_sourceFile; }
    bool sourceLoaded() const { return m_source.isLoaded(); }
    QString sourceModelName() const;
    // Extracts memory Memory of the loaded source for the ticked boxes;
    // MemoryMaximum is the source memory's upper limit.
    SourceMemoryOutcome LoadSourceMemory(int Memory, int MemoryMaximum, const SourceMemoryChoice& choice,
                                         bool ShowAlerts);
    // "Kbd": the keyboard byte the import writes into the global voice item.
    void setKeyboardByte(int value);
    const ContentSource& source() const { return m_source; }

    // --- the voice filter
    // A voice choice entry ("name [category]    :n"): the voice's bank select
    // and program into the options; false when its number does not read.
    bool chooseVoice(const QString& entry, ContentToolOptions& options) const;
    void clearVoiceFilter(ContentToolOptions& options) const;
    // The voice text of a main-window list entry as the voice choice compares
    // it: a voice file path from its drive on, or the name up to the category.
    static QString sourceVoiceText(const QString& entry);

private:
    const VoiceCatalogue& m_voices;
    ContentSource m_source;
    QString m_sourceFile;
    QStringList m_voiceNumbers;
    QStringList m_files;
    ContentGroups m_found;
    bool m_cancelRequested = false;
};

} // namespace brenkolt::bank
