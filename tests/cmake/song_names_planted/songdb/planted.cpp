// Planted for the song-names check; never compiled.

void planted(Table& t, const QByteArray& name)
{
    // Reads, writes, a held name and a key clause that the check must name (6-8, 12, 15):
    t.value("SubDir");
    t.setValue("BANKEXT", name);
    t.setFilterText("SubDirExt=\"" + name + "\"");
    t.setFilterText("Bank=\"*\" and SubDir=\"*\"");
    show(QStringLiteral("Bank"));
    wordAt(name, 2, "TXT"); // not a song-table field
    constexpr const char* kSongBank = "BANK";
    constexpr const char* kListenBankField = "Bank";
    const bool same = name == "PDF";
    t.setFilterText("SubDirKey=\"" + key + "\"");
}
