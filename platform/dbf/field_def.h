#pragma once
// What a caller says about one column of a table, on creation and when asking.

#include <QByteArray>

namespace brenkolt::platform::dbf {

// One field of a table: name, dBase type letter, width in bytes and the
// required flag that makes Post refuse a blank value.
struct FieldDef {
    QByteArray name; // stored upper case in the file; looked up regardless of case
    char type = 'C';
    int length = 0;
    int decimals = 0;
    bool required = false;

    static FieldDef character(QByteArray name, int length, bool required = false)
    {
        return {std::move(name), 'C', length, 0, required};
    }
};

} // namespace brenkolt::platform::dbf
