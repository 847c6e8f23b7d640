#pragma once
// The navigator's Delete and Edit on the FNR column of the song grid: they
// unlink or link a numbered FNR MIDI file for the current record's memory.
// The navigator dispatches to this; the FNR links answer it.

namespace brenkolt::songdb {

class FnrColumnActions {
public:
    virtual ~FnrColumnActions() = default;
    virtual void DeleteOnFnrColumn() = 0;
    virtual void EditOnFnrColumn() = 0;
};

} // namespace brenkolt::songdb
