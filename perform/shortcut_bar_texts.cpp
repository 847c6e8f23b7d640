// The shortcut bar's texts and the three routines that put them on the bar.

#include "perform/shortcut_bar_texts.h"

#include "foundation/busy_guard.h"
#include "foundation/captions.h"
#include "foundation/settings.h"
#include "bank/analysis_result.h"
#include "platform/codepage/codepage.h"
#include "platform/paths/file_names.h"
#include "songdb/bank_base_name.h"

#include <QFile>
#include <QFileInfo>

namespace brenkolt::perform {

namespace {

// Works out eleven section texts from a caption file or from the current conditions, then writes
// them to the bar. Loading a bank's captions tries the bank's own file, then the default file, and
// falls back to the key legend when neither can be read. The text functions touch no window;
// ShortcutBarLegends gathers their inputs from the settings and sources and does the hiding,
// writing and showing. Texts go onto the bar before FormActivate, because the layout depends on
// which sections are filled.
constexpr int kCaptionLines = 10;
constexpr int kCommandLegendCount = 9;
// Sections count from 0, so this is the seventh one.
constexpr int kSequenceLegendSection = 6;

// Only the file name names the companion files; a caller handing a path must
// not lead the look-up out of NPS/Bank.
QString fileNamePart(const QString& name)
{
    const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    return cut < 0 ? name : name.mid(cut + 1);
}

QString existingFile(const QString& path)
{
    // A directory of the wanted name counts as no file, so the caller goes on to its next
    // candidate.
    const QString found = platform::resolveCaseInsensitive(path);
    return !found.isEmpty() && QFileInfo(found).isFile() ? found : QString();
}

// False when the file cannot be opened; the lines without their line ends.
bool readCaptionLines(const QString& path, QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Blank lines count towards the ten and stay in the list as empty captions, which keeps each
    // later caption in the section of its line number.
    while (!file.atEnd() && lines.size() < kCaptionLines) {
        QByteArray line = file.readLine();
        // The line feed has to go first: in "Waltz.yms\r\n" the carriage return is the last byte
        // only after that. Left in place, either one would shift the four characters cut off
        // later.
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(platform::fromUtf8OrCp1252(line));
    }
    return true;
}

} // namespace

QString registrationSequenceSection(const std::array<quint8, 41>& RegistrationSequence, int step)
{
    // Positions outside the array read as 0, so any step can be passed. With 41 entries, step 39
    // shows entries 39 and 40 and then 0.
    const auto entry = [&](int i) {
        return i >= 0 && i < int(RegistrationSequence.size()) ? int(RegistrationSequence[size_t(i)]) : 0;
    };
    // The bracketed number is the entry after step: entries 5, 7, 9 at step 0 give "Reg. Sequ: 5 <
    // [ 7 ] > 9".
    return QStringLiteral("Reg. Sequ: ") + QString::number(entry(step)) + QStringLiteral(" < [ ") +
           QString::number(entry(step + 1)) + QStringLiteral(" ] > ") + QString::number(entry(step + 2));
}

CaptionTexts numberPadCaptionTexts(const QString& programDir, const QString& BankFile,
                                   const QString& sequenceSection)
{
    CaptionTexts result;
    const QString name = songdb::BankBaseName(fileNamePart(BankFile));
    if (name.isEmpty()) {
        result.source = CaptionTexts::Source::NoName;
        return result;
    }
    const QString folder = programDir + QStringLiteral("NPS/Bank/");
    const struct {
        QString file;
        CaptionTexts::Source source;
    } candidates[] = {
        {folder + name + QStringLiteral(".nps1"), CaptionTexts::Source::BankFile},
        {folder + QStringLiteral("Default.nps"), CaptionTexts::Source::DefaultFile},
    };
    // The order sets the priority. A bank file that exists but cannot be opened also leads on to
    // the default file, whereas one that opens empty is accepted and ends the search without
    // captions.
    for (const auto& candidate : candidates) {
        const QString path = existingFile(candidate.file);
        QStringList lines;
        if (path.isEmpty() || !readCaptionLines(path, lines))
            continue;
        result.source = candidate.source;
        result.NumberPadFileName = path;
        // "Waltz.yms" has 9 characters and keeps 5, "Waltz". A line shorter than four characters
        // becomes empty; without the lower bound of 0, QString::left would return it whole for a
        // negative length.
        for (int i = 0; i < lines.size(); ++i)
            result.sections[size_t(i)] = lines[i].left(std::max<qsizetype>(0, lines[i].size() - 4));
        // The ten-line limit keeps this index in range: ten captions fill sections 0 to 9 and
        // leave section 10 for the sequence.
        if (!sequenceSection.isEmpty())
            result.sections[size_t(lines.size())] = sequenceSection;
        return result;
    }
    result.source = CaptionTexts::Source::None;
    return result;
}

ShortcutSections monitorFunctionTexts(const LegendConditions& c)
{
    ShortcutSections s;
    if (c.monitorVisible) {
        s[0] = foundation::caption("L_Ctrl=Clear list");
        s[1] = foundation::caption("R_Ctrl=Record on");
        s[2] = foundation::caption("L_Shift=First line");
        s[3] = foundation::caption("R_Shift=Run script");
        s[4] = c.timeMarkerChecked ? foundation::caption("T_key=Time marker off")
                                   : foundation::caption("T_key=Time marker on");
        if (c.timeMarkerChecked)
            s[5] = foundation::caption("Tab/\".\"=Set TimeLine");
        // The "Set TimeLine" text takes section 5 only while the time marker is on, so the two
        // remaining texts start one section later then.
        const size_t next = c.timeMarkerChecked ? 6 : 5;
        s[next] = foundation::caption("-+Return=Mark (-,+,*)");
        s[next + 1] = foundation::caption("S_key=Exit monitor");
    } else {
        // The script keys need scripts switched on and a display mode that is not script-only.
        // Without them "Mouse On" moves up from section 5 to section 3, leaving no gap.
        const bool scriptKeys = c.scriptOn && !c.scriptOnlyDisplayMode;
        s[0] = foundation::caption("A_key=Add to playlist");
        s[1] = foundation::caption("R_key=Run script");
        s[2] = foundation::caption("M-wheel=music finder");
        s[3] = scriptKeys ? foundation::caption("E_key=Script edit") : foundation::caption("O_key=Mouse On");
        if (scriptKeys) {
            s[4] = foundation::caption("S_key=Script show");
            s[5] = foundation::caption("O_key=Mouse On");
        }
    }
    // Comes last because it overwrites. In the script window's legend it takes the place of "Exit
    // monitor", or of the "Mark" text while the time marker is on; the display mode legend ends at
    // section 5 at the latest.
    if (!c.sequenceSection.isEmpty())
        s[kSequenceLegendSection] = c.sequenceSection;
    return s;
}

ShortcutSections commandLegendTexts()
{
    return {foundation::caption(" Exit"),        foundation::caption(" Prev Page"),
            foundation::caption(" Next Page"),   foundation::caption(" #X,Y Beat "),
            foundation::caption(" Turn page Script"), foundation::caption(" Script sort"),
            foundation::caption(" Record On"),   foundation::caption(" Run script"),
            foundation::caption(" Monitor On/Off"), QString(),
            QString()};
}

// The bar, sources and settings are kept as references and must outlive this object. The settings
// are read anew on each call, so a change in Setup shows at the next refresh.
ShortcutBarLegends::ShortcutBarLegends(ShortcutBar& bar, const ShortcutBarSources& sources,
                                       const foundation::Settings& settings, QString programDir)
    : m_bar(bar), m_sources(sources), m_settings(settings), m_programDir(std::move(programDir))
{
}

QString ShortcutBarLegends::sequenceSection() const
{
    const bank::RegistrationSequenceInfo& sequence = m_sources.RegistrationSequence();
    if (!m_settings.setup.regSequence || !sequence.RegSequenceActive)
        return {};
    return registrationSequenceSection(sequence.RegistrationSequence, m_sources.SequencePosition());
}

// Sections from count onwards keep the text they had. count must not exceed the array's size, as
// the index is not checked.
void ShortcutBarLegends::putSections(const ShortcutSections& sections, int count)
{
    for (int i = 0; i < count; ++i)
        m_bar.setSectionText(i, sections[size_t(i)]);
}

bool ShortcutBarLegends::anySectionText() const
{
    for (int i = 0; i < kShortcutSectionCount; ++i) {
        if (!m_bar.sectionText(i).isEmpty())
            return true;
    }
    return false;
}

void ShortcutBarLegends::LoadShortcutBarCaptions(const QString& BankFile)
{
    // Recorded before anything is read, so the name is kept even when the bank turns out to have
    // no captions.
    m_state.ShortcutBarFile = BankFile;
    m_bar.setHeaderEnabled(false);
    m_bar.hideBar();
    const CaptionTexts captions = numberPadCaptionTexts(m_programDir, BankFile, sequenceSection());
    switch (captions.source) {
    case CaptionTexts::Source::NoName:
        // The bar stays hidden here, while its section texts and NumberPadFileName keep their
        // earlier values.
        return;
    case CaptionTexts::Source::BankFile:
    case CaptionTexts::Source::DefaultFile:
        m_state.NumberPadFileName = captions.NumberPadFileName;
        // All eleven are written: captions left over from a legend shown
        // before would otherwise become number keys that run no script.
        putSections(captions.sections);
        break;
    case CaptionTexts::Source::None:
        ShowMonitorFunctions();
        break;
    }
    // ShowMonitorFunctions may just have shown the bar. Hiding it again lets the section texts
    // alone decide below, so an empty caption file leaves no bar on the screen.
    m_bar.hideBar();
    if (anySectionText()) {
        m_bar.setBarHeight(kShortcutBarHeight);
        m_bar.showBar();
        m_bar.FormActivate();
    }
}

void ShortcutBarLegends::ShowMonitorFunctions()
{
    // Leaves the bar and the state untouched while the monitor scripts function is the active one.
    if (m_sources.ActiveFunctionName() == QLatin1String(foundation::busy_names::kMonitorScripts))
        return;
    // The key legend comes from no caption file, so the name of the last one must not linger.
    m_state.NumberPadFileName.clear();
    LegendConditions conditions;
    conditions.monitorVisible = m_sources.MonitorVisible();
    conditions.timeMarkerChecked = m_sources.TimeMarkerChecked();
    conditions.scriptOn = m_settings.setup.script;
    conditions.scriptOnlyDisplayMode = m_sources.ScriptOnlyDisplayMode();
    conditions.sequenceSection = sequenceSection();
    m_bar.setBarHeight(kShortcutBarHeight);
    putSections(monitorFunctionTexts(conditions));
    m_bar.showBar();
    m_bar.FormActivate();
}

void ShortcutBarLegends::SetMonitorStatus(QChar Code)
{
    // Hidden first for both outcomes, so the texts change out of sight.
    m_bar.hideBar();
    if (Code == QLatin1Char('E')) {
        m_bar.setBarHeight(kShortcutBarHeight);
        putSections(commandLegendTexts(), kCommandLegendCount);
        // Makes the sections clickable; LoadShortcutBarCaptions switches this off again for
        // number-pad captions.
        m_bar.setHeaderEnabled(true);
        m_bar.showBar();
        // Laid out for the nine captions: the legend before may have had
        // fewer sections, which the layout hid.
        m_bar.FormActivate();
        m_bar.bringBarToFront();
        return;
    }
    m_bar.setBarHeight(0);
    // Writes empty texts to all sections, after which anySectionText finds nothing.
    putSections(ShortcutSections{});
}

} // namespace brenkolt::perform
