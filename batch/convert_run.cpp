// The conversion run. Every bank is converted inside the converter's image
// and written once, to its place below the target folder; nothing is saved
// in between, so an interrupted run never leaves half-converted files.

#include "batch/convert_run.h"

#include "bank/bank_format.h"
#include "batch/bank_buffer.h"
#include "batch/convert_bank.h"
#include "foundation/captions.h"
#include "batch/convert_links.h"
#include "batch/convert_tables.h"
#include "platform/paths/file_names.h"
#include "platform/paths/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace brenkolt::batch {

namespace {

constexpr quint8 kRunSongA = 100;
constexpr quint8 kRunSongB = 101;
constexpr quint8 kRunSongParams = 102;
// The item length table's last row closes a memory's item pass.
constexpr quint8 kLastItemRow = 0xDB;
constexpr int kFirstGenosModel = 18;
constexpr int kGenos2Model = 23;

using foundation::UserMessage;

// The link style the rules see. The PSR-S750 and PSR-S950 keep their audio
// link in item 58 by the song-link layout and the item lengths (item 64 has
// no length there), though the per-model table names item 64; the rules
// follow where the link really goes, as for their neighbours S710 and S910.
int runAudioStyle(int model)
{
    if (model == 4 || model == 9)
        return 58;
    return model >= 1 && model <= kConvertModelCount ? ModelAudioLinkItem()[size_t(model)] : 0;
}

int runMidiStyle(int model)
{
    return model >= 1 && model <= kConvertModelCount ? ModelMidiLinkItem()[size_t(model)] : 0;
}

bool isOldRunAudioStyle(int style)
{
    return style == 58 || style == 64;
}

QString convertPathKey(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
}

// What stays fixed for a whole run.
struct RunSetup {
    const ConvertOptions& options;
    QString targetName; // in capitals; a PSR-SX600 target reads "PSR-SX700"
    int T = 0;
    bool targetIsSX600 = false;
    bool questionAsked = false;
    QSet<QString> sources; // never written over
    // Banks whose write failed, and the reasons already told: a full or
    // read-only target fails every bank alike, and one alert says why.
    int notWritten = 0;
    QSet<QString> writeFailuresTold;
};

// One memory's conversion. The item index is rebuilt only when something
// in the image changed since it was built last.
class MemoryConversion {
public:
    MemoryConversion(ConvertBank& bank, RunSetup& run, int m, int S, bool sourceIsSX600)
        : m_bank(bank), m_run(run), m_m(m), m_S(S), m_sourceIsSX600(sourceIsSX600)
    {
    }

    void run();

private:
    void ensureIndexed()
    {
        if (m_dirty) {
            m_bank.IndexRegistrationGroups(m_m, true);
            m_dirty = false;
        }
    }
    bool holds(int id)
    {
        ensureIndexed();
        return m_bank.ParamGroupPos[size_t(id)] != 0;
    }
    QString kinds()
    {
        ensureIndexed();
        return m_bank.SongLinkKinds;
    }
    void remove(int id)
    {
        if (holds(id)) {
            // The removal indexes the memory anew; only the song items'
            // kinds it leaves as they were.
            m_bank.RemoveParamGroup(m_m, quint8(id), true);
            m_dirty = id == kRunSongA || id == kRunSongB;
        }
    }
    void removeRange(int first, int last)
    {
        for (int id = first; id <= last; ++id)
            remove(id);
    }
    void convertLink(char kind)
    {
        ConvertSongLink(m_bank, m_links, m_m, m_S, m_run.T, kind);
        m_dirty = true;
    }
    void swapLinks()
    {
        SwapSongLinks(m_bank, m_m);
        m_dirty = true;
    }
    void move(int from, int to)
    {
        m_bank.MoveParamGroup(m_m, quint8(from), quint8(to));
        m_dirty = true;
    }
    void removeChosenSettings();
    void itemPass();
    void itemRules(quint8 g);

    ConvertBank& m_bank;
    RunSetup& m_run;
    const int m_m;
    const int m_S;
    const bool m_sourceIsSX600;
    LinkRunState m_links;
    bool m_dirty = true;
};

void MemoryConversion::run()
{
    const int T = m_run.T;
    if (m_sourceIsSX600 && m_S == kSX700Model && holds(5) && (!holds(kRunSongA) || !holds(kRunSongB))) {
        m_run.targetIsSX600 = false;
        ConvertSX600SourceLinks(m_bank, m_links, m_m);
        m_dirty = true;
    }
    if (m_S == kGenos2Model && T < kGenos2Model) {
        for (const quint8 id : Genos2OnlyItems())
            remove(id);
    }
    removeChosenSettings();
    if (T < kFirstGenosModel) {
        const auto& newer = NewerModelItems();
        for (size_t i = newer.size(); i-- > 4;)
            remove(newer[i]);
    }
    // Payload byte k of an item lies at its "G" + 5 + k; 255 writes one byte.
    const ConvertOptions& o = m_run.options;
    if (o.setSplitPointFs2) {
        m_bank.SetParamByte(m_m, 7, 5 + 7, 54, 0);
        m_bank.SetParamByte(m_m, 10, 5 + 11, 55, 255);
    }
    if (o.acmpOn)
        m_bank.SetParamByte(m_m, 7, 5 + 3, 127, 255);
    const int headerLength = ModelHeaderLength()[size_t(T)];
    if (m_bank.headerPayloadLength() != headerLength && m_bank.setHeaderPayloadLength(headerLength))
        m_dirty = true;
    itemPass();
}

void MemoryConversion::removeChosenSettings()
{
    const ConvertOptions& o = m_run.options;
    if (o.removeMidi) {
        if (kinds() == QLatin1String(" M") || kinds() == QLatin1String("AM"))
            remove(kRunSongB);
        if (kinds() == QLatin1String("M ") || kinds() == QLatin1String("MA"))
            remove(kRunSongA);
        for (const int id : {5, 4, 3})
            remove(id);
    }
    if (o.removeAudio) {
        if (kinds() == QLatin1String(" A") || kinds() == QLatin1String("MA"))
            remove(kRunSongB);
        if (kinds() == QLatin1String("A ") || kinds() == QLatin1String("AM"))
            remove(kRunSongA);
        for (const int id : {71, 65, 64, 58})
            remove(id);
    }
    if (o.removeMultiPad) {
        remove(37);
        remove(36);
    }
    if (o.removeText)
        remove(57);
    if (o.removeAssignButtons) {
        removeRange(157, 163);
        for (const int id : {118, 216, 217, 218})
            remove(id);
    }
    if (o.removeChordLooper) {
        remove(120);
        remove(119);
    }
    if (o.removeLiveControl) {
        removeRange(81, 99);
        removeRange(103, 117);
        removeRange(121, 156);
        removeRange(164, 176);
    }
    if (o.removeSlider)
        remove(59);
    if (o.removeLineOut)
        remove(47);
    if (o.removeVhMic) {
        for (const int id : {43, 44, 45, 70})
            remove(id);
    }
    if (o.removePedal)
        remove(42);
    if (o.removeHarmony)
        remove(38);
}

void MemoryConversion::itemPass()
{
    for (const ItemLengthRow& row : ItemLengthTable())
        itemRules(row.id);
}

void MemoryConversion::itemRules(quint8 g)
{
    const int T = m_run.T, S = m_S;
    const int aT = runAudioStyle(T), aS = runAudioStyle(S), mT = runMidiStyle(T), mS = runMidiStyle(S);
    const auto both = [&] { return holds(kRunSongA) && holds(kRunSongB); };
    const bool neitherDone = !m_links.AudioLinkDone && !m_links.MidiLinkDone;

    // 1: towards item 58 the audio link goes first.
    if (aT == 58 && aS == 100 && neitherDone) {
        if (both() && kinds() == QLatin1String("MA"))
            swapLinks();
        else if (kinds() == QLatin1String("AA"))
            remove(kRunSongA);
    }
    // 2 and 3: between song-item models.
    if (aT == 100 && aS == 100 && !m_links.AudioLinkDone && !m_links.MidiLinkDone && !m_sourceIsSX600) {
        const QString k = kinds();
        if (k == QLatin1String("AM") && both())
            swapLinks();
        else if (holds(kRunSongA) && !holds(kRunSongB) && k == QLatin1String("A "))
            move(kRunSongA, kRunSongB);
        else if (holds(kRunSongB) && !holds(kRunSongA) && k == QLatin1String(" M"))
            move(kRunSongB, kRunSongA);
        else if (both() && k == QLatin1String("AA"))
            remove(kRunSongA);
        if (T != 21 && T != 22 && both() && kinds() == QLatin1String("MA")) {
            swapLinks();
            m_links.AudioLinkDone = true;
        }
    }
    // 4 to 6: a link moves between the song items and the older items.
    if (g == kRunSongA || g == kRunSongB) {
        if (!m_links.AudioLinkDone && isOldRunAudioStyle(aT) && aS == 100 && !m_sourceIsSX600) {
            convertLink('A');
            m_links.AudioLinkDone = true;
        }
        if (!m_links.MidiLinkDone && mT == 5 && mS == 101) {
            convertLink('M');
            m_links.MidiLinkDone = true;
        }
    }
    if ((g == 58 || g == 64) && !m_links.AudioLinkDone && isOldRunAudioStyle(aS) && aT == 100)
        convertLink('A');
    if (g == 5 && !m_links.MidiLinkDone && mS == 5 && mT == 101)
        convertLink('M');
    // 7: a target without audio links.
    if (aT == 0 && (g == 58 || g == 64 || g == kRunSongA)) {
        remove(g);
        m_links.AudioLinkDone = true;
    }
    // 8: the order of the song items as the memory ends.
    if (aT == 100 && aS == 100 && g == kLastItemRow && both() && kinds() == QLatin1String("MA"))
        swapLinks();
    // 9 to 12: link items the target keeps elsewhere.
    if (aT == 100 && (g == 58 || g == 64))
        remove(g);
    if (isOldRunAudioStyle(aT) && g == kRunSongA)
        remove(kRunSongA);
    if (mT == 101 && g == 5)
        remove(5);
    if (mT == 5 && g == kRunSongB)
        remove(kRunSongB);
    // 13: two right-hand voices.
    if (m_run.options.deleteVoiceR3 && (ModelRightVoices()[size_t(T)] == 2 || m_run.targetIsSX600)
        && (g == 23 || g == 25 || g == 69)) {
        for (const int id : {23, 25, 69})
            remove(id);
    }
    // 14: a PSR-SX600 keeps its links in items 5 and 64.
    if (m_run.targetIsSX600 && T == kSX700Model && (g == kRunSongA || g == kRunSongB)
        && (holds(kRunSongA) || holds(kRunSongB))) {
        ConvertSX600TargetLinks(m_bank, m_links, m_m);
        m_dirty = true;
    }
    // 15: song values without songs.
    if (g == kLastItemRow && !holds(kRunSongA) && !holds(kRunSongB) && holds(kRunSongParams))
        remove(kRunSongParams);
}

// One bank from loading to writing.
class BankConversion {
public:
    enum class Outcome { Written, PassedOver, Unknown, Declined };

    // The image is the run's: one for every bank, so that its 400 KB are
    // allocated and mapped once rather than per bank.
    BankConversion(RunSetup& run, ConvertRunView& view, ConvertBank& image) : m_run(run), m_view(view), m_bank(image)
    {
        m_bank.takeMessages();
    }

    Outcome convert(const QString& source, const QString& output, QStringList& written);
    QString modelName() const { return m_modelName; }

private:
    void tellBankMessages();
    QString lengthCode(const ItemLengthRow& row, int model) const;
    void adjustItemLengths(int S, int memoryCount, const QString& output);
    void recodeTexts(int S, int memoryCount);
    bool memoryHoldsItems(int m) { return m_bank.IndexRegistrationGroups(m, false); }
    bool save(const QString& path, QStringList& written);

    RunSetup& m_run;
    ConvertRunView& m_view;
    ConvertBank& m_bank;
    QString m_modelName;
};

void BankConversion::tellBankMessages()
{
    QSet<QString> told;
    for (const UserMessage& message : m_bank.takeMessages()) {
        const QString key = message.key + QLatin1Char('\x1f') + message.p1;
        if (told.contains(key))
            continue;
        told.insert(key);
        m_view.tell(message);
    }
}

QString BankConversion::lengthCode(const ItemLengthRow& row, int model) const
{
    // The PSR-SX600 is converted as a PSR-SX700 but keeps its links in items
    // 5 and 64, which the PSR-SX700 does not have.
    if (model == m_run.T && m_run.targetIsSX600 && (row.id == 5 || row.id == 64))
        return QStringLiteral("VV");
    return row.code(model);
}

void BankConversion::adjustItemLengths(int S, int memoryCount, const QString& output)
{
    const int T = m_run.T;
    const bool expansionAllowed = !(T > S && !m_run.options.expandBankFields);
    // The rows that ask for a length, read once for the pair of models.
    struct LengthRule {
        quint8 id;
        int target;
        std::optional<int> sourceLength; // the source model's fixed length, if it has one
    };
    std::vector<LengthRule> rules;
    for (const ItemLengthRow& row : ItemLengthTable()) {
        const std::optional<int> target = ItemLengthFromCode(lengthCode(row, T));
        if (!target)
            continue;
        const QString sourceCode = S >= 2 ? row.code(S) : QString();
        std::optional<int> sourceLength;
        if (sourceCode == QLatin1String("LL") || sourceCode == QLatin1String("SS") || sourceCode == QLatin1String("ZZ"))
            sourceLength = ItemLengthFromCode(sourceCode);
        rules.push_back({row.id, *target, sourceLength});
    }
    // Memory by memory, indexed once: an item's resize moves the items behind
    // it but changes no other item's length, and whether an item is there.
    for (int m = 1; m <= memoryCount; ++m) {
        m_bank.IndexRegistrationGroups(m, false);
        const std::array<quint32, 256> held = m_bank.ParamGroupPos;
        const std::array<quint16, 256> lengths = m_bank.ParamGroupLen;
        for (const LengthRule& rule : rules) {
            const quint8 g = rule.id;
            if (held[g] == 0 || lengths[g] == 0)
                continue;
            const int L = rule.sourceLength.value_or(lengths[g]);
            const int N = rule.target;
            bool ok = true;
            if (N == 0)
                ok = m_bank.RemoveParamGroup(m, g, true);
            else if (N > L && expansionAllowed)
                ok = m_bank.GrowParamGroup(m, g, N);
            else if (N < L)
                ok = m_bank.ShrinkParamGroup(m, g, N);
            if (!ok) {
                tellBankMessages();
                m_view.tell(UserMessage::alert(QStringLiteral("22209"), output));
                return;
            }
        }
    }
}

void BankConversion::recodeTexts(int S, int memoryCount)
{
    const int T = m_run.T;
    const bool toUtf8 = ModelUsesUtf8()[size_t(T)] != 0;
    if ((ModelUsesUtf8()[size_t(S)] != 0) == toUtf8)
        return;
    // A recoded text changes no other item's presence: one index per memory.
    for (int m = 1; m <= memoryCount; ++m) {
        m_bank.IndexRegistrationGroups(m, false);
        const std::array<quint32, 256> held = m_bank.ParamGroupPos;
        for (const quint8 id : bank::TextChunkTypes) {
            if (held[id] != 0)
                m_bank.RecodeRegistrationText(m, id, toUtf8);
        }
    }
}

bool BankConversion::save(const QString& path, QStringList& written)
{
    QString writeFailure;
    const bool ok = m_bank.SaveConvertedBank(path, &writeFailure);
    tellBankMessages();
    if (ok) {
        written << path;
        return true;
    }
    ++m_run.notWritten;
    if (!writeFailure.isEmpty() && !m_run.writeFailuresTold.contains(writeFailure)) {
        m_run.writeFailuresTold.insert(writeFailure);
        m_view.tell(UserMessage::alert(QStringLiteral("7852"), path, writeFailure));
    }
    return false;
}

BankConversion::Outcome BankConversion::convert(const QString& source, const QString& output, QStringList& written)
{
    m_view.showBankInProcess(source);
    const bool loaded = m_bank.LoadBankFile(source);
    m_modelName = m_bank.sourceTypeName();
    m_view.showSourceType(m_modelName);
    if (!loaded) {
        tellBankMessages();
        return Outcome::PassedOver;
    }
    quint32 used = 0;
    GetBankLength(m_bank.ConvertBankBuffer(), used);
    if (used == 0) {
        m_view.tell(UserMessage::alert(QStringLiteral("22202")));
        return Outcome::PassedOver;
    }
    const QString modelName = m_modelName.toUpper();
    if (modelName == m_run.targetName)
        return Outcome::PassedOver;
    const int T = m_run.T;
    const bool sourceIsSX600 = modelName == QLatin1String("PSR-SX600");
    const int S = sourceIsSX600 ? kSX700Model : ConvertModelNumber(modelName);
    if (S < 2)
        return Outcome::Unknown;

    LinkDriveState drives = LinkDriveChoice(m_run.options.driveChoice, T);
    ChooseLinkDriveMode(m_bank, drives, S, T);
    const bool genosBank = modelName.contains(QLatin1String("GENOS"));
    int memoryCount = genosBank ? 10 : 8;
    if (T < kFirstGenosModel && S >= kFirstGenosModel)
        m_bank.RemoveExtendedBankHeader();
    else if (T >= kFirstGenosModel && S < kFirstGenosModel)
        m_bank.InsertExtendedBankHeader();

    for (int m = 1; m <= memoryCount; ++m)
        MemoryConversion(m_bank, m_run, m, S, sourceIsSX600).run();

    // The target's header values.
    QByteArray& image = m_bank.ConvertBankBuffer();
    const auto writeHeader = [&](const HeaderBytes& values) {
        const size_t count = ModelHeaderLength()[size_t(T)] == 22 ? values.size() : 7;
        for (size_t i = 0; i < count; ++i)
            image[kHeaderBytePositions[i]] = char(values[i]);
    };
    writeHeader(ModelHeaderBytes()[size_t(T)]);
    if (m_run.targetIsSX600)
        writeHeader(SX600HeaderBytes());

    adjustItemLengths(S, memoryCount, output);
    recodeTexts(S, memoryCount);

    // Ten memories stay ten for a ten-memory target: their lengths are fixed
    // below like the first eight, or the resized items would not fit them.
    if (ModelMemoryCount()[size_t(T)] > ModelMemoryCount()[size_t(S)] && memoryCount == 8) {
        m_bank.AppendEmptyRegistration();
        m_bank.AppendEmptyRegistration();
        memoryCount = 10;
    } else if (!(ModelMemoryCount()[size_t(T)] == 10 && memoryCount == 10)) {
        memoryCount = 8;
    }
    for (int m = 1; m <= memoryCount; ++m)
        m_bank.FixRegistrationLength(m, memoryCount);

    // A ten-memory Genos bank for an eight-memory model: memories 9 and 10
    // go into a second bank beside the first.
    const bool split = genosBank && !m_run.targetName.contains(QLatin1String("GENOS")) && memoryCount == 8;
    bool nineHeld = false, tenHeld = false;
    std::optional<ConvertBank> fullBank;
    if (split) {
        nineHeld = memoryHoldsItems(9);
        tenHeld = memoryHoldsItems(10);
        if (nineHeld || tenHeld)
            fullBank = m_bank;
        m_bank.DeleteRegistration(10);
        m_bank.DeleteRegistration(9);
    }
    const bool secondFile = split && (nineHeld || tenHeld);
    const QString secondPath = output.left(output.size() - 4) + QStringLiteral("-2.rgt");

    QStringList replaced;
    for (const QString& path : secondFile ? QStringList{output, secondPath} : QStringList{output}) {
        if (m_run.sources.contains(convertPathKey(path))) {
            m_view.tell(UserMessage::alert(QStringLiteral("7851"), path));
            return Outcome::PassedOver;
        }
        if (QFileInfo::exists(path))
            replaced << path;
    }
    if (!replaced.isEmpty() && !m_run.questionAsked) {
        m_run.questionAsked = true;
        UserMessage question = UserMessage::alert(QStringLiteral("22213"), replaced.first());
        question.kind = UserMessage::Kind::Question;
        if (!m_view.ask(question))
            return Outcome::Declined;
    }

    if (!save(output, written))
        return Outcome::PassedOver;
    if (secondFile) {
        fullBank->takeMessages();
        m_bank = std::move(*fullBank);
        if (!tenHeld) {
            m_bank.DeleteRegistration(10);
            m_bank.AppendEmptyRegistration();
        }
        if (!nineHeld) {
            m_bank.DeleteRegistration(9);
            m_bank.AppendEmptyRegistration();
        }
        for (int m = 8; m >= 1; --m)
            m_bank.DeleteRegistration(m);
        for (int i = 0; i < 6; ++i)
            m_bank.AppendEmptyRegistration();
        m_bank.FixRegistrationLength(1, 2);
        m_bank.FixRegistrationLength(2, 2);
        save(secondPath, written);
    }
    return Outcome::Written;
}

UserMessage startRefusal(const ConvertOptions& o, RunSetup& run, QStringList& banks)
{
    const QString target = o.targetFolder;
    if (target.isEmpty() || !QFileInfo(target).isDir())
        return UserMessage::alert(QStringLiteral("22203"));
    const QString targetKey = convertPathKey(target);
    if ((!o.sourceFile.isEmpty() && convertPathKey(QFileInfo(o.sourceFile).absolutePath()) == targetKey)
        || (!o.sourceFolder.isEmpty() && convertPathKey(o.sourceFolder) == targetKey))
        return UserMessage::alert(QStringLiteral("22204"));

    run.targetName = o.targetType.trimmed().toUpper();
    if (run.targetName == QLatin1String("PSR-SX600")) {
        run.targetName = QStringLiteral("PSR-SX700");
        run.targetIsSX600 = true;
    }
    run.T = run.targetName.isEmpty() ? 0 : ConvertModelNumber(run.targetName);
    // Only the listed models can be converted to; the placeholder row is none.
    if (run.T < 2)
        return UserMessage::alert(QStringLiteral("22205"));

    if ((!platform::hasDrive(o.sourceFile) && !platform::hasDrive(o.sourceFolder)) || !platform::hasDrive(target))
        return UserMessage::alert(QStringLiteral("22206"));

    if (!o.sourceFile.isEmpty())
        banks = QStringList{o.sourceFile};
    else
        banks = platform::listFilesRecursive(o.sourceFolder, QStringLiteral("*.rgt"), true);
    if (banks.isEmpty())
        return UserMessage::alert(QStringLiteral("22207"));
    return {};
}

// The bank's folder below the source folder, its separators dropped, so that
// the converted banks of one folder stay together below the target.
QString subFolderName(const QString& sourceFolder, const QString& bank)
{
    if (sourceFolder.isEmpty())
        return {};
    QString relative = QDir(sourceFolder).relativeFilePath(QFileInfo(bank).absolutePath());
    if (relative == QLatin1String("."))
        return {};
    relative.remove(QLatin1Char('/'));
    relative.remove(QDir::separator());
    return relative;
}

} // namespace

ConvertRunResult ConvertRegistrations(const ConvertOptions& options, ConvertRunView& view)
{
    ConvertRunResult result;
    RunSetup run{options, {}, 0, false, false, {}, 0, {}};
    view.showBankList({});
    QStringList banks;
    const UserMessage refusal = startRefusal(options, run, banks);
    if (!refusal.isEmpty()) {
        if (refusal.key == QLatin1String("22207"))
            view.showBankInProcess({});
        view.tell(refusal);
        result.end = ConvertRunResult::End::Refused;
        return result;
    }
    view.showBankList(banks);
    for (const QString& bank : std::as_const(banks))
        run.sources.insert(convertPathKey(bank));

    const int count = int(banks.size());
    int unknown = 0;
    QString firstUnknown;
    const auto endRun = [&](ConvertRunResult::End end) {
        view.showProgress(0, count);
        view.showBankInProcess({});
        result.end = end;
        return result;
    };
    const QString target = QDir::cleanPath(options.targetFolder);
    ConvertBank image;
    const QString sourceFolder = options.sourceFile.isEmpty() ? options.sourceFolder : QString();
    for (int i = 0; i < count; ++i) {
        view.showProgress(i, count);
        view.processPendingEvents();
        if (view.exitRequested())
            return endRun(ConvertRunResult::End::Stopped);
        const QString& source = banks.at(i);
        const QString sub = subFolderName(sourceFolder, source);
        if (!sub.isEmpty() && !QFileInfo(target + QLatin1Char('/') + sub).isDir() && !QDir(target).mkdir(sub)) {
            view.tell(UserMessage::alert(QStringLiteral("22203")));
            return endRun(ConvertRunResult::End::Refused);
        }
        const QString output = QDir::cleanPath(target + QLatin1Char('/') + sub + QLatin1Char('/')
                                               + QFileInfo(source).fileName());
        BankConversion conversion(run, view, image);
        switch (conversion.convert(source, output, result.written)) {
        case BankConversion::Outcome::Written:
            break;
        case BankConversion::Outcome::Unknown:
            if (unknown++ == 0)
                firstUnknown = QFileInfo(source).fileName() + QStringLiteral(" (") + conversion.modelName()
                               + QLatin1Char(')');
            ++result.passedOver;
            break;
        case BankConversion::Outcome::PassedOver:
            ++result.passedOver;
            break;
        case BankConversion::Outcome::Declined:
            return endRun(ConvertRunResult::End::Declined);
        }
        // The bar counts the banks done, so one bank fills it.
        view.showProgress(i + 1, count);
    }
    if (view.exitRequested())
        return endRun(ConvertRunResult::End::Stopped);
    if (unknown > 0)
        view.tell(UserMessage::note(QStringLiteral("7850"), QString::number(unknown), firstUnknown));
    // A run that could not write every bank does not end as if it had.
    if (run.notWritten > 0)
        view.tell(UserMessage::alert(QStringLiteral("7853"), QString::number(run.notWritten), QString::number(count)));
    else
        view.showPlainMessage(foundation::caption(kConversionFinished));
    view.showBankInProcess({});
    return result;
}

} // namespace brenkolt::batch
