// The byte tables of the umlaut transliteration; their order matters because
// the single-byte Windows-1252 forms are also bytes of the UTF-8 forms.

#include "platform/codepage/umlauts.h"

#include <algorithm>
#include <array>
#include <utility>

namespace brenkolt::platform {

namespace {

struct Replacement {
    const char* found;
    const char* becomes;
};

// UTF-8 first, so that C3 84 is not half-eaten by a Windows-1252 step; the
// double-encoded forms last, after their C3 bytes survived the steps above.
constexpr std::array<Replacement, 21> kReplaceSteps{{
    {"\xC3\x84", "Ae"},
    {"\xC3\x96", "Oe"},
    {"\xC3\x9C", "Ue"},
    {"\xC3\x9F", "sz"},
    {"\xC3\xA4", "ae"},
    {"\xC3\xBC", "ue"},
    {"\xC3\xB6", "oe"},
    {"\xC4", "Ae"},
    {"\xE4", "ae"},
    {"\xD6", "Oe"},
    {"\xF6", "oe"},
    {"\xDC", "Ue"},
    {"\xFC", "ue"},
    {"\xDF", "sz"},
    {"\xC3\x83\xC5\xB8", "sz"},
    {"\xC3\x83\xC2\xBC", "ue"},
    {"\xC3\x83\xC5\x93", "Ue"},
    {"\xC3\x83\xC2\xB6", "oe"},
    {"\xC3\x83\xE2\x80\x93", "Oe"},
    {"\xC3\x83\xE2\x80\x9E", "Ae"},
    {"\xC3\x83\xC2\xA4", "ae"},
}};

constexpr std::array<Replacement, 7> kRestoreDoubleEncoded{{
    {"sz", "\xC3\x83\xC5\xB8"},
    {"ue", "\xC3\x83\xC2\xBC"},
    {"Ue", "\xC3\x83\xC5\x93"},
    {"oe", "\xC3\x83\xC2\xB6"},
    {"Oe", "\xC3\x83\xE2\x80\x93"},
    {"Ae", "\xC3\x83\xE2\x80\x9E"},
    {"ae", "\xC3\x83\xC2\xA4"},
}};

constexpr std::array<Replacement, 7> kRestoreCp1252{{
    {"Ae", "\xC4"},
    {"ae", "\xE4"},
    {"Oe", "\xD6"},
    {"oe", "\xF6"},
    {"Ue", "\xDC"},
    {"ue", "\xFC"},
    {"sz", "\xDF"},
}};

template <std::size_t N>
QByteArray applySteps(QByteArray text, const std::array<Replacement, N>& steps)
{
    for (const Replacement& step : steps)
        text.replace(QByteArray(step.found), QByteArray(step.becomes));
    return text;
}

} // namespace

QByteArray ReplaceUmlauts(const QByteArray& text)
{
    // Every form replaced starts with a high byte; plain ASCII (most names)
    // needs none of the steps.
    if (std::all_of(text.begin(), text.end(), [](char c) { return quint8(c) < 0x80; }))
        return text;
    return applySteps(text, kReplaceSteps);
}

QByteArray RestoreUmlauts(const QByteArray& text, bool doubleEncoded)
{
    return doubleEncoded ? applySteps(text, kRestoreDoubleEncoded)
                         : applySteps(text, kRestoreCp1252);
}

} // namespace brenkolt::platform
